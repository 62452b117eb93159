/*
 * Checks the object model and its core services through small classes registered for made-up type
 * names. The macros at the top tie Counter and Guarded to "TestShape", and "TestSquare" is
 * declared under that type, so a square answers for both interfaces without naming them itself.
 * Tests then create objects by type name, query them for an interface, and compare the identity,
 * lifetime and state of what comes back. Counter's running count is shared between its own tests
 * and the condition on Guarded, so the number of queries made matters. The later tests cover
 * tracing, text, sets, callbacks and undo.
 */
#include "HostTest.h"
#include "ZORCallbackManager.h"
#include "ZORError.h"
#include "ZORFault.h"
#include "ZORLayoutCast.h"
#include "ZORMsgCatalog.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORStored.h"
#include "ZORUndo.h"

#include <latch>
#include <thread>

namespace {

struct ICounter : virtual ZORBaseUnknown {
  ZOR_INTERFACE(ICounter);
  virtual int Count() = 0;
};

struct IGuarded : virtual ZORBaseUnknown {
  ZOR_INTERFACE(IGuarded);
};

struct Counter : ICounter {
  ZOR_DECLARE_CLASS(Counter);
  // Queries the extended object for the very interface that this extension is still being built to
  // provide. The flag holds only if the answer is this instance, not null and not a second
  // Counter.
  Counter() : bSawItself(ZOROmxQIPtr<ICounter>(GetImpl()).Get() == this) {}
  int Count() override { return ++count; }
  bool bSawItself;
  int count = 0;
};
ZOR_REGISTER_EXTENSION(Counter, ICounter, "TestShape");
ZOR_REGISTER_LATE_TYPE("TestSquare", "TestShape");

struct Guarded : IGuarded {
  ZOR_DECLARE_CLASS(Guarded);
};
ZOR_REGISTER_EXTENSION(Guarded, IGuarded, "TestShape");
// The condition has a side effect: each evaluation advances the square's own Counter, and Guarded
// is granted on even counts. It is tied to "TestSquare" alone, so a plain "TestShape" is not
// subject to it.
ZOR_REGISTER_CONDITION("TestSquare", IGuarded, [](ZORBaseUnknown* ipObject, const IID&) -> int {
  return ZOROmxQIPtr<ICounter>(ipObject)->Count() % 2 == 0;
});

struct Raced : virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(Raced);
};
ZOR_IMPLEMENT_EXTENSION(Raced, ZORBaseUnknown, CodeExtension, "TestA", "TestB")

struct Parting : virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(Parting);
  // Any Parting that gets made needs a farewell before it dies, because calling an empty
  // std::function throws, here from within a destructor.
  ~Parting() override { farewell(); }
  std::function<void()> farewell;
};
ZOR_IMPLEMENT_EXTENSION(Parting, ZORBaseUnknown, CodeExtension, "TestShape")
ZOR_REGISTER_INTERFACE(Parting, Parting);

using ObjectModeler = HostTest;

TEST_F(ObjectModeler, AnExtensionIsMadeOnceAndSharesItsObjectsIdentityAndLife)
{
  auto srSquare = ZORNew<ZORObject>("TestSquare");
  const ZORSysWeakRef weak(srSquare);
  ZOROmxQIPtr<ICounter> qiCounter(srSquare);
  ASSERT_TRUE(qiCounter);
  EXPECT_EQ(ZOROmxQIPtr<ICounter>(srSquare).Get(), qiCounter.Get());
  EXPECT_TRUE(qiCounter == srSquare);
  EXPECT_TRUE(ZOROmxQIPtr<Counter>(srSquare)->bSawItself);
  EXPECT_FALSE(ZORAnswers<ICounter>(ZORNew<ZORObject>("TestA")));

  // The extension handle alone must now keep the whole object alive; the weak reference empties
  // only once that handle goes too.
  srSquare = nullptr;
  EXPECT_TRUE(weak.GetComponent());
  qiCounter = nullptr;
  EXPECT_FALSE(weak.GetComponent());
}

