#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZORISpecObject.h"

namespace {

using InterfaceNames = HostTest;

// This program holds this test alone: nothing in its process asks for the interface by its identifier first.
TEST_F(InterfaceNames, AContainerListsItsMembersByTheNameOfAnInterfaceNothingHasAskedFor)
{
  const ZORBaseUnknown_var spContainer = builder::Container();
  const ZORISpecObject_var spLine = builder::Line(spContainer, {0, 0, 0}, {100, 0, 0});
  const ZORListValZORISpecObject_var lLines = ZORIContainer_var(spContainer)->ListMembers("ZORIGSMLine");
  ASSERT_EQ(lLines.Size(), 1);
  EXPECT_TRUE(ZORComCmp(lLines.First(), spLine));
}

} // namespace
