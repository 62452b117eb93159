/*
 * Models a branch as a feature whose ordered routing elements are solved into a flexible curve,
 * along with the small objects that present its ends, its segment and its profile. Data runs from
 * the routing elements to their control points, which m_Index gathers, then through Simulate to
 * the curve solver; Build writes the resulting figures back into output parameters. The axis
 * systems of the two ends read the finished wire, so they depend on the branch being built first.
 * Extremities, segment and profile work through a reference to the branch, which they look up
 * again when called. A link between two extremities is stored on both branches, and the two sides
 * have to be changed together.
 */
#include "ZOREbmObjects.h"
#include "ZORIPrdObject.h"
#include "ZORISptSupport.h"
#include "ZORRegistration.h"

namespace {

namespace Parm = ZOREbmModel::Parm;
namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
using ZOREbm::Enumere::FlexBuildModeEnum::BMLength;

} // namespace

// The two starting values are only stored here; Initialize turns them into the BranchType and
// ProfileType parameters.
ZOREbmBranchFeature::ZOREbmBranchFeature(const ZORString& iLateType, ZORUnicodeString iuBranchType,
                                         ZORUnicodeString iuProfileType)
    : ZORFeature(iLateType), m_uInitialType(std::move(iuBranchType)), m_uInitialProfile(std::move(iuProfileType))
{}

