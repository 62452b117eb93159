/*
 * Checks the link from a physical part to its logical object: setting, replacing and removing it,
 * and what happens to line membership on the way. The tests act through the valve's physical
 * interface and read the outcome back through its lines, its logical object or its stored
 * connections. Some tests make a chosen call of the link manager fail and then check which links
 * are left.
 */
#include "LogicalFixture.h"
#include "ModelDifference.h"
#include "ZORError.h"
#include "ZORFault.h"

namespace {

class PhysicalLink : public LogicalFixture {
protected:
  // A link to a line alone gives null here, with a successful result.
  ZORBaseUnknown_var LogicalOf(const ZORBaseUnknown* ipPhysical)
  {
    ZORBaseUnknown* pLogical = nullptr;
    EXPECT_OK(ZORIYraPhysical_var(ipPhysical)->GetLogicalObject(pLogical));
    return ZORAdopt(pLogical);
  }

  /// The instance of the physical's single line, or null.
  ZORBaseUnknown_var LineOf(const ZORBaseUnknown* ipPhysical)
  {
    // GetLogicalLine succeeds when there is exactly one line to give, so this helper does not suit
    // a valve on two lines.
    ZORBaseUnknown* pLine = nullptr;
    EXPECT_OK(ZORIYraPhysical_var(ipPhysical)->GetLogicalLine(pLine));
    return ZORInstance::Of(ZORAdopt(pLine).Get());
  }

