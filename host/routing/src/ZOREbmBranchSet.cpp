/*
 * Lets a shape representation find or create a branch set, and lets the set manage its branches
 * and obstacles. Credentials select the set: they supply the type names stored at construction,
 * and IsOf compares against those before branches are added or removed. A new set gets its first
 * branch at once, and AddBranch takes the type of later ones from it. The table of enumerations
 * serves both to check the types passed in and to make enumeration parameters.
 */
#include "ZOREbmObjects.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

#include <map>

namespace {

namespace Enumere = ZOREbm::Enumere;

/// The members of each enumeration, in order.
const std::map<std::string_view, std::vector<const char*>>& Enumerations()
{
  // Built once, on first use. The order within an entry matters, because ZOREbmNewEnumParm takes
  // the first member as the starting value: a new LocalInfoModeEnum parameter begins as
  // GlobalSlack.
  static const std::map<std::string_view, std::vector<const char*>> enumerations = {
      {Enumere::Type::BranchTypeEnum,
       {Enumere::BranchTypeEnum::RigidCurve, Enumere::BranchTypeEnum::FlexCurveSTD,
        Enumere::BranchTypeEnum::FlexCurveBNX}},
      {Enumere::Type::ControlPointTypeEnum,
       {Enumere::ControlPointTypeEnum::PassingPoint, Enumere::ControlPointTypeEnum::PortPoint,
        Enumere::ControlPointTypeEnum::HolePortPoint, Enumere::ControlPointTypeEnum::OffsetPoint,
        Enumere::ControlPointTypeEnum::SupportEntryPoint, Enumere::ControlPointTypeEnum::SupportExitPoint,
        Enumere::ControlPointTypeEnum::FlexDirectionalPoint}},
      {Enumere::Type::FlexBuildModeEnum,
       {Enumere::FlexBuildModeEnum::BMBend, Enumere::FlexBuildModeEnum::BMSlack, Enumere::FlexBuildModeEnum::BMLength}},
      {Enumere::Type::LocalInfoModeEnum,
       {Enumere::LocalInfoModeEnum::GlobalSlack, Enumere::LocalInfoModeEnum::IgnoreSlack,
        Enumere::LocalInfoModeEnum::AdditionalLength, Enumere::LocalInfoModeEnum::LocalLength}},
      {Enumere::Type::ProfileThicknessModeEnum,
       {Enumere::ProfileThicknessModeEnum::InwardThickness, Enumere::ProfileThicknessModeEnum::OutwardThickness}},
      {Enumere::Type::ReferenceProfileTypeEnum, {Enumere::ReferenceProfileTypeEnum::CircularProfile}},
      {Enumere::Type::RoutingElementTypeEnum,
       {Enumere::RoutingElementTypeEnum::Point, Enumere::RoutingElementTypeEnum::MathPoint,
        Enumere::RoutingElementTypeEnum::Support, Enumere::RoutingElementTypeEnum::Port,
        Enumere::RoutingElementTypeEnum::HolePort, Enumere::RoutingElementTypeEnum::TwoPointsPort,
        Enumere::RoutingElementTypeEnum::TwoPointsHolePort, Enumere::RoutingElementTypeEnum::TwoPortHole}},
  };
  return enumerations;
}

/// A shape representation's way into the branch model.
class ZOREbmShapeBranch : public ZORIEbm3DShapeBranch {
  ZOR_DECLARE_CLASS(ZOREbmShapeBranch);

