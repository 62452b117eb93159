/*
 * Tests facts and lists that are kept on an object or on the session: how the model's description
 * shows them, and what undo and redo give back. Most tests edit inside a ZORUndoCommand in a block
 * of its own, because the command has to be closed before the journal can undo it. They then
 * compare the state after a replay with one captured before or after the edit. Small local types
 * serve as owners, among them one whose element can be told to throw while it is copied.
 */
#include "HostTest.h"
#include "ZORHandle.h"
#include "ZORSession.h"
#include "ZORStored.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

/// An object of no registered kind, with a field and a list of its own and a fact kept on the session.
struct Box : ZORBaseUnknown {
  // The string is the name under which the fact shows in the description: the first test looks for
  // "width 2.5" there. The owner passed along decides the entry it shows in.
  ZORStored<double> width{this, "width"};
  ZORStoredList<int> items{this, "items"};
};

struct Notes {
  // The owner is handed in because Notes is no ZORBaseUnknown itself. The first test gets its
  // instance from ZORSession::Store, and the text then shows in the Session entry.
  explicit Notes(const ZORBaseUnknown* ipOwner) : text(ipOwner, "notes") {}
  ZORStored<std::string> text;
};

/// A value whose nth copy from now throws. Its move is not declared safe, so a growing list copies it.
struct Fragile {
  static inline int copiesToThrow = 0; ///< none while 0
  int value;
  Fragile(int iValue) : value(iValue) {}
  Fragile(const Fragile& iOther) : value(iOther.value)
  {
    // The count is tested before it is lowered, so 0 stays 0. Set to 2, the first copy lowers it
    // to 1 and passes, the second lowers it to 0 and throws, and later copies pass again.
    if (copiesToThrow && !--copiesToThrow) throw std::runtime_error("a copy that fails");
  }
  // Moves and the defaulted assignments below leave the countdown alone, so nth counts copy
  // constructions and nothing else.
  Fragile(Fragile&& iOther) noexcept(false) : value(iOther.value) {}
  Fragile& operator=(const Fragile&) = default;
  Fragile& operator=(Fragile&&) = default;
  bool operator==(const Fragile&) const = default;
};
std::string ZORDescribe(const Fragile& iFragile)
{
  return std::to_string(iFragile.value);
}
// GoogleTest calls this to print a value when an expectation fails.
void PrintTo(const Fragile& iFragile, std::ostream* iopOut)
{
  *iopOut << iFragile.value;
}

struct Shelf : ZORBaseUnknown {
  ZORStoredList<Fragile> items{this, "items"};
};

/// A list with a copy of it that its writes keep in step.
struct Mirrored : ZORBaseUnknown {
  ZORStoredList<int> items{this, "items"};
  ZORStored<int> count{this, "count"};
  std::vector<int> mirror;
  int mirroredCount = 0;
  auto Follow()
  {
    // The hook takes over the whole list and the count instead of a difference, so it is right
    // after a write, an undo or a redo alike. It holds a plain this pointer and must not run once
    // the object is gone.
    return [this] { mirror = items, mirroredCount = count; };
  }
};

using StoredFact = HostTest;

TEST_F(StoredFact, AFactShowsUnderItsNameInItsOwnersEntryAndUndoAndRedoGiveItBack)
{
  const ZOROmxSR<Box> srBox = ZORNew<Box>();
  const std::string empty = Describe();
  EXPECT_EQ(empty.find("width"), std::string::npos) << "an empty fact shows nothing";
  {
    const ZORUndoCommand command;
    srBox->width.Set(2.5);
    srBox->items.PushBack(7);
    ZORSession::Store<Notes>().text.Set("hot");
  }
  const std::string after = Describe();
  // The list comes before the width here, although the width is both declared and written first.
  EXPECT_NE(after.find("ZORBaseUnknown 1\n  items [7]\n  width 2.5\n"), std::string::npos) << after;
  EXPECT_NE(after.find("Session\n  notes \"hot\"\n"), std::string::npos) << after;
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(Describe(), empty);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(Describe(), after);
}

