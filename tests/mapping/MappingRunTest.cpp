#include "MappingFixture.h"

namespace {

using MappingRun = MappingFixture;

TEST_F(MappingRun, RefusesWhatItCannotMapAndRecordsNothing)
{
  const ZORBaseUnknown_var V = Item("Part", "V", {"1"});
  builder::AddToLine(line, V);
  const ZORBaseUnknown_var valve = Part("valve", {"A"});

  EXPECT_HR(Run({line, ZORTypeObject("ZORPiping")}), E_INVALIDARG) << "an element that is no occurrence";
  EXPECT_HR(Run({line}), E_FAIL) << "no physical root: nothing of the design implements the schematic";
  EXPECT_TRUE(Printed("There 0 logical items and 0 physical items\n"));
  EXPECT_TRUE(Printed("ZOREFluLogicalPhysicalMap::AddToComputedMap took 0 seconds\n"));

  builder::Implement(valve, V);
  EXPECT_OK(Run({line}));
  EXPECT_EQ(Brief(LogStatus(V)), "LPMapped/0");

  const builder::Occurrence otherSchematic = builder::LogicalRoot("Other");
  const builder::Occurrence otherLine = builder::Product(otherSchematic, "Piping_Logical_Line", "L2");
  ZORListValZORBaseUnknown_var lStatuses;
  map->ListLogicalComputedStatus(lStatuses);
  EXPECT_HR(Run({otherLine}), E_FAIL);
  EXPECT_TRUE(Traced("ZORComCmp(_spLogRootOcc.Ref(), spLogRootOcc.Ref())"));
  ZORListValZORBaseUnknown_var lAfter;
  map->ListLogicalComputedStatus(lAfter);
  EXPECT_EQ(lAfter.Size(), lStatuses.Size());
  EXPECT_HR(map->Reserved(), 0);
}

TEST_F(MappingRun, AnItemLinkedTwiceNamesBothAndEachNamesIt)
{
  const ZORBaseUnknown_var V = Item("Part", "V", {"1"});
  builder::AddToLine(line, V);
  const ZORBaseUnknown_var a = Part("a", {"A"}), b = Part("b", {"A"});
  builder::Implement(a, V);
  builder::Implement(b, V);
  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(V), "a b");
  for (const ZORBaseUnknown* pPhysical : {a.Get(), b.Get()}) {
    ZORUnicodeString uIdentifier;
    map->GetPhysObjectIdentifier(pPhysical, uIdentifier);
    ZORListValZORBaseUnknown_var lLogicals;
    ASSERT_OK(map->GetCorrespondingLogicals(uIdentifier, lLogicals));
    EXPECT_EQ(Names(lLogicals), "V");
  }
  EXPECT_OK(Run({line}));
  EXPECT_EQ(LogHistory(V), "LPMapped/0") << "a second run leaves a mapped item alone";
}

} // namespace
