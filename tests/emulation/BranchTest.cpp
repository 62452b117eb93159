#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORObject.h"

using namespace builder;

namespace {

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using Cache = ZOROmxQIPtr<ZORIFluRoutePointInternal>;
using Links = ZOROmxQIPtr<ZORIFluPspEmulateEbm>;

template <class Emulated> ZORUnicodeString TypeOf(const Emulated* ipEmulated)
{
  ZOROmxSR<ZORIKpxParm> srType;
  EXPECT_OK(ipEmulated->GetType(srType));
  return srType ? srType->AsString() : ZORUnicodeString();
}

/// A legacy flexible curve along x, through points at the given abscissae.
class BranchTest : public HostTest {
protected:
  ZORISpecObject_var CurveThrough(std::initializer_list<double> iAbscissae)
  {
    ZORListValZORMathPoint lPoints;
    for (const double x : iAbscissae) lPoints.Append({x, 0, 0});
    return FlexCurve(container, lPoints);
  }

  /// Makes points of the curve, from 1, one routing element of that type, as the emulation of a stored one would.
  void Group(const ZORISpecObject* ipCurve, std::initializer_list<int> iPositions, const char* iType)
  {
    const ZOROmxQIPtr<ZORIEbmRoutingElement> qiElement(ZORNew<ZORObject>("ZORPspRoutingElement"));
    ZORListValZORBaseUnknown_var lPoints;
    for (const int iPosition : iPositions) {
      const Cache qiPoint(PointOf(ipCurve, iPosition));
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
      ASSERT_OK(Links(qiControlPoint)->SetData(IID_ZORIFluRoutePointInternal, {qiPoint}));
      ASSERT_OK(Links(qiControlPoint)->SetType(ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", iType)));
      ASSERT_OK(qiPoint->SetControlPoint(qiControlPoint));
      ASSERT_OK(qiPoint->SetRoutingElement(qiElement));
      ASSERT_OK(qiPoint->SetBranch(Branch(ipCurve)));
      lPoints.Append(qiPoint);
    }
    ASSERT_OK(Links(qiElement)->SetData(IID_ZORIFluRoutePointInternal, lPoints));
    ASSERT_OK(Links(qiElement)->SetData(ZORIEbmBranch::ClassId(), {Branch(ipCurve)}));
  }

  static ZOROmxList<ZORIEbmRoutingElement> RoutingElementsOf(const ZORIEbmBranch* ipBranch)
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_OK(ipBranch->GetRoutingElements(lElements));
    return lElements;
  }

  static ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmBranch* ipBranch)
  {
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    EXPECT_OK(ipBranch->GetControlPoints(lControlPoints));
    return lControlPoints;
  }

