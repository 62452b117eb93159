/*
 * Implements the elements of a routed branch and the passing, directional, port and support points
 * they hold. An element keeps its points as an ordered list of feature inputs, and a point reaches
 * its element and branch by climbing through Father(). Positions count from 1, and 0 means not
 * found. The slice between two neighbouring points is described by the local information of the
 * point that starts it, so adding or removing a directional point also has to move that
 * information. Directions come from Travel(), which asks each kind for its ImposedTangent() before
 * it turns to the wire or the neighbours.
 */
#include "ZOREbmObjects.h"
#include "ZORKpxGlobalFunctions.h"

namespace {

namespace Parm = ZOREbmModel::Parm;
namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
namespace Kind = ZOREbm::Enumere::ControlPointTypeEnum;
constexpr const char* referenceInput = "ReferencePoint";

// Gives null both for an object of another type and for a control point whose IsNull() is true, so
// callers need a single test.
ZOREbmControlPointFeature* PointOf(const ZORBaseUnknown* ipPoint)
{
  auto* pPoint = ZORFeature::As<ZOREbmControlPointFeature>(ipPoint);
  return pPoint && !pPoint->IsNull() ? pPoint : nullptr;
}

// Geometry here is in millimetres while length parameters hold metres, so the value is divided on
// its way out: 250 mm becomes 0.25.
HRESULT GiveLength(const char* iName, double idMillimetres, ZOROmxSR<ZORIKpxParm>& osrLength)
{
  osrLength = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateLength(iName, idMillimetres / ZORMillimetresPerMetre);
  return osrLength ? S_OK : E_FAIL;
}

} // namespace

// Routing elements.

ZOREbmRoutingElementFeature::ZOREbmRoutingElementFeature(ZORUnicodeString iuType)
    : ZORFeature(ZOREbmModel::RoutingElementType), m_uType(std::move(iuType))
{}

// A virtual base is built by the most derived class, hence the explicit ZORBaseUnknown. The stored
// members are rebuilt with the new `this`, so that they are tied to the copy and not to the
// original.
ZOREbmRoutingElementFeature::ZOREbmRoutingElementFeature(const ZOREbmRoutingElementFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZORFeature(iOriginal), ZORAEbmRoutingElementAdapter(), m_uType(iOriginal.m_uType),
      m_bReversed(this, iOriginal.m_bReversed), m_srSource(this, iOriginal.m_srSource)
{}

void ZOREbmRoutingElementFeature::Initialize()
{
  AddParameter(Parm::RoutingElementType, ZORKpx::StringType, m_uType);
  Declare(ZOREbmModel::ControlPointType, ZORFmKind_feature, ZORAttribute::List);
}

// Null when the element has no father or its father is not a branch; callers have to test it.
ZOREbmBranchFeature* ZOREbmRoutingElementFeature::Branch() const
{
  return dynamic_cast<ZOREbmBranchFeature*>(Father());
}

// Inputs that PointOf rejects are left out, so the result can be shorter than the input list.
std::vector<ZOREbmControlPointFeature*> ZOREbmRoutingElementFeature::Points() const
{
  std::vector<ZOREbmControlPointFeature*> points;
  for (const auto& srInput : Inputs(ZOREbmModel::ControlPointType))
    if (ZOREbmControlPointFeature* pPoint = PointOf(srInput)) points.push_back(pPoint);
  return points;
}

HRESULT ZOREbmRoutingElementFeature::GetType(ZOROmxSR<ZORIKpxParm>& osrType) const
{
  return ZORGive(Parameter(Parm::RoutingElementType), osrType);
}

// Steps through the branch's list of elements from this one's position. Running off either end is
// no error: in a branch of three, the third element with a step of 1 wants place 4, which gives
// S_FALSE. E_FAIL is kept for an element that is in no branch.
HRESULT ZOREbmRoutingElementFeature::m_Neighbour(int iStep, ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  const int position = pBranch ? pBranch->PositionOf(this) : 0;
  if (!position) return E_FAIL;
  const auto elements = pBranch->Inputs(ZOREbmModel::RoutingElementType);
  const int wanted = position + iStep;
  if (wanted < 1 || wanted > static_cast<int>(elements.size())) return S_FALSE;
  // `wanted` counts from 1, the container from 0.
  return ZOREbmGive(elements[wanted - 1].Get(), osrRoutingElement);
}

HRESULT ZOREbmRoutingElementFeature::GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  return m_Neighbour(-1, osrRoutingElement);
}

HRESULT ZOREbmRoutingElementFeature::GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  return m_Neighbour(1, osrRoutingElement);
}

