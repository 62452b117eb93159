#include "HostTest.h"
#include "ZORError.h"
#include "ZORUndo.h"

#include <optional>
#include <stdexcept>

namespace {

using UndoJournal = HostTest;

TEST_F(UndoJournal, AReplayGoesOnPastAStepThatThrowsAnything)
{
  int value = 1;
  {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([&] { value = 0; }, [&] { value = 1; });
    ZORUndoJournal::Record([] { ZORRawCollint().RemovePosition(1); }, [] {});
  }
  EXPECT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(ZORError::GetLastError());
  EXPECT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(value, 1);
}

TEST_F(UndoJournal, AMarkTellsOnceOfEachReplayOfACommandOlderThanIt)
{
  const auto edit = [] {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([] {}, [] {});
  };
  edit();
  ZORUndoMark mark;
  EXPECT_FALSE(mark.HasReplayedOlder());

  // A command made after the mark, back and forth, says nothing; the older one under it does.
  edit();
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_FALSE(mark.HasReplayedOlder());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(mark.HasReplayedOlder());
  EXPECT_FALSE(mark.HasReplayedOlder());
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_TRUE(mark.HasReplayedOlder());

  // A mark placed while a command is open counts that command as older.
  {
    const ZORUndoCommand command;
    mark = ZORUndoMark();
    ZORUndoJournal::Record([] {}, [] {});
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(mark.HasReplayedOlder());
}

TEST_F(UndoJournal, ACancelledCommandTakesBackItsChangesAndLeavesNothingToRedo)
{
  int value = 0;
  const auto set = [&](int iTo) {
    const int was = value;
    value = iTo;
    ZORUndoJournal::Record([&value, was] { value = was; }, [&value, iTo] { value = iTo; });
  };
  {
    const ZORUndoCommand command;
    set(1);
  }
  {
    ZORUndoCommand command;
    set(2);
    {
      // A nested command takes back only what it recorded.
      ZORUndoCommand inner;
      set(3);
      inner.Cancel();
      EXPECT_EQ(value, 2);
    }
    set(4);
    command.Cancel();
    EXPECT_EQ(value, 1);
  }
  // The cancelled command recorded nothing that stays, so undo reaches the one before it.
  EXPECT_FALSE(ZORUndoJournal::Redo());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(ZORUndoJournal::Undo());
}

TEST_F(UndoJournal, ACommandThatRecordedNothingLeavesNothingToUndo)
{
  {
    const ZORUndoCommand command;
    const ZORUndoCommand nested;
  }
  EXPECT_FALSE(ZORUndoJournal::Undo());
}

TEST_F(UndoJournal, TheCountsTellWhatUndoAndRedoWouldReplayAndNothingWhileACommandIsOpen)
{
  const auto counts = [] {
    return std::to_string(ZORUndoJournal::CountUndoable()) + "/" + std::to_string(ZORUndoJournal::CountRedoable());
  };
  int value = 0;
  for (int i = 1; i <= 2; ++i) {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([&value] { --value; }, [&value] { ++value; });
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(counts(), "1/1");
  {
    const ZORUndoCommand command;
    EXPECT_EQ(counts(), "0/0");
  }
  // The command recorded nothing, and opening it forgot what could be redone.
  EXPECT_EQ(counts(), "1/0");
}

TEST_F(UndoJournal, AnAllOrNothingEditIsTakenBackWholeAndOutsideACommandLeavesNoHistory)
{
  int value = 0;
  const auto set = [&](int iTo) {
    const int was = value;
    value = iTo;
    ZORUndoJournal::Record([&value, was] { value = was; }, [&value, iTo] { value = iTo; });
  };
  {
    const ZORUndoCommand command;
    set(1);
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());

  // Outside a command: recorded while it lives, forgotten when it ends, and what could be redone stays.
  for (const bool bCancel : {true, false}) {
    ZORUndoAllOrNothing edit;
    EXPECT_TRUE(ZORUndoJournal::IsRecording());
    set(5);
    set(6);
    if (bCancel) edit.Cancel();
    EXPECT_EQ(value, bCancel ? 0 : 6);
  }
  EXPECT_FALSE(ZORUndoJournal::IsRecording());
  EXPECT_FALSE(ZORUndoJournal::Undo());
  value = 0;
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(ZORUndoJournal::Redo());

  // Inside one: a cancel takes back only its own changes, and what it kept is undone with the command.
  {
    const ZORUndoCommand command;
    set(2);
    {
      ZORUndoAllOrNothing edit;
      set(3);
      edit.Cancel();
      EXPECT_EQ(value, 2);
    }
    {
      const ZORUndoAllOrNothing edit;
      set(4);
    }
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 1);

  // Left by any exception, outside a command or inside one, it takes its changes back.
  for (const bool bInCommand : {false, true}) {
    std::optional<ZORUndoCommand> command;
    if (bInCommand) command.emplace();
    try {
      const ZORUndoAllOrNothing edit;
      set(7);
      throw std::runtime_error("out of the edit");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(value, 1) << (bInCommand ? "in a command" : "outside one");
  }
}

} // namespace
