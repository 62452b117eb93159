/*
 * Edits the structure and the ports of a product through two interfaces served by one extension
 * class. Each operation first resolves the extended object to its ZORReference, then checks its
 * arguments and leaves the change itself to that reference. Failures come back as HRESULTs, mostly
 * E_INVALIDARG.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// Changes the reference of any product.
class ZOREProductEditor : public ZORIPLMProducts, public PLMIPublications {
  ZOR_DECLARE_CLASS(ZOREProductEditor);

  HRESULT AddProduct(const ZORBaseUnknown* ipReference, ZOROmxSR<ZORIPrdObject>& osrInstance) override
  {
    const auto qiOwn = ZORReference::Of(this);
    const ZOROmxQIPtr<ZORReference> qiChild(ipReference);
    // A refusal by Instantiate and an argument that is no reference look the same to the caller: a
    // null instance and E_INVALIDARG.
    osrInstance = qiOwn && qiChild ? qiOwn->Instantiate(*qiChild) : nullptr;
    return osrInstance ? S_OK : E_INVALIDARG;
  }

  HRESULT RemoveProduct(const ZORBaseUnknown* ipInstance) override
  {
    const auto qiOwn = ZORReference::Of(this);
    const auto qiInstance = ZORInstance::Of(ipInstance);
    return qiOwn && qiInstance && qiOwn->Remove(*qiInstance) ? S_OK : E_INVALIDARG;
  }

  HRESULT CreatePort(ZORIType* ipType, const ZORUnicodeString& iuName, const ZORBaseUnknown* ipGeometry,
                     ZOROmxSR<PLMIPublication>& osrPort) override
  {
    const ZOROmxQIPtr<ZORKnowledgeType> qiType(ipType);
    const PLMIOmbVirtualObjectDescriptor_var spDescriptor(ipGeometry);
    // Geometry may come wrapped in a descriptor, in which case its target is published. A
    // descriptor without a target is refused below, not published in its own right.
    const ZORBaseUnknown_var spGeometry = spDescriptor ? spDescriptor->GetTarget() : ZORBaseUnknown_var(ipGeometry);
    // These tests run before osrPort is written, so E_INVALIDARG leaves the caller's handle as it
    // was, while E_FAIL leaves it null.
    if (!qiType || !qiType->IsaSortOf("PLMPort") || iuName.IsEmpty() || !spGeometry) return E_INVALIDARG;
    const auto qiOwn = ZORReference::Of(this);
    osrPort = qiOwn ? qiOwn->AddPort(qiType, iuName, spGeometry) : nullptr;
    return osrPort ? S_OK : E_FAIL;
  }

  HRESULT RemovePort(const ZORBaseUnknown* ipPort) override
  {
    const auto qiOwn = ZORReference::Of(this);
    const ZOROmxQIPtr<ZORPort> qiPort(ipPort);
    return qiOwn && qiPort && qiOwn->Remove(*qiPort) ? S_OK : E_INVALIDARG;
  }

  HRESULT ListPorts(ZORListValZORBaseUnknown_var& olPorts) const override
  {
    const auto qiOwn = ZORReference::Of(this);
    if (!qiOwn) return E_FAIL;
    // Replaces whatever the list held. On E_FAIL above, the list is left untouched.
    olPorts = {qiOwn->GetPorts().begin(), qiOwn->GetPorts().end()};
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZOREProductEditor, ZORIPLMProducts, "ASMPRODUCT");
ZOR_REGISTER_INTERFACE(PLMIPublications, ZOREProductEditor);

} // namespace