HRESULT ZOREbmRoutingElementFeature::GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrSource) const
{
  osrSource = m_srSource.Get();
  return osrSource ? S_OK : S_FALSE;
}

HRESULT ZOREbmRoutingElementFeature::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  for (ZOREbmControlPointFeature* pPoint : Points()) olControlPoints.Append(pPoint);
  return S_OK;
}

// Picks the directional points by their C++ type, not by the type parameter. Points are appended
// in list order, and S_FALSE tells that the list is empty.
HRESULT ZOREbmRoutingElementFeature::GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const
{
  for (ZOREbmControlPointFeature* pPoint : Points())
    if (dynamic_cast<ZOREbmDirectionalPointFeature*>(pPoint)) olDirectionalPoints.Append(pPoint);
  return olDirectionalPoints.IsEmpty() ? S_FALSE : S_OK;
}

// Adds a point at a given straight distance from a reference point of this element, along the
// direction of travel there, and divides the slice information between the two. The length
// parameter is read once for its value; the new point gets a parameter of its own.
HRESULT ZOREbmRoutingElementFeature::AddDirectionalPoint(ZORIEbmCPManagerOfDP* ipControlPoint, ZORIKpxParm* ipZadDirlen)
{
  ZOREbmControlPointFeature* pReference = PointOf(ipControlPoint);
  const ZOREbmBranchFeature* pBranch = Branch();
  if (!pBranch || !pReference || pReference->Element() != this || !ipZadDirlen) return E_INVALIDARG;
  // A reference carries at most one directional point, and a directional point cannot serve as a
  // reference itself. Directional() returns the first match, so a second one would never be found.
  if (pReference->Directional() || dynamic_cast<ZOREbmDirectionalPointFeature*>(pReference)) return E_FAIL;
  const double metres = ipZadDirlen->AsReal();
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(metres > 0.0)) return E_INVALIDARG;

  // The point goes inside the branch: after its reference, but before the branch's last point.
  const bool bAfter = pBranch->PositionOf(pReference) < static_cast<int>(pBranch->ControlPoints().size());
  // Taken before the insertion, because Travel() may fall back on the neighbouring points, and the
  // new point would then be one of them.
  const ZORMathVector travel = pReference->Travel();
  const auto points = Points();
  // The index counts from 0 and the place from 1. With points A, B, C, a point after B (index 1)
  // gets place 3, between B and C. If C ends the branch, its point also gets place 3 and pushes C
  // to 4.
  const int place = static_cast<int>(std::ranges::find(points, pReference) - points.begin()) + (bAfter ? 2 : 1);
  // In front of the last point the way is turned round, so that the new point lies back along the
  // route from its reference.
  auto& directional = NewPoint<ZOREbmDirectionalPointFeature>(place, bAfter ? travel : -travel, metres);
  // This input is the only link between the two points: Reference() reads it, and Directional()
  // searches for it from the other side.
  directional.SetInput(referenceInput, pReference);
  // After the reference, the old slice now starts at the new point and the reference starts the
  // straight stretch. Before the reference, the new point itself starts the straight stretch, and
  // the preceding point keeps its slice information.
  if (bAfter)
    pReference->HandSliceTo(directional);
  else
    directional.SetSlice(Mode::IgnoreSlack, 0.0);
  return S_OK;
}

// Accepts either the directional point or the reference that carries it, as long as it belongs to
// this element.
HRESULT ZOREbmRoutingElementFeature::RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint)
{
  ZOREbmControlPointFeature* pGiven = PointOf(ipControlPoint);
  if (!pGiven || pGiven->Element() != this) return E_INVALIDARG;
  auto* pDirectional = dynamic_cast<ZOREbmDirectionalPointFeature*>(pGiven);
  if (!pDirectional) pDirectional = pGiven->Directional();
  if (!pDirectional) return E_INVALIDARG;

  ZOREbmControlPointFeature* pReference = pDirectional->Reference();
  // Undoes the transfer made on insertion. It has to come before the removal, since IsAfter()
  // compares places in the branch and the slice data lives on the point about to be deleted. A
  // point before its reference only holds the straight stretch, so nothing is handed back.
  if (pReference && pDirectional->IsAfter()) pDirectional->HandSliceTo(*pReference);
  const auto inputs = Inputs(ZOREbmModel::ControlPointType);
  // Goes from the back so that a removal does not shift the positions still to be visited.
  for (int position = static_cast<int>(inputs.size()); position >= 1; --position)
    if (inputs[position - 1].Get() == pDirectional) RemoveInput(ZOREbmModel::ControlPointType, position);
  pDirectional->Delete();
  return S_OK;
}

