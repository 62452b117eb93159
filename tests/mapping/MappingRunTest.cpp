#include "MappingFixture.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORItemLibrary.h"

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

TEST_F(MappingRun, InItemModeTheFacetsOfItemsAreTheirPhysicals)
{
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  ZORIEscItmPreference::GetInterface(srPreference);
  srPreference->SetItemMode(true);
  const ZORBaseUnknown_var V = Item("Part", "V", {"1"}), W = Item("Part", "W", {"1"});
  builder::AddToLine(line, V);
  builder::AddToLine(line, W);
  const ZORBaseUnknown_var valve = Part("valve", {"A"});
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  const auto descriptorOf = [&](const ZORBaseUnknown* ipOccurrence) {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
    srManager->GetDescriptor(ZORIPLMNavOccurrence_var(ipOccurrence), srDescriptor);
    return srDescriptor;
  };
  ZOROmxSR<ZORIEscItmItem> srItem, srEmpty;
  ZOROmxSR<ZORIEscItm3DFacet> srFacet;
  builder::Check(srManager->CreateItem(descriptorOf(V), srItem), "an item");
  builder::Check(srItem->Attach3DFacet(descriptorOf(valve), srFacet), "a facet");
  builder::Check(srManager->CreateItem(descriptorOf(W), srEmpty), "an item without facet");

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(V), "valve");
  EXPECT_EQ(Brief(PhysStatus(valve)), "LPMapped/0");
  EXPECT_EQ(Brief(LogStatus(W)), "LPNotMapped/2");
  EXPECT_TRUE(Printed("There 2 logical items and 0 physical items\n"))
      << "a line stands for no item: its physicals are none";
}

} // namespace