TEST_F(ObjectModeler, ConditionsRunAtEveryQuery)
{
  const auto srSquare = ZORNew<ZORObject>("TestSquare");
  // The four queries bring the count to 1, 2, 3 and 4, so the parity test gives no, yes, no, yes.
  // A cached answer would repeat the first one.
  for (const bool bAnswers : {false, true, false, true}) EXPECT_EQ(ZORAnswers<IGuarded>(srSquare), bAnswers);
  EXPECT_TRUE(ZORAnswers<IGuarded>(ZORNew<ZORObject>("TestShape")));
}

TEST_F(ObjectModeler, AReloadDropsExtensionsButKeepsDataAndOldHandles)
{
  const auto srSquare = ZORNew<ZORObject>("TestSquare");
  const ZOROmxQIPtr<ICounter> qiOld(srSquare);
  qiOld->Count();
  qiOld->Data<std::string>() = "stored";

  ZORSession::Reload();
  // After the reload the square gets a fresh Counter, whose first count is 1. The old handle still
  // reaches the earlier Counter, which stood at 1 and goes on to 2.
  EXPECT_EQ(ZOROmxQIPtr<ICounter>(srSquare)->Count(), 1);
  EXPECT_EQ(qiOld->Count(), 2);
  EXPECT_EQ(srSquare->Data<std::string>(), "stored");
}

TEST_F(ObjectModeler, ADyingExtensionCanStillExtendOtherObjectsButNotItsOwn)
{
  const auto srOther = ZORNew<ZORObject>("TestShape");
  auto srDying = ZORNew<ZORObject>("TestShape");
  // Both flags start at the opposite of the expected result, so the test also fails if farewell
  // never runs.
  bool bOtherAnswers = false, bOwnAnswers = true;
  // The object's own pointer is captured raw: a counted handle stored in its extension would keep
  // the object from ever dying.
  ZOROmxQIPtr<Parting>(srDying)->farewell = [&, pOwn = srDying.Get()] {
    bOtherAnswers = ZORAnswers<ICounter>(srOther);
    bOwnAnswers = ZORAnswers<ICounter>(pOwn);
  };
  srDying = nullptr;
  EXPECT_TRUE(bOtherAnswers);
  EXPECT_FALSE(bOwnAnswers);
}

TEST_F(ObjectModeler, RacingThreadsGetOneMetaclass)
{
  std::array<const ZORMetaClass*, 8> found{};
  std::latch start(found.size());
  {
    std::vector<std::jthread> threads;
    for (const ZORMetaClass*& pMeta : found)
      threads.emplace_back([&] {
        start.arrive_and_wait();
        pMeta = Raced::MetaObject();
      });
  }
  EXPECT_EQ(std::ranges::count(found, vqy::internal::fct_FindMetaObject("Raced")), 8);
  // "TestA" and "TestB" must each be listed once; a registration repeated by a racing thread would
  // show up as a larger size.
  EXPECT_EQ(found[0]->GetExtendedTypes().size(), 2U);
}

// Two classes that hold a base at different places from their root, and one that lacks it.
struct Sought : virtual ZORBaseUnknown {
  int mark = 7;
};
struct Filler : virtual ZORBaseUnknown {
  // The padding puts the Sought part of SoughtLast further into the object than that of
  // SoughtFirst, so one offset cannot serve both.
  double padding[3] = {};
};
struct SoughtFirst : Sought, Filler {};
struct SoughtLast : Filler, Sought {};