HRESULT ZOREbmRoutingElementFeature::GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  return pBranch ? ZOREbmGive(&pBranch->Segment(), osrSegment) : E_FAIL;
}

HRESULT ZOREbmRoutingElementFeature::GetBranch(const IID& iIID, void** oppBranch) const
{
  return ZOREbmGive(Branch(), iIID, oppBranch);
}

HRESULT ZOREbmRoutingElementFeature::GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const
{
  osrFeature = const_cast<ZOREbmRoutingElementFeature*>(this);
  return S_OK;
}

// Takes all points out and puts them back in the opposite order: A, B, C becomes C, B, A. A second
// call restores both the order and the flag.
HRESULT ZOREbmRoutingElementFeature::ReverseSense()
{
  const auto inputs = Inputs(ZOREbmModel::ControlPointType);
  // Holds the points by reference while they are out of the input list, and goes by the raw inputs
  // instead of Points(), so that entries which PointOf would reject are kept too.
  const std::vector<ZOROmxSR<ZORFeature>> points(inputs.rbegin(), inputs.rend());
  for (int position = static_cast<int>(points.size()); position >= 1; --position)
    RemoveInput(ZOREbmModel::ControlPointType, position);
  for (const auto& srPoint : points) InsertInput(ZOREbmModel::ControlPointType, Size() + 1, srPoint);
  Store(m_bReversed, !m_bReversed);
  return S_OK;
}

HRESULT ZOREbmRoutingElementFeature::IsReversed(bool& obReversed) const
{
  obReversed = m_bReversed;
  return S_OK;
}

// An element without a source object is never broken; one with a source is broken once the
// descriptor no longer yields a target.
HRESULT ZOREbmRoutingElementFeature::IsBroken(bool& obBroken) const
{
  // Only an element that rests on another object can lose it.
  const PLMIOmbVirtualObjectDescriptor* pSource = m_srSource.Get();
  obBroken = pSource && !pSource->GetTarget();
  return S_OK;
}

// Control points.

ZOREbmControlPointFeature::ZOREbmControlPointFeature(const char* iKind, const ZORMathPoint& iPosition)
    : ZORPointFeature(ZOREbmModel::ControlPointType), m_kind(iKind), m_position(this, "position", iPosition)
{}

