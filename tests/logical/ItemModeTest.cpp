/*
 * Checks how parts, accessories and spools behave when an item, and not a direct link, ties them
 * to a logical object. The fixture turns item mode on and makes one item for a logical object on a
 * line. The tests then attach physical objects to that item through ZORIYraPhysical and read the
 * effect back as links, lines, specifications and facet statuses. Others check the same state
 * across undo and redo, refused queries and an item manager that cannot be had.
 */
#include "LogicalFixture.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ZORFault.h"
#include "ZORItemLibrary.h"
#include "ZORUndo.h"

#include <functional>

namespace {

/// Item mode. A sub-assembly, used once, holds the principal part P, an accessory A and spool S; item I stands for
/// the logical item V of line L.
class ItemMode : public LogicalFixture {
protected:
  // The members below are built before this body runs, so the assembly and its products exist
  // before item mode is turned on. The steps go through builder::Check because a constructor
  // cannot use the ASSERT macros.
  ItemMode()
  {
    ZOROmxSR<ZORIEscItmPreference> srPreference;
    ZORIEscItmPreference::GetInterface(srPreference);
    srPreference->SetItemMode(true);
    builder::AddToLine(line, item);
    builder::SetAttribute(item, "V_Specification", "CS150");
    builder::Check(manager->CreateItem(DescriptorOf(item), itemOfV), "an item");
    // The principal component is set on the reference, so P is given as its instance and not as
    // the occurrence.
    builder::Check(manager->SetPrincipalComponent(assembly, ZORInstance::Of(P)), "a principal component");
  }

  // The item manager works on descriptors, while the tests hold occurrences; this goes from one to
  // the other.
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> DescriptorOf(const ZORBaseUnknown* ipOccurrence)
  {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
    manager->GetDescriptor(ZORIPLMNavOccurrence_var(ipOccurrence), srDescriptor);
    return srDescriptor;
  }

  // The statuses met in these tests are 0 for no item of its own, 1 for the principal component, 2
  // for an accessory and 3 for a spool. The start value -1 is none of them, so a call that sets
  // nothing cannot pass.
  static int StatusOf(const ZORBaseUnknown* ipPhysical)
  {
    int status = -1;
    EXPECT_OK(ZORIYraPhysical_var(ipPhysical)->GetItemFacetStatus(status));
    return status;
  }

  // The declaration order counts: the assembly comes before its use, and the use before the
  // products placed in it.
  ZOROmxSR<ZORIEscItmManager> manager = GetZORIEscItmManager();
  ZOROmxSR<ZORIEscItmItem> itemOfV;
  ZORIPLMNavReference_var assembly = builder::Reference("QLMReference", "SubAssembly");
  builder::Occurrence use = builder::Place(root, assembly);
  builder::Occurrence S = builder::Product(use, "Piping_Spool", "S");
  builder::Occurrence P = builder::Product(use, "Piping_Part", "P");
  builder::Occurrence A = builder::Product(use, "Piping_Part", "A");
};

TEST_F(ItemMode, AFacetStandsForTheLogicalLink)
{
  const ZORIYraPhysical_var spPart(P);
  ASSERT_OK(spPart->SetLogicalObject(item));
  // The pointer comes back with a reference that the caller owns; ZORAdopt takes it over in the
  // comparison.
  ZORBaseUnknown* pLogical = nullptr;
  ASSERT_OK(spPart->GetLogicalObject(pLogical));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pLogical), item));
  ZORBoolean bLinked = false;
  EXPECT_OK(spPart->IsLinkedToLogical(bLinked));
  EXPECT_TRUE(bLinked) << "the facet shows as an implement link";

  ZOROwningList<> lLines;
  EXPECT_OK(ZORIYraGroupable_var(P)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
  EXPECT_EQ(Names(lLines), "L");
  ZORYraPRMSpecification specification;
  EXPECT_OK(spPart->GetLogicalSpecification("PipingSpecification", specification));
  // This is the V_Specification that the constructor set on the logical item; the part was given
  // none.
  EXPECT_EQ(specification.GetSpecName(), "CS150");
  EXPECT_EQ(StatusOf(P), 1) << "the principal component";

  ZORListValZORBaseUnknown_var lPhysicals;
  EXPECT_OK(spPart->ListItemPhysicals(lPhysicals));
  // Names joins the names, so "PSA" is P, then S and A in the order the fixture makes them.
  EXPECT_EQ(Names(lPhysicals), "PSA") << "the part, then what is beside it";

  EXPECT_OK(spPart->RemoveLogicalObject());
  // Having no logical object is a failure for GetLogicalObject, while IsLinkedToLogical succeeds
  // and answers false.
  EXPECT_HR(spPart->GetLogicalObject(pLogical), E_FAIL);
  EXPECT_OK(spPart->IsLinkedToLogical(bLinked));
  EXPECT_FALSE(bLinked);
}