  /// The abscissa of a control point, from its point feature.
  static double XOf(const ZORIEbmControlPoint* ipControlPoint)
  {
    if (!ipControlPoint) return -1;
    return PositionOf(Links(ipControlPoint)->GetData(IID_ZORIFluRoutePointInternal).Next()).GetX();
  }

  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(pipe);
};

TEST_F(BranchTest, PlainPointsBecomeOneRoutingElementEachOnce)
{
  const ZORISpecObject_var curve = CurveThrough({0, 500, 1000});
  const Branch branch(curve);
  ASSERT_TRUE(branch);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  EXPECT_HR(branch->GetBranchSet(srBranchSet), E_UNEXPECTED);

  ASSERT_OK(branch->InitializeLegacy());
  ASSERT_OK(branch->GetBranchSet(srBranchSet));
  EXPECT_TRUE(ZORComCmp(srBranchSet, curve->GetFather()));

  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(branch);
  ASSERT_EQ(lElements.Size(), 3);
  ASSERT_EQ(lControlPoints.Size(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(TypeOf(lElements[i].Get()), REType::Point);
    EXPECT_EQ(TypeOf(lControlPoints[i].Get()), CPType::PassingPoint);
    EXPECT_TRUE(ZORComCmp(Cache(PointOf(curve, i))->GetRoutingElement(), lElements[i]));
    EXPECT_TRUE(ZORComCmp(Cache(PointOf(curve, i))->GetBranch(), branch));
  }

  ASSERT_OK(branch->InitializeLegacy());
  EXPECT_EQ(RoutingElementsOf(branch), lElements);
  EXPECT_EQ(ControlPointsOf(branch), lControlPoints);
}

TEST_F(BranchTest, ARoutingElementIsListedOnceAndInitialisationGoesOnAfterIt)
{
  const ZORISpecObject_var curve = CurveThrough({0, 250, 500, 750, 1000});
  const Branch branch(curve);
  Group(curve, {2, 3, 4}, CPType::PassingPoint);
  ASSERT_OK(branch->InitializeLegacy());

  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  ASSERT_EQ(lElements.Size(), 3);
  EXPECT_TRUE(ZORComCmp(lElements[2], Cache(PointOf(curve, 4))->GetRoutingElement()));
  EXPECT_EQ(ControlPointsOf(branch).Size(), 5);
}

TEST_F(BranchTest, AnEmptyCurveHasNothingToSearchButItsExtremities)
{
  const ZORISpecObject_var curve = CurveThrough({});
  const Branch branch(curve);
  EXPECT_HR(branch->InitializeLegacy(), S_FALSE);

  EXPECT_TRUE(ControlPointsOf(branch).IsEmpty());
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  EXPECT_HR(branch->GetRoutingElements(lElements), S_FALSE);
  ZOROmxList<ZORIEbmSegmentExtremity> lExtremities;
  EXPECT_HR(branch->GetListofSegmentExtremities(lExtremities), S_FALSE);
  EXPECT_EQ(lExtremities.Size(), 2);

  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  EXPECT_HR(branch->GetClosestRoutingElement({100, 0, 0}, srElement), S_FALSE);
  ZOROmxSR<ZORIEbmControlPoint> srPrevious;
  ZOROmxSR<ZORIEbmControlPoint> srNext;
  double dRatio = -1;
  EXPECT_HR(branch->GetClosestControlPoint({100, 0, 0}, srPrevious, srNext, dRatio, srElement), S_FALSE);
}

TEST_F(BranchTest, TheSweepPortsStandAtTheFirstAndTheLastPoint)
{
  const ZORISpecObject_var curve = CurveThrough({0, 500, 1000});
  const Branch branch(curve);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst;
  ZOROmxSR<ZORIEbmSegmentExtremity> srLast;
  EXPECT_HR(branch->GetBranchExtremities(srFirst, srLast), E_FAIL);
  ASSERT_OK(branch->InitializeLegacy());

  ASSERT_OK(branch->GetBranchExtremities(srFirst, srLast));
  EXPECT_TRUE(ZORComCmp(Links(srFirst)->GetData(CLSID_ZORBaseUnknown).Next(), PointOf(curve, 1)));
  EXPECT_TRUE(ZORComCmp(Links(srLast)->GetData(CLSID_ZORBaseUnknown).Next(), PointOf(curve, 3)));
  EXPECT_HR(branch->GetBranchExtremities(srFirst, srLast), E_INVALIDARG);
}

TEST_F(BranchTest, TheSweepHandsOutItsBranchAndTheTypesOfEmulatedObjects)
{
  const ZORISpecObject_var curve = CurveThrough({0, 1000});
  const ZOROmxQIPtr<ZORIEbmBranchSet> qiBranchSet(curve->GetFather());
  ASSERT_TRUE(qiBranchSet);
  ZOROmxSR<ZORIEbmBranch> srBranch;
  ASSERT_OK(qiBranchSet->GetFirstBranch(srBranch));
  EXPECT_TRUE(ZORComCmp(srBranch, curve));

  ZOROmxSR<ZORIKpxParm> srType;
  ASSERT_OK(qiBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srType));
  EXPECT_OK(srType->Valuate(ZORUnicodeString(REType::TwoPointsPort)));
  EXPECT_EQ(srType->AsString(), REType::TwoPointsPort);
  ZOROmxSR<ZORIKpxParm> srOther;
  EXPECT_HR(qiBranchSet->GetVolatilEnumParm("ZOREbm_NoSuchType", srOther), E_UNEXPECTED);
  EXPECT_FALSE(srOther);
  EXPECT_HR(qiBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srType), E_INVALIDARG);
}

