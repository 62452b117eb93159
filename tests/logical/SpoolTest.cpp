/*
 * Exercises spools as groups of parts: adding, moving, listing and removing members, and finding
 * the spool of a part. A membership is a connection with the spool at one end and the part at the
 * other, so many checks count connections as well as asking the objects. The spools lie in a
 * sub-assembly placed twice, which shows whether answers come back in the right context. Later
 * tests refuse queries or fail calls one at a time and use undo commands to check that an edit is
 * either made in full or leaves the memberships unchanged.
 */
#include "LogicalFixture.h"
#include "PlugInCode.h"
#include "RefusalSweep.h"
#include "ZORFault.h"
#include "ZORUndo.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

namespace {

/// A sub-assembly used twice holds spools S1, S2 and part P. Occurrences of the first use end in 1, of the second
/// in 2.
class Spools : public LogicalFixture {
protected:
  // The member initialisers have already placed both uses when this body runs. Products are built
  // under the first use only; the second shows them too because both place the same assembly.
  Spools()
  {
    const builder::Occurrence spool1 = builder::Product(use1, "Piping_Spool", "S1");
    const builder::Occurrence spool2 = builder::Product(use1, "Piping_Spool", "S2");
    const builder::Occurrence part = builder::Product(use1, "Piping_Part", "P");
    S1 = spool1, S2 = spool2, P1 = part;
    S1b = InSecondUse(S1), S2b = InSecondUse(S2), P2 = InSecondUse(P1);
  }

  // Goes from the occurrence down to its instance, which both uses share, and looks up the
  // occurrence of that instance under the second use.
  ZORBaseUnknown_var InSecondUse(const ZORBaseUnknown* ipOccurrence)
  {
    ZORBaseUnknown_var spOccurrence;
    EXPECT_OK(ZORYraProdServices::GetInstanceInContext(ZORInstance::Of(ipOccurrence), use2, spOccurrence));
    return spOccurrence;
  }

  // Having no group is a success with a null pointer, so the result is null for a free part while
  // the call is still expected to be OK. The returned pointer is handed to ZORAdopt, so callers
  // have nothing to release.
  static ZORBaseUnknown_var GroupOf(const ZORBaseUnknown* ipPart)
  {
    ZORIYraSpool* pGroup = nullptr;
    EXPECT_OK(ZORIYraGroupable_var(ipPart)->GetGroup(pGroup));
    return ZORAdopt(pGroup);
  }

  static int MembershipsOf(const ZORBaseUnknown* ipPart)
  {
    ZOROwningList<> lConnections;
    EXPECT_OK(ZORYraTechServices::ListCnxByRole(ipPart, ZORGrouping::MemberRole, lConnections));
    return lConnections.Size();
  }

  // The result of the listing is not checked, so a failed listing can look like an empty spool.
  // Tests that care about failure call ListMembers themselves.
  static std::string Members(const ZORBaseUnknown* ipSpool, int iMode)
  {
    ZORListValZORBaseUnknown_var lMembers;
    ZORIYraSpool_var(ipSpool)->ListMembers(iMode, lMembers);
    return Names(lMembers);
  }