// The library finds an object's item through an index of its facets, which must follow the undo and redo of the
// facets and items that it lists.
TEST_F(ItemMode, WhatTheLibraryFindsAtAnObjectFollowsUndoAndRedo)
{
  // Having no item is not an error: GetItem succeeds and leaves the result null, which is what the
  // EXPECT_FALSE lines rely on.
  const auto itemAt = [&](const ZORBaseUnknown* ipOccurrence) {
    ZOROmxSR<ZORIEscItmItem> srItem;
    EXPECT_OK(manager->GetItem(DescriptorOf(ipOccurrence), srItem));
    return srItem;
  };
  // Held outside the command so that the facet can still be asked for its state once its creation
  // is undone: 1 while undone, 0 when it is back.
  ZOROmxSR<ZORIEscItm3DFacet> srFacet;
  {
    // The block ends the command before Undo is called, so that one Undo takes back exactly this
    // step.
    const ZORUndoCommand command;
    ASSERT_OK(itemOfV->Attach3DFacet(DescriptorOf(P), srFacet));
  }
  EXPECT_TRUE(itemAt(P) == itemOfV);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_FALSE(itemAt(P));
  EXPECT_EQ(srFacet->GetState(), 1);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_TRUE(itemAt(P) == itemOfV);
  EXPECT_EQ(srFacet->GetState(), 0);
  {
    const ZORUndoCommand command;
    ASSERT_OK(itemOfV->RemoveFacet(srFacet));
  }
  EXPECT_FALSE(itemAt(P));
  // Undoing a removal must bring the index entry back, the opposite of undoing an attachment.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(itemAt(P) == itemOfV);

  // Made outside the command, so the Undo below takes back the item but leaves the object, which
  // is then asked for its item.
  const builder::Occurrence spOther = builder::Product(schematic, "Piping_Logical_Part", "W");
  ZOROmxSR<ZORIEscItmItem> srOther;
  {
    const ZORUndoCommand command;
    ASSERT_OK(manager->CreateItem(DescriptorOf(spOther), srOther));
  }
  EXPECT_TRUE(itemAt(spOther) == srOther);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_FALSE(itemAt(spOther));
  EXPECT_OK(manager->CreateItem(DescriptorOf(spOther), srOther)) << "the undone item holds the object no more";
}

// A query that fails may make the call fail, but it must not turn into a successful "not linked".
TEST_F(ItemMode, ARefusedQueryNeverTellsALinkedPartUnlinked)
{
  const ZORIYraPhysical_var spPart(P);
  ASSERT_OK(spPart->SetLogicalObject(item));
  ZORBoolean bLinked = false;
  const int swept = SweepRefusedQueries(
      [&] { return spPart->IsLinkedToLogical(bLinked); },
      [&](HRESULT iResult, int iNth) { EXPECT_TRUE(FAILED(iResult) || bLinked) << iNth << ": " << iResult; });
  // Without a minimum, a sweep that refused nothing would pass.
  EXPECT_GT(swept, 2);
}

TEST_F(ItemMode, AnAccessoryIsNeitherAttachedNorMovedButDeletedWhenUnlinked)
{
  ASSERT_OK(ZORIYraPhysical_var(P)->SetLogicalObject(item));
  const ZORIYraPhysical_var spAccessory(A);
  // The accessory gets its facet by descriptor; the call below, with the same item as an object,
  // must be refused.
  ASSERT_OK(spAccessory->Associate3DFacetWithItemByDescriptor(DescriptorOf(item)));
  EXPECT_EQ(StatusOf(A), 2);
  EXPECT_HR(spAccessory->Associate3DFacetWithItem(item), E_FAIL);

  // A refused transfer must change nothing: the accessory still exists and has no group.
  EXPECT_HR(ZORIYraGroupable_var(A)->TransferTo(S), E_FAIL);
  EXPECT_FALSE(A->IsNull()) << "it survives";
  ZORIYraSpool* pGroup = nullptr;
  EXPECT_OK(ZORIYraGroupable_var(A)->GetGroup(pGroup));
  EXPECT_EQ(pGroup, nullptr);

  EXPECT_OK(spAccessory->RemoveLogicalObject());
  // Unlike P, which only loses its link in the first test, the accessory goes away with it.
  EXPECT_TRUE(A->IsNull()) << "unlinking an accessory deletes it";
}