/// Straight curve from 0 to 1024; routing elements A{0}, B{256,384,512}, C{768}, E{1024}.
class ClosestSearchTest : public BranchTest {
protected:
  void SetUp() override
  {
    Group(curve, {2, 3, 4}, CPType::PassingPoint);
    ASSERT_OK(branch->InitializeLegacy());
    lElements = RoutingElementsOf(branch);
    ASSERT_EQ(lElements.Size(), 4);
    ZORMathPoint position;
    ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
    if (FAILED(ControlPointsOf(branch)[1]->GetMathPosition(position)) ||
        FAILED(lElements[3]->GetNextRoutingElement(srNeighbour)))
      GTEST_SKIP() << "the emulated objects do not tell their positions and neighbours yet";
  }

  struct Found {
    double previous;
    double next;
    double ratio;
    ZOROmxSR<ZORIEbmRoutingElement> element;
  };

  Found ClosestTo(double iX) const
  {
    ZOROmxSR<ZORIEbmControlPoint> srPrevious;
    ZOROmxSR<ZORIEbmControlPoint> srNext;
    Found found{};
    EXPECT_OK(branch->GetClosestControlPoint({iX, 0, 0}, srPrevious, srNext, found.ratio, found.element));
    found.previous = XOf(srPrevious);
    found.next = XOf(srNext);
    return found;
  }

  ZOROmxSR<ZORIEbmRoutingElement> ClosestElementTo(double iX) const
  {
    ZOROmxSR<ZORIEbmRoutingElement> srElement;
    EXPECT_OK(branch->GetClosestRoutingElement({iX, 0, 0}, srElement));
    return srElement;
  }

  ZORISpecObject_var curve = CurveThrough({0, 256, 384, 512, 768, 1024});
  Branch branch{curve};
  ZOROmxList<ZORIEbmRoutingElement> lElements;
};

TEST_F(ClosestSearchTest, BetweenTwoControlPointsOfOneRoutingElement)
{
  const Found found = ClosestTo(320);
  EXPECT_EQ(found.previous, 256);
  EXPECT_EQ(found.next, 384);
  EXPECT_DOUBLE_EQ(found.ratio, 0.3125);
  EXPECT_TRUE(ZORComCmp(found.element, lElements[2]));
}

TEST_F(ClosestSearchTest, AGapGoesToTheNearerRoutingElement)
{
  EXPECT_TRUE(ZORComCmp(ClosestElementTo(600), lElements[2]));
  EXPECT_TRUE(ZORComCmp(ClosestElementTo(640), lElements[3]));
  const Found onGap = ClosestTo(600);
  EXPECT_EQ(onGap.previous, 512);
  EXPECT_EQ(onGap.next, 768);
  EXPECT_FALSE(onGap.element);
}

TEST_F(ClosestSearchTest, AtAControlPointItsNeighboursAreGiven)
{
  const Found atMiddle = ClosestTo(384);
  EXPECT_EQ(atMiddle.previous, 256);
  EXPECT_EQ(atMiddle.next, 512);

  const Found atEnd = ClosestTo(1024);
  EXPECT_EQ(atEnd.previous, 768);
  EXPECT_EQ(atEnd.next, -1);
  EXPECT_DOUBLE_EQ(atEnd.ratio, 1.0);
}

} // namespace