  std::string LinesOf(const ZORBaseUnknown* ipPhysical)
  {
    ZOROwningList<> lLines;
    EXPECT_OK(ZORIYraGroupable_var(ipPhysical)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
    return Names(lLines);
  }

  // The valve belongs to the base fixture and is therefore built before this member is initialised
  // from it.
  ZORIYraPhysical_var physical = valve;
  builder::Occurrence otherLine = builder::Product(schematic, "Piping_Logical_Line", "M");
};

TEST_F(PhysicalLink, ALinkToALineGivesWayToAnItemThatJoinsTheLine)
{
  ASSERT_OK(physical->SetLogicalObject(line));
  EXPECT_EQ(LogicalOf(valve), nullptr);
  EXPECT_EQ(LineOf(valve), ZORInstance::Of(line));

  // It starts as true so that the check for false proves that the call wrote it.
  ZORBoolean bAllowed = true;
  EXPECT_HR(ZORIYraGroupable_var(valve)->IsOKToTransfer(line, bAllowed), E_FAIL);
  EXPECT_FALSE(bAllowed);
  ASSERT_NE(ZORError::GetLastError(), nullptr);
  EXPECT_EQ(ZORError::GetLastError()->GetMsgId(), "Internal_Transfer_SameLogLine");

  // The new link replaces the one to the line, and V joins L in its place. The valve therefore
  // still reads "L", once, now by way of its item.
  ASSERT_OK(physical->SetLogicalObject(item));
  EXPECT_TRUE(ZORComCmp(LogicalOf(valve), item));
  EXPECT_EQ(LinesOf(valve), "L") << "the valve left the line, and its item joined it";
  ZOROwningList<> lPhysicals;
  EXPECT_OK(ZORIYraLogicalLine_var(line)->ListMembers(ZORLineMembers::Physical, lPhysicals));
  EXPECT_EQ(Names(lPhysicals), "Valve");

  const builder::Occurrence duct = builder::Product(schematic, "HVAC_Logical_Part", "D");
  // An item of another discipline, a physical part and null are refused alike, and the checks run
  // while the valve is linked to V.
  EXPECT_HR(physical->SetLogicalObject(duct), E_INVALIDARG);
  EXPECT_HR(physical->SetLogicalObject(valve), E_INVALIDARG) << "no logical entity";
  EXPECT_HR(physical->SetLogicalObject(nullptr), E_INVALIDARG);

  EXPECT_OK(physical->RemoveLogicalObject());
  // With no link left, removal is a success that did nothing.
  EXPECT_HR(physical->RemoveLogicalObject(), S_FALSE);
  EXPECT_EQ(LogicalOf(valve), nullptr);
}

TEST_F(PhysicalLink, ALineGivenToALinkedPhysicalTakesItsItem)
{
  builder::AddToLine(line, item);
  ASSERT_OK(physical->SetLogicalObject(item));
  // Here a line does not replace the link: V itself joins M, so the valve is on L and M through
  // its item.
  ASSERT_OK(physical->SetLogicalObject(otherLine));
  EXPECT_TRUE(ZORComCmp(LogicalOf(valve), item)) << "the link stays";
  EXPECT_EQ(LinesOf(valve), "LM");
  ZORBaseUnknown* pLine = nullptr;
  EXPECT_HR(physical->GetLogicalLine(pLine), E_FAIL) << "two lines";
  EXPECT_EQ(pLine, nullptr);
}

TEST_F(PhysicalLink, RemovalGoesOnPastALinkThatStays)
{
  const builder::Occurrence other = builder::Product(schematic, "Piping_Logical_Part", "W");
  builder::Implement(valve, item);
  builder::Implement(valve, other);
  builder::Implement(valve, line);
  // Of the three deletions the second is made to fail, which is the link to W. The links to V and
  // to L must go all the same, and the result must still report the failure.
  ZORFault::FailCall("PLMIImplementLinkManager::DeleteImplementLink", 2);
  EXPECT_HR(physical->RemoveLogicalObject(), E_FAIL);
  ZOROwningList<> lLeft;
  EXPECT_OK(ZORYraTechServices::ListCnxByRole(valve, ZORImplementLink::SourceRole, lLeft));
  ASSERT_EQ(lLeft.Size(), 1);
  ZORBaseUnknown_var spTarget;
  PLMIImplementLinkConnection_var(lLeft.First())->GetTarget(spTarget);
  EXPECT_TRUE(ZORComCmp(spTarget, other));
}

TEST_F(PhysicalLink, ARemovalThatCannotListTheLinksFailsAndKeepsThem)
{
  builder::Implement(valve, item);
  const std::string before = Describe();
  // If the links cannot be listed, the removal must not pass for one that found nothing to remove.
  ZORFault::FailCall("PLMIImplementLinkManager::ListImplementLinks", 1);
  EXPECT_HR(physical->RemoveLogicalObject(), E_FAIL);
  // Proves that the failure came from the armed call and not from some earlier check.
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_TRUE(Describe() == before) << ModelDifference(before, Describe());
  EXPECT_TRUE(ZORComCmp(LogicalOf(valve), item));
}

TEST_F(PhysicalLink, AReplacementThatCannotUnlinkFailsAndKeepsTheLink)
{
  const builder::Occurrence other = builder::Product(schematic, "Piping_Logical_Part", "W");
  builder::Implement(valve, item);
  // The old link has to go before the new one counts, so a failed deletion must fail the whole
  // replacement.
  ZORFault::FailCall("PLMIImplementLinkManager::DeleteImplementLink", 1);
  EXPECT_HR(physical->SetLogicalObject(other), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_TRUE(ZORComCmp(LogicalOf(valve), item));
}

TEST_F(PhysicalLink, AnImplementedObjectsLogicalRootIsItsSchematic)
{
  ZORBaseUnknown* pRoot = nullptr;
  EXPECT_HR(physical->GetLogicalRoot(nullptr, pRoot), E_INVALIDARG);
  // The answer concerns the object passed in, not the valve whose interface is used. An object
  // without a link succeeds with null.
  EXPECT_OK(physical->GetLogicalRoot(pipe, pRoot));
  EXPECT_EQ(pRoot, nullptr);
  builder::Implement(pipe, item);
  EXPECT_OK(physical->GetLogicalRoot(pipe, pRoot));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pRoot), schematic));
}

TEST_F(PhysicalLink, APhysicalIsLinkedOnceItImplementsALogicalObject)
{
  ZORBoolean bLinked = true;
  EXPECT_OK(physical->IsLinkedToLogical(bLinked));
  EXPECT_FALSE(bLinked);
  // A link to a line is enough; no item is needed.
  builder::Implement(valve, line);
  EXPECT_OK(physical->IsLinkedToLogical(bLinked));
  EXPECT_TRUE(bLinked);
}

} // namespace
