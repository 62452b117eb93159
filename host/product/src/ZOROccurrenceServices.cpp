#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIRepresentation.h"
#include "ZORProductModel.h"

#include <algorithm>

namespace {

/// An occurrence itself, or a reference as a root.
ZORIPLMNavOccurrence_var AsOccurrence(const ZORBaseUnknown* ipObject)
{
  if (const ZORIPLMNavReference_var spReference = ipObject) return spReference->GetRootOccurrence();
  return ipObject;
}

class ZOROccurrenceServices : public ZORIPLMOccurrenceServices {
public:
  HRESULT GetOccurrence(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                        ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const override
  {
    const ZORIPrdObject_var spProduct(ipObject);
    const ZORIPLMNavOccurrence_var spRoot = AsOccurrence(ipRoot);
    if (!spProduct || !spRoot) return E_INVALIDARG;
    if (ZORAnswers<ZORIPrdRepInstance>(ipObject)) return GetOccurrence(spProduct->GetFather(), spRoot, osrOccurrence);

    ZOROmxList<ZORIPLMNavOccurrence> lFound;
    if (const ZOROmxQIPtr<ZOROccurrence> qiOccurrence = ipObject) ZOROccurrence::Select({qiOccurrence}, spRoot, lFound);
    if (lFound.IsEmpty()) {
      if (const auto qiInstance = ZORInstance::Of(ipObject))
        qiInstance->ListOccurrences(spRoot, lFound);
      else if (const auto qiReference = ZORReference::Of(ipObject))
        qiReference->ListOccurrences(spRoot, lFound);
    }
    osrOccurrence = lFound.IsEmpty() ? nullptr : lFound.First();
    return osrOccurrence ? S_OK : E_FAIL;
  }

  HRESULT GetPath(const ZORBaseUnknown* ipOccurrence, ZORListValZORBaseUnknown_var& olPath) const override
  {
    ZOROmxQIPtr<ZOROccurrence> qiStep(ipOccurrence);
    olPath.RemoveAll();
    if (!qiStep) return E_INVALIDARG;
    for (; qiStep && qiStep->GetInstance(); qiStep = qiStep->GetFather()) olPath.Append(qiStep->GetInstance());
    std::ranges::reverse(olPath);
    return S_OK;
  }
};

} // namespace

HRESULT ZORGetOccurrenceServices(ZOROmxSR<ZORIPLMOccurrenceServices>& osrServices)
{
  osrServices = ZORNew<ZOROccurrenceServices>();
  return S_OK;
}

ZORIPLMNavOccurrence_var ZORPLMNavHelpers::GetRootOccurrence(const ZORBaseUnknown* ipOccurrence)
{
  const ZOROmxQIPtr<ZOROccurrence> qiOccurrence(ipOccurrence);
  return qiOccurrence ? qiOccurrence->GetRootFather() : nullptr;
}

HRESULT ZORPLMOccurrenceWrapper::GetPLMNavOccurrenceObject(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const
{
  if (const PLMIOmbVirtualObjectDescriptor_var spDescriptor = m_spObject)
    return spDescriptor->GetOccurrence(osrOccurrence);
  osrOccurrence = AsOccurrence(m_spObject);
  return osrOccurrence ? S_OK : E_FAIL;
}
