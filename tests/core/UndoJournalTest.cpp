#include "HostTest.h"
#include "ZORError.h"
#include "ZORUndo.h"

#include <optional>
#include <stdexcept>

namespace {

/// Writes a value and records the write, as a store does.
void RecordedWrite(int& ioValue, int iTo)
{
  const int was = ioValue;
  ioValue = iTo;
  ZORUndoJournal::Record([&ioValue, was] { ioValue = was; }, [&ioValue, iTo] { ioValue = iTo; });
}

/// Writes 1 in a command of its own and undoes it, so that one command can be redone.
void LeaveOneCommandToRedo(int& ioValue)
{
  {
    const ZORUndoCommand command;
    RecordedWrite(ioValue, 1);
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
}

using UndoJournal = HostTest;

TEST_F(UndoJournal, AReplayGoesOnPastAStepThatThrowsAnything)
{
  int value = 1;
  {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([&] { value = 0; }, [&] { value = 1; });
    ZORUndoJournal::Record([] { ZORRawCollint().RemovePosition(1); }, [] {});
    ZORUndoJournal::Record([] { throw 42; }, [] { throw 42; });
  }
  EXPECT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(ZORError::GetLastError());
  EXPECT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(value, 1);

  // A command that an exception leaves takes its changes back past such a step too, and the history goes on.
  try {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([] { throw 42; }, [] {});
    ZORUndoJournal::Record([&] { value = 1; }, [] {});
    value = 2;
    throw std::runtime_error("out of the command");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(ZORUndoJournal::IsReplaying());
  EXPECT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 0);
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

  // An all-or-nothing edit outside any command is such a command: its cancellation is older than a mark placed inside
  // it, and newer than one placed before it.
  ZORUndoMark before;
  {
    ZORUndoAllOrNothing edit;
    mark = ZORUndoMark();
    ZORUndoJournal::Record([] {}, [] {});
    edit.Cancel();
  }
  EXPECT_TRUE(mark.HasReplayedOlder());
  EXPECT_FALSE(before.HasReplayedOlder());
}

TEST_F(UndoJournal, ACancelledCommandTakesBackItsChangesAndLeavesNothingToRedo)
{
  int value = 0;
  const auto set = [&](int iTo) { RecordedWrite(value, iTo); };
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
  // The command recorded nothing, so what could be redone stays.
  EXPECT_EQ(counts(), "1/1");
}

TEST_F(UndoJournal, AnAllOrNothingEditIsTakenBackWholeAndOutsideACommandLeavesNoHistory)
{
  int value = 0;
  const auto set = [&](int iTo) { RecordedWrite(value, iTo); };
  LeaveOneCommandToRedo(value);

  // Outside a command: recorded while it lives and forgotten when it ends. One that was cancelled leaves what could be
  // redone; one that changed the model forgets it, since the steps to redo were made on the model before it.
  {
    ZORUndoAllOrNothing edit;
    EXPECT_TRUE(ZORUndoJournal::IsRecording());
    set(5);
    set(6);
    edit.Cancel();
    EXPECT_EQ(value, 0);
  }
  EXPECT_FALSE(ZORUndoJournal::IsRecording());
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 1U);
  {
    const ZORUndoAllOrNothing edit;
    set(6);
  }
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(ZORUndoJournal::Undo());
  EXPECT_FALSE(ZORUndoJournal::Redo());
  value = 0;
  {
    const ZORUndoCommand command;
    set(1);
  }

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

TEST_F(UndoJournal, WhatCouldBeRedoneIsForgottenOnlyByACommandThatKeepsAChange)
{
  int value = 0;
  const auto set = [&](int iTo) { RecordedWrite(value, iTo); };
  LeaveOneCommandToRedo(value);

  // Cancelled, whole or from a nested command, it leaves what could be redone.
  {
    ZORUndoCommand command;
    set(2);
    {
      ZORUndoCommand nested;
      set(3);
      nested.Cancel();
    }
    command.Cancel();
  }
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 1U);

  // So does one whose only changes were made in all-or-nothing edits that were taken back, by a cancel or an exception.
  {
    const ZORUndoCommand command;
    {
      ZORUndoAllOrNothing edit;
      set(2);
      edit.Cancel();
    }
    try {
      const ZORUndoAllOrNothing edit;
      set(3);
      throw std::runtime_error("out of the edit");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 1U);

  // Left by an exception, it takes its changes back as a cancel does, and leaves nothing to undo.
  try {
    const ZORUndoCommand command;
    set(4);
    throw std::runtime_error("out of the command");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ZORUndoJournal::CountUndoable(), 0U);
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 1U);

  // One that keeps a change forgets it.
  {
    const ZORUndoCommand command;
    set(5);
  }
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 0U);
  EXPECT_FALSE(ZORUndoJournal::Redo());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(value, 0);
}

TEST_F(UndoJournal, TheChangeCounterGrowsAtEveryRecordedChangeAndReplayAndNeverGoesBack)
{
  ZORChangeStamp stamp;
  EXPECT_TRUE(stamp.Renew());
  EXPECT_FALSE(stamp.Renew());
  std::uint64_t last = ZORUndoJournal::ChangeCount();
  const auto grew = [&] {
    const bool bGrew = ZORUndoJournal::ChangeCount() > last;
    last = ZORUndoJournal::ChangeCount();
    return bGrew;
  };
  {
    const ZORUndoCommand command;
    ZORUndoJournal::Record([] {}, [] {});
  }
  EXPECT_TRUE(grew());
  for (const auto replay : {&ZORUndoJournal::Undo, &ZORUndoJournal::Redo, &ZORUndoJournal::Undo}) {
    ASSERT_TRUE(replay());
    EXPECT_TRUE(grew());
  }
  EXPECT_TRUE(stamp.IsStale());
  EXPECT_TRUE(stamp.Renew());
  EXPECT_FALSE(stamp.IsStale());
}

} // namespace
