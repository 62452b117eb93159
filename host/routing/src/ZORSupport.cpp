/*
 * Keeps a list of sections on a product's reference and answers questions about supports from it.
 * Having at least one section is what makes a product a support: the registered conditions, the
 * definition and the passage service all look the list up through SectionsOf. ZORSptDefineSupport
 * writes the list, and the definition reads it afresh on each call, with section numbers starting
 * at 1. The occurrence side only leads back to the reference's definition. The service turns one
 * section into two linked points in a route's part and returns them as descriptors under the
 * route's occurrence.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBasicFeatures.h"
#include "ZORFeatureContainer.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPLMNavigation.h"
#include "ZORISptSupport.h"
#include "ZORImport.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORStored.h"

namespace {

/// Kept on a support's reference.
struct Sections {
  explicit Sections(const ZORBaseUnknown* ipReference) : list(ipReference, "support sections") {}
  ZORStoredList<ZORSptSection> list;
};

// Null stands for three cases alike: no reference, no stored data, or an empty list. Callers
// therefore never get a list without sections.
const ZORStoredList<ZORSptSection>* SectionsOf(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  const Sections* pSections = qiReference ? qiReference->FindData<Sections>() : nullptr;
  return pSections && !pSections->list.empty() ? &pSections->list : nullptr;
}

// The lookup goes through the reference, so the same test serves references, instances and
// occurrences.
int IsSupport(ZORBaseUnknown* ipObject, const IID&)
{
  return SectionsOf(ipObject) != nullptr;
}

/// The axis of a section, up to date; none when it is gone.
std::optional<ZORMathAxis> AxisOf(const ZORSptSection& iSection)
{
  ZORFeature* pAxis = ZORFeature::Of(iSection.axisSystem);
  if (!pAxis || !pAxis->TryUpdate()) return std::nullopt;
  // A feature that updates but yields something other than an axis counts as having no axis.
  const auto* pFrame = std::get_if<ZORMathAxis>(&pAxis->Result());
  return pFrame ? std::optional(*pFrame) : std::nullopt;
}

// Gives null when the object is not a publication, so an unset exit can be passed in without a
// check.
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

  // The second point lies one width from the origin along the first direction: origin (100, 50,
  // 0), direction (1, 0, 0) and width 20 give (120, 50, 0). Clearance plays no part here; it is
  // added only when passage points are made.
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
    // A section number out of range is E_INVALIDARG, while a section that has no base plane is
    // E_FAIL, so callers can tell the two apart.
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

  // A section may lack an exit, so a missing one gives S_FALSE, which still passes a SUCCEEDED
  // test. Callers must check the returned object as well; a missing entry is E_FAIL instead.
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

  // Gathers what belongs to the section besides its entry element. Null members are skipped, and
  // so is one that is the same object as the entry's published element. An invalid section number
  // gives an empty list, not an error.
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
  const std::vector<ZORSptSection>& m_Sections() const
  {
    // The result is returned by reference, so the empty case needs a vector that outlives the
    // call.
    static const std::vector<ZORSptSection> none;
    const ZORStoredList<ZORSptSection>* pSections = SectionsOf(this);
    return pSections ? pSections->Get() : none;
  }

  // Section numbers start at 1: with two sections, 2 gives sections[1], while 0 and 3 give null.
  // The pointer leads into the stored list, so don't keep it across a change of the sections.
  const ZORSptSection* m_Find(int iSection) const
  {
    const std::vector<ZORSptSection>& sections = m_Sections();
    return iSection >= 1 && iSection <= static_cast<int>(sections.size()) ? &sections[iSection - 1] : nullptr;
  }

  // Shared path of the getters that need the axis. The reader runs only once both section and axis
  // are found, so on failure the caller's output keeps its old value.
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
// The extension is registered for the whole type; this condition narrows it to references that
// hold sections.
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORISptSupportDefinition, IsSupport);

class ZORESptSupportDefinitionOcc : public ZORISptSupportDefinitionOcc {
  ZOR_DECLARE_CLASS(ZORESptSupportDefinitionOcc);

  HRESULT GetDefinition(ZOROmxSR<ZORISptSupportDefinition>& osrDefinition) const override
  {
    // Sections live on the reference, so every instance and occurrence of a product shares one
    // definition.
    osrDefinition = ZORISptSupportDefinition_var(ZORReference::Of(this));
    return osrDefinition ? S_OK : E_FAIL;
  }
};

ZOR_REGISTER_EXTENSION(ZORESptSupportDefinitionOcc, ZORISptSupportDefinitionOcc, "PCCMemQLMInstance", "QLMOccurrence");
ZOR_REGISTER_CONDITION("PCCMemQLMInstance", ZORISptSupportDefinitionOcc, IsSupport);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORISptSupportDefinitionOcc, IsSupport);

/// The passage of a route through a support is made in the route's part: the entry on an import of the section's axis
/// system, the exit the entry moved along its first axis by the section's width.
class ZORESptSupportServices : public ZORISptSupportServices {
  ZOR_DECLARE_CLASS(ZORESptSupportServices);

  HRESULT CreatePassagePoints(int iSection, const ZORIPLMNavOccurrence* ipSupport,
                              const PLMIOmbVirtualObjectDescriptor* ipVODSupport,
                              const PLMIOmbVirtualObjectDescriptor* ipVODContext, const ZORSptPointOptions& iOptions,
                              ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODEntry,
                              ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODExit) override
  {
    // Both outputs are emptied before the first check, so a failed call leaves no descriptor from
    // an earlier one.
    osrVODEntry.Reset();
    osrVODExit.Reset();
    if (!ipVODContext || (!ipSupport && !ipVODSupport)) return E_INVALIDARG;
    ZOROmxSR<ZORIPLMNavOccurrence> srSupport(const_cast<ZORIPLMNavOccurrence*>(ipSupport));
    // A given occurrence wins; the descriptor is resolved only when there is none.
    if (!srSupport) ZOR_TRY(ipVODSupport->GetOccurrence(srSupport));
    const ZORStoredList<ZORSptSection>* pSections = SectionsOf(srSupport);
    if (!pSections || iSection < 1 || iSection > static_cast<int>(pSections->size())) return E_INVALIDARG;
    const ZORSptSection& section = (*pSections)[iSection - 1];

    // The route's part is that of the context's target; the import carries the axis from the support to it.
    ZOROmxSR<ZORIPLMNavOccurrence> srRoute;
    ZOR_TRY(ipVODContext->GetOccurrence(srRoute));
    const ZORBaseUnknown_var spTarget = ipVODContext->GetTarget();
    ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(spTarget);
    ZORFeature* pAxis = ZORFeature::Of(section.axisSystem);
    const ZORISpecObject_var spRoute(spTarget);
    // These checks and the update of the source axis come before the import, so a failure here has
    // created nothing in the route's part.
    if (!pContainer || !pAxis || !spRoute || !srRoute) return E_FAIL;
    if (!pAxis->TryUpdate()) return E_FAIL;
    const ZOROmxSR<ZORFeature> srImport = ZORCreateImport(*pContainer, &ZORExternalReferencesOf(*pContainer), *pAxis,
                                                          {ZOROccurrenceOf(srSupport), ZOROccurrenceOf(srRoute), true});
    if (!srImport) return E_FAIL;
    if (iOptions.hideAxis) srImport->SetShowAttr(ZORNoShowAttr);

    ZOROmxSR<ZORISpecObject> srEntry;
    ZOR_TRY(ZORL3gCreatePortPoint(spRoute, {0.0, 0.0, 0.0}, ZORISpecObject_var(srImport.Get()), srEntry));
    const ZORIGSMFactory_var qiShapes(pContainer);
    const ZORIMf3DAxisSystem_var qiAxis(srImport.Get());
    // Axis 1 is the first direction, the same one that GetSecondPoint measures along. A missing
    // factory or axis interface gives null, which the next check turns into E_FAIL before qiShapes
    // is used again.
    const ZORIGSMDirection_var spAlong =
        qiShapes && qiAxis ? qiShapes->CreateDirection(ZORISpecObject_var(qiAxis->GetBRep(1))) : nullptr;
    if (!srEntry || !spAlong) return E_FAIL;
    // Width and clearance are in millimetres and the length parameter takes metres: width 20 with
    // clearance 5 becomes 0.025.
    const ZORIKpxParm_var spWidth =
        pContainer->CreateLength("Width", (section.width + iOptions.clearance) / ZORMillimetresPerMetre);
    // The exit is built on the entry feature, not on computed coordinates, so it depends on the
    // entry and must be updated after it.
    const ZORISpecObject_var spExit = qiShapes->CreateTranslate(srEntry, spAlong, spWidth);
    if (!spExit) return E_FAIL;
    ZORFeature::Of(spExit)->InsertInProceduralView();
    if (iOptions.update) {
      ZORFeature::Of(srEntry)->TryUpdate();
      ZORFeature::Of(spExit)->TryUpdate();
    }

    osrVODEntry = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(srRoute, srEntry);
    osrVODExit = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(srRoute, spExit);
    // Only the descriptors change places. In the part, the point on the import is still the one
    // the other is translated from.
    if (iOptions.reverse) std::swap(osrVODEntry, osrVODExit);
    return S_OK;
  }
};

ZOR_IMPLEMENT_CLASS(ZORESptSupportServices, ZORBaseUnknown)

} // namespace

HRESULT ZORGetSupportServices::GetSupportServices(ZOROmxSR<ZORISptSupportServices>& osrServices)
{
  osrServices = ZORNew<ZORESptSupportServices>();
  return S_OK;
}

// Replaces the whole list, so passing an empty one makes the product stop being a support. Without
// a reference nothing is stored and nothing is reported.
void ZORSptDefineSupport(const ZORBaseUnknown* ipReference, const ZORList<ZORSptSection>& ilSections)
{
  if (const auto qiReference = ZORReference::Of(ipReference))
    qiReference->Data<Sections>().list.Assign({ilSections.begin(), ilSections.end()});
}

std::string ZORDescribe(const ZORSptSection& iSection, const ZORModelDescription::Writer& iWriter)
{
  return "at " + iWriter.Name(iSection.axisSystem) + ", width " + iWriter.Value(iSection.width) + ", entry " +
         iWriter.Name(iSection.entry) + ", exit " + iWriter.Name(iSection.exit) + ", base plane " +
         iWriter.Name(iSection.basePlane);
}