  // Declaration order matters: the assembly must exist before it can be placed, and both uses
  // before the constructor body needs them.
  ZORIPLMNavReference_var assembly = builder::Reference("QLMReference", "SubAssembly");
  builder::Occurrence use1 = builder::Place(root, assembly);
  builder::Occurrence use2 = builder::Place(root, assembly);
  ZORBaseUnknown_var S1, S2, P1, S1b, S2b, P2;
};

TEST_F(Spools, APartMovesBetweenTheSpoolsOfASubAssemblyUsedTwice)
{
  const ZORIYraGroupable_var spPart(P1);
  EXPECT_EQ(GroupOf(P1), nullptr);
  EXPECT_OK(spPart->TransferTo(S1));
  EXPECT_HR(spPart->TransferTo(S1), E_FAIL) << "it is there already";
  EXPECT_TRUE(ZORComCmp(GroupOf(P1), S1));
  // The membership was made through the first use, yet the second use's part finds the spool of
  // its own use, S1b and not S1.
  EXPECT_TRUE(ZORComCmp(GroupOf(P2), S1b)) << "the spool beside the part";

  EXPECT_OK(spPart->TransferTo(S2));
  // One connection, not two: the transfer gave up the membership in S1 when it made the one in S2.
  EXPECT_EQ(MembershipsOf(P1), 1);
  EXPECT_TRUE(ZORComCmp(GroupOf(P1), S2));
  // Deleting the spool takes its memberships along but leaves the part, which is free again.
  EXPECT_OK(ZORIYraGroupFactory_var(use1)->DeleteGroup(S2));
  EXPECT_EQ(MembershipsOf(P1), 0);
  EXPECT_EQ(GroupOf(P1), nullptr);
}

TEST_F(Spools, MembersAreRefusedOrListed)
{
  const ZORIYraSpool_var spSpool(S1);
  // Starts as true so that the check below proves the flag is written even when the call is
  // refused.
  bool bReplaced = true;
  EXPECT_HR(spSpool->AddMember(nullptr, &bReplaced), E_INVALIDARG);
  EXPECT_FALSE(bReplaced);
  EXPECT_HR(spSpool->AddMember(S2, nullptr), E_INVALIDARG) << "a group is no member";
  EXPECT_HR(spSpool->AddMember(valve, nullptr), E_FAIL) << "outside the sub-assembly";
  // The list is an output taken by reference, so a temporary cannot be passed directly.
  // Dereferencing the unique_ptr gives an lvalue that lives until the call is over.
  EXPECT_HR(spSpool->ListMembers(1, *std::make_unique<ZORListValZORBaseUnknown_var>()), E_INVALIDARG);
  EXPECT_EQ(Members(S1, 2), "");

  // Created after P and added after it, yet named to sort before it, so the listing "AP" cannot be
  // plain insertion order.
  const builder::Occurrence other = builder::Product(use1, "Piping_Part", "A");
  ASSERT_OK(spSpool->AddMember(P1, nullptr));
  ASSERT_OK(spSpool->AddMember(other, nullptr));
  EXPECT_HR(spSpool->AddMember(P1, nullptr), E_INVALIDARG) << "a part is in one spool";
  EXPECT_HR(ZORIYraSpool_var(S2)->RemoveMember(P1), E_FAIL) << "not that spool's";
  EXPECT_EQ(Members(S1, 2), "AP") << "by external identifier";
  EXPECT_EQ(Members(S1b, 2), "AP");

  // The content status is 2 while the spool has grouped members only, and becomes 5 once a product
  // also lies beneath it.
  int status = 0;
  EXPECT_OK(spSpool->GetSpoolContentStatus(status));
  EXPECT_EQ(status, 2);
  builder::Product(S1, "HVAC_Part", "Damper");
  // Mode 4 gives the grouped members and then the products below the spool; mode 5 gives the
  // latter alone, and mode 2 the former alone.
  EXPECT_EQ(Members(S1, 4), "APDamper");
  EXPECT_EQ(Members(S1, 5), "Damper");
  EXPECT_OK(spSpool->GetSpoolContentStatus(status));
  EXPECT_EQ(status, 5);
}

TEST_F(Spools, MembersAddedAndRemovedAreUndoneAndRedone)
{
  const ZORIYraSpool_var spSpool(S1);
  const builder::Occurrence other = builder::Product(use1, "Piping_Part", "A");
  // Added outside the commands below, so undoing them both still leaves A in the spool.
  ASSERT_OK(spSpool->AddMember(other, nullptr));
  // Members, in order of membership too, then the group that the part finds.
  const auto look = [&] {
    const ZORBaseUnknown_var spGroup = GroupOf(P1);
    ZOROwningList<> lConnections;
    EXPECT_OK(ZORYraTechServices::ListCnxByRole(S1, ZORGrouping::GroupRole, lConnections));
    std::vector<ZORBaseUnknown_var> lByConnection;
    for (const ZORBaseUnknown* pConnection : lConnections)
      ZORYraCnxServices::GetApplCnxObj(pConnection, ZORGrouping::MemberAttribute, lByConnection.emplace_back(), {});
    return Members(S1, 2) + "|" + Names(lByConnection) + "|" + (spGroup ? Names(std::vector{spGroup}) : "none") + "|" +
           std::to_string(MembershipsOf(P1));
  };
  const std::string before = look();
  EXPECT_EQ(before, "A|A|none|0");
  {
    const ZORUndoCommand command;
    ASSERT_OK(spSpool->AddMember(P1, nullptr));
  }
  const std::string added = look();
  EXPECT_EQ(added, "AP|AP|S1|1");
  {
    const ZORUndoCommand command;
    ASSERT_OK(spSpool->RemoveMember(other));
  }
  const std::string removed = look();
  EXPECT_EQ(removed, "P|P|S1|1");

  // Two undos and two redos end in the state they started from, so the second round can replay the
  // same steps. The first round reloads the session before each step, which checks that the
  // journal does not depend on objects loaded earlier.
  for (const bool bReload : {true, false}) {
    SCOPED_TRACE(bReload ? "with reloads" : "without reloads");
    const auto replay = [&](bool (*ipReplay)(), const std::string& iExpected) {
      if (bReload) ZORSession::Reload();
      ASSERT_TRUE(ipReplay());
      EXPECT_EQ(look(), iExpected);
    };
    replay(&ZORUndoJournal::Undo, added);
    replay(&ZORUndoJournal::Undo, before);
    replay(&ZORUndoJournal::Redo, added);
    replay(&ZORUndoJournal::Redo, removed);
  }
}

TEST_F(Spools, APartFindsItsSpoolAboveItElseAsItsGroup)
{
  ZORBaseUnknown* pSpool = nullptr;
  // Starts as true, so the false below must have been written by the call, although no spool was
  // found.
  ZORBoolean bFromGroup = true;
  EXPECT_OK(ZORIYraPhysical_var(P1)->GetParentSpool(pSpool, &bFromGroup));
  EXPECT_EQ(pSpool, nullptr);
  EXPECT_FALSE(bFromGroup);

  ASSERT_OK(ZORIYraSpool_var(S1)->AddMember(P1, nullptr));
  EXPECT_OK(ZORIYraPhysical_var(P1)->GetParentSpool(pSpool, &bFromGroup));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pSpool), S1));
  EXPECT_TRUE(bFromGroup);

  const builder::Occurrence inner = builder::Product(S2, "Piping_Part", "Inner");
  // The pointer adopted above has been given up by now. Clearing it keeps a call that writes
  // nothing from passing with the old value.
  pSpool = nullptr;
  EXPECT_OK(ZORIYraPhysical_var(inner)->GetParentSpool(pSpool, &bFromGroup));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pSpool), S2));
  EXPECT_FALSE(bFromGroup);
}