// The extremity, segment and profile objects are not copied. They refer back to their own branch,
// so the copy has to create its own when they are first asked for.
ZOREbmBranchFeature::ZOREbmBranchFeature(const ZOREbmBranchFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZORFeature(iOriginal), m_uInitialType(iOriginal.m_uInitialType),
      m_uInitialProfile(iOriginal.m_uInitialProfile), m_startLinks(this, iOriginal.m_startLinks),
      m_endLinks(this, iOriginal.m_endLinks)
{}

// Sets up the parameters, the list of routing elements and the two axis systems. Those marked as
// Output are results that Build writes; the others are settings.
void ZOREbmBranchFeature::Initialize()
{
  using namespace ZORKpx;
  AddParameter(Parm::BranchType, StringType, m_uInitialType);
  AddParameter(Parm::BuildMode, StringType, ZORUnicodeString(ZOREbm::Enumere::FlexBuildModeEnum::BMSlack));
  AddParameter(Parm::Slack, RealType, 0.0);
  AddParameter(Parm::Length, LengthType, 0.0);
  AddParameter(Parm::InputBendRadius, LengthType, 0.0);
  AddParameter(Parm::BendRadiusMode, StringType, ZORUnicodeString("Input"));
  AddParameter(Parm::BendRadiusFactor, RealType, 0.0);
  AddParameter(Parm::BendRadiusCenterMode, StringType, ZORUnicodeString("Center"));
  AddParameter(Parm::BendRadiusValue, LengthType, 0.0);
  AddParameter(Parm::Accuracy, IntegerType, 3);
  AddParameter(Parm::ProfileType, StringType, m_uInitialProfile);
  AddParameter(Parm::Diameter, LengthType, ZOREbmModel::DefaultDiameter);
  AddParameter(Parm::ThicknessMode, StringType,
               ZORUnicodeString(ZOREbm::Enumere::ProfileThicknessModeEnum::InwardThickness));
  AddParameter(Parm::Thickness, LengthType, ZOREbmModel::DefaultThickness);
  AddParameter(Parm::ComputedLength, LengthType, 0.0, ZORAttribute::Output);
  AddParameter(Parm::ComputedSlack, RealType, 0.0, ZORAttribute::Output);
  AddParameter(Parm::ComputedBendRadius, LengthType, 0.0, ZORAttribute::Output);
  // The order of this list is the order in which the curve meets the elements, since m_Index
  // numbers the control points by walking it from front to back.
  Declare(ZOREbmModel::RoutingElementType, ZORFmKind_feature, ZORAttribute::List);

  // A set may bring its own type name for axis systems; a branch whose father is not a branch set
  // falls back to the model's name.
  const ZORString axisType = Set() ? Set()->GetAxisSystemType() : ZORString(ZOREbmModel::AxisSystemType);
  // Both ends get their axis system at once, start first. The "Branch" input is what
  // ZOREbmAxisSystemFeature::Build reads to find the wire, and without it the axis system would
  // stay at the default frame.
  for (const bool bAtEnd : {false, true})
    Container()->Create<ZOREbmAxisSystemFeature>(this, axisType, bAtEnd)->SetInput("Branch", this);
}

// Null when the father is missing or is something other than a branch set, so callers test the
// result.
ZOREbmBranchSetFeature* ZOREbmBranchFeature::Set() const
{
  return dynamic_cast<ZOREbmBranchSetFeature*>(Father());
}

// Inputs that are empty, of another class or already null are passed over, so the result can be
// shorter than the input list. Its indices are therefore not input positions.
std::vector<ZOREbmRoutingElementFeature*> ZOREbmBranchFeature::RoutingElements() const
{
  std::vector<ZOREbmRoutingElementFeature*> elements;
  for (const auto& srInput : Inputs(ZOREbmModel::RoutingElementType))
    if (auto* pElement = dynamic_cast<ZOREbmRoutingElementFeature*>(srInput.Get()); pElement && !pElement->IsNull())
      elements.push_back(pElement);
  return elements;
}

// Rebuilds the cached point list and the two place tables together, so that they always describe
// the same state of the branch. Places count from 1, which leaves 0 free to mean "not found". With
// a first element of one point and a second of two, the elements get places 1 and 2 and the points
// 1, 2 and 3.
void ZOREbmBranchFeature::m_Index() const
{
  // The stamp decides whether the cache is still current; without this exit every position query
  // would walk all elements again.
  if (!m_indexStamp.Renew()) return;
  m_elementPlaces.clear();
  m_pointPlaces.clear();
  m_points.clear();
  for (ZOREbmRoutingElementFeature* pElement : RoutingElements()) {
    m_elementPlaces.emplace(pElement, static_cast<int>(m_elementPlaces.size()) + 1);
    for (ZOREbmControlPointFeature* pPoint : pElement->Points()) {
      m_points.emplace_back(pPoint);
      // The point is already in the list here, so the size of the list is its place counted from
      // 1.
      m_pointPlaces.emplace(pPoint, static_cast<int>(m_points.size()));
    }
  }
}

// The reference is to the cache itself. A later call that renews the index clears and refills that
// vector, so do not keep the reference or its iterators across a change to the branch.
const std::vector<ZOROmxSR<ZOREbmControlPointFeature>>& ZOREbmBranchFeature::ControlPoints() const
{
  m_Index();
  return m_points;
}

// Gives the place counted from 1, or 0 for an element that is not in this branch.
int ZOREbmBranchFeature::PositionOf(const ZOREbmRoutingElementFeature* ipElement) const
{
  m_Index();
  const auto found = m_elementPlaces.find(ipElement);
  return found == m_elementPlaces.end() ? 0 : found->second;
}

int ZOREbmBranchFeature::PositionOf(const ZOREbmControlPointFeature* ipPoint) const
{
  m_Index();
  const auto found = m_pointPlaces.find(ipPoint);
  return found == m_pointPlaces.end() ? 0 : found->second;
}

// The axis systems are found among the children by the end they were made for, not by their order.
// Null is possible, and GetRepresentation and AddAxisSystem both allow for it.
ZOREbmAxisSystemFeature* ZOREbmBranchFeature::Axis(bool ibAtEnd) const
{
  for (const auto& srChild : Children())
    if (auto* pAxis = dynamic_cast<ZOREbmAxisSystemFeature*>(srChild.Get()); pAxis && pAxis->IsAtEnd() == ibAtEnd)
      return pAxis;
  return nullptr;
}

// The object is made on first request and then kept, so repeated calls give the same one. EndOf
// and the link lists compare extremities by identity and rely on this.
ZOREbmExtremity& ZOREbmBranchFeature::Extremity(bool ibAtEnd) const
{
  auto& srExtremity = ibAtEnd ? m_srEnd : m_srStart;
  // The extremity needs a branch it can modify, because connecting and disconnecting store new
  // lists there, hence the cast inside a const method.
  if (!srExtremity) srExtremity = ZORNew<ZOREbmExtremity>(const_cast<ZOREbmBranchFeature&>(*this), ibAtEnd);
  return *srExtremity;
}

ZOREbmSegment& ZOREbmBranchFeature::Segment() const
{
  if (!m_srSegment) m_srSegment = ZORNew<ZOREbmSegment>(const_cast<ZOREbmBranchFeature&>(*this));
  return *m_srSegment;
}

ZOREbmCircularProfile& ZOREbmBranchFeature::Profile() const
{
  if (!m_srProfile) m_srProfile = ZORNew<ZOREbmCircularProfile>(const_cast<ZOREbmBranchFeature&>(*this));
  return *m_srProfile;
}

// Taken from the current result of the feature, so it can be null when no curve has been built;
// the axis systems check for that.
const ZORWire* ZOREbmBranchFeature::Wire() const
{
  return ZORWireOf(Result());
}

const std::vector<ZORBaseUnknown_var>& ZOREbmBranchFeature::GetConnections(bool ibAtEnd) const
{
  return ibAtEnd ? m_endLinks.Get() : m_startLinks.Get();
}

// Replaces the whole list of one end. Callers that want to add or drop a single link copy the
// list, edit the copy and store it back.
void ZOREbmBranchFeature::SetConnections(bool ibAtEnd, std::vector<ZORBaseUnknown_var> iLinks)
{
  Store(ibAtEnd ? m_endLinks : m_startLinks, ZOREbmEndLinks{std::move(iLinks)});
}

// Writes the links as a bracketed list, for example "[the start of A, the end of B]", or "[]" when
// there are none. An extremity has no name of its own here and is described through its branch.
std::string ZORDescribe(const ZOREbmEndLinks& ilLinks, const ZORModelDescription::Writer& iWriter)
{
  const auto name = [&](const ZORBaseUnknown_var& ispLink) {
    if (const auto* pExtremity = dynamic_cast<const ZOREbmExtremity*>(ZORIdentity(ispLink.Get())))
      return (pExtremity->IsAtEnd() ? "the end of " : "the start of ") + iWriter.Name(pExtremity->Branch());
    // Links made by ConnectByDistantLink are descriptors rather than extremities and have their
    // own description.
    if (const ZOROmxQIPtr<PLMIOmbVirtualObjectDescriptor> qiDescriptor = ispLink)
      return ZORDescribe(qiDescriptor, iWriter);
    return iWriter.Name(ispLink);
  };
  std::string text = "[";
  // The text starts as "[", so a size above 1 means a link has already been written and a comma is
  // due.
  for (const ZORBaseUnknown_var& spLink : ilLinks) text += (text.size() > 1 ? ", " : "") + name(spLink);
  return text + "]";
}

HRESULT ZOREbmBranchFeature::GiveParm(const char* iName, ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  return ZORGive(Parameter(iName), osrParm);
}

bool ZOREbmBranchFeature::IsOfType(const char* iBranchType) const
{
  return Parameter(Parm::BranchType)->AsString() == iBranchType;
}

// Takes an element, such as one made by NewRoutingElement, into the ordered list. The output is
// filled only once the insertion has succeeded.
HRESULT ZOREbmBranchFeature::Place(ZOREbmRoutingElementFeature& iElement, int iPosition,
                                   ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  if (!InsertInput(ZOREbmModel::RoutingElementType, iPosition, &iElement)) return E_FAIL;
  return ZOREbmGive(&iElement, osrAdded);
}

// The element leaves the input list before it is deleted, so the list never refers to a deleted
// feature.
void ZOREbmBranchFeature::Withdraw(ZOREbmRoutingElementFeature& iElement)
{
  const auto inputs = Inputs(ZOREbmModel::RoutingElementType);
  // Positions count from 1 while the vector counts from 0. Going from the back keeps the lower
  // positions valid: for an element at 2 and 4, removing 4 first leaves the other one at 2.
  for (int position = static_cast<int>(inputs.size()); position >= 1; --position)
    if (inputs[position - 1].Get() == &iElement) RemoveInput(ZOREbmModel::RoutingElementType, position);
  iElement.Delete();
}

// Chooses by the actual class of the record and gives null for any other class or for unusable
// data. No position is handled here; that is left to Place.
ZOREbmRoutingElementFeature* ZOREbmBranchFeature::NewRoutingElement(const ZOREbmProxyCommon* ipRecord, bool ibAfter)
{
  if (const auto* pSupport = dynamic_cast<const ZOREbmProxyRESupport*>(ipRecord))
    return m_NewSupport(*pSupport, ibAfter);
  if (const auto* pMathPoint = dynamic_cast<const ZOREbmProxyREMathPoint*>(ipRecord)) {
    ZORMathPoint point;
    // The data is checked before anything is created, so a refused record leaves no unfinished
    // element in the container.
    if (FAILED(pMathPoint->GetData(point)) || !ZORIsStorable(point)) return nullptr;
    auto srElement = Container()->Create<ZOREbmRoutingElementFeature>(
        this, ZORUnicodeString(ZOREbm::Enumere::RoutingElementTypeEnum::MathPoint));
    srElement->NewPoint<ZOREbmPassingPointFeature>(0, point);
    return srElement;
  }
  return nullptr;
}

// Makes an element with two control points, the entry and the exit of a support section.
// Everything that can be refused is checked before the element is created.
ZOREbmRoutingElementFeature* ZOREbmBranchFeature::m_NewSupport(const ZOREbmProxyRESupport& iRecord, bool ibAfter)
{
  ZOREbmFields::Support fields;
  if (FAILED(iRecord.GetData(fields)) || !fields.occurrence) return nullptr;
  // Directional points beside a support are not placed by this model.
  if (fields.withDirectionalPoints) return nullptr;
  const ZOROmxQIPtr<ZORISptSupportDefinitionOcc> qiSupport(fields.occurrence);
  const ZOROmxQIPtr<ZORIFluMovable> qiPlaced(fields.occurrence);
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  if (!qiSupport || !qiPlaced || FAILED(qiSupport->GetDefinition(srDefinition)) || !srDefinition) return nullptr;
  ZORMathPoint entry, exit;
  ZORMathTransformation support;
  ZOROmxSR<ZORBaseUnknown> srSection, srBasePlane;
  if (FAILED(srDefinition->GetCenterPoint(fields.section, entry)) ||
      FAILED(srDefinition->GetSecondPoint(fields.section, exit)) ||
      FAILED(srDefinition->GetGeometry(fields.section, srSection)) || FAILED(qiPlaced->GetPosition(support, true)))
    return nullptr;
  // The result is not tested because a section may do without a base plane; the points then
  // receive whatever the handle holds.
  srDefinition->GetBasePlane(fields.section, srBasePlane);

  // The section's points are brought from the support's place into the branch's part.
  const ZORMathTransformation toBranch = ZOREbmPlacementOf(fields.context).Inverse() * support;
  entry = toBranch * entry;
  exit = toBranch * exit;
  // Two coinciding points give no direction to run through the support, so this must come before
  // the direction is formed.
  if (entry.SquareDistanceTo(exit) <= 0.0) return nullptr;
  // The exit comes first when the two flags agree, both true or both false; when they differ, the
  // entry comes first.
  const bool bExitFirst = fields.order == ibAfter;
  // The direction follows the order of the points. With the entry at 0 and the exit at 10 on an
  // axis, it is positive when the entry comes first and negative when the exit does.
  const ZORMathDirection through(bExitFirst ? entry - exit : exit - entry);

  auto srElement = Container()->Create<ZOREbmRoutingElementFeature>(
      this, ZORUnicodeString(ZOREbm::Enumere::RoutingElementTypeEnum::Support));
  srElement->SetSource(fields.support);
  // The two tests for the entry exclude each other, so each point is made exactly once and only
  // their order changes.
  if (!bExitFirst) srElement->NewPoint<ZOREbmSupportEntryFeature>(0, entry, through, srSection, srBasePlane);
  srElement->NewPoint<ZOREbmSupportExitFeature>(0, exit, through, srSection, srBasePlane);
  if (bExitFirst) srElement->NewPoint<ZOREbmSupportEntryFeature>(0, entry, through, srSection, srBasePlane);
  // The branch runs straight through the support.
  srElement->Points().front()->SetSlice(ZORUnicodeString(ZOREbm::Enumere::LocalInfoModeEnum::IgnoreSlack), 0.0);
  return srElement;
}

// An end can be named by its extremity or by its axis system, and both lead to the same answer.
// False is the start, true the end, and no value means a null object or one that belongs to
// neither.
std::optional<bool> ZOREbmBranchFeature::EndOf(const ZORBaseUnknown* ipObject) const
{
  for (const bool bAtEnd : {false, true})
    if (ipObject && (ZORComCmp(ipObject, &Extremity(bAtEnd)) || ZORComCmp(ipObject, Axis(bAtEnd)))) return bAtEnd;
  return std::nullopt;
}

namespace {

ZORSliceMode SliceMode(const ZORUnicodeString& iuMode)
{
  if (iuMode == Mode::IgnoreSlack) return ZORSliceMode::IgnoreSlack;
  if (iuMode == Mode::LocalLength) return ZORSliceMode::LocalLength;
  if (iuMode == Mode::AdditionalLength) return ZORSliceMode::AdditionalLength;
  // GlobalSlack is also the answer for any text that matches none of the modes above.
  return ZORSliceMode::GlobalSlack;
}

/// A frame at that place whose first axis goes that way.
ZORMathAxis Frame(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst)
{
  const ZORMathDirection first(iFirst);
  // The helper must not be parallel to the first axis, or their cross product would vanish. Z
  // serves unless the axis itself is nearly along Z: for (1, 0, 0) the second axis is Z ^ X = Y,
  // and for (0, 0, 1) it is Y ^ Z = X.
  const ZORMathVector helper =
      std::abs(first.GetZ()) < 0.9 ? ZORMathVector(0.0, 0.0, 1.0) : ZORMathVector(0.0, 1.0, 0.0);
  return ZORMathAxis(iOrigin, first, helper ^ first);
}

} // namespace

void ZOREbmControlPointFeature::ReadSlice(ZORFlexPoint& ioPoint) const
{
  ioPoint.position = Position();
  ioPoint.tangent = ImposedTangent();
  // Without local data the mode and length keep the values the flex point was created with.
  if (!m_bLocal) return;
  ioPoint.mode = SliceMode(Parameter(ZOREbm::Attr::NodeDataFlex::LocalSlackMode)->AsString());
  ioPoint.length = Millimetres(ZOREbm::Attr::NodeDataFlex::LocalLength);
}

// Solves a curve from the current control points without writing to the branch, so variants can be
// tried with points moved or left out. Build calls it with no changes to get the real curve.
ZORFlexCurve ZOREbmBranchFeature::Simulate(const ZORUnicodeString& iuBuildMode, double idValue, const Moves& iMoved,
                                           const ZOROmxBaseSet& iSkipped) const
{
  std::vector<ZORFlexPoint> points;
  for (const ZOREbmControlPointFeature* pPoint : ControlPoints()) {
    if (iSkipped.Contains(pPoint)) continue;
    pPoint->ReadSlice(points.emplace_back());
    if (const auto moved = iMoved.find(pPoint); moved != iMoved.end()) {
      points.back().position = moved->second.first;
      // A zero vector means that only the position was moved; the tangent imposed on the point
      // then stays.
      if (moved->second.second.SquareNorm() > 0.0) points.back().tangent = ZORMathDirection(moved->second.second);
    }
  }
  // Counted after the skipped points are gone, so a branch of three points with two skipped ends
  // here without reaching the solver.
  if (points.size() < 2) return {.status = ZORFlexStatus::TooFewPoints};
  if (iuBuildMode == BMLength) return ZORSolveFlexCurve(points, ZORFlexTarget::Length, idValue);
  if (iuBuildMode == ZOREbm::Enumere::FlexBuildModeEnum::BMSlack)
    return ZORSolveFlexCurve(points, ZORFlexTarget::Slack, idValue);
  // Any other build mode is solved with a slack of 0, and the value passed in is ignored.
  return ZORSolveFlexCurve(points, ZORFlexTarget::Slack, 0.0);
}

// Too few points is a normal state of an unfinished branch and gives an empty shape, whereas a
// curve the solver could not make is an update error.
ZORShape ZOREbmBranchFeature::Build()
{
  // Length and slack are zeroed first, so that leaving early does not keep the figures of the
  // previous curve.
  Parameter(Parm::ComputedLength)->Valuate(0.0);
  Parameter(Parm::ComputedSlack)->Valuate(0.0);
  if (ControlPoints().size() < 2) return {};

  const ZORUnicodeString uMode = Parameter(Parm::BuildMode)->AsString();
  const ZORFlexCurve curve =
      Simulate(uMode, uMode == BMLength ? Millimetres(Parm::Length) : Real(Parm::Slack), {}, ZOROmxBaseSet());
  if (curve.status == ZORFlexStatus::TooFewPoints) return {};
  // A finished status without a body counts as a failure too. The code below uses the body without
  // testing it, so Fail must not come back here.
  if (curve.status != ZORFlexStatus::Done || !curve.srBody) Fail(ZORMfErrUpdate::CurveNotBuilt);
  // The solver works in millimetres and the parameter is kept in metres: a curve of 1500 becomes
  // 1.5.
  Parameter(Parm::ComputedLength)->Valuate(curve.length / ZORMillimetresPerMetre);
  Parameter(Parm::ComputedSlack)->Valuate(curve.slack);
  const double curvature = curve.srBody->GetWire()->GetMaxCurvature();
  // The tightest bend is the inverse of the largest curvature: 0.02 per millimetre is a radius of
  // 50 millimetres, stored as 0.05. A straight wire has no curvature, and 0 stands for its radius
  // to avoid dividing by zero.
  Parameter(Parm::ComputedBendRadius)->Valuate(curvature > 0.0 ? 1.0 / curvature / ZORMillimetresPerMetre : 0.0);
  return curve.srBody;
}

// The axis systems of the ends.

ZOREbmAxisSystemFeature::ZOREbmAxisSystemFeature(const ZORString& iLateType, bool ibAtEnd)
    : ZORAxisSystem(iLateType), m_bAtEnd(ibAtEnd)
{}

HRESULT ZOREbmAxisSystemFeature::GetParent(const IID& iIID, void** oppParent) const
{
  return ZOREbmGive(Father(), iIID, oppParent);
}

// Places the frame at one end of the wire, with its first axis pointing out of the branch. Until
// there is a wire it sits at the first or last control point, and without points it is the default
// frame.
ZORShape ZOREbmAxisSystemFeature::Build()
{
  const auto* pBranch = dynamic_cast<const ZOREbmBranchFeature*>(Input("Branch"));
  if (!pBranch) return ZORMathAxis();
  if (const ZORWire* pWire = pBranch->Wire()) {
    const double place = m_bAtEnd ? pWire->GetLength() : 0.0;
    const ZORMathVector tangent = pWire->TangentAt(place);
    // Tangents run from start to end, so the one at the start is reversed. For a straight wire
    // along X the start frame points to -X and the end frame to +X.
    return Frame(pWire->PointAt(place), m_bAtEnd ? tangent : -tangent);
  }
  const auto& points = pBranch->ControlPoints();
  if (points.empty()) return ZORMathAxis();
  return Frame(m_bAtEnd ? points.back()->Position() : points.front()->Position(), {1.0, 0.0, 0.0});
}

// The extremities.

ZOREbmExtremity::ZOREbmExtremity(ZOREbmBranchFeature& iBranch, bool ibAtEnd)
    : ZORObject(iBranch.Set() ? iBranch.Set()->GetExtremityType() : ZORString("ZOREbmExtremity")), m_branch(&iBranch),
      m_bAtEnd(ibAtEnd)
{}

// Looked up on each call because the extremity can outlive its branch. Null means that the branch
// is gone, and the methods below turn that into an error.
ZOREbmBranchFeature* ZOREbmExtremity::m_Branch() const
{
  auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(m_branch.GetComponent());
  return pBranch && !pBranch->IsNull() ? pBranch : nullptr;
}

HRESULT ZOREbmExtremity::GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  return pBranch ? ZOREbmGive(&pBranch->Segment(), osrSegment) : E_FAIL;
}

