#include "ZORBasicFeatures.h"
#include "ZORISptSupport.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// Kept on a support's reference.
struct Sections : std::vector<ZORSptSection> {};

const Sections* SectionsOf(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  const Sections* pSections = qiReference ? qiReference->FindData<Sections>() : nullptr;
  return pSections && !pSections->empty() ? pSections : nullptr;
}

int IsSupport(ZORBaseUnknown* ipObject, const IID&)
{
  return SectionsOf(ipObject) != nullptr;
}

/// The axis of a section, up to date; none when it is gone.
std::optional<ZORMathAxis> AxisOf(const ZORSptSection& iSection)
{
  ZORFeature* pAxis = ZORFeature::Of(iSection.axisSystem);
  if (!pAxis || !pAxis->TryUpdate()) return std::nullopt;
  const auto* pFrame = std::get_if<ZORMathAxis>(&pAxis->Result());
  return pFrame ? std::optional(*pFrame) : std::nullopt;
}

ZORBaseUnknown_var PublishedBy(const ZORBaseUnknown* ipPublication)
{
  const ZOROmxQIPtr<PLMIPublication> qiPublication(ipPublication);
  return qiPublication ? qiPublication->GetPublishedObject() : nullptr;
}

class ZORESptSupportDefinition : public ZORISptSupportDefinition {
  ZOR_DECLARE_CLASS(ZORESptSupportDefinition);

  int GetNumberOfSections() const override { return static_cast<int>(m_Sections().size()); }

  HRESULT GetCenterPoint(int iSection, ZORMathPoint& oPoint) const override
  {
    return m_Read(iSection, [&](const ZORSptSection&, const ZORMathAxis& iAxis) { oPoint = iAxis.GetOrigin(); });
  }

  HRESULT GetSecondPoint(int iSection, ZORMathPoint& oPoint) const override
  {
    return m_Read(iSection, [&](const ZORSptSection& iData, const ZORMathAxis& iAxis) {
      oPoint = iAxis.GetOrigin() + iData.width * ZORMathVector(iAxis.GetFirstDirection());
    });
  }

  HRESULT GetDirection(int iSection, ZORMathVector& oDirection) const override
  {
    return m_Read(iSection, [&](const ZORSptSection&, const ZORMathAxis& iAxis) {
      oDirection = ZORMathVector(iAxis.GetFirstDirection());
    });
  }

  HRESULT GetBasePlane(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPlane) const override
  {
    const ZORSptSection* pSection = m_Find(iSection);
    if (!pSection) return E_INVALIDARG;
    osrPlane = pSection->basePlane;
    return osrPlane ? S_OK : E_FAIL;
  }

  HRESULT GetGeometry(int iSection, ZOROmxSR<ZORBaseUnknown>& osrGeometry) const override
  {
    const ZORSptSection* pSection = m_Find(iSection);
    if (!pSection) return E_INVALIDARG;
    osrGeometry = pSection->axisSystem;
    return osrGeometry ? S_OK : E_FAIL;
  }

  HRESULT GetEntryElement(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPublication) const override
  {
    const ZORSptSection* pSection = m_Find(iSection);
    if (!pSection) return E_INVALIDARG;
    osrPublication = pSection->entry;
    return osrPublication ? S_OK : E_FAIL;
  }

  HRESULT GetExitElement(int iSection, ZOROmxSR<ZORBaseUnknown>& osrPublication) const override
  {
    const ZORSptSection* pSection = m_Find(iSection);
    if (!pSection) return E_INVALIDARG;
    osrPublication = pSection->exit;
    return osrPublication ? S_OK : S_FALSE;
  }

  ZORListValZORBaseUnknown_var ListElements() const override
  {
    ZORListValZORBaseUnknown_var lElements;
    for (const ZORSptSection& section : m_Sections()) lElements.Append(PublishedBy(section.entry));
    return lElements;
  }

  ZORListValZORBaseUnknown_var ListElementGroup(int iSection) const override
  {
    ZORListValZORBaseUnknown_var lGroup;
    if (const ZORSptSection* pSection = m_Find(iSection))
      for (const ZORBaseUnknown_var& spElement :
           {pSection->axisSystem, PublishedBy(pSection->exit), pSection->basePlane})
        if (spElement && spElement != PublishedBy(pSection->entry)) lGroup.Append(spElement);
    return lGroup;
  }

private:
  const Sections& m_Sections() const
  {
    static const Sections none;
    const Sections* pSections = SectionsOf(this);
    return pSections ? *pSections : none;
  }

  const ZORSptSection* m_Find(int iSection) const
  {
    const Sections& sections = m_Sections();
    return iSection >= 1 && iSection <= static_cast<int>(sections.size()) ? &sections[iSection - 1] : nullptr;
  }

  template <class Reader> HRESULT m_Read(int iSection, Reader iRead) const
  {
    const ZORSptSection* pSection = m_Find(iSection);
    if (!pSection) return E_INVALIDARG;
    const std::optional<ZORMathAxis> axis = AxisOf(*pSection);
    if (!axis) return E_FAIL;
    iRead(*pSection, *axis);
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZORESptSupportDefinition, ZORISptSupportDefinition, "PCCMemQLMReference");
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORISptSupportDefinition, IsSupport);

class ZORESptSupportDefinitionOcc : public ZORISptSupportDefinitionOcc {
  ZOR_DECLARE_CLASS(ZORESptSupportDefinitionOcc);

  HRESULT GetDefinition(ZOROmxSR<ZORISptSupportDefinition>& osrDefinition) const override
  {
    osrDefinition = ZORISptSupportDefinition_var(ZORReference::Of(this));
    return osrDefinition ? S_OK : E_FAIL;
  }
};

ZOR_REGISTER_EXTENSION(ZORESptSupportDefinitionOcc, ZORISptSupportDefinitionOcc, "PCCMemQLMInstance",
                       "QLMOccurrence");
ZOR_REGISTER_CONDITION("PCCMemQLMInstance", ZORISptSupportDefinitionOcc, IsSupport);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORISptSupportDefinitionOcc, IsSupport);

} // namespace

void ZORSptDefineSupport(const ZORBaseUnknown* ipReference, const ZORList<ZORSptSection>& ilSections)
{
  if (const auto qiReference = ZORReference::Of(ipReference))
    static_cast<std::vector<ZORSptSection>&>(qiReference->Data<Sections>()).assign(ilSections.begin(),
                                                                                  ilSections.end());
}