  // Gives the first matching set in the container, or S_FALSE when there is none. The output must
  // come in empty.
  HRESULT GetBranchSet(const ZOREbmCredentials& iCredentials, ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const override
  {
    if (osrBranchSet) return E_INVALIDARG;
    ZORRepresentation* pRepresentation = m_Representation();
    if (!pRepresentation) return E_FAIL;
    for (const auto& spMember : pRepresentation->GetContainer().ListMembers(iCredentials.GetBranchSetType())) {
      const auto* pOwn = ZORFeature::As<ZOREbmBranchSetFeature>(spMember);
      // A set of this model has to match the credentials in full. An object of any other class is
      // accepted only for credentials that are not native.
      if (pOwn ? !pOwn->IsOf(iCredentials) : iCredentials.IsNative()) continue;
      // A member that does not offer the interface is passed over and the search goes on.
      if (SUCCEEDED(ZOREbmGive(spMember, osrBranchSet))) return S_OK;
    }
    return S_FALSE;
  }

  // Arguments and load mode are all checked before the container is touched, so a refused call
  // leaves the representation as it was.
  HRESULT CreateBranchSet(const ZOREbmCredentials& iCredentials, ZORIKpxParm* ipBranchType, ZORIKpxParm* ipProfileType,
                          ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) override
  {
    if (osrBranchSet || !iCredentials.IsNative() || !ipBranchType || !ipProfileType) return E_INVALIDARG;
    const ZORUnicodeString uBranchType = ipBranchType->AsString();
    const ZORUnicodeString uProfileType = ipProfileType->AsString();
    if (!IsMember(Enumere::Type::BranchTypeEnum, uBranchType) ||
        !IsMember(Enumere::Type::ReferenceProfileTypeEnum, uProfileType))
      return E_INVALIDARG;
    ZORRepresentation* pRepresentation = m_Representation();
    int mode = 0;
    // Features can be created only in a representation loaded for editing; any other mode ends
    // here.
    if (!pRepresentation || FAILED(pRepresentation->GetLoadMode(mode)) || mode != ZORLoadMode::Edit) return E_FAIL;

    ZORFeatureContainer& container = pRepresentation->GetContainer();
    auto srSet = container.Create<ZOREbmBranchSetFeature>(&container.Part(), iCredentials);
    // The set never starts out empty, and the type given here is the one AddBranch later reads
    // from the first branch.
    srSet->NewBranch(uBranchType, uProfileType);
    osrBranchSet = srSet.Get();
    return S_OK;
  }

  HRESULT GetVolatilEnumParm(const ZORUnicodeString& iuTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    if (osrParm) return E_INVALIDARG;
    osrParm = ZOREbmNewEnumParm(iuTypeName);
    return osrParm ? S_OK : E_INVALIDARG;
  }

  // The type must be a key of the table, because at() throws for an unknown one. The calls above
  // pass only names that are listed there.
  static bool IsMember(std::string_view iType, const ZORUnicodeString& iuValue)
  {
    const auto& members = Enumerations().at(iType);
    return std::ranges::any_of(members, [&](const char* iMember) { return iuValue == iMember; });
  }

private:
  ZORRepresentation* m_Representation() const { return dynamic_cast<ZORRepresentation*>(GetImpl()); }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREbmShapeBranch, ZORIEbm3DShapeBranch, "ZORRepresentation");
ZOR_REGISTER_LATE_TYPE(ZOREbmModel::BranchSetType, "GSMTool");
ZOR_REGISTER_LATE_TYPE(ZOREbmModel::AxisSystemType, "AxisSystem");
ZOR_REGISTER_LATE_TYPE(ZOREbmModel::ControlPointType, "GSMPoint");

// The output is cleared before the query, so a caller never reads an old pointer after a null
// object. A missing output is an argument error, a missing object a plain failure.
HRESULT ZOREbmGive(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppOutput)
{
  if (!oppOutput) return E_INVALIDARG;
  *oppOutput = nullptr;
  return ipObject ? ipObject->QueryInterface(iIID, oppOutput) : E_FAIL;
}

// An unknown enumeration name gives null, which both GetVolatilEnumParm methods report as
// E_INVALIDARG.
ZORIKpxParm_var ZOREbmNewEnumParm(const ZORUnicodeString& iuTypeName)
{
  const auto found = Enumerations().find(std::string_view(iuTypeName.ConvertToChar()));
  if (found == Enumerations().end()) return nullptr;
  return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString(iuTypeName, found->second.front());
}

// The branch set.

ZOREbmBranchSetFeature::ZOREbmBranchSetFeature(const ZOREbmCredentials& iCredentials)
    : ZORGeometricalSet(iCredentials.GetBranchSetType()), m_modeler(iCredentials.GetModeler()),
      m_branchType(iCredentials.GetBranchType()), m_segmentType(iCredentials.GetSegmentType()),
      m_extremityType(iCredentials.GetExtremityType()), m_axisSystemType(iCredentials.GetAxisSystemType())
{
  // Credentials can carry type names of their own. Registering them with the model's names ties
  // them to the types this model already knows.
  ZORFillDictionary::RegisterLateType(iCredentials.GetBranchSetType().ConvertToChar(), {ZOREbmModel::BranchSetType});
  ZORFillDictionary::RegisterLateType(m_branchType.ConvertToChar(), {ZOREbmModel::BranchType});
  ZORFillDictionary::RegisterLateType(m_axisSystemType.ConvertToChar(), {ZOREbmModel::AxisSystemType});
}

// The type names come from the original instead of from credentials, so a copied set answers to
// the same credentials. They are not registered again here.
ZOREbmBranchSetFeature::ZOREbmBranchSetFeature(const ZOREbmBranchSetFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZORGeometricalSet(iOriginal), ZORAEbmBranchSetAdapter(),
      m_modeler(iOriginal.m_modeler), m_branchType(iOriginal.m_branchType), m_segmentType(iOriginal.m_segmentType),
      m_extremityType(iOriginal.m_extremityType), m_axisSystemType(iOriginal.m_axisSystemType),
      m_obstacles(this, iOriginal.m_obstacles)
{}

// Credentials fit when they are native and agree in modeler, set type and branch type. The names
// for segments, extremities and axis systems play no part in the comparison.
bool ZOREbmBranchSetFeature::IsOf(const ZOREbmCredentials& iCredentials) const
{
  return iCredentials.IsNative() && iCredentials.GetModeler() == m_modeler &&
         iCredentials.GetBranchSetType() == ZORString(IsA()) && iCredentials.GetBranchType() == m_branchType;
}

// Two different types meet here: m_branchType is the feature type from the credentials, while
// iuBranchType is the enumeration value that becomes the branch's BranchType parameter. The set is
// passed as father, which is how the branch later finds it through Set().
ZOREbmBranchFeature& ZOREbmBranchSetFeature::NewBranch(const ZORUnicodeString& iuBranchType,
                                                       const ZORUnicodeString& iuProfileType)
{
  return *Container()->Create<ZOREbmBranchFeature>(this, m_branchType, iuBranchType, iuProfileType);
}

// Other children of the set are left out. The order of the children is kept, and it decides which
// branch counts as first and last.
std::vector<ZOREbmBranchFeature*> ZOREbmBranchSetFeature::Branches() const
{
  std::vector<ZOREbmBranchFeature*> branches;
  for (const auto& srChild : Children())
    if (auto* pBranch = dynamic_cast<ZOREbmBranchFeature*>(srChild.Get())) branches.push_back(pBranch);
  return branches;
}

// A new branch follows the type of the first one, so a set started with RigidCurve goes on with
// RigidCurve. Only an empty set falls back to FlexCurveSTD.
HRESULT ZOREbmBranchSetFeature::AddBranch(const ZOREbmCredentials& iCredentials, ZOROmxSR<ZORIEbmBranch>& osrBranch)
{
  if (osrBranch || !IsOf(iCredentials)) return E_INVALIDARG;
  const auto branches = Branches();
  const ZORUnicodeString uType = branches.empty()
                                     ? ZORUnicodeString(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD)
                                     : branches.front()->Parameter(ZOREbmModel::Parm::BranchType)->AsString();
  return ZOREbmGive(&NewBranch(uType, ZOREbm::Enumere::ReferenceProfileTypeEnum::CircularProfile), osrBranch);
}

// A branch that cannot be handed out stops the call, and those appended before it stay in the
// list.
HRESULT ZOREbmBranchSetFeature::GetBranches(ZOROmxList<ZORIEbmBranch>& olBranches) const
{
  for (ZOREbmBranchFeature* pBranch : Branches()) {
    ZOROmxSR<ZORIEbmBranch> srBranch;
    if (FAILED(ZOREbmGive(pBranch, srBranch))) return E_FAIL;
    olBranches.Append(srBranch);
  }
  return olBranches.IsEmpty() ? S_FALSE : S_OK;
}

// Works in two passes: the first checks that every entry is a branch of this very set, the second
// deletes. One foreign entry therefore refuses the whole call before anything is lost.
HRESULT ZOREbmBranchSetFeature::RemoveBranches(const ZOREbmCredentials& iCredentials,
                                               const ZOROmxList<ZORIEbmBranch>& ilBranches)
{
  if (!IsOf(iCredentials)) return E_INVALIDARG;
  std::vector<ZOREbmBranchFeature*> doomed;
  for (const auto& srBranch : ilBranches) {
    auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(srBranch);
    if (!pBranch || pBranch->Father() != this) return E_INVALIDARG;
    doomed.push_back(pBranch);
  }
  for (ZOREbmBranchFeature* pBranch : doomed) pBranch->Delete();
  return S_OK;
}

// The list must come in empty, so that the caller gets the obstacles of this set and nothing else.
HRESULT ZOREbmBranchSetFeature::GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles) const
{
  if (!olObstacles.IsEmpty()) return E_INVALIDARG;
  for (const auto& srObstacle : m_obstacles) olObstacles.Append(srObstacle);
  return S_OK;
}

// Replaces the whole list. A single null entry refuses the call and leaves the previous obstacles
// in place.
HRESULT ZOREbmBranchSetFeature::SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles)
{
  if (std::ranges::any_of(ilObstacles, [](const auto& srObstacle) { return !srObstacle; })) return E_INVALIDARG;
  m_obstacles.Assign({ilObstacles.begin(), ilObstacles.end()}, MarkingStale());
  return S_OK;
}

HRESULT ZOREbmBranchSetFeature::ResetObstacles()
{
  // An empty list is left alone, so a reset that changes nothing does not go through MarkingStale.
  if (!m_obstacles.empty()) m_obstacles.Assign({}, MarkingStale());
  return S_OK;
}

// Appends without looking for the obstacle in the list, so the order of the calls is the order of
// the obstacles.
HRESULT ZOREbmBranchSetFeature::AddObstacle(PLMIOmbVirtualObjectDescriptor* ipObstacle)
{
  if (!ipObstacle) return E_INVALIDARG;
  m_obstacles.PushBack(ipObstacle, MarkingStale());
  return S_OK;
}

HRESULT ZOREbmBranchSetFeature::GetVolatilEnumParm(const ZORUnicodeString& iuTypeName,
                                                   ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  if (osrParm) return E_INVALIDARG;
  osrParm = ZOREbmNewEnumParm(iuTypeName);
  return osrParm ? S_OK : E_INVALIDARG;
}

// An empty set is not an error: the answer is S_FALSE and the output stays empty. GetLastBranch
// follows the same rule, and with a single branch both give the same one.
HRESULT ZOREbmBranchSetFeature::GetFirstBranch(ZOROmxSR<ZORIEbmBranch>& osrBranch) const
{
  if (osrBranch) return E_INVALIDARG;
  const auto branches = Branches();
  return branches.empty() ? S_FALSE : ZOREbmGive(branches.front(), osrBranch);
}

HRESULT ZOREbmBranchSetFeature::GetLastBranch(ZOROmxSR<ZORIEbmBranch>& osrBranch) const
{
  if (osrBranch) return E_INVALIDARG;
  const auto branches = Branches();
  return branches.empty() ? S_FALSE : ZOREbmGive(branches.back(), osrBranch);
}