TEST_F(Spools, ARefusedQueryInTheSpoolLookUpGivesNoOtherSpool)
{
  const builder::Occurrence inner = builder::Product(S2, "Piping_Part", "Inner");
  // The operation is repeated with a different query refused each time. A lookup may fail or find
  // nothing, but an answer other than S2 is turned into E_UNEXPECTED, the one result the check
  // rejects.
  const int swept = SweepRefusedQueries(
      [&] {
        ZORBaseUnknown* pSpool = nullptr;
        const HRESULT hr = ZORIYraPhysical_var(inner)->GetParentSpool(pSpool, nullptr);
        const ZORBaseUnknown_var spSpool = ZORAdopt(pSpool);
        return SUCCEEDED(hr) && spSpool && !ZORComCmp(spSpool, S2) ? E_UNEXPECTED : hr;
      },
      [](HRESULT iResult, int iNth) { EXPECT_NE(iResult, E_UNEXPECTED) << iNth; });
  // Guards against an empty sweep, which would pass without having refused anything.
  EXPECT_GT(swept, 2);
}

TEST_F(Spools, ADeletedMemberLeavesADanglingConnection)
{
  const ZORIYraSpool_var spSpool(S1);
  ASSERT_OK(spSpool->AddMember(P1, nullptr));
  // Removes the instance behind the spool's back, so the connection keeps its spool end and loses
  // its member.
  ASSERT_OK(ZORIPLMProducts_var(assembly)->RemoveProduct(ZORInstance::Of(P1)));

  ZOROwningList<> lMembers, lDangling;
  EXPECT_OK(spSpool->ListMembersByConnection(lMembers, &lDangling));
  EXPECT_EQ(lMembers.Size(), 0);
  EXPECT_EQ(lDangling.Size(), 1);
  // Clearing the spool has to cover the dangling connection too, although it no longer leads to a
  // member.
  EXPECT_OK(spSpool->RemoveAllMembers());
  ZOROwningList<> lLeft;
  EXPECT_OK(ZORYraTechServices::ListCnxByRole(S1, ZORGrouping::GroupRole, lLeft));
  EXPECT_TRUE(lLeft.IsEmpty());
}