// Copies the local flag with the position. The adapters have no state taken over from the
// original, so they are default-constructed.
ZOREbmControlPointFeature::ZOREbmControlPointFeature(const ZOREbmControlPointFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZORPointFeature(iOriginal), ZORAEbmControlPointAdapter(), ZORIEbmPoint(),
      ZORAEbmCPLocalInfoFlexibleAdapter(), m_kind(iOriginal.m_kind), m_position(this, iOriginal.m_position),
      m_bLocal(this, iOriginal.m_bLocal)
{}

void ZOREbmControlPointFeature::Initialize()
{
  AddParameter(Parm::ControlPointType, ZORKpx::StringType, ZORUnicodeString(m_kind));
}

ZOREbmRoutingElementFeature* ZOREbmControlPointFeature::Element() const
{
  return dynamic_cast<ZOREbmRoutingElementFeature*>(Father());
}

// Null if either step fails: the point has no element, or the element is in no branch.
ZOREbmBranchFeature* ZOREbmControlPointFeature::Branch() const
{
  const ZOREbmRoutingElementFeature* pElement = Element();
  return pElement ? pElement->Branch() : nullptr;
}

// The link is stored on the directional point alone, so the reverse way is a search through the
// element's points. Null means that none refers to this one.
ZOREbmDirectionalPointFeature* ZOREbmControlPointFeature::Directional() const
{
  const ZOREbmRoutingElementFeature* pElement = Element();
  if (!pElement) return nullptr;
  for (ZOREbmControlPointFeature* pPoint : pElement->Points())
    if (auto* pDirectional = dynamic_cast<ZOREbmDirectionalPointFeature*>(pPoint);
        pDirectional && pDirectional->Reference() == this)
      return pDirectional;
  return nullptr;
}

// Sets the mode and the length, in metres, of the slice that starts at this point.
void ZOREbmControlPointFeature::SetSlice(const ZORUnicodeString& iuMode, double idMetres)
{
  // Must come first: it creates the two parameters if they are missing, and on a point without
  // local information it resets them, which would wipe values written earlier.
  AddLocalInformation();
  Parameter(ZOREbm::Attr::NodeDataFlex::LocalSlackMode)->Valuate(iuMode);
  Parameter(ZOREbm::Attr::NodeDataFlex::LocalLength)->Valuate(idMetres);
}

// Moves this point's slice information to the other point and leaves this one at the start of a
// straight stretch. If this point holds LocalLength with 0.4, the other ends up with LocalLength
// and 0.4, and this one with IgnoreSlack and 0.
void ZOREbmControlPointFeature::HandSliceTo(ZOREbmControlPointFeature& ioOther)
{
  if (m_bLocal)
    ioOther.SetSlice(Parameter(ZOREbm::Attr::NodeDataFlex::LocalSlackMode)->AsString(),
                     Real(ZOREbm::Attr::NodeDataFlex::LocalLength));
  else
    ioOther.RemoveLocalInformation();
  // Last, because it overwrites the values that were just passed on.
  SetSlice(Mode::IgnoreSlack, 0.0);
}

// The direction of the route at this point, from the strongest source to the weakest: the tangent
// this point imposes, that of its directional point, the wire's tangent at the projected position,
// and the chord between the neighbours. A point outside a branch gets the X axis as a stand-by
// value.
ZORMathDirection ZOREbmControlPointFeature::Travel() const
{
  if (const auto tangent = ImposedTangent()) return *tangent;
  // Dereferenced without a test because a directional point's ImposedTangent() always returns a
  // value.
  if (const ZOREbmDirectionalPointFeature* pDirectional = Directional()) return *pDirectional->ImposedTangent();
  const ZOREbmBranchFeature* pBranch = Branch();
  if (!pBranch) return ZORMathDirection(ZORMathVector(1.0, 0.0, 0.0));
  if (const ZORWire* pWire = pBranch->Wire())
    return ZORMathDirection(pWire->TangentAt(pWire->Project(Position()).length));
  const auto& points = pBranch->ControlPoints();
  const int position = pBranch->PositionOf(this);
  // `position` counts from 1, so points[position - 2] is the previous point and points[position]
  // the next. At an end of the branch the point takes the place of its missing neighbour: the
  // first of three uses the chord from itself to the second.
  const ZOREbmControlPointFeature* pFrom = position > 1 ? points[position - 2] : this;
  const ZOREbmControlPointFeature* pTo = position < static_cast<int>(points.size()) ? points[position] : this;
  return ZORMathDirection(pTo->Position() - pFrom->Position());
}

HRESULT ZOREbmControlPointFeature::GetType(ZOROmxSR<ZORIKpxParm>& osrType) const
{
  return ZORGive(Parameter(Parm::ControlPointType), osrType);
}

HRESULT ZOREbmControlPointFeature::GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  return ZOREbmGive(Element(), osrRoutingElement);
}

HRESULT ZOREbmControlPointFeature::GetMathPosition(ZORMathPoint& oPoint) const
{
  if (IsNull()) return E_FAIL;
  oPoint = Position();
  return S_OK;
}

// The radius is a parameter of the branch, so all its points share it.
HRESULT ZOREbmControlPointFeature::GetBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  return pBranch ? pBranch->GiveParm(Parm::InputBendRadius, osrRadius) : E_FAIL;
}

HRESULT ZOREbmControlPointFeature::GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const
{
  osrFeature = const_cast<ZOREbmControlPointFeature*>(this);
  return S_OK;
}

HRESULT ZOREbmControlPointFeature::GetBranch(const IID& iIID, void** oppBranch) const
{
  return ZOREbmGive(Branch(), iIID, oppBranch);
}

// Neighbours are looked up in the whole branch, so they may belong to another element. A null
// output pointer means that the caller does not want that side. At an end of the branch the output
// is set to null and the call still succeeds.
HRESULT ZOREbmControlPointFeature::GetPreviousNextCP(const IID& iIID, void** oppControlPointPrevious,
                                                     void** oppControlPointNext) const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  const int position = pBranch ? pBranch->PositionOf(this) : 0;
  if (!position) return E_FAIL;
  const auto& points = pBranch->ControlPoints();
  for (const auto& [ppOutput, place] :
       {std::pair{oppControlPointPrevious, position - 1}, std::pair{oppControlPointNext, position + 1}}) {
    if (!ppOutput) continue;
    *ppOutput = nullptr;
    if (place >= 1 && place <= static_cast<int>(points.size()) && FAILED(ZOREbmGive(points[place - 1], iIID, ppOutput)))
      return E_NOINTERFACE;
  }
  return S_OK;
}

// The output must come in empty; a body already held there is refused, not replaced.
HRESULT ZOREbmControlPointFeature::GetCPBody(ZOROmxSR<ZORBody>& osrCPBody) const
{
  if (osrCPBody) return E_INVALIDARG;
  osrCPBody = ZORBody::CreatePoint(Position());
  return osrCPBody ? S_OK : E_FAIL;
}

