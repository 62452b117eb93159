/*
 * Checks the emulated objects on hand-made links alone, without a curve or a spline. The fixture
 * holds one routing element and a list of bare points, and Add extends both by one point with its
 * control point. Since the links themselves keep no point alive, emptying that list is how tests
 * make a link go dead. The remaining tests look at neighbours, refused arguments and the extremity
 * of a segment, and the last one compares two sets of credentials without using the fixture's
 * objects.
 */
#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORFluRigidLegacyEbmCredentials.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORObject.h"
#include "ZORPspEbmCredentials.h"

namespace {

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
using Links = ZOROmxQIPtr<ZORIFluPspEmulateEbm>;
using Cache = ZOROmxQIPtr<ZORIFluRoutePointInternal>;
using ControlPoint = ZOROmxQIPtr<ZORIEbmControlPoint>;

/// One routing element, linked by hand to bare point objects.
class EmulatedObjects : public HostTest {
protected:
  // Makes a point and a control point of the given type, links them both ways, and puts the point
  // at the end of the element. The order of the calls is therefore the order of the neighbours.
  ControlPoint Add(const char* iType)
  {
    const Cache qiPoint(ZORNew<ZORObject>("GSMPoint"));
    ControlPoint qiControlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
    EXPECT_OK(qiPoint->SetControlPoint(qiControlPoint));
    EXPECT_OK(qiPoint->SetRoutingElement(element));
    EXPECT_OK(Links(qiControlPoint)->SetData(IID_ZORIFluRoutePointInternal, {qiPoint}));
    EXPECT_OK(Links(qiControlPoint)->SetType(ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", iType)));
    // This list is what keeps the bare point alive once the local pointer is gone.
    points.Append(qiPoint);
    // The whole list is handed over each time, not only the new point, so the element knows all
    // points added so far.
    EXPECT_OK(Links(element)->SetData(IID_ZORIFluRoutePointInternal, points));
    return qiControlPoint;
  }

  ZOROmxQIPtr<ZORIEbmRoutingElement> element{ZORNew<ZORObject>("ZORPspRoutingElement")};
  ZOROmxList<ZORBaseUnknown> points;
};

TEST_F(EmulatedObjects, ControlPointsKnowTheirNeighbours)
{
  // The nulls at both ends stand for the missing neighbours, so the loop needs no special case. A
  // braced list is evaluated from left to right, which makes the order of the Add calls certain.
  const ZORList<ControlPoint> row{nullptr, Add(CPType::PassingPoint), Add(CPType::PassingPoint),
                                  Add(CPType::PassingPoint), nullptr};
  // Lists count from 1, so with 5 entries the loop visits 2, 3 and 4. At the ends the call still
  // succeeds and gives null for the side without a neighbour.
  for (int i = 2; i < row.Size(); ++i) {
    ControlPoint previous;
    ControlPoint next;
    EXPECT_OK(row[i]->GetPreviousNextCP(ZORIEbmControlPoint::ClassId(), previous.VoidOut(), next.VoidOut()));
    EXPECT_EQ(previous.Get(), row[i - 1].Get());
    EXPECT_EQ(next.Get(), row[i + 1].Get());
  }
}

TEST_F(EmulatedObjects, FailingOnTheNextNeighbourGivesBackThePrevious)
{
  // The neighbours are asked for as support entry points. The previous one answers that interface
  // and the next one does not, so the call fails after its first half has succeeded.
  Add(CPType::SupportEntryPoint);
  const ControlPoint middle = Add(CPType::PassingPoint);
  Add(CPType::PassingPoint);

  void* pPrevious = nullptr;
  void* pNext = nullptr;
  EXPECT_HR(middle->GetPreviousNextCP(ZORIEbmCPSupportEntryPoint::ClassId(), &pPrevious, &pNext), E_FAIL);
  // The previous neighbour must be given back and its output cleared, or a caller that sees the
  // failure would leave a reference behind.
  EXPECT_EQ(pPrevious, nullptr);
  EXPECT_TRUE(Traced("(((HRESULT)(hr)) < 0) || !(*oppControlPointNext)", "ZOREPspControlPoint::GetPreviousNextCP"));
}

TEST_F(EmulatedObjects, TheTypeDecidesWhichKindsAnswer)
{
  const ControlPoint entry = Add(CPType::SupportEntryPoint);
  const ControlPoint passing = Add(CPType::PassingPoint);
  EXPECT_FALSE(ZORAnswers<ZORIEbmCPSupportEntryPoint>(passing));
  EXPECT_FALSE(ZORAnswers<ZORIEbmCPManagerOfDP>(passing));

  const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry(entry);
  ASSERT_TRUE(qiEntry);
  ZOROmxSR<ZORBaseUnknown> srPoint;
  EXPECT_OK(qiEntry->GetReferencePoint(srPoint));
  // The reference point is the linked curve point itself, here the first one added, and not its
  // control point.
  EXPECT_TRUE(srPoint == points[1]);
  ControlPoint exit;
  // The element has an entry but no exit, which is answered with S_FALSE.
  EXPECT_HR(qiEntry->GetSupportExitPoint(exit), S_FALSE);

  // Starts as true, so the check passes only if the call really writes false.
  bool bHasOne = true;
  EXPECT_OK(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(entry)->HasDirectionalPoint(bHasOne));
  EXPECT_FALSE(bHasOne);
}

TEST_F(EmulatedObjects, NothingKeepsAPointAlive)
{
  const ControlPoint controlPoint = Add(CPType::PassingPoint);
  // Drops the last reference to the point, while the control point and the element still carry
  // their links to it.
  points.RemoveAll();

  ZOROmxSR<ZORBaseUnknown> srFeature;
  EXPECT_HR(controlPoint->GetFeature(srFeature), E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  EXPECT_HR(element->GetControlPoints(lControlPoints), E_FAIL);
  // A dead link is left out of the result, so the list comes back empty and holds no stale
  // pointer.
  EXPECT_TRUE(Links(element)->GetData(IID_ZORIFluRoutePointInternal).IsEmpty());
}

TEST_F(EmulatedObjects, RefusedLinksLeaveTheOldOnes)
{
  const ControlPoint controlPoint = Add(CPType::PassingPoint);
  // Each of the three calls is refused for its own reason: an identifier that a control point does
  // not take, an empty list, and a null control point.
  EXPECT_HR(Links(controlPoint)->SetData(ZORIEbmBranch::ClassId(), {element}), E_INVALIDARG);
  EXPECT_HR(Links(controlPoint)->SetData(IID_ZORIFluRoutePointInternal, {}), E_FAIL);
  EXPECT_HR(Cache(points[1])->SetControlPoint(nullptr), E_INVALIDARG);

  ZOROmxSR<ZORBaseUnknown> srFeature;
  EXPECT_OK(controlPoint->GetFeature(srFeature));
  // Going from the control point to its feature and back shows that the refused calls have damaged
  // neither direction of the link.
  EXPECT_TRUE(Cache(srFeature)->GetControlPoint() == controlPoint);

  ZOROmxSR<ZORIEbmBranch> srBranch;
  EXPECT_HR(controlPoint->GetBranch(ZORIEbmBranch::ClassId(), srBranch.VoidOut()), E_FAIL);
  EXPECT_HR(controlPoint->GetBranch(ZORIEbmBranch::ClassId(), nullptr), E_INVALIDARG);
  // Without a branch the two objects fail differently, E_FAIL from the control point and
  // E_UNEXPECTED from the routing element.
  EXPECT_HR(element->GetBranch(ZORIEbmBranch::ClassId(), srBranch.VoidOut()), E_UNEXPECTED);
}

TEST_F(EmulatedObjects, MissingOutputsAndStateAreRefused)
{
  const ControlPoint controlPoint = Add(CPType::PortPoint);
  EXPECT_HR(controlPoint->GetBranch(ZORIEbmBranch::ClassId(), nullptr), E_INVALIDARG);
  EXPECT_HR(element->GetBranch(ZORIEbmBranch::ClassId(), nullptr), E_INVALIDARG);

  // A routing element without points has no neighbours to find, and one without type takes no directional point.
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiEmpty(ZORNew<ZORObject>("ZORPspRoutingElement"));
  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  EXPECT_HR(qiEmpty->GetPreviousRoutingElement(srNeighbour), E_FAIL);
  EXPECT_HR(qiEmpty->GetNextRoutingElement(srNeighbour), E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lDirectional;
  EXPECT_HR(qiEmpty->GetDirectionalPoints(lDirectional), E_FAIL);
  EXPECT_TRUE(Traced("!lAllCPs.Size()", "ZOREPspRoutingElement::GetDirectionalPoints"));
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiPort(controlPoint);
  const ZORIKpxParm_var unset = builder::LengthParameter(0.1);
  unset->Unset();
  // The length without a value is refused before the missing type of the element matters: the same
  // call with a valued length gets further and fails with E_FAIL.
  EXPECT_HR(element->AddDirectionalPoint(qiPort, unset), E_INVALIDARG);
  const ZORIKpxParm_var length = builder::LengthParameter(0.1);
  EXPECT_HR(element->AddDirectionalPoint(qiPort, length), E_FAIL);
  EXPECT_TRUE(Traced("!bIsHolePort && !bIsTwoPointsHolePort && !bIsPort && !bIsSupport && !bIsTwoPointsPort"));
}

TEST_F(EmulatedObjects, AnExtremityShowsTheControlPointOfItsLinkedPoint)
{
  const ControlPoint controlPoint = Add(CPType::PassingPoint);
  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiExtremity(ZORNew<ZORObject>("EngPort"));
  ZOROmxSR<ZORBaseUnknown> srShown;
  EXPECT_HR(qiExtremity->GetRepresentation(srShown), S_FALSE);

  EXPECT_OK(Links(qiExtremity)->SetData(CLSID_ZORBaseUnknown, points));
  // The refused call leaves the earlier link in place, as the representation read next still leads
  // to the control point.
  EXPECT_HR(Links(qiExtremity)->SetData(IID_ZORIFluRoutePointInternal, {element}), E_INVALIDARG);
  EXPECT_OK(qiExtremity->GetRepresentation(srShown));
  EXPECT_TRUE(srShown == controlPoint);
  EXPECT_HR(qiExtremity->GetRepresentation(srShown), E_INVALIDARG);

  points.RemoveAll();
  // Without this reset the call would be refused for its filled output, as just above, and the
  // dead link would not be reached.
  srShown.Reset();
  EXPECT_HR(qiExtremity->GetRepresentation(srShown), E_FAIL);
}

TEST_F(EmulatedObjects, LegacyCredentialsShareTheSweepButNotTheCurve)
{
  const ZOREbmCredentials& flexible = ZORPspEbmCredentials::GetCredentials();
  const ZOREbmCredentials& rigid = ZORFluRigidLegacyEbmCredentials::GetCredentials();
  // Compares addresses: repeated calls must give the same object, not an equal one.
  EXPECT_EQ(&flexible, &ZORPspEbmCredentials::GetCredentials());
  EXPECT_EQ(flexible.GetBranchSetType(), rigid.GetBranchSetType());
  EXPECT_NE(flexible.GetBranchType(), rigid.GetBranchType());
}

} // namespace
