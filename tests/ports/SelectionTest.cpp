/*
 * Asks a set of filter functions about products of many types and joins the names of those that
 * accept, so one string shows the full answer for a type. Further tests turn lists of pointers
 * into lists of handles and back, and check who owns the lists that the spreadsheet editor
 * returns. The products hang under the fixture's root.
 */
#include "PortsFixture.h"
#include "ZORISSEApplication.h"
#include "ZORKelvoPreConditions.h"
#include "ZORKelvoTool.h"
#include "ZORKnowledgeType.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"

namespace {

using Selection = PortsFixture;

// Registered at load so that the PlacedRoute extension can be added by name in the route test.
ZOR_AT_LOAD(ZORKnowledgeType::Register("Placement", {{"PlacedRoute", "PLMExtension", {{"V_ReferenceMode"}}}}));

/// The names of the filters that accept the object.
std::string Accepting(ZORBaseUnknown* ipObject)
{
  // The order here is the order of words in the expected strings, and each name ends in a space to
  // keep them apart.
  const std::pair<const char*, int (*)(ZORBaseUnknown*)> filters[] = {
      {"piping ", ZORKelvoPreCondIsPiping},       {"hvac ", ZORKelvoPreCondIsHvac},
      {"raceway ", ZORKelvoPreCondIsRaceway},     {"part ", ZORKelvoPreCondIsAPart},
      {"route ", ZORKelvoPreCondIsARoute},        {"branches ", ZORKelvoPreCondAcceptBranchPorts},
      {"spool ", ZORKelvoPreCondIsASpool},        {"groupable ", ZORKelvoPreCondIsAGroupable},
      {"equipment ", ZORFluPreCondIsAnEquipment}, {"support ", ZORFluPreCondIsASupport}};
  std::string names;
  // Only a return of exactly 1 counts as acceptance.
  for (const auto& [name, accepts] : filters)
    if (accepts(ipObject) == 1) names += name;
  return names;
}

TEST_F(Selection, FiltersTellProductsApart)
{
  // The near misses matter most: a flexible pipe is a route but takes no branch ports, insulation
  // can be grouped though it is neither part nor route, and spools cannot be grouped.
  const std::pair<const char*, const char*> cases[] = {{"Piping_Part", "piping part groupable "},
                                                       {"HVAC_Part", "hvac part groupable "},
                                                       {"Raceway_Part", "raceway part groupable "},
                                                       {"Piping_Rigid_Pipe", "piping route branches groupable "},
                                                       {"Piping_Flexible_Pipe", "piping route groupable "},
                                                       {"HVAC_Rigid_Duct", "hvac route branches groupable "},
                                                       {"Raceway_Tray", "raceway route branches groupable "},
                                                       {"Piping_Insulation", "piping groupable "},
                                                       {"Piping_Spool", "piping spool "},
                                                       {"HVAC_Spool", "hvac spool "},
                                                       {"Raceway_Spool", "raceway spool "},
                                                       {"QLMReference", ""}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(Accepting(builder::Product(root, type, type)), expected) << type;
  // Every filter is also called with null and with an object that is no product, so each has to
  // cope with both.
  EXPECT_EQ(Accepting(nullptr), "");
  EXPECT_EQ(Accepting(geometry), "");
}

TEST_F(Selection, AReusedRouteIsRefusedOnlyWhileRigidRoutesArePlaced)
{
  const builder::Occurrence pipe = builder::Product(root, "Piping_Rigid_Pipe", "Pipe");
  ZORBaseUnknown_var spExtension;
  ASSERT_OK(ZORYraExtServices::AddApplExtension(pipe, "PLMPiping", "PlacedRoute", spExtension));
  ASSERT_OK(ZORYraExtServices::SetExtAttrStringValue(spExtension, "V_ReferenceMode", "Reuse"));
  // The mode is already Reuse here, but it does not count while the switch is off.
  EXPECT_EQ(ZORKelvoPreCondIsARoute(pipe), 1);

  ZORYraTechVariable::SetVariableStatus("LA_3DF_PlaceRigidRoute", true);
  EXPECT_EQ(ZORKelvoPreCondIsARoute(pipe), 0);
  // The mode is compared with regard to case: in small letters it does not refuse the route, even
  // with the switch on.
  ASSERT_OK(ZORYraExtServices::SetExtAttrStringValue(spExtension, "V_ReferenceMode", "reuse"));
  EXPECT_EQ(ZORKelvoPreCondIsARoute(pipe), 1);
}

TEST_F(Selection, ListsConvertBothWaysWithTheirNulls)
{
  ZORListPtrZORBaseUnknown lPointers{nullptr};
  // Appends to the list and does not replace it: the null already there and three new entries make
  // four. The new Geometry has no other owner once this call returns, so the pointer list must
  // keep it alive until the handles take over.
  ZORKelvoTool().ConvertToListP({ZORNew<Geometry>(), nullptr, part}, lPointers);
  const ZORListValZORBaseUnknown_var lHandles = ZORKelvoTool::ConvertToListVAndClean(lPointers);

  // The conversion back empties the pointer list, so no entry is released twice.
  EXPECT_TRUE(lPointers.IsEmpty());
  ASSERT_EQ(lHandles.Size(), 4);
  EXPECT_TRUE(ZORAnswers<ZORILinkableObject>(lHandles[2]));
  EXPECT_FALSE(lHandles[3]);
  EXPECT_TRUE(lHandles[4] == part);
}

TEST_F(Selection, TheSpreadsheetEditorIsGivenNewLists)
{
  const ZOROmxQIPtr<ZORISSEApplication> qiConfiguration(ZORTypeObject("SSE_ZORRcwConfiguration"));
  ASSERT_TRUE(qiConfiguration);
  ZORListValZORString *plTypes = nullptr, *plApplications = nullptr;
  ASSERT_OK(qiConfiguration->ListLateTypes(plTypes));
  ASSERT_OK(qiConfiguration->ListApplications(plApplications));
  // The lists belong to the caller, who deletes them. The raw pointers stay usable while these two
  // hold the lists.
  const std::unique_ptr<ZORListValZORString> types(plTypes), applications(plApplications);

  // The pointer must be null on entry. This one still points to the list of types, so the call is
  // refused and that list keeps its content.
  EXPECT_HR(qiConfiguration->ListApplications(plTypes), E_INVALIDARG);
  EXPECT_EQ(*plTypes, ZORListValZORString{"Product"});
  EXPECT_EQ(plApplications->Last(), "QLMProducts");
}

} // namespace