HRESULT ZOREbmExtremity::IsBranchExtremity(bool& obBranchExtremity) const
{
  obBranchExtremity = true;
  return m_Branch() ? S_OK : E_FAIL;
}

// Drops the descriptors from this end and keeps the links to extremities. Nothing is stored when
// there was no descriptor, and S_FALSE says so.
HRESULT ZOREbmExtremity::RemoveDistantLink()
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  if (!pBranch) return E_FAIL;
  std::vector<ZORBaseUnknown_var> links;
  for (const auto& spLink : pBranch->GetConnections(m_bAtEnd))
    if (!ZOROmxQIPtr<PLMIOmbVirtualObjectDescriptor>(spLink)) links.push_back(spLink);
  if (links.size() == pBranch->GetConnections(m_bAtEnd).size()) return S_FALSE;
  pBranch->SetConnections(m_bAtEnd, std::move(links));
  return S_OK;
}

// Clears this end and also removes it from the lists of the extremities it was linked to;
// otherwise they would still point here.
HRESULT ZOREbmExtremity::DisconnectAll()
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  if (!pBranch) return E_FAIL;
  for (const auto& spLink : pBranch->GetConnections(m_bAtEnd)) {
    auto* pOther = dynamic_cast<ZOREbmExtremity*>(spLink.Get());
    ZOREbmBranchFeature* pOtherBranch = pOther ? pOther->m_Branch() : nullptr;
    // Distant links and extremities without a live branch have no far list to edit. They still
    // disappear when this end's own list is emptied below.
    if (!pOtherBranch) continue;
    std::vector<ZORBaseUnknown_var> links = pOtherBranch->GetConnections(pOther->m_bAtEnd);
    std::erase_if(links, [&](const ZORBaseUnknown_var& spBack) { return ZORComCmp(spBack, this); });
    pOtherBranch->SetConnections(pOther->m_bAtEnd, std::move(links));
  }
  pBranch->SetConnections(m_bAtEnd, {});
  return S_OK;
}