TEST_F(StoredFact, AListIsReplayedByPlaceNextToEqualElements)
{
  const ZOROmxSR<Box> srBox = ZORNew<Box>();
  for (const int item : {1, 1, 2}) srBox->items.PushBack(item);
  const auto items = [&] { return srBox->items.Get(); };
  // Each edit is one command; the list after it, then after its undo the list before it.
  struct Row {
    const char* name;
    void (*edit)(ZORStoredList<int>&);
    std::vector<int> after;
  };
  // Mind the argument order: Insert takes the value and then the position, Replace the position
  // and then the value. From {1, 1, 2}, Replace(2, 1) gives {1, 1, 1}. Insert(1, 3) on the start
  // list appends to {1, 1, 2, 1}, and Insert(2, 9), far past the end, appends as well.
  const Row rows[] = {
      {"an insert before an equal element", [](auto& ioList) { ioList.Insert(1, 0); }, {1, 1, 1, 2}},
      {"an insert after an equal element", [](auto& ioList) { ioList.Insert(1, 2); }, {1, 1, 1, 2}},
      {"an erase next to an equal element", [](auto& ioList) { ioList.Erase(1); }, {1, 2}},
      {"two erases of equal elements", [](auto& ioList) { ioList.Erase(0), ioList.Erase(0); }, {2}},
      {"a replacement and an insert", [](auto& ioList) { ioList.Replace(2, 1), ioList.Insert(1, 3); }, {1, 1, 1, 1}},
      {"an insert at the end and beyond it",
       [](auto& ioList) { ioList.Insert(1, 3), ioList.Insert(2, 9); },
       {1, 1, 2, 1, 2}},
      {"an assignment and an erase",
       [](auto& ioList) {
         ioList.Assign({2, 1, 1}), ioList.Erase(2);
       },
       {2, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<int> before = items();
    {
      const ZORUndoCommand command;
      row.edit(srBox->items);
    }
    EXPECT_EQ(items(), row.after);
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(items(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(items(), row.after);
    // Brings back {1, 1, 2} for the next row, whose own command then replaces the one left to
    // redo.
    ASSERT_TRUE(ZORUndoJournal::Undo());
  }
}

TEST_F(StoredFact, TheChangedHookRunsAfterEveryWriteAndEveryReplay)
{
  const ZOROmxSR<Mirrored> srMirrored = ZORNew<Mirrored>();
  const auto inStep = [&] {
    return srMirrored->mirror == srMirrored->items.Get() && srMirrored->mirroredCount == srMirrored->count;
  };
  {
    const ZORUndoCommand command;
    // The list goes from {1} to {2, 1} to {2, 3}, and the count ends at 2, so a skipped hook would
    // leave the mirror behind.
    srMirrored->items.PushBack(1, srMirrored->Follow());
    srMirrored->items.Insert(2, 0, srMirrored->Follow());
    srMirrored->items.Replace(1, 3, srMirrored->Follow());
    srMirrored->count.Set(2, srMirrored->Follow());
  }
  EXPECT_TRUE(inStep());
  {
    const ZORUndoCommand command;
    srMirrored->items.Erase(0, srMirrored->Follow());
    srMirrored->items.Assign({4, 5}, srMirrored->Follow());
    srMirrored->count.Modify([](int& ioCount) { ++ioCount; }, srMirrored->Follow());
  }
  EXPECT_TRUE(inStep());
  for (const auto replay :
       {&ZORUndoJournal::Undo, &ZORUndoJournal::Undo, &ZORUndoJournal::Redo, &ZORUndoJournal::Redo}) {
    ASSERT_TRUE(replay());
    EXPECT_TRUE(inStep()) << testing::PrintToString(srMirrored->items.Get());
  }

  // A hook that throws after its write leaves a recorded change, which the command that the throw leaves takes back.
  const auto throwOnce = [&, pbThrown = std::make_shared<bool>(false)] {
    // Follows first and throws afterwards, on the first call alone: exchange returns false then
    // and true from there on, so the call made while the change is taken back does not throw
    // again. The flag sits behind a shared_ptr so that copies of the hook share it.
    srMirrored->Follow()();
    if (!std::exchange(*pbThrown, true)) throw std::runtime_error("a hook that fails");
  };
  EXPECT_THROW(
      {
        const ZORUndoCommand command;
        srMirrored->items.PushBack(6, throwOnce);
      },
      std::runtime_error);
  EXPECT_EQ(srMirrored->items.Get(), (std::vector{4, 5}));
  EXPECT_TRUE(inStep());
}

TEST_F(StoredFact, AnInsertThatThrowsIsUndoneAndRedoneAsFarAsItWasMade)
{
  // Whichever copy throws, in the growing of a full list or in the recording, the change is recorded only if it is
  // made: undoing and redoing the command gives back the list that it left.
  for (int nth = 1; nth <= 6; ++nth) {
    SCOPED_TRACE("the copy that throws: " + std::to_string(nth));
    const ZOROmxSR<Shelf> srShelf = ZORNew<Shelf>();
    for (const int value : {1, 2, 3, 4}) srShelf->items.PushBack(value);
    // The list has to be full here, so that the fifth element forces it to grow and copy the four
    // it holds.
    ASSERT_EQ(srShelf->items.Get().capacity(), 4U);
    {
      const ZORUndoCommand command;
      Fragile::copiesToThrow = nth;
      try {
        srShelf->items.PushBack(5);
      } catch (const std::runtime_error&) {
      }
      // A countdown that the push did not use up would otherwise go off in the copy to left or in
      // a replay.
      Fragile::copiesToThrow = 0;
    }
    const std::vector<Fragile> left = srShelf->items;
    // A push that failed before it changed the list may leave nothing to undo, so a false result
    // is accepted; the list must equal left either way.
    if (ZORUndoJournal::Undo()) {
      EXPECT_EQ(srShelf->items.size(), 4U);
      ASSERT_TRUE(ZORUndoJournal::Redo());
    }
    EXPECT_EQ(srShelf->items.Get(), left);
  }
}

TEST_F(StoredFact, EveryWriteAndReplayMovesTheChangeCounter)
{
  const ZOROmxSR<Box> srBox = ZORNew<Box>();
  ZORChangeStamp stamp;
  // Takes up the current count, so that the next Renew answers for the write below and not for
  // earlier changes.
  stamp.Renew();
  srBox->width.Set(1);
  EXPECT_TRUE(stamp.Renew()) << "a write outside a command";
  {
    const ZORUndoCommand command;
    srBox->items.PushBack(1);
  }
  EXPECT_TRUE(stamp.Renew());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(stamp.Renew()) << "an undo";
}

TEST_F(StoredFact, EveryKindThatTheLayersRegisterHasItsPlaceInTheOneListOfKinds)
{
  const std::vector<std::string_view>& order = ZORModelDescription::KindOrder();
  for (const std::string& kind : ZORModelDescription::ListKinds())
    EXPECT_NE(std::ranges::find(order, kind), order.end()) << kind;
}

} // namespace
