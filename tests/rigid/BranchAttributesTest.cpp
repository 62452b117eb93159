/*
 * Checks that a branch's attributes read and move the geometry they stand for. The fixture
 * publishes one branch port, takes the branch behind it and lists its elements once; the tests
 * write through the attribute interface and look for the outcome in those elements. Attribute
 * lengths are in metres and angles in radians, while positions are in millimetres, so 0.4 along
 * the pipe is the point at x = 400.
 */
#include "RigidFixture.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIYraAttribute.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORYraPartServices.h"

namespace {

/// A branch at 400 mm along the pipe, leaving along -Y, its port 10 mm from the pipe's axis.
class BranchAttributes : public RigidFixture {
protected:
  BranchAttributes()
  {
    ZOROmxSR<ZORIYraPort> srPort;
    EXPECT_OK(Publish(srPort, "", 400, {0, -1, 0}));
    ZOROmxSR<ZORIL3gGeomBranch> srBranch;
    EXPECT_OK(Manager()->GetPortGeometry(srPort, srBranch));
    set = srBranch.Get();
    attributes = set;
    srBranch->ListElements(elements);
  }

  double Read(const ZORUnicodeString& iuName)
  {
    ZOROmxSR<ZORIKpxParm> srValue;
    EXPECT_OK(attributes->GetAttrValue(iuName, srValue));
    // A missing value turns into -99, which no expected reading equals, so a failed read shows as
    // a wrong number instead of a null access.
    return srValue ? srValue->AsReal() : -99;
  }

  HRESULT Write(const ZORUnicodeString& iuName, double idValue)
  {
    return attributes->SetAttrValue(iuName, ZORParmDictionary::GetVolatileFactory()->CreateReal(iuName, idValue));
  }

  // The last element listed at construction is the axis system. The list is not refreshed, so this
  // handle has to follow later writes.
  ZORMathPoint Port() { return builder::PositionOf(elements.Last()); }

  ZORBaseUnknown_var set;
  ZORIYraAttribute_var attributes;
  ZORListValZORISpecObject_var elements;
};

TEST_F(BranchAttributes, FiveAttributesShowWhereTheBranchLeaves)
{
  ZORListValZORUnicodeString lNames;
  EXPECT_OK(attributes->ListAttrNames(lNames));
  const ZORListValZORUnicodeString lExpected{"Branch curve offset length", "Branch angle", "Branch rotation angle",
                                             "Branch offset length", "Branch lateral offset length"};
  EXPECT_EQ(lNames, lExpected);
  ZORListValZORUnicodeString lOwn{"stale"};
  // The first list is emptied. lNames still holds the names of the call before, so equality also
  // shows that it is refilled and not appended to.
  EXPECT_OK(attributes->ListAttrNames(lOwn, lNames));
  EXPECT_TRUE(lOwn.IsEmpty());
  EXPECT_EQ(lNames, lExpected);

  EXPECT_NEAR(Read("Branch curve offset length"), 0.4, 1e-12);
  EXPECT_NEAR(Read("Branch angle"), ZORPI / 2, 1e-9);
  EXPECT_NEAR(Read("Branch rotation angle"), ZORPI / 2, 1e-9);
  EXPECT_NEAR(Read("Branch offset length"), 0.01, 1e-12);
  EXPECT_EQ(Read("Branch lateral offset length"), 0);
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, -10, 0)));

  // A plane point on the route itself gives no angle to read: 0.
  ZORIKpxParm_var spH;
  ZORIKpxParm_var spV;
  EXPECT_OK(ZORIGSMPointOnPlane_var(elements[2])->GetCoordinates(spH, spV));
  spH->Valuate(0.0);
  spV->Valuate(0.0);
  EXPECT_EQ(Read("Branch rotation angle"), 0);

  ZOROmxSR<ZORIKpxParm> srValue;
  EXPECT_HR(attributes->GetAttrValue("Branch length", srValue), E_FAIL);
  EXPECT_HR(attributes->GetAttrValue("", srValue), E_FAIL);
  // An unknown name passes like a known one; the empty name fails, yet the flag still comes back
  // true.
  for (const auto& [name, result] : {std::pair{"Branch angle", S_OK}, {"Anything", S_OK}, {"", E_FAIL}}) {
    ZORBoolean bAllowed = false;
    EXPECT_HR(attributes->IsOKToModify(name, bAllowed), result);
    EXPECT_TRUE(bAllowed);
  }
}

