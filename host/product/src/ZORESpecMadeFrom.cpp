#include "ZORISpecMadeFrom.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

namespace {

class Link : public ZORISpecMadeFromLink {
public:
  Link(const ZORBaseUnknown* ipMade, const ZORBaseUnknown* ipRawMaterial, const ZORBaseUnknown* ipSource)
      : spRawMaterial(ipRawMaterial), m_made(ipMade), m_source(ipSource)
  {}

  HRESULT GetSource(ZORBaseUnknown*& opSource) const override
  {
    opSource = m_source.GetComponent().Detach();
    return S_OK;
  }

  HRESULT GetData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData) const override
  {
    opData = ZORBaseUnknown_var(ibMadeObject ? m_made.GetComponent() : spRawMaterial).Detach();
    return opData ? S_OK : E_FAIL;
  }

  const ZORBaseUnknown_var spRawMaterial;

private:
  ZORSysWeakRef m_made;
  ZORSysWeakRef m_source;
};

struct Links : std::vector<ZOROmxSR<Link>> {};

/// The made-from links of an object, in order: the raw material and the source of each.
void DescribeLinks(const ZORBaseUnknown& iObject, ZORModelDescription::Writer& ioWriter)
{
  if (const Links* pLinks = iObject.FindData<Links>())
    for (const Link* pLink : *pLinks) {
      ZORBaseUnknown* pSource = nullptr;
      pLink->GetSource(pSource);
      const ZORBaseUnknown_var spSource(pSource);
      if (pSource) pSource->Release();
      ioWriter.Line() << "made from " << ioWriter.Name(pLink->spRawMaterial) << " by " << ioWriter.Name(spSource);
    }
}

ZOR_AT_LOAD(ZORModelDescription::RegisterFacts("Made from", 150, &DescribeLinks));

class ZORESpecMadeFrom : public ZORISpecMadeFrom {
  ZOR_DECLARE_CLASS(ZORESpecMadeFrom);

  HRESULT CreateLink(const ZORBaseUnknown* ipRawMaterial, const ZORBaseUnknown* ipSource,
                     ZORBoolean ibExclusive) override
  {
    const ZOROmxQIPtr<ZORReference> qiRawMaterial(ipRawMaterial);
    if (!qiRawMaterial || qiRawMaterial == this) return E_INVALIDARG;
    const auto srLink = ZORNew<Link>(this, qiRawMaterial, ipSource);
    // A reference is made from few raw materials.
    Links links = ibExclusive ? Links() : Data<Links>();
    links.push_back(srLink);
    ZORUndoJournal::Assign(this, Data<Links>(), std::move(links));
    return S_OK;
  }

  HRESULT RemoveLink(const ZORBaseUnknown* ipLink) override
  {
    Links links = Data<Links>();
    if (!std::erase(links, ZORBaseUnknown_var(ipLink))) return E_INVALIDARG;
    ZORUndoJournal::Assign(this, Data<Links>(), std::move(links));
    return S_OK;
  }

  HRESULT ListLinks(ZORListValZORBaseUnknown_var& olLinks, ZORListValZORBaseUnknown_var& olRawMaterials,
                    ZOROmbLifeCycleRootsBag& ioBag) const override
  {
    olLinks.RemoveAll();
    olRawMaterials.RemoveAll();
    for (const Link* pLink : Data<Links>()) {
      olLinks.Append(pLink);
      olRawMaterials.Append(pLink->spRawMaterial);
      ioBag.Add(pLink->spRawMaterial);
    }
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZORESpecMadeFrom, ZORISpecMadeFrom, "PCCMemQLMReference");

} // namespace