TEST_F(Spools, TheFactoryMakesAndListsSpools)
{
  const builder::Occurrence nested = builder::Product(S1, "Piping_Spool", "Nested");
  ZOROwningList<> lGroups, lParents;
  EXPECT_OK(ZORIYraGroupFactory_var(root)->ListGroupsInContext("Piping_Spool", lGroups, lParents));
  // The nested spool is left out because the search stops at S1. The two lists run in parallel,
  // each parent being the use in which the group at the same position was found.
  EXPECT_EQ(Names(lGroups), "S1S2S1S2") << "both uses, and nothing inside a spool";
  ASSERT_EQ(lParents.Size(), 4);
  EXPECT_TRUE(ZORComCmp(lParents.First(), use1));
  EXPECT_TRUE(ZORComCmp(lParents.Last(), use2));

  const ZORIYraGroupFactory_var spFactory(use1);
  ZORIPrdObject* pGroup = nullptr;
  EXPECT_HR(spFactory->CreateGroup("ZORPiping", nullptr, "Piping_Other", {}, 0, pGroup), E_INVALIDARG);
  EXPECT_EQ(pGroup, nullptr);
  ASSERT_OK(spFactory->CreateGroup("ZORHVAC", nullptr, "HVAC_Spool", {}, 0, pGroup));
  const ZORBaseUnknown_var spGroup = ZORAdopt(pGroup);
  // The type asked for was HVAC_Spool, but the group made still reads as a piping one.
  EXPECT_EQ(ZORDisciplineOf(spGroup), "Piping_Spool") << "every group";
  // The group is created in the shared assembly rather than in the one use whose factory was
  // called, so it belongs to both.
  EXPECT_TRUE(ZORComCmp(ZORInstance::Of(spGroup)->GetFather(), assembly));
}

TEST_F(Spools, ARefusedQueryNeitherBreaksTheListingNorMovesThePartElsewhere)
{
  // What the listing leaves out when a query is refused is not looked at here, only that it comes back.
  const ZORIYraGroupFactory_var spFactory(root);
  const int sweptListing = SweepRefusedQueries(
      [&] {
        ZOROwningList<> lGroups, lParents;
        const HRESULT hr = spFactory->ListGroupsInContext("Piping_Spool", lGroups, lParents);
        // Groups and parents are matched by position, so a successful listing with lists of
        // different lengths counts as broken.
        return SUCCEEDED(hr) && lGroups.Size() != lParents.Size() ? E_UNEXPECTED : hr;
      },
      [](HRESULT iResult, int iNth) { EXPECT_NE(iResult, E_UNEXPECTED) << iNth; });
  EXPECT_GT(sweptListing, 2);

  // The command's cancel takes a transfer that went through back.
  const ZORIYraGroupable_var spPart(P1);
  // The second function checks the state straight after each run, the third after the cancel. A
  // failed transfer must leave the part free, and a successful one must lead to S1 until it is
  // cancelled.
  const int sweptTransfer = SweepRefusedQueries(
      [&] { return spPart->TransferTo(S1); },
      [&](HRESULT iResult, int iNth) {
        const ZORBaseUnknown_var spGroup = GroupOf(P1);
        EXPECT_TRUE(SUCCEEDED(iResult) ? ZORComCmp(spGroup, S1) : !spGroup) << iNth << ": " << iResult;
      },
      [&](HRESULT iResult, int iNth) { EXPECT_FALSE(GroupOf(P1)) << iNth << ": " << iResult << ", after the cancel"; });
  EXPECT_GT(sweptTransfer, 2);
}