TEST_F(ObjectModeler, AKnownCastFindsTheBaseOfEachClassAndOfAnObjectBeingBuilt)
{
  const auto srFirst = ZORNew<SoughtFirst>();
  const auto srLast = ZORNew<SoughtLast>();
  const auto srNone = ZORNew<Filler>();
  for (int pass = 0; pass < 2; ++pass) { // the second pass reads what the first one learnt of each class
    EXPECT_EQ(ZORLayoutCast<Sought>(srFirst.Get()), static_cast<Sought*>(srFirst.Get()));
    EXPECT_EQ(ZORLayoutCast<Sought>(srLast.Get()), static_cast<Sought*>(srLast.Get()));
    EXPECT_EQ(ZORLayoutCast<Sought>(srNone.Get()), nullptr);
    EXPECT_EQ(ZORLayoutCast<Sought>(nullptr), nullptr);
  }

  // While a base is built, the object is only what is built so far.
  struct Probe : Filler {
    // While this constructor runs, the dynamic type is Probe, which has no Sought, even when the
    // full object is a Probed. An answer remembered here must not be reused for the finished
    // object, which does have one.
    Probe() { bSoughtWhileBuilt = ZORLayoutCast<Sought>(this) != nullptr; }
    bool bSoughtWhileBuilt = true;
  };
  struct Probed : Probe, Sought {};
  const auto srProbed = ZORNew<Probed>();
  EXPECT_FALSE(srProbed->bSoughtWhileBuilt);
  EXPECT_EQ(ZORLayoutCast<Sought>(srProbed.Get())->mark, 7);
}

TEST_F(ObjectModeler, AFaultFiresOnceAtTheNthQuery)
{
  const auto srShape = ZORNew<ZORObject>("TestShape");
  ZORFault::RefuseQuery<IGuarded>(2);
  for (const bool bAnswers : {true, false, true}) EXPECT_EQ(ZORAnswers<IGuarded>(srShape), bAnswers);
  EXPECT_TRUE(ZORFault::HasFired());

  // A throw at the nth call of any service counts the calls of all services, and no query.
  ZORFault::ThrowAtAnyCall(3);
  // Calls are numbered across names: First is 1, Second is 2, and First again is 3 and throws. The
  // query in between takes no number, and the fourth call passes since the fault is spent.
  EXPECT_OK(ZORFault::Check("First::Service"));
  EXPECT_TRUE(ZORAnswers<IGuarded>(srShape));
  EXPECT_OK(ZORFault::Check("Second::Service"));
  EXPECT_FALSE(ZORFault::HasFired());
  EXPECT_THROW(ZORFault::Check("First::Service"), ZORError);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_OK(ZORFault::Check("First::Service"));
}

struct Checks {
  static HRESULT Run(HRESULT hr, const ZORBaseUnknown_var& spPart)
  {
    ZOR_RETURN_IF(FAILED(hr) || NULL_var == spPart, E_UNEXPECTED);
    return S_OK;
  }
};

using CoreServices = HostTest;

TEST_F(CoreServices, AFailedCheckReportsItsExpandedConditionAndItsPlace)
{
  EXPECT_HR(Checks::Run(S_OK, nullptr), E_UNEXPECTED);
  ASSERT_EQ(traces.size(), 1U);
  // The recorded text has FAILED and NULL_var already expanded, so rewording the check in Run
  // changes this string.
  EXPECT_EQ(traces[0].condition, "(((HRESULT)(hr)) < 0) || (static_cast<ZORBaseUnknown*>(nullptr)) == spPart");
  EXPECT_TRUE(traces[0].method.ends_with("Checks::Run"));

  // The signature is cut down to its qualified name. The path loses what precedes the library
  // folder, the folder below src, and everything from the first dot of the file name.
  ZORESCTraceServices::DumpAt("", "x", {"const T* A::B(int) const", "/a/Lib/Mod.m/src/sub/A.Topic.cpp", 1});
  EXPECT_EQ(traces[1].method, "A::B");
  EXPECT_EQ(traces[1].source, "Lib\\Mod.m\\src\\A");
}