// Records the link on both sides and keeps the links each end already has, so several branches can
// meet at one end. An end cannot be linked to itself, but the two ends of one branch can be
// joined.
HRESULT ZOREbmExtremity::ConnectToExtremity(ZORIEbmSegmentExtremity* ipOther)
{
  auto* pOther = dynamic_cast<ZOREbmExtremity*>(ZORIdentity(ipOther));
  ZOREbmBranchFeature* pBranch = m_Branch();
  ZOREbmBranchFeature* pOtherBranch = pOther ? pOther->m_Branch() : nullptr;
  if (!pBranch || !pOtherBranch || pOther == this) return E_INVALIDARG;
  for (const auto& [pFrom, pTo, pFromBranch] :
       {std::tuple{this, pOther, pBranch}, std::tuple{pOther, this, pOtherBranch}}) {
    std::vector<ZORBaseUnknown_var> links = pFromBranch->GetConnections(pFrom->m_bAtEnd);
    // An existing link is not added again, so connecting the same two ends twice leaves one entry
    // on each side.
    if (std::ranges::none_of(links, [&](const ZORBaseUnknown_var& spLink) { return ZORComCmp(spLink, pTo); }))
      links.emplace_back(pTo);
    pFromBranch->SetConnections(pFrom->m_bAtEnd, std::move(links));
  }
  return S_OK;
}

