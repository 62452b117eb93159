#include "ZORBasicFeatures.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

// Children and users are asked for by the name of an interface, which is known only once its metaclass is made.
ZOR_AT_LOAD(ZORISpecObject::MetaObject() && ZORIGSMTool::MetaObject() && ZORIMmiGeometricalSet::MetaObject() &&
            ZORIGSMPoint::MetaObject());

namespace {

class PartFeature : public ZORFeature, public ZORIPrtPart, public ZORIPrtManagement {
public:
  PartFeature() : ZORFeature("MechanicalPart") {}

  ZORIBasicTool_var GetCurrentTool() override
  {
    if (!m_currentTool.GetComponent() && Container()) m_currentTool = Container()->Create<ZORGeometricalSet>(this);
    return m_currentTool.GetComponent();
  }

  void SetCurrentFeature(const ZORISpecObject* ipFeature) override
  {
    const ZORFeature* pTool = Of(ipFeature);
    while (pTool && !As<ZORIBasicTool>(pTool)) pTool = pTool->Father();
    if (pTool && pTool->Container() == Container()) ZORUndoJournal::Assign(this, m_currentTool, pTool);
  }

  ZORListValZORISpecObject_var GetReferencePlanes() override
  {
    constexpr ZORMathVector axes[] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    ZORListValZORISpecObject_var lPlanes;
    for (int i = 0; i < 3 && Container(); ++i) {
      if (!m_planes[i].GetComponent()) {
        const auto srPlane = ZORCreateDatum(*Container(), this, ZORMathPlane({}, axes[i], axes[(i + 1) % 3]));
        srPlane->MarkImplicit();
        m_planes[i] = srPlane;
      }
      lPlanes.Append(m_planes[i].GetComponent());
    }
    return lPlanes;
  }

private:
  ZORSysWeakRef m_currentTool;
  ZORSysWeakRef m_planes[3]; ///< made when they are first asked for
};

} // namespace

ZORFeatureContainer::ZORFeatureContainer(const ZORBaseUnknown* ipOwner)
    : ZORObject(ZORPartContainerType), m_owner(ipOwner)
{
  m_pPart = Create<PartFeature>(nullptr);
}

ZORFeatureContainer::~ZORFeatureContainer()
{
  ZORFeatures features;
  for (const auto& [number, pFeature] : m_features) {
    features.emplace_back(pFeature);
    pFeature->m_SetDeleted(true);
    pFeature->m_pContainer = nullptr;
  }
  // The newest first: each is then the last entry among its inputs' dependents.
  for (auto feature = features.rbegin(); feature != features.rend(); ++feature) (*feature)->m_DropLinks();
}

ZORFeatureContainer* ZORFeatureContainer::Of(const ZORBaseUnknown* ipObject)
{
  if (const auto* pFeature = ZORLayoutCast<ZORFeature>(ipObject)) return pFeature->Container();
  return ZORLayoutCast<ZORFeatureContainer>(ipObject);
}

void ZORFeatureContainer::m_Adopt(ZORFeature& ioFeature, ZORFeature* ipFather)
{
  ioFeature.m_pContainer = this;
  ioFeature.m_number = ++m_lastNumber;
  m_features.emplace_hint(m_features.end(), m_lastNumber, &ioFeature);
  m_Index(ioFeature);
  ioFeature.m_Link(ipFather);
  if (!m_pPart) { // the part lasts as long as its container, whatever is undone
    ioFeature.AddRef();
    return;
  }
  ioFeature.m_bDeleted = true;
  ioFeature.Restore();
}

void ZORFeatureContainer::m_Index(const ZORFeature& iFeature)
{
  if (const auto filed = m_nameOf.find(iFeature.m_number); filed != m_nameOf.end()) {
    m_byName[filed->second].erase(iFeature.m_number);
    m_nameOf.erase(filed);
  }
  if (iFeature.m_uName.IsEmpty()) return;
  m_byName[iFeature.m_uName].emplace(iFeature.m_number, &iFeature);
  m_nameOf.emplace(iFeature.m_number, iFeature.m_uName);
}

ZORFeature* ZORFeatureContainer::FindByName(const ZORUnicodeString& iuName) const
{
  const auto found = m_byName.find(iuName);
  if (found == m_byName.end()) return nullptr;
  for (const auto& [number, feature] : found->second)
    if (ZORFeature* pFeature = ZORFeature::Of(feature.GetComponent()); pFeature && !pFeature->IsNull()) return pFeature;
  return nullptr;
}

ZORListValZORISpecObject_var ZORFeatureContainer::ListMembers(const ZORString& iType) const
{
  ZORListValZORISpecObject_var lMembers;
  for (const auto& [number, pFeature] : m_features)
    if (!pFeature->IsNull() && pFeature->IsOfType(iType)) lMembers.Append(pFeature);
  return lMembers;
}