TEST_F(CoreServices, TextsCountCharactersAndCompareByLikeness)
{
  const ZORUnicodeString uText("Ø50 X bw");
  EXPECT_EQ(uText.GetLengthInChar(), 8);
  EXPECT_EQ(uText.SearchSubString(" X "), 3);
  EXPECT_EQ(uText.SubString(1, 2), "50");
  // The result is a degree of likeness, not an ordering: 2 for identical, 1 for a difference in
  // case only, 0 for different texts.
  EXPECT_EQ(uText.Compare("Ø50 X bw"), 2);
  EXPECT_EQ(uText.Compare("Ø50 x BW"), 1);
  EXPECT_EQ(uText.Compare("Ø50"), 0);

  ZORMsgCatalog::Register("TestCatalog", {{"Key", "/p2 and /p1"}});
  // Parameters go in by number, and inserted text is not scanned again: the second one is
  // literally "/p1" and stays so.
  EXPECT_EQ(ZORMsgCatalog::BuildMessage("TestCatalog", "Key", {"a", "/p1"}), "/p1 and a");
}

TEST_F(CoreServices, ASetKeepsItsFirstOrderAndKnowsAnObjectThroughItsExtensionsAtAnySize)
{
  std::vector<ZOROmxSR<ZORObject>> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(ZORNew<ZORObject>("TestSquare"));

  ZOROmxBaseSet set;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    ASSERT_TRUE(set.Add(objects[i]));
    // Each object again, through its extension, and an earlier one: both are there already.
    EXPECT_FALSE(set.Add(ZOROmxQIPtr<ICounter>(objects[i].Get())));
    EXPECT_FALSE(set.Add(objects[i / 2]));
  }
  ASSERT_EQ(set.Size(), 20);
  for (int i = 1; i <= 20; ++i) {
    // Positions count from 1, hence the i - 1 into the vector.
    EXPECT_EQ(set.Locate(ZOROmxQIPtr<ICounter>(objects[i - 1].Get())), i);
    EXPECT_TRUE(ZORComCmp(set.List()[i], objects[i - 1]));
  }
  EXPECT_FALSE(set.Contains(ZORNew<ZORObject>("TestSquare")));
}

TEST_F(CoreServices, CallbacksSurviveUnsubscriptionAndLostSubscribers)
{
  const auto srSender = ZORNew<ZORObject>("TestA");
  auto srGone = ZORNew<ZORObject>("TestA");
  ZORCallbackManager& manager = GetDefaultCallbackManager(srSender);
  std::string heard;
  ZORCallback second = 0;
  // The id is read at dispatch, when it has been assigned. Subscriber 1 removes subscriber 2
  // during the dispatch, and 3 lost its object before it, so only 1 and 4 are heard.
  manager.AddCallback(srSender, "Event", [&](auto*, auto&) { heard += "1", manager.RemoveCallback(second); });
  second = manager.AddCallback(srSender, "Event", [&](auto*, auto&) { heard += "2"; });
  manager.AddCallback(srGone, "Event", [&](auto*, auto&) { heard += "3"; });
  manager.AddCallback(srSender, "Event", [&](auto*, auto&) { heard += "4"; });
  srGone = nullptr;

  manager.DispatchCallbacks(ZORNotification("Other"), srSender);
  manager.DispatchCallbacks(ZORNotification("Event"), srSender);
  EXPECT_EQ(heard, "14");
}

TEST_F(CoreServices, UndoReplaysACommandBackwardsAndGoesOnPastAFailure)
{
  const auto srOwner = ZORNew<ZORObject>("TestA");
  ZORStored<int> value(srOwner, "value");
  value.Set(1);
  {
    const ZORUndoCommand command;
    value.Set(2);
    // This step throws when replayed, between two sets that must both be taken back: 3 to 2, then
    // 2 to 1. The first Set(1) lies outside the command, so a second Undo finds nothing.
    ZORUndoJournal::Record([] { throw ZORError("Broken"); }, [] {});
    value.Set(3);
  }
  EXPECT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(ZORUndoJournal::Undo());
  EXPECT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(value, 3);
}

} // namespace