// Only this side is stored, since the other object is known by its descriptor alone.
HRESULT ZOREbmExtremity::ConnectByDistantLink(PLMIOmbVirtualObjectDescriptor* ipOther)
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  if (!pBranch || !ipOther) return E_INVALIDARG;
  std::vector<ZORBaseUnknown_var> links = pBranch->GetConnections(m_bAtEnd);
  links.emplace_back(ipOther);
  pBranch->SetConnections(m_bAtEnd, std::move(links));
  return S_OK;
}

HRESULT ZOREbmExtremity::GetRepresentation(ZOROmxSR<ZORBaseUnknown>& osrRepresentation) const
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  ZOREbmAxisSystemFeature* pAxis = pBranch ? pBranch->Axis(m_bAtEnd) : nullptr;
  osrRepresentation = pAxis;
  return pAxis ? S_OK : S_FALSE;
}

// Creates nothing: it checks that the credentials belong to the set and reports S_FALSE because
// the axis system is already there.
HRESULT ZOREbmExtremity::AddAxisSystem(const ZOREbmCredentials& iCredentials)
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  if (!pBranch || !pBranch->Set() || !pBranch->Set()->IsOf(iCredentials)) return E_INVALIDARG;
  // Every end has its axis system from the start.
  return pBranch->Axis(m_bAtEnd) ? S_FALSE : E_FAIL;
}