HRESULT ZOREbmControlPointFeature::GetDirection(ZORMathDirection& oDirection) const
{
  // Without this test Travel() would quietly answer with its X axis.
  if (!Branch()) return E_FAIL;
  oDirection = Travel();
  return S_OK;
}

HRESULT ZOREbmControlPointFeature::IsLocalInformation(bool& obIsLocal)
{
  obIsLocal = m_bLocal;
  return S_OK;
}

// Starts out neutral, with the global slack and a length of 0. Calling it on a point that already
// has local information changes nothing and returns S_FALSE.
HRESULT ZOREbmControlPointFeature::AddLocalInformation()
{
  if (m_bLocal) return S_FALSE;
  using namespace ZOREbm::Attr::NodeDataFlex;
  // The parameters outlive RemoveLocalInformation(), so a second round reuses them and only has to
  // clear the old values.
  if (!Parameter(LocalSlackMode)) {
    AddParameter(LocalSlackMode, ZORKpx::StringType, ZORUnicodeString(Mode::GlobalSlack));
    AddParameter(LocalLength, ZORKpx::LengthType, 0.0);
  } else {
    Parameter(LocalSlackMode)->Valuate(ZORUnicodeString(Mode::GlobalSlack));
    Parameter(LocalLength)->Valuate(0.0);
  }
  Store(m_bLocal, true);
  return S_OK;
}

// Clears just the flag. The parameters stay on the feature, and the getters below hide them by
// testing the flag first.
HRESULT ZOREbmControlPointFeature::RemoveLocalInformation()
{
  if (!m_bLocal) return S_FALSE;
  Store(m_bLocal, false);
  return S_OK;
}

HRESULT ZOREbmControlPointFeature::GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrMode)
{
  if (!m_bLocal) return S_FALSE;
  return ZORGive(Parameter(ZOREbm::Attr::NodeDataFlex::LocalSlackMode), osrMode);
}

HRESULT ZOREbmControlPointFeature::GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrLength)
{
  if (!m_bLocal) return S_FALSE;
  return ZORGive(Parameter(ZOREbm::Attr::NodeDataFlex::LocalLength), osrLength);
}

// Length along the wire, in millimetres, from this point to the next, found by projecting both.
// Projections at 100 and 340 give 240. There is no value without a wire, outside a branch, or for
// the last point, which starts no slice.
std::optional<double> ZOREbmControlPointFeature::m_SliceLength() const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  const ZORWire* pWire = pBranch ? pBranch->Wire() : nullptr;
  const int position = pBranch ? pBranch->PositionOf(this) : 0;
  if (!pWire || !position || position >= static_cast<int>(pBranch->ControlPoints().size())) return std::nullopt;
  const ZOREbmControlPointFeature* pNext = pBranch->ControlPoints()[position];
  // The absolute value makes the result independent of the sense in which the wire runs.
  return std::abs(pWire->Project(pNext->Position()).length - pWire->Project(Position()).length);
}

// Proposes the length that fits a new mode, so that the present shape is kept as a starting value.
// `obMeasured` tells whether the slice could be measured at all; it is also true when the mode is
// then refused as unknown.
HRESULT ZOREbmControlPointFeature::GetProjectedLengthForModeChange(const ZORUnicodeString& iuMode,
                                                                   ZOROmxSR<ZORIKpxParm>& osrLength,
                                                                   bool& obMeasured) const
{
  if (osrLength) return E_INVALIDARG;
  obMeasured = false;
  const auto slice = m_SliceLength();
  if (!slice) return E_FAIL;
  obMeasured = true;
  // Needs no tests: a measured slice implies a branch and a next point, and the position counted
  // from 1 is the index of that next point.
  const ZOREbmControlPointFeature* pNext = Branch()->ControlPoints()[Branch()->PositionOf(this)];
  if (iuMode == Mode::LocalLength) return GiveLength("ProjectedLength", *slice, osrLength);
  if (iuMode == Mode::AdditionalLength)
    return GiveLength("ProjectedLength", std::max(0.0, *slice - Position().DistanceTo(pNext->Position())), osrLength);
  if (iuMode == Mode::GlobalSlack || iuMode == Mode::IgnoreSlack) return GiveLength("ProjectedLength", 0.0, osrLength);
  return E_INVALIDARG;
}