TEST_F(Spools, TheLinesOfTheSchematicAreTheDesignsGroups)
{
  ZOROwningList<> lGroups, lInstances;
  // Nothing in the design implements a schematic object yet, so there is no schematic whose lines
  // could be listed.
  EXPECT_HR(ZORIYraGroupFactory_var(root)->ListGroups("Piping_Logical_Line", lGroups, lInstances), E_FAIL);
  // Two parts lead to the same schematic by different objects, the item and its line. The listing
  // must still show L once.
  builder::Implement(P1, item);
  builder::Implement(P2, line);
  EXPECT_OK(ZORIYraGroupFactory_var(root)->ListGroups("Piping_Logical_Line", lGroups, lInstances));
  EXPECT_EQ(Names(lGroups) + " " + Names(lInstances), "L L") << "one schematic, listed once";

  ZORIPrdObject* pLine = nullptr;
  ASSERT_OK(ZORIYraGroupFactory_var(schematic)->CreateGroup("ZORPID", nullptr, "Line", "N", 0, pLine));
  EXPECT_TRUE(ZORAnswers<ZORIYraLogicalLine>(ZORAdopt(pLine)));
  ZOROwningList<> lMore, lMoreInstances;
  EXPECT_OK(ZORIYraGroupFactory_var(root)->ListGroups("Piping_Logical_Line", lMore, lMoreInstances));
  EXPECT_EQ(Names(lMore), "LN");
}

TEST_F(Spools, AGroupFactoryThatHandsALineBackIsRefused)
{
  const builder::Occurrence strayLine = builder::Product(root, "Piping_Logical_Line", "Stray");
  // The stray line hangs under the design's root, whose factory refuses to delete it and leaves it
  // in place. The schematic's own factory does delete a line, as the last checks show.
  EXPECT_HR(ZORIYraGroupFactory_var(root)->DeleteGroup(strayLine), E_FAIL);
  EXPECT_FALSE(strayLine->IsNull());

  EXPECT_OK(ZORIYraGroupFactory_var(schematic)->DeleteGroup(line));
  EXPECT_TRUE(line->IsNull());
}

} // namespace

namespace {

TEST_F(Spools, AConnectionThatStaysIsReportedAfterTheOthers)
{
  const ZORIYraSpool_var spSpool(S1);
  const builder::Occurrence other = builder::Product(use1, "Piping_Part", "A");
  ASSERT_OK(spSpool->AddMember(P1, nullptr));
  ASSERT_OK(spSpool->AddMember(other, nullptr));
  ASSERT_OK(ZORIPLMProducts_var(assembly)->RemoveProduct(ZORInstance::Of(P1)));
  // The first deletion fails. That is the connection of P1, which was added first, so clearing has
  // to carry on past the failure to reach the other member.
  ZORFault::FailCall("ZORYraCnxServices::DeleteApplCnx", 1);
  EXPECT_HR(spSpool->RemoveAllMembers(), E_FAIL);
  EXPECT_EQ(MembershipsOf(other), 0) << "the member went all the same";
  ZOROwningList<> lMembers, lDangling;
  EXPECT_OK(spSpool->ListMembersByConnection(lMembers, &lDangling));
  // The one left over is the dangling connection whose deletion failed.
  EXPECT_EQ(lDangling.Size(), 1);
}

TEST_F(Spools, AMembershipThatCannotBeCompletedLeavesNoConnection)
{
  const ZORIYraSpool_var spSpool(S1);
  // The member end of the new connection cannot be written.
  ZORFault::FailCall("ZORYraCnxServices::LinkApplCnxObj", 2);
  EXPECT_HR(spSpool->AddMember(P1, nullptr), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  ZOROwningList<> lMembers, lDangling;
  EXPECT_OK(spSpool->ListMembersByConnection(lMembers, &lDangling));
  EXPECT_TRUE(lMembers.IsEmpty());
  EXPECT_TRUE(lDangling.IsEmpty()) << "no half-made connection";
  // The fault is spent, and the same call now succeeds with a single membership, so the failed
  // attempt left nothing in the way.
  EXPECT_OK(spSpool->AddMember(P1, nullptr));
  EXPECT_EQ(MembershipsOf(P1), 1);
}

TEST_F(Spools, AMemberWhoseContextCannotBeWalkedFailsTheListing)
{
  const ZORIYraSpool_var spSpool(S1);
  const builder::Occurrence other = builder::Product(use1, "Piping_Part", "A");
  ASSERT_OK(spSpool->AddMember(P1, nullptr));
  ASSERT_OK(spSpool->AddMember(other, nullptr));
  // Each refusal along the walk from a member's occurrences to the spool's father.
  int n = 1;
  // Refuses the first query, then the second, and so on, until a listing finishes without meeting
  // the refusal. Each listing must either fail or give both members, since a shortened list
  // reported as a success would hide a lost member.
  for (;; ++n) {
    ZORFault::RefuseQueryOfLibrary<ZORIPrdObject>(PlugInCode(), n);
    ZORListValZORBaseUnknown_var lMembers;
    const HRESULT hr = spSpool->ListMembers(2, lMembers);
    if (!ZORFault::HasFired()) break;
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(Names(lMembers), "AP") << "refusal " << n << " dropped a member";
    }
  }
  // The last refusal was armed but never met, so it has to be withdrawn before the listing below.
  ZORFault::Disarm();
  EXPECT_GT(n, 1) << "the listing walks the members' contexts";
  EXPECT_EQ(Members(S1, 2), "AP");
}

} // namespace

