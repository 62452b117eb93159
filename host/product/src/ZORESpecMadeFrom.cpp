/*
 * Records which raw materials a reference is made from. The links are stored as data on the made
 * reference, in order, and each joins it to a raw material and a source. CreateLink appends a link
 * or replaces them all, RemoveLink takes one out, and ListLinks gives links and raw materials side
 * by side.
 */
#include "ZORISpecMadeFrom.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORStored.h"

namespace {

// The made reference owns its links, so a link points back to it weakly; a strong pointer would
// close a cycle and keep both alive. Only the raw material is held strongly.
class Link : public ZORISpecMadeFromLink {
public:
  Link(const ZORBaseUnknown* ipMade, const ZORBaseUnknown* ipRawMaterial, const ZORBaseUnknown* ipSource)
      : spRawMaterial(ipRawMaterial), m_made(ipMade), m_source(ipSource)
  {}

  HRESULT GetSource(ZORBaseUnknown*& opSource) const override
  {
    // Detach hands the hold over to the caller, who must release it, as ZORDescribe does below.
    // S_OK is returned even if the source is null, so test the pointer.
    opSource = m_source.GetComponent().Detach();
    return S_OK;
  }

  HRESULT GetData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData) const override
  {
    // Detach acts on a temporary copy, so the link keeps its own hold on the raw material.
    opData = ZORBaseUnknown_var(ibMadeObject ? m_made.GetComponent() : spRawMaterial).Detach();
    return opData ? S_OK : E_FAIL;
  }

  const ZORBaseUnknown_var spRawMaterial;

private:
  ZORSysWeakRef m_made;
  ZORSysWeakRef m_source;
};

/// A link as the reference's description shows it: its raw material and its source.
std::string ZORDescribe(const ZOROmxSR<Link>& iLink, const ZORModelDescription::Writer& iWriter)
{
  ZORBaseUnknown* pSource = nullptr;
  iLink->GetSource(pSource);
  // The smart pointer takes its own hold first; only then is the one received from GetSource given
  // up.
  const ZORBaseUnknown_var spSource(pSource);
  if (pSource) pSource->Release();
  return iWriter.Name(iLink->spRawMaterial) + " by " + iWriter.Name(spSource);
}

/// Kept on a reference: its made-from links, in order.
struct Links {
  explicit Links(const ZORBaseUnknown* ipReference) : list(ipReference, "made from") {}
  ZORStoredList<ZOROmxSR<Link>> list;
};

class ZORESpecMadeFrom : public ZORISpecMadeFrom {
  ZOR_DECLARE_CLASS(ZORESpecMadeFrom);

  HRESULT CreateLink(const ZORBaseUnknown* ipRawMaterial, const ZORBaseUnknown* ipSource,
                     ZORBoolean ibExclusive) override
  {
    const ZOROmxQIPtr<ZORReference> qiRawMaterial(ipRawMaterial);
    // A reference cannot be its own raw material.
    if (!qiRawMaterial || qiRawMaterial == this) return E_INVALIDARG;
    const auto srLink = ZORNew<Link>(this, qiRawMaterial, ipSource);
    // An exclusive link drops the others from the end: with three links, ranks 2, 1 and 0 are
    // erased, then the new one is added alone. The arguments were checked earlier, so a refused
    // call loses no link.
    ZORStoredList<ZOROmxSR<Link>>& links = Data<Links>().list;
    while (ibExclusive && !links.empty()) links.Erase(links.size() - 1);
    links.PushBack(srLink);
    return S_OK;
  }

  HRESULT RemoveLink(const ZORBaseUnknown* ipLink) override
  {
    // A reference is made from few raw materials.
    ZORStoredList<ZOROmxSR<Link>>& links = Data<Links>().list;
    return links.Erase(links.Find(ZORBaseUnknown_var(ipLink))) ? S_OK : E_INVALIDARG;
  }

  HRESULT ListLinks(ZORListValZORBaseUnknown_var& olLinks, ZORListValZORBaseUnknown_var& olRawMaterials,
                    ZOROmbLifeCycleRootsBag& ioBag) const override
  {
    olLinks.RemoveAll();
    olRawMaterials.RemoveAll();
    // Both output lists are filled in step, so the raw material at a given rank belongs to the
    // link at that rank. The bag is added to, never emptied.
    for (const Link* pLink : Data<Links>().list) {
      olLinks.Append(pLink);
      olRawMaterials.Append(pLink->spRawMaterial);
      ioBag.Add(pLink->spRawMaterial);
    }
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZORESpecMadeFrom, ZORISpecMadeFrom, "PCCMemQLMReference");

} // namespace