HRESULT ZOREbmControlPointFeature::GetSliceLength(ZOROmxSR<ZORIKpxParm>& osrLength) const
{
  if (osrLength) return E_INVALIDARG;
  const auto slice = m_SliceLength();
  return slice ? GiveLength("SliceLength", *slice, osrLength) : E_FAIL;
}

// The kinds.

namespace {

// Crosses from the manager interface to the control point that the same object also is. A class
// that takes on ZOREbmManagerOfDP must therefore derive from ZOREbmControlPointFeature too;
// otherwise the reference cast throws std::bad_cast.
const ZOREbmControlPointFeature& Self(const ZOREbmManagerOfDP* ipManager)
{
  return dynamic_cast<const ZOREbmControlPointFeature&>(*ipManager);
}

} // namespace

HRESULT ZOREbmManagerOfDP::HasDirectionalPoint(bool& obHasDirectionalPoint) const
{
  obHasDirectionalPoint = Self(this).Directional() != nullptr;
  return S_OK;
}

// The output is set to null when there is no directional point, so an earlier value does not
// remain.
HRESULT ZOREbmManagerOfDP::GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const
{
  ZOREbmDirectionalPointFeature* pDirectional = Self(this).Directional();
  osrCPDirectionalPoint = pDirectional;
  return pDirectional ? S_OK : S_FALSE;
}

// Does not ask for a branch, unlike the control point's GetDirection; outside one it returns the X
// axis.
HRESULT ZOREbmManagerOfDP::GetDirection(ZORMathVector& oDirection) const
{
  oDirection = Self(this).Travel();
  return S_OK;
}

ZOREbmPassingPointFeature::ZOREbmPassingPointFeature(const ZORMathPoint& iPosition)
    : ZOREbmControlPointFeature(Kind::PassingPoint, iPosition)
{}