namespace {

/// P in S2 and A in no spool; each edit is run with each query of the plug-in refused in turn.
class SpoolEdits : public Spools {
protected:
  void SetUp() override { ASSERT_OK(ZORIYraSpool_var(S2)->AddMember(P1, nullptr)); }

  /// The memberships as the connections store them.
  std::string State() const
  {
    std::string state;
    for (const ZORBaseUnknown_var& pObject : std::vector<ZORBaseUnknown_var>{S1, S2, P1, other}) {
      ZOROwningList<> lGroups, lMembers;
      ZORYraTechServices::ListCnxByRole(pObject, ZORGrouping::GroupRole, lGroups);
      ZORYraTechServices::ListCnxByRole(pObject, ZORGrouping::MemberRole, lMembers);
      state += std::to_string(lGroups.Size()) + "/" + std::to_string(lMembers.Size()) + " ";
    }
    return state;
  }

  builder::Occurrence other = builder::Product(use1, "Piping_Part", "A");
};

/// Each run is made in a command that is cancelled afterwards, which must leave the memberships as they were.
TEST_F(SpoolEdits, AMembershipWithARefusedQueryFailsAndChangesNothingOrIsMadeAsWithout)
{
  struct Edit {
    const char* name;
    ZORBaseUnknown* part;
    HRESULT clean;
    std::string after;
  };
  // The first edit is refused even without a fault, so its state afterwards is the starting one.
  // The successful edit has to stand last, because the run that ends its loop is not cancelled.
  const std::vector<Edit> edits = {
      {"a part of another spool", P1, E_INVALIDARG, "0/0 1/0 0/1 0/0 "},
      {"a part of no spool", other, S_OK, "1/0 1/0 0/1 0/1 "},
  };
  const std::string before = State();
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    const ZORIYraSpool_var spSpool(S1);
    {
      ZORUndoCommand command;
      // A run without any refusal confirms the expected result and state, which the runs below are
      // measured against.
      ASSERT_HR(spSpool->AddMember(edit.part, nullptr), edit.clean);
      ASSERT_EQ(State(), edit.after);
      command.Cancel();
    }
    ASSERT_EQ(State(), before);
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("refusing query " + std::to_string(nth));
      ZORUndoCommand command;
      ZORFault::RefuseQueryOfLibrary(PlugInCode(), nth);
      bool bReplaced = false;
      const HRESULT hr = spSpool->AddMember(edit.part, &bReplaced);
      const bool bFired = ZORFault::HasFired();
      ZORFault::Disarm();
      // No query was refused this time, so every query the edit makes has had its turn.
      if (!bFired) break;
      // A failure must leave no trace, and a success despite the refusal must be complete; a
      // half-made connection fits neither state.
      EXPECT_EQ(State(), FAILED(hr) ? before : edit.after) << "answered " << hr;
      EXPECT_FALSE(bReplaced);
      command.Cancel();
      ASSERT_EQ(State(), before) << "answered " << hr << ", after the cancel";
    }
  }
}

} // namespace