TEST_F(ItemMode, SpecificationsAreKeptOnTheInstance)
{
  const ZORIYraPhysical_var spPart(P), spLoose(A);
  ASSERT_OK(spPart->SetLogicalObject(item));
  const ZORIYraSpecResource_var spResource(ZORTypeObject("ZORPiping"));
  ZORYraPRMSpecification specification;
  int status = 0;
  EXPECT_OK(spPart->GetSpecification("PipingSpecification", specification, status));
  // The status tells where the value comes from: 1 with the item's CS150, 2 once the part has its
  // own CS300, 4 when there is no item.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(specification.GetSpecName(), "CS150");
  EXPECT_OK(spPart->SetPhysicalSpecification({"PipingSpecification", "CS300", spResource}, status));
  EXPECT_EQ(status, 2);
  EXPECT_OK(spPart->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(specification.GetSpecName() + " " + ZORUnicodeString(std::to_string(status)), "CS300 2");

  EXPECT_OK(spLoose->GetSpecification("PipingSpecification", specification, status));
  EXPECT_EQ(status, 4) << "no item";
  // Without an item, reading still succeeds with status 4, but setting is refused.
  EXPECT_HR(spLoose->SetPhysicalSpecification({"PipingSpecification", "CS300", spResource}, status), E_FAIL);
}

TEST_F(ItemMode, AMissingItemManagerIsReportedByTheOperationThatWantedIt)
{
  // The link is made before any fault is set, so each call below fails only for want of the
  // manager.
  const ZORIYraPhysical_var spPart(P);
  ASSERT_OK(spPart->SetLogicalObject(item));
  const ZORIYraSpecResource_var spResource(ZORTypeObject("ZORPiping"));
  ZORYraPRMSpecification specification;
  int status = 0;
  const std::pair<const char*, std::function<HRESULT()>> calls[] = {
      {"GetLogicalObject",
       [&] {
         ZORBaseUnknown* pLogical = nullptr;
         return spPart->GetLogicalObject(pLogical);
       }},
      {"GetLogicalSpecification",
       [&] { return spPart->GetLogicalSpecification("PipingSpecification", specification); }},
      {"GetSpecification", [&] { return spPart->GetSpecification("PipingSpecification", specification, status); }},
      {"SetPhysicalSpecification",
       [&] {
         return spPart->SetPhysicalSpecification({"PipingSpecification", "CS300", spResource}, status);
       }},
  };
  // The first text of each pair must be the exact method name, since the expected trace is built
  // from it.
  for (const auto& [operation, call] : calls) {
    SCOPED_TRACE(operation);
    // Traces of the set-up and of the previous call are dropped, so that the single trace expected
    // is this call's.
    traces.clear();
    ZORFault::FailCall("GetZORIEscItmManager");
    EXPECT_HR(call(), E_UNEXPECTED);
    // Shows that the operation really asked for the manager and did not fail for another reason.
    EXPECT_TRUE(ZORFault::HasFired());
    ZORFault::Disarm();
    // Must stop the test when it fails, as traces[0] is read next.
    ASSERT_EQ(traces.size(), 1u) << Traces();
    EXPECT_EQ(traces[0].condition, "!spItemManager");
    EXPECT_EQ(traces[0].method, std::string("ZOREYraPhysical::") + operation);
    EXPECT_EQ(traces[0].source, "ZORKelvoModeler\\ZORKelvoModeler.m\\src\\ZOREYraPhysical");
  }
}

TEST_F(ItemMode, TheItemOfASpoolHoldsItsParts)
{
  ASSERT_OK(ZORIYraSpool_var(S)->AddMember(P, nullptr));
  // Placed in the spool directly, while P is moved in by AddMember; both must count as members.
  const builder::Occurrence inSpool = builder::Product(S, "Piping_Part", "Inner");
  ASSERT_OK(ZORIYraPhysical_var(S)->SetLogicalObject(item));
  EXPECT_EQ(StatusOf(S), 3);
  // Status and link differ here: the part's own status stays 0, yet it counts as linked and finds
  // line L through the spool.
  EXPECT_EQ(StatusOf(inSpool), 0) << "it has no item of its own";
  ZORBoolean bLinked = false;
  EXPECT_OK(ZORIYraPhysical_var(inSpool)->IsLinkedToLogical(bLinked));
  EXPECT_TRUE(bLinked) << "through its spool";
  ZOROwningList<> lLines;
  EXPECT_OK(ZORIYraGroupable_var(inSpool)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
  EXPECT_EQ(Names(lLines), "L");

  ZORListValZORBaseUnknown_var lPhysicals;
  EXPECT_OK(ZORIYraPhysical_var(S)->ListItemPhysicals(lPhysicals));
  EXPECT_EQ(Names(lPhysicals), "PInner") << "the spool's members, not the spool";
}

} // namespace