ZOREbmPassingPointFeature::ZOREbmPassingPointFeature(const ZOREbmPassingPointFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZOREbmControlPointFeature(iOriginal), ZOREbmManagerOfDP(),
      ZORAEbmCPPassingPointAdapter(), m_tangent(this, iOriginal.m_tangent)
{}

std::optional<ZORMathDirection> ZOREbmPassingPointFeature::ImposedTangent() const
{
  return m_tangent;
}

HRESULT ZOREbmPassingPointFeature::GetTangentDirection(ZORMathVector& oDirection) const
{
  if (!m_tangent->has_value()) return S_FALSE;
  oDirection = **m_tangent;
  return S_OK;
}

// Refuses a zero vector, which has no direction, and through the negated comparison a NaN norm as
// well. The old tangent stays in place on refusal.
HRESULT ZOREbmPassingPointFeature::SetTangentDirection(const ZORMathVector& iDirection)
{
  if (!ZORIsStorable(iDirection) || !(iDirection.SquareNorm() > 0.0)) return E_INVALIDARG;
  Store(m_tangent, ZORMathDirection(iDirection));
  return S_OK;
}

// Only the direction found at this moment is stored, so later changes to the feature do not reach
// the tangent.
HRESULT ZOREbmPassingPointFeature::SetTangentFeature(ZORBaseUnknown* ipTangencyFeature)
{
  const ZORFeature* pFeature = ZORFeature::Of(ipTangencyFeature);
  const auto direction = pFeature ? ZORDirectionOf(pFeature->Result()) : std::nullopt;
  if (!direction) return E_INVALIDARG;
  return SetTangentDirection(*direction);
}

HRESULT ZOREbmPassingPointFeature::GetTangentFeature(ZOROmxSR<ZORBaseUnknown>& osrTangencyFeature) const
{
  // The tangent is kept as a direction: no element gives it.
  osrTangencyFeature = nullptr;
  return S_FALSE;
}

HRESULT ZOREbmPassingPointFeature::ReverseTangency()
{
  if (!m_tangent->has_value()) return S_FALSE;
  // The first star opens the stored member, the second the optional inside it, which is why the
  // test above is needed.
  Store(m_tangent, ZORMathDirection(-ZORMathVector(**m_tangent)));
  return S_OK;
}

HRESULT ZOREbmPassingPointFeature::RemoveTangency()
{
  if (!m_tangent->has_value()) return S_FALSE;
  Store(m_tangent, std::nullopt);
  return S_OK;
}

HRESULT ZOREbmPassingPointFeature::GetRelativeReference(ZOROmxSR<ZORBaseUnknown>& osrReference) const
{
  // Coordinates are those of the branch's part.
  osrReference = nullptr;
  return S_OK;
}

HRESULT ZOREbmPassingPointFeature::GetRelativePosition(ZORMathVector& oCoordinates) const
{
  oCoordinates = Position().AsVector();
  return S_OK;
}

HRESULT ZOREbmPassingPointFeature::SetRelativePosition(const ZORMathVector& iCoordinates)
{
  if (!ZORIsStorable(iCoordinates)) return E_INVALIDARG;
  Move(ZORMathPoint() + iCoordinates);
  return S_OK;
}

// The base gets a dummy position, since Position() derives the real one from the reference. The
// length is kept only until Initialize() turns it into a parameter.
ZOREbmDirectionalPointFeature::ZOREbmDirectionalPointFeature(const ZORMathVector& iWay, double idMetres)
    : ZOREbmControlPointFeature(Kind::FlexDirectionalPoint, ZORMathPoint()), m_way(this, "way", ZORMathDirection(iWay)),
      m_initialMetres(idMetres)
{}

ZOREbmDirectionalPointFeature::ZOREbmDirectionalPointFeature(const ZOREbmDirectionalPointFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZOREbmControlPointFeature(iOriginal), ZORAEbmCPFlexDirectionalPointAdapter(),
      m_way(this, iOriginal.m_way), m_initialMetres(iOriginal.m_initialMetres)
{}

void ZOREbmDirectionalPointFeature::Initialize()
{
  ZOREbmControlPointFeature::Initialize();
  AddParameter(ZOREbm::Attr::ControlPt::StraightLength, ZORKpx::LengthType, m_initialMetres);
}

ZOREbmControlPointFeature* ZOREbmDirectionalPointFeature::Reference() const
{
  return PointOf(Input(referenceInput));
}

// Computed at each call, so the point follows its reference and any change of the length
// parameter. With the reference at x = 100 mm, a way along X and a length of 0.05 m, it lies at x
// = 150 mm. Without a reference the stored position is used.
ZORMathPoint ZOREbmDirectionalPointFeature::Position() const
{
  const ZOREbmControlPointFeature* pReference = Reference();
  if (!pReference) return ZOREbmControlPointFeature::Position();
  return pReference->Position() + m_way.Get() * Millimetres(ZOREbm::Attr::ControlPt::StraightLength);
}

// Compares places in the branch at each call instead of keeping a flag, so the answer follows a
// change in the order of points.
bool ZOREbmDirectionalPointFeature::IsAfter() const
{
  const ZOREbmBranchFeature* pBranch = Branch();
  return pBranch && pBranch->PositionOf(this) > pBranch->PositionOf(Reference());
}

// The way points from the reference to this point. Travel runs along it when this point comes
// second and against it when it comes first, hence the sign.
std::optional<ZORMathDirection> ZOREbmDirectionalPointFeature::ImposedTangent() const
{
  return ZORMathDirection(IsAfter() ? m_way.Get() : -m_way.Get());
}

HRESULT ZOREbmDirectionalPointFeature::GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrReferencePoint) const
{
  return ZOREbmGive(Reference(), osrReferencePoint);
}

HRESULT ZOREbmDirectionalPointFeature::GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrZadParmDirLength)
{
  return ZORGive(Parameter(ZOREbm::Attr::ControlPt::StraightLength), osrZadParmDirLength);
}

// Position and directions come from the frame given here; the port geometry is kept beside it and
// only serves GetRefAxis.
ZOREbmPortPointFeature::ZOREbmPortPointFeature(const ZORMathAxis& iFrame, bool ibAtEnd,
                                               ZORBaseUnknown_var ispPortGeometry)
    : ZOREbmControlPointFeature(Kind::PortPoint, iFrame.GetOrigin()), m_frame(this, "port frame", iFrame),
      m_bAtEnd(this, "at the end", ibAtEnd), m_portGeometry(this, "port geometry", ispPortGeometry.Get())
{}

