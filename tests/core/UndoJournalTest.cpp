#include "HostTest.h"
#include "ZORError.h"
#include "ZORUndo.h"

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

} // namespace
