#include "EditedPlant.h"
#include "HostTest.h"
#include "ModelDifference.h"
#include "ZORUndo.h"

namespace {

using plant::Choice;
using plant::Edit;
using plant::Plant;

class UndoEveryEdit : public HostTest, public testing::WithParamInterface<Edit> {};

/// The model after an edit, after its undo and after its redo, also with a reload before each replay.
TEST_P(UndoEveryEdit, UndoGivesTheModelBeforeAndRedoTheModelAfter)
{
  Plant plant;
  Choice usual;
  GetParam().prepare(plant, usual);
  const std::string before = Describe();
  {
    const ZORUndoCommand command;
    ASSERT_OK(GetParam().edit(plant, usual));
  }
  const std::string after = Describe();
  ASSERT_NE(after, before) << "the edit changes the model";

  for (const bool bReload : {false, true}) {
    SCOPED_TRACE(bReload ? "with a reload before each replay" : "without reloads");
    if (bReload) ZORSession::Reload();
    ASSERT_TRUE(ZORUndoJournal::Undo());
    const std::string undone = Describe();
    EXPECT_TRUE(undone == before) << ModelDifference(before, undone);
    if (bReload) ZORSession::Reload();
    ASSERT_TRUE(ZORUndoJournal::Redo());
    const std::string redone = Describe();
    EXPECT_TRUE(redone == after) << ModelDifference(after, redone);
  }
}

INSTANTIATE_TEST_SUITE_P(Edits, UndoEveryEdit, testing::ValuesIn(plant::UndoTable()),
                         [](const testing::TestParamInfo<Edit>& iInfo) { return std::string(iInfo.param.name); });

} // namespace