TEST_F(BranchAttributes, AWriteMovesTheBranchAndWhatStandsOnIt)
{
  EXPECT_OK(Write("Branch rotation angle", ZORPI));
  ZORIKpxParm_var spH;
  ZORIKpxParm_var spV;
  EXPECT_OK(ZORIGSMPointOnPlane_var(elements[2])->GetCoordinates(spH, spV));
  // The point lies at the cosine and sine of the angle: 180 degrees gives (-1, 0), which turns the
  // port from -Y to -Z.
  EXPECT_NEAR(spH->AsReal(), -1, 1e-12);
  EXPECT_NEAR(spV->AsReal(), 0, 1e-12);
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, 0, -10)));

  EXPECT_OK(Write("Branch offset length", 0.15));
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, 0, -150)));
  EXPECT_OK(Write("Branch offset length", 0));
  ZORIKpxParm_var spStart;
  ZORIKpxParm_var spEnd;
  // Without an offset the line keeps 10 mm, from 0 to 0.01, instead of shrinking to a point, and
  // the port stands on the pipe's axis.
  EXPECT_OK(ZORIGSMLineAngle_var(elements[3])->GetLengths(spStart, spEnd));
  EXPECT_EQ(spStart->AsReal(), 0);
  EXPECT_EQ(spEnd->AsReal(), 0.01);
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, 0, 0)));

  EXPECT_OK(Write("Branch offset length", 0.1));
  EXPECT_OK(Write("Branch angle", ZORPI / 4));
  // At 45 degrees the 100 mm split into 70.71 along the pipe and 70.71 away from it: x is 470.71
  // and z is -70.71.
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400 + 100 * std::cos(ZORPI / 4), 0, -100 * std::sin(ZORPI / 4))));
  EXPECT_OK(Write("Branch curve offset length", 0.5));
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(500 + 100 * std::cos(ZORPI / 4), 0, -100 * std::sin(ZORPI / 4))));
}

TEST_F(BranchAttributes, ALateralOffsetIsMadeOnceAndThenWritten)
{
  EXPECT_OK(Write("Branch angle", ZORPI / 2));
  EXPECT_OK(Write("Branch lateral offset length", 0.03));
  ZORListValZORISpecObject_var lElements;
  EXPECT_OK(ZOROmxQIPtr<ZORIL3gGeomBranch>(set)->ListElements(lElements));
  // The first lateral offset adds a sixth element, and the axis system stays last. The second
  // write finds that element and adds none.
  ASSERT_EQ(lElements.Size(), 6);
  EXPECT_TRUE(lElements.Last()->GetImpl()->IsAKindOf("BranchAxisSystem"));
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, -10, 30)));
  EXPECT_NEAR(Read("Branch lateral offset length"), 0.03, 1e-12);

  EXPECT_OK(Write("Branch lateral offset length", 0.05));
  EXPECT_TRUE(IsNear(Port(), ZORMathPoint(400, -10, 50)));
  EXPECT_OK(ZOROmxQIPtr<ZORIL3gGeomBranch>(set)->ListElements(lElements));
  EXPECT_EQ(lElements.Size(), 6);
}

TEST_F(BranchAttributes, ABranchWithoutAxisSystemTakesNoWrite)
{
  EXPECT_OK(ZORYraPartServices::RemovePartFeature(elements.Last()));
  // Without the axis system even a good name and value are refused, while reading still works.
  EXPECT_HR(Write("Branch angle", 1), E_FAIL);
  EXPECT_HR(Write("", 1), E_FAIL);
  EXPECT_HR(attributes->SetAttrValue("Branch angle", nullptr), E_FAIL);
  EXPECT_NEAR(Read("Branch angle"), ZORPI / 2, 1e-9);
}

} // namespace
