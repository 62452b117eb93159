/*
 * Builds small product structures and checks that references, their instances and the occurrences
 * seen under each placement stay consistent. A change is made once on a reference and must appear
 * in every occurrence of it, which is why many tests place one skid twice and compare both.
 * Changes meant to be undone are wrapped in a ZORUndoCommand scope; the journal then replays them
 * after that scope closes. Text from Describe(), taken before and after, serves to show that an
 * undo, a redo or a refused operation left exactly the expected state. The place index and mesh
 * checks at the end work on lower-level pieces.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORError.h"
#include "ZORFault.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORVisualization.h"
#include "ZORYraPLMServices.h"

#include <functional>
#include <random>

namespace {

using ProductStructure = HostTest;
using Occurrences = ZOROmxList<ZORIPLMNavOccurrence>;

/// The names of the references of products, in order.
template <class Products> std::string Names(const Products& iProducts)
{
  std::string names;
  // Names are joined without a separator, so the order tests use one-letter names to keep the
  // result readable.
  for (const auto& product : iProducts) names += ZORReference::Of(product)->GetAlias().Text();
  return names;
}

TEST_F(ProductStructure, ASubAssemblyUsedTwiceShowsEachChangeInBothPlaces)
{
  const builder::Occurrence root = builder::Root();
  // A quarter turn about the Z axis takes the valve's offset (100, 0, 0) to (0, 100, 0). The Y
  // value of 100 checked below therefore proves that the placement of the second skid was applied
  // to a valve added under the first.
  const ZORMathTransformation quarterTurn(ZORPI / 2, ZORMathLine({}, ZORMathVector(0, 0, 1)));
  const builder::Occurrence first = builder::Assembly(root, "Skid");
  const builder::Occurrence second = builder::Place(root, ZORReferenceOf(first), quarterTurn);
  const builder::Occurrence valve =
      builder::Product(first, "Piping_Part", "Valve", ZORMathTransformation(ZORMathVector(100, 0, 0)));

  Occurrences lFound;
  EXPECT_OK(ZORReferenceOf<ZORIPLMNavReference>(valve)->ListOccurrences(second, lFound));
  ASSERT_EQ(lFound.Size(), 1);
  ZORMathTransformation placement;
  EXPECT_OK(ZOROmxQIPtr<ZORIFluMovable>(lFound[1])->GetPosition(placement, true));
  EXPECT_NEAR(placement.GetVector().GetY(), 100, 1e-9);
  EXPECT_TRUE(ZORIPrdObject_var(lFound[1])->GetRootFather() == root);

  const ZORSysWeakRef twin(lFound[1]);
  // The valve sits under the skid, not directly under the root, so the root refuses to remove it
  // and nothing changes.
  EXPECT_HR(ZORIPLMProducts_var(root)->RemoveProduct(valve), E_INVALIDARG);
  EXPECT_OK(ZORIPLMProducts_var(first)->RemoveProduct(valve));
  // The list still holds this occurrence, so the weak reference empties because the occurrence
  // left the structure, not because its last handle went.
  EXPECT_FALSE(twin.GetComponent());
  // Listing replaces the previous content of the list: the one occurrence found earlier is gone
  // and none comes in.
  EXPECT_OK(second->ListChildren(lFound));
  EXPECT_TRUE(lFound.IsEmpty());
}

TEST_F(ProductStructure, AReferenceCannotContainItself)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence inner = builder::Assembly(builder::Assembly(root, "Outer"), "Inner");
  ZOROmxSR<ZORIPrdObject> srInstance;
  // Inner lies two levels below the root, so this would close a loop through Outer. The next call
  // tries the shortest loop, a reference directly inside itself.
  EXPECT_HR(ZORIPLMProducts_var(inner)->AddProduct(ZORReferenceOf(root), srInstance), E_INVALIDARG);
  EXPECT_HR(ZORIPLMProducts_var(inner)->AddProduct(ZORReferenceOf(inner), srInstance), E_INVALIDARG);
}

TEST_F(ProductStructure, APortIsFoundFromItsGeometryUntilItIsRemoved)
{
  const ZOROmxQIPtr<PLMIPublications> qiPorts(builder::Reference("Piping_Part", "Valve"));
  const auto srGeometry = ZORNew<ZORObject>("TestGeometry");
  const ZORBaseUnknown_var spPort = builder::Port(qiPorts, "Piping_Part_Port", "In", srGeometry);
  // A second port with the same name on the same reference is refused by a throw, and the first
  // one remains the answer for the geometry.
  EXPECT_THROW(builder::Port(qiPorts, "Piping_Part_Port", "In", srGeometry), std::runtime_error);
  EXPECT_TRUE(ZORFindPortOfGeometry(srGeometry) == spPort);
  EXPECT_TRUE(ZORIPrdObject_var(spPort)->GetFather() == qiPorts);
  EXPECT_EQ(builder::AttributeText(spPort, "V_Direction"), "InOut");

  EXPECT_OK(qiPorts->RemovePort(spPort));
  // The removed port is still held by spPort, so the search must go by whether the port is
  // published, not by whether it is alive.
  EXPECT_FALSE(ZORFindPortOfGeometry(srGeometry));

  // A port published again on that geometry is found past the removed one, which is still held.
  const ZORBaseUnknown_var spAgain = builder::Port(qiPorts, "Piping_Part_Port", "Out", srGeometry);
  EXPECT_TRUE(ZORFindPortOfGeometry(srGeometry) == spAgain);
  EXPECT_FALSE(ZORFindPortOfGeometry(srGeometry) == spPort);
}

TEST_F(ProductStructure, TheLastHandleFreesAProductWithItsExtensions)
{
  ZORIYraObject_var spObject = builder::Reference("Piping_Part", "Valve");
  const ZORSysWeakRef product(spObject);
  // Both references are weak, which leaves spObject as the only handle on the product. The
  // extension must not hold its object alive in turn, or neither would be freed.
  const ZORSysWeakRef extension(ZORApplExtensionOf<ZORBaseUnknown>(spObject));
  EXPECT_TRUE(extension.GetComponent());
  spObject = nullptr;
  EXPECT_FALSE(product.GetComponent());
  EXPECT_FALSE(extension.GetComponent());
}

/// A skid used twice, with valves A, B and C: each removal, undone and redone, gives the order of the children of the
/// skid and of both its occurrences back, with the occurrence that the instance had.
TEST_F(ProductStructure, UndoPutsAnInstanceAndItsOccurrencesBackInTheirPlaces)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence skid = builder::Assembly(root, "Skid");
  const builder::Occurrence twin = builder::Place(root, ZORReferenceOf(skid));
  for (const char* pName : {"A", "B", "C"}) builder::Product(skid, "Piping_Part", pName);
  const auto qiSkid = ZORReference::Of(skid);
  // Gives three words: the children of the shared reference, then those of its first and second
  // occurrence. They must agree after each step.
  const auto order = [&] {
    return Names(qiSkid->GetChildren()) + " " + Names(ZOROmxQIPtr<ZOROccurrence>(skid)->Children()) + " " +
           Names(ZOROmxQIPtr<ZOROccurrence>(twin)->Children());
  };
  ASSERT_EQ(order(), "ABC ABC ABC");

  // First, middle and last place are each tried, since an undo that merely appended would pass for
  // the last one alone.
  const struct {
    std::size_t place;
    const char* after;
  } removals[] = {{0, "BC BC BC"}, {1, "AC AC AC"}, {2, "AB AB AB"}};
  for (const auto& removal : removals) {
    SCOPED_TRACE(removal.after);
    const std::string before = Describe();
    // Instance and occurrence are fetched before the removal, because afterwards the same place
    // names the next child. Holding them also lets the test see that undo brings back the same
    // occurrence and not a new one.
    const ZOROmxSR<ZORInstance> srRemoved = qiSkid->GetChildren()[removal.place];
    const ZOROmxSR<ZOROccurrence> srOccurrence = ZOROmxQIPtr<ZOROccurrence>(twin)->Children()[removal.place];
    {
      const ZORUndoCommand command;
      ASSERT_TRUE(qiSkid->Remove(*srRemoved));
    }
    const std::string after = Describe();
    EXPECT_EQ(order(), removal.after);
    EXPECT_TRUE(srOccurrence->IsNull());

    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(order(), "ABC ABC ABC");
    EXPECT_TRUE(ZOROmxQIPtr<ZOROccurrence>(twin)->Children()[removal.place] == srOccurrence);
    EXPECT_FALSE(srOccurrence->IsNull());
    EXPECT_EQ(Describe(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(order(), removal.after);
    EXPECT_EQ(Describe(), after);
    // Puts the valve back so that the next removal starts from ABC again.
    ASSERT_TRUE(ZORUndoJournal::Undo());
  }
}

/// Each removal finds its instance, and each occurrence of it, at the place that the changes before it, their undo
/// and their redo left: the indexes of places follow the children of the skid and of both its occurrences.
TEST_F(ProductStructure, RemovalsAfterOtherChangesAndTheirReplaysTakeOutTheInstanceAsked)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence skid = builder::Assembly(root, "Skid");
  const builder::Occurrence twin = builder::Place(root, ZORReferenceOf(skid));
  for (const char* pName : {"A", "B", "C", "D", "E"}) builder::Product(skid, "QLMReference", pName);
  const auto qiSkid = ZORReference::Of(skid);
  const auto qiExtra = ZORReference::Of(builder::Reference("QLMReference", "F"));
  const auto order = [&] {
    return Names(qiSkid->GetChildren()) + " " + Names(ZOROmxQIPtr<ZOROccurrence>(skid)->Children()) + " " +
           Names(ZOROmxQIPtr<ZOROccurrence>(twin)->Children());
  };
  // The place is looked up at the time of the call, so it refers to the list as left by earlier
  // removals.
  const auto remove = [&](std::size_t iAt) { ASSERT_TRUE(qiSkid->Remove(*qiSkid->GetChildren().at(iAt))); };
  const std::string before = Describe();
  {
    const ZORUndoCommand command;
    remove(1);
    // Place 2 is counted after B has gone: ABCDE becomes ACDE, whose place 2 is D, leaving ACE.
    remove(2);
  }
  EXPECT_EQ(order(), "ACE ACE ACE");
  {
    const ZORUndoCommand command;
    // The new instance goes to the end, giving ACEF, and removing place 0 then leaves CEF. The
    // command thus mixes an insertion and a removal, whose undo must run in reverse order.
    ASSERT_TRUE(qiSkid->Instantiate(*qiExtra));
    remove(0);
  }
  EXPECT_EQ(order(), "CEF CEF CEF");
  const std::string after = Describe();

  // Two commands were recorded, so two undos are needed to get back to ABCDE, and two redos to
  // return to CEF.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(order(), "ABCDE ABCDE ABCDE");
  EXPECT_EQ(Describe(), before);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(order(), "CEF CEF CEF");
  EXPECT_EQ(Describe(), after);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  {
    const ZORUndoCommand command;
    // With ABCDE restored, place 3 is D again. An index still holding places from the replays
    // would take out another child.
    remove(3);
  }
  EXPECT_EQ(order(), "ABCE ABCE ABCE");
}

/// An occurrence taken out with its instance leaves its father, so that it never names one freed since, and finds it
/// again when an undo puts the instance back; one whose root goes is left without a father too.
TEST_F(ProductStructure, AnOccurrenceTakenOutHasNoFatherUntilItIsPutBack)
{
  builder::Occurrence root = builder::Root();
  const builder::Occurrence skid = builder::Assembly(root, "Skid");
  const auto qiValve = ZORInstance::Of(builder::Product(skid, "Piping_Part", "Valve"));
  const ZOROmxSR<ZOROccurrence> srValve = ZOROmxQIPtr<ZOROccurrence>(skid)->Children()[0];
  {
    const ZORUndoCommand command;
    ASSERT_TRUE(ZORReference::Of(skid)->Remove(*qiValve));
  }
  EXPECT_TRUE(srValve->IsNull());
  EXPECT_FALSE(srValve->GetFather());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(srValve->GetFather() == skid);

  // A root that goes lets go of its children too.
  root = nullptr;
  // The skid is still held here, so it outlives its father and must not keep pointing at it.
  EXPECT_FALSE(ZOROmxQIPtr<ZOROccurrence>(skid)->GetFather());
  ZORMathTransformation placement;
  EXPECT_OK(ZOROmxQIPtr<ZORIFluMovable>(skid)->GetPosition(placement, true));
  // Without a father the full placement is the skid's own, which was never set and so is the
  // identity.
  EXPECT_TRUE(placement == ZORMathTransformation());
}

TEST_F(ProductStructure, AnOccurrenceMadeSinceARemovalFollowsItsUndoAndRedo)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence skid = builder::Assembly(root, "Skid");
  const auto qiValve = ZORInstance::Of(builder::Product(skid, "Piping_Part", "Valve"));
  {
    const ZORUndoCommand command;
    ASSERT_TRUE(ZORReference::Of(skid)->Remove(*qiValve));
  }
  // This occurrence did not exist when the valve was removed, so the recorded removal knows
  // nothing of it. The undo must still give it a valve, making two in all and one under the twin,
  // and the redo must take both away.
  const builder::Occurrence twin = builder::Place(root, ZORReferenceOf(skid));
  Occurrences lFound;
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_OK(qiValve->ListOccurrences(nullptr, lFound));
  EXPECT_EQ(lFound.Size(), 2);
  EXPECT_OK(qiValve->ListOccurrences(twin, lFound));
  EXPECT_EQ(lFound.Size(), 1);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_OK(qiValve->ListOccurrences(nullptr, lFound));
  EXPECT_TRUE(lFound.IsEmpty());
  EXPECT_OK(twin->ListChildren(lFound));
  EXPECT_TRUE(lFound.IsEmpty());
}

/// A caller may list into the list that holds the only handle on an occurrence that it finds again.
TEST_F(ProductStructure, ListingOccurrencesIntoTheListThatHoldsTheirLastHandleFindsThemAgain)
{
  const auto qiValve = ZORReference::Of(builder::Reference("Piping_Part", "Valve"));
  Occurrences lFound;
  // The temporary handle ends with this statement, leaving the list as the sole holder. Emptying
  // the list before the search would free the occurrence being looked for.
  lFound.Append(qiValve->GetRootOccurrence());
  EXPECT_OK(qiValve->ListOccurrences(nullptr, lFound));
  ASSERT_EQ(lFound.Size(), 1);
  EXPECT_TRUE(lFound.First() == qiValve->GetRootOccurrence());
}

/// Each is attached before its extension is added: a failure after it takes it out again, and a throw leaves the
/// command, which takes back every change recorded before it.
TEST_F(ProductStructure, AnInstanceOrAPortWhoseExtensionFailsIsNotMade)
{
  const auto qiRoot = ZORReference::Of(builder::Root());
  const auto qiValve = ZORReference::Of(builder::Reference("Piping_Part", "Valve"));
  const auto srGeometry = ZORNew<ZORObject>("TestGeometry");
  const struct {
    const char* what;
    std::function<bool()> make;
  } makes[] = {
      {"an instance", [&] { return qiRoot->Instantiate(*qiValve) != nullptr; }},
      {"a port",
       [&] { return qiValve->AddPort(ZORKnowledgeType::Find("Piping_Part_Port"), "In", srGeometry) != nullptr; }},
  };
  for (const auto& make : makes)
    for (const bool bThrow : {false, true}) {
      SCOPED_TRACE(testing::Message() << make.what << (bThrow ? ", thrown" : ", failed"));
      const std::string before = Describe();
      // Arms the fault for the next extension added, either as a failed result or as a throw.
      bThrow ? ZORFault::ThrowAtCall("ZORComponent::AddExtension") : ZORFault::FailCall("ZORComponent::AddExtension");
      HRESULT hr = S_OK;
      try {
        hr = InCommand([&] { return make.make() ? S_OK : E_FAIL; });
      } catch (const ZORError&) {
        // Turns the throw into a result of its own, so that both kinds of failure go through the
        // same checks and can still be told apart.
        hr = E_UNEXPECTED;
      }
      // Makes sure the failure came from the armed fault and not from some earlier refusal.
      EXPECT_TRUE(ZORFault::HasFired());
      ZORFault::Disarm();
      EXPECT_HR(hr, bThrow ? E_UNEXPECTED : E_FAIL);
      EXPECT_EQ(Describe(), before);
      EXPECT_FALSE(ZORFindPortOfGeometry(srGeometry));
      // Nothing to undo may remain, as a failed command must not leave an entry in the journal.
      EXPECT_FALSE(ZORUndoJournal::Undo());
    }
}

/// A list of objects and the index of their places, kept in step by the list's hook.
struct Family : ZORBaseUnknown {
  ZORStoredList<ZOROmxSR<ZORObject>> members{this, "members"};
  // Declared after members because it is built from that list, and members are initialised in
  // order of declaration.
  ZORPlaceIndex<ZOROmxSR<ZORObject>> places{members};

  void Insert(const ZOROmxSR<ZORObject>& isrMember, std::size_t iAt)
  {
    members.Insert(isrMember, iAt, [this, pMember = isrMember.Get(), iAt] { places.Changed(pMember, iAt); });
  }
  void Erase(std::size_t iAt)
  {
    // The member is read while the capture is built, before the erasure; afterwards iAt would name
    // its successor or lie past the end. Changed receives the same arguments as in Insert, so it
    // is not told whether the member came or went. iAt must be below the size.
    members.Erase(iAt, [this, pMember = members[iAt].Get(), iAt] { places.Changed(pMember, iAt); });
  }
};

/// Insertions and erasures anywhere, in commands that are undone and redone: the index finds each member at its place
/// and nothing else, whether it was asked in between or not.
TEST_F(ProductStructure, ThePlaceIndexFollowsItsListThroughChangesAndReplays)
{
  const auto srFamily = ZORNew<Family>();
  std::vector<ZOROmxSR<ZORObject>> objects;
  for (int i = 0; i < 40; ++i) objects.push_back(ZORNew<ZORObject>("TestMember"));
  const auto check = [&] {
    for (const ZOROmxSR<ZORObject>& srObject : objects) {
      const std::size_t place = srFamily->members.Find(srObject.Get());
      // The list's answer for an absent member is only known to be no valid place, so it is turned
      // into the SIZE_MAX that the index returns.
      ASSERT_EQ(srFamily->places.Find(srObject), place < srFamily->members.size() ? place : SIZE_MAX);
    }
  };
  // The fixed seed makes each run repeat the same steps, so a failing step number can be
  // reproduced.
  std::mt19937 random(7);
  std::size_t next = 0;
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    {
      const ZORUndoCommand command;
      const std::size_t size = srFamily->members.size();
      // An empty list forces an insertion; otherwise about two steps in three insert while objects
      // are left. Inserting takes a place up to and including size, which allows appending.
      if (next < objects.size() && (size == 0 || random() % 3 != 0))
        srFamily->Insert(objects[next++], random() % (size + 1));
      else
        srFamily->Erase(random() % size);
    }
    if (random() % 4 == 0) {
      ASSERT_TRUE(ZORUndoJournal::Undo());
      if (random() % 2) check();
      ASSERT_TRUE(ZORUndoJournal::Redo());
    }
    if (random() % 3 == 0) check();
    // Starts over with the same objects once all were used and erased. Without this, the next step
    // would reach the erasure with a size of 0 and divide by zero.
    if (next == objects.size() && srFamily->members.empty()) next = 0;
  }
  check();
}

TEST_F(ProductStructure, AShapeMeshWhoseTriangleNamesANodeItLacksIsNotStored)
{
  const builder::Occurrence valve = builder::Product(builder::Root(), "Piping_Part", "Valve");
  // With the eight corners of a box numbered 0 to 7, these are the nearest wrong numbers on either
  // side.
  for (const int node : {-1, 8}) {
    SCOPED_TRACE(node);
    ZORTriangleMesh mesh = ZORTriangleMesh::Box({0, 0, 0}, {50, 80, 50});
    mesh.triangles[3][1] = node;
    const std::string before = Describe();
    EXPECT_HR(ZORAddShapeMesh(valve, std::move(mesh)), E_INVALIDARG);
    EXPECT_EQ(Describe(), before);
  }
  // The same box unaltered is accepted, so the refusals above were due to the changed node alone.
  EXPECT_OK(ZORAddShapeMesh(valve, ZORTriangleMesh::Box({0, 0, 0}, {50, 80, 50})));
}

} // namespace