HRESULT ZOREbmExtremity::GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  ZOREbmBranchFeature* pBranch = m_Branch();
  if (!pBranch) return E_FAIL;
  const auto elements = pBranch->RoutingElements();
  if (elements.empty()) return S_FALSE;
  // The start belongs to the first routing element and the end to the last; with a single element
  // both ends give the same one.
  return ZOREbmGive(m_bAtEnd ? elements.back() : elements.front(), osrRoutingElement);
}

// The segment and the profile.

ZOREbmSegment::ZOREbmSegment(ZOREbmBranchFeature& iBranch)
    : ZORObject(iBranch.Set() ? iBranch.Set()->GetSegmentType() : ZORString("ZOREbmSegment")), m_branch(&iBranch)
{}

// This is the length Build computed, not the Length parameter that a user sets for the length
// build mode.
HRESULT ZOREbmSegment::GetLength(ZOROmxSR<ZORIKpxParm>& osrLength) const
{
  const auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(m_branch.GetComponent());
  return pBranch ? pBranch->GiveParm(Parm::ComputedLength, osrLength) : E_FAIL;
}

ZOREbmCircularProfile::ZOREbmCircularProfile(ZOREbmBranchFeature& iBranch)
    : ZORObject(ZOREbm::Enumere::ReferenceProfileTypeEnum::CircularProfile), m_branch(&iBranch)
{}

// Shared by the getters below. An output that already holds a parameter is refused rather than
// overwritten.
HRESULT ZOREbmCircularProfile::m_Give(const char* iName, ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  if (osrParm) return E_INVALIDARG;
  const auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(m_branch.GetComponent());
  return pBranch ? pBranch->GiveParm(iName, osrParm) : E_FAIL;
}

HRESULT ZOREbmCircularProfile::GetThicknessMode(ZOROmxSR<ZORIKpxParm>& osrMode) const
{
  return m_Give(Parm::ThicknessMode, osrMode);
}

HRESULT ZOREbmCircularProfile::GetThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const
{
  return m_Give(Parm::Thickness, osrThickness);
}

HRESULT ZOREbmCircularProfile::GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const
{
  return m_Give(Parm::Diameter, osrDiameter);
}
