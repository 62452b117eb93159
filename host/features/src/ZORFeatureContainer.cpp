#include "ZORBasicFeatures.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

// Children and users are asked for by the name of an interface, which is known only once its metaclass is made.
ZOR_AT_LOAD(ZORISpecObject::MetaObject() && ZORIGSMTool::MetaObject() && ZORIMmiGeometricalSet::MetaObject() &&
            ZORIGSMPoint::MetaObject());

namespace {

class PartFeature : public ZORFeature, public ZORIPrtPart, public ZORIPrtManagement {
public:
  PartFeature() : ZORFeature("MechanicalPart", Lasting()) {}
  PartFeature(const PartFeature& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORFeature(iOriginal), ZORIPrtPart(), ZORIPrtManagement(),
        m_currentTool(this, iOriginal.m_currentTool)
  {}

  /// Makes a set to be the current tool when there is none, or it was deleted.
  ZORIBasicTool_var GetCurrentTool() override
  {
    if (!m_currentTool->GetComponent() && Container()) m_currentTool.Set(Container()->Create<ZORGeometricalSet>(this));
    return m_currentTool->GetComponent();
  }

  /// The tool that holds the feature becomes the current one; a feature of another part, or in no tool, changes
  /// nothing.
  void SetCurrentFeature(const ZORISpecObject* ipFeature) override
  {
    const ZORFeature* pTool = Of(ipFeature);
    while (pTool && !As<ZORIBasicTool>(pTool)) pTool = pTool->Father();
    if (!pTool || pTool->Container() != Container() || ZORComCmp(m_currentTool->GetComponent(), pTool)) return;
    m_currentTool.Set(pTool);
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
  ZORStored<ZORSysWeakRef> m_currentTool{this, "current tool"};
  ZORSysWeakRef m_planes[3]; ///< made when they are first asked for; the same in every part, so no stored fact
};

} // namespace

ZORFeatureContainer::ZORFeatureContainer(const ZORBaseUnknown* ipOwner)
    : ZORObject(ZORPartContainerType), m_owner(ipOwner)
{
  m_pPart = Create<PartFeature>(nullptr);
}

ZORFeatureContainer::~ZORFeatureContainer()
{
  // Nothing of this is journalled: the features count as deleted because their container is gone.
  ZORFeatures features;
  for (const auto& [number, pFeature] : m_features) {
    features.emplace_back(pFeature);
    pFeature->m_pContainer = nullptr;
    pFeature->m_Hold();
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
  // The part lasts as long as its container, whatever is undone; any other feature joins it undoably.
  if (!m_pPart) {
    ioFeature.m_Hold();
    return;
  }
  ioFeature.SetFather(ipFather);
  ioFeature.Restore();
}

void ZORFeatureContainer::m_Index(const ZORFeature& iFeature)
{
  if (const auto filed = m_nameOf.find(iFeature.m_number); filed != m_nameOf.end()) {
    m_byName[filed->second].erase(iFeature.m_number);
    m_nameOf.erase(filed);
  }
  const ZORUnicodeString& uName = iFeature.m_uName;
  if (uName.IsEmpty()) return;
  m_byName[uName].emplace(iFeature.m_number, &iFeature);
  m_nameOf.emplace(iFeature.m_number, uName);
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