ZOREbmPortPointFeature::ZOREbmPortPointFeature(const ZOREbmPortPointFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZOREbmControlPointFeature(iOriginal), ZOREbmManagerOfDP(), ZORAEbmCPPortPointAdapter(),
      m_frame(this, iOriginal.m_frame), m_bAtEnd(this, iOriginal.m_bAtEnd),
      m_portGeometry(this, iOriginal.m_portGeometry)
{}

std::optional<ZORMathDirection> ZOREbmPortPointFeature::ImposedTangent() const
{
  // The branch leaves a port at its start along the port's axis, and comes into one at its end against it.
  const ZORMathVector alignment = m_frame->GetFirstDirection();
  return ZORMathDirection(m_bAtEnd ? -alignment : alignment);
}

HRESULT ZOREbmPortPointFeature::GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const
{
  osrRefAxis = m_portGeometry->GetComponent();
  return osrRefAxis ? S_OK : E_FAIL;
}

HRESULT ZOREbmPortPointFeature::GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const
{
  // The point stands for the origin itself.
  return ZOREbmGive(this, osrRefPoint);
}

HRESULT ZOREbmPortPointFeature::GetPortAlignment(ZORMathVector& oAlignment) const
{
  oAlignment = m_frame->GetFirstDirection();
  return S_OK;
}

HRESULT ZOREbmPortPointFeature::GetPortOrientation(ZORMathVector& oOrientation) const
{
  oOrientation = m_frame->GetSecondDirection();
  return S_OK;
}

ZOREbmSupportPointFeature::ZOREbmSupportPointFeature(const char* iKind, const ZORMathPoint& iPosition,
                                                     const ZORMathDirection& iThrough, ZORBaseUnknown_var ispSection,
                                                     ZORBaseUnknown_var ispBasePlane)
    : ZOREbmControlPointFeature(iKind, iPosition), m_through(this, "through", iThrough),
      m_section(this, "section", ispSection.Get()), m_basePlane(this, "base plane", ispBasePlane.Get())
{}

ZOREbmSupportPointFeature::ZOREbmSupportPointFeature(const ZOREbmSupportPointFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZOREbmControlPointFeature(iOriginal), m_through(this, iOriginal.m_through),
      m_section(this, iOriginal.m_section), m_basePlane(this, iOriginal.m_basePlane)
{}

// Finds the other end of the support as the first other support point of the same element. It does
// not check entry against exit, so it relies on an element holding one pair at most.
HRESULT ZOREbmSupportPointFeature::m_GivePartner(ZOROmxSR<ZORIEbmControlPoint>& osrPartner) const
{
  const ZOREbmRoutingElementFeature* pElement = Element();
  if (!pElement) return E_FAIL;
  for (ZOREbmControlPointFeature* pPoint : pElement->Points())
    if (pPoint != this && dynamic_cast<ZOREbmSupportPointFeature*>(pPoint)) return ZOREbmGive(pPoint, osrPartner);
  return S_FALSE;
}

// The section is held through a link, so the component has to be fetched each time; E_FAIL means
// that it yields none.
HRESULT ZOREbmSupportPointFeature::m_GiveSection(ZOROmxSR<ZORBaseUnknown>& osrSection) const
{
  osrSection = m_section->GetComponent();
  return osrSection ? S_OK : E_FAIL;
}

HRESULT ZOREbmSupportPointFeature::m_GiveBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const
{
  osrBasePlane = m_basePlane->GetComponent();
  return osrBasePlane ? S_OK : E_FAIL;
}

ZOREbmSupportEntryFeature::ZOREbmSupportEntryFeature(const ZORMathPoint& iPosition, const ZORMathDirection& iThrough,
                                                     ZORBaseUnknown_var ispSection, ZORBaseUnknown_var ispBasePlane)
    : ZOREbmSupportPointFeature(Kind::SupportEntryPoint, iPosition, iThrough, ispSection, ispBasePlane)
{}

HRESULT ZOREbmSupportEntryFeature::GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportExitPoint) const
{
  return m_GivePartner(osrSupportExitPoint);
}

// The section serves both as reference point and as support plane, so both calls return the same
// object.
HRESULT ZOREbmSupportEntryFeature::GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const
{
  return m_GiveSection(osrReferencePoint);
}

HRESULT ZOREbmSupportEntryFeature::GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const
{
  // The section's axis system, whose first axis is the plane's normal.
  return m_GiveSection(osrSupportPlane);
}

HRESULT ZOREbmSupportEntryFeature::GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const
{
  return m_GiveBasePlane(osrBasePlane);
}

ZOREbmSupportExitFeature::ZOREbmSupportExitFeature(const ZORMathPoint& iPosition, const ZORMathDirection& iThrough,
                                                   ZORBaseUnknown_var ispSection, ZORBaseUnknown_var ispBasePlane)
    : ZOREbmSupportPointFeature(Kind::SupportExitPoint, iPosition, iThrough, ispSection, ispBasePlane)
{}

HRESULT ZOREbmSupportExitFeature::GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportEntryPoint) const
{
  return m_GivePartner(osrSupportEntryPoint);
}

HRESULT ZOREbmSupportExitFeature::GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const
{
  return m_GiveSection(osrReferencePoint);
}

HRESULT ZOREbmSupportExitFeature::GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const
{
  return m_GiveBasePlane(osrBasePlane);
}

HRESULT ZOREbmSupportExitFeature::GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const
{
  return m_GiveSection(osrSupportPlane);
}
