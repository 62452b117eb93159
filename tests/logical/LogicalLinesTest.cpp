/*
 * Checks which lines a physical or logical part belongs to, and when a transfer to another line is
 * allowed. The tests build links and memberships with the builder helpers, act through the line
 * and groupable interfaces, and compare short strings made of aliases or error keys, so that one
 * comparison covers membership, order and duplicates. The last test runs its edits inside undo
 * commands and compares the state before the edit, after it, after undo and after redo.
 */
#include "LogicalFixture.h"
#include "ZORError.h"
#include "ZORUndo.h"

#include <functional>

namespace {

class LogicalLines : public LogicalFixture {
protected:
  std::string LinesOf(const ZORBaseUnknown* ipPhysical)
  {
    ZOROwningList<> lLines;
    EXPECT_OK(ZORIYraGroupable_var(ipPhysical)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
    return Names(lLines);
  }

  /// The refusal's key, "allowed", or "refused" when it is silent.
  std::string Transfer(const ZORBaseUnknown* ipPart, const ZORBaseUnknown* ipTarget)
  {
    // Without this, a silent refusal would be reported under the key that an earlier call left
    // behind.
    ZORError::ZORCleanLastError();
    ZORBoolean bAllowed = false;
    const HRESULT hr = ZORIYraGroupable_var(ipPart)->IsOKToTransfer(const_cast<ZORBaseUnknown*>(ipTarget), bAllowed);
    if (bAllowed) return "allowed";
    return FAILED(hr) && ZORError::GetLastError() ? ZORError::GetLastError()->GetMsgId().Text() : "refused";
  }

  builder::Occurrence otherLine = builder::Product(schematic, "Piping_Logical_Line", "M");
  builder::Occurrence hvacLine = builder::Product(schematic, "HVAC_Logical_Line", "H");
  builder::Occurrence other = builder::Product(schematic, "Piping_Logical_Part", "W");
};

TEST_F(LogicalLines, APartIsOnTheLinesOfTheItemsThatItImplements)
{
  builder::AddToLine(line, item);
  builder::AddToLine(line, other);
  builder::AddToLine(otherLine, other);
  builder::Implement(valve, item);
  builder::Implement(valve, other);
  // The walk follows the links in order: V gives L, then W gives L and M, so L appears twice.
  EXPECT_EQ(LinesOf(valve), "LLM") << "not de-duplicated";
  ZORBaseUnknown* pLine = nullptr;
  // Two distinct lines are reached, so there is no single line to hand out.
  EXPECT_HR(ZORIYraPhysical_var(valve)->GetLogicalLine(pLine), E_FAIL);

  builder::Implement(pipe, otherLine);
  builder::Implement(pipe, item);
  // The pipe's first link goes to line M itself, so the later link to V adds no L.
  EXPECT_EQ(LinesOf(pipe), "M") << "a line first ends the walk";
}

TEST_F(LogicalLines, TransfersAreJudgedByLineAndBaseType)
{
  builder::AddToLine(line, item);
  builder::Implement(valve, item);
  EXPECT_EQ(Transfer(valve, line), "refused") << "judged by its item, which is there";
  EXPECT_EQ(Transfer(valve, otherLine), "allowed");
  EXPECT_EQ(Transfer(valve, hvacLine), "refused");
  // The unlinked pipe is refused with a key, while the linked valve was refused silently for the
  // same line.
  EXPECT_EQ(Transfer(pipe, hvacLine), "Internal_Transfer_InvalidDisc");
  EXPECT_EQ(Transfer(pipe, line), "allowed");

  EXPECT_OK(ZORIYraGroupable_var(pipe)->TransferTo(line));
  EXPECT_EQ(LinesOf(pipe), "L");
  EXPECT_OK(ZORIYraGroupable_var(pipe)->TransferTo(otherLine));
  EXPECT_EQ(LinesOf(pipe), "M") << "it left its line of that discipline";
  EXPECT_HR(ZORIYraGroupable_var(pipe)->TransferTo(hvacLine), E_FAIL);
  EXPECT_EQ(LinesOf(pipe), "M");
}

TEST_F(LogicalLines, ALogicalItemMovesBetweenLines)
{
  const ZORIYraGroupable_var spItem(item);
  builder::AddToLine(line, item);
  EXPECT_OK(spItem->TransferTo(otherLine));
  ZOROwningList<> lLines;
  EXPECT_OK(spItem->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
  EXPECT_EQ(Names(lLines), "M");
  // The item is already in M, and a repeated transfer fails just as one to another discipline
  // does.
  EXPECT_HR(spItem->TransferTo(otherLine), E_FAIL);
  EXPECT_HR(spItem->TransferTo(hvacLine), E_FAIL);
}

// The items of a line, the set of their keys that tells whether a line holds an item, and the lines of each item
// all follow undo and redo together.
TEST_F(LogicalLines, WhatALineHoldsAndTheLinesOfAnItemFollowUndoAndRedo)
{
  const ZORIYraLogicalLine_var spLine(line);
  // The three parts must agree: an item that the line holds is refused a transfer to it, and one
  // outside is allowed.
  const auto state = [&] {
    ZOROwningList<> lMembers, lLines;
    EXPECT_OK(spLine->ListMembers(ZORLineMembers::Logical, lMembers));
    EXPECT_OK(ZORIYraGroupable_var(item)->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
    return Names(lMembers) + "|" + Names(lLines) + "|" + Transfer(item, line);
  };
  const std::string out = "||allowed", in = "V|L|refused";
  ASSERT_EQ(state(), out);
  // The order matters: the first edit ends redone with V in the line, and the second needs it
  // there to take it out.
  const std::pair<const char*, std::function<HRESULT()>> edits[] = {
      {"added", [&] { return spLine->AddMember(item, nullptr); }},
      {"taken out", [&] { return spLine->RemoveMember(item, true, nullptr); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    const std::string before = state();
    {
      // The inner scope ends the command before the journal is asked to undo it.
      const ZORUndoCommand command;
      ASSERT_OK(edit());
    }
    const std::string after = state();
    EXPECT_EQ(after, before == out ? in : out);
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(state(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(state(), after);
  }
  EXPECT_HR(spLine->RemoveMember(item, true, nullptr), E_FAIL) << "redone, it is out";
}

} // namespace
