/*
 * Checks what the launcher of the route end rule hands to a business rule when the end of a route
 * is modified. The fixture registers a rule that writes down its inputs as text, Run fills an
 * input record and executes the launcher, and the tests compare the texts. Eleven inputs arrive in
 * a fixed order, so the tests address them by index. The switch set in the constructor must be on,
 * or the rule is not run.
 */
#include "LogicalFixture.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORBuilderRoutes.h"
#include "ZORBusinessRules.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraManageRouteEndBR.h"
#include "ZORSwitches.h"

#include <map>

namespace {

// The name under which the fixture registers its rule; the launcher finds the rule by it.
constexpr const char* ruleSet = "OnRouteEndPortModified";

/// A rigid pipe whose last end meets port "v" of a valve, and the inputs that the rule heard, "name=value" each,
/// with "-" for no value; the objects among them are kept by name.
class RouteEndRule : public LogicalFixture {
protected:
  // The body runs after the members are built, so the pipe and the valve's port exist when they
  // are connected here.
  RouteEndRule()
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_ManageESbyBR", true);
    builder::Connect(pipe, builder::PortOf(pipe, "ExtremityPort2"), valve, valvePort);
    ZORBusinessRules::Register(
        ruleSet,
        [this](ZORBaseUnknown*, ZORBRContext& ioContext) {
          // Both records are emptied at each run of the rule, so they describe the last run alone.
          // When the rule is not run they keep their old content, which is why some tests clear
          // them first.
          heard.clear();
          heardObjects.clear();
          for (const ZORBRContext::Attribute& attribute : ioContext.ListAttributes()) {
            const ZORBaseUnknown_var spObject = attribute.value->AsObject();
            const ZORUnicodeString uText = attribute.value->AsString();
            if (spObject) heardObjects[attribute.name.Text()] = spObject;
            // An object wins over text, and empty text becomes "-". A valve gives
            // "ObjectConnectedPort1=Valve", and an input without a value gives "FlexibleCurve=-".
            heard.push_back(attribute.name.Text() + "=" +
                            (spObject          ? Label(spObject)
                             : uText.IsEmpty() ? "-"
                                               : uText.Text()));
          }
          return S_OK;
        },
        "Piping_Pipe_Occurrence");
    ZORInstantiateComponent("ZOREYraManageRouteEndBR", launcher);
  }

  // A port is known by its port name. Anything else, and a port without a name, falls back to its
  // alias by way of a list of one.
  static std::string Label(const ZORBaseUnknown* ipObject)
  {
    ZORUnicodeString uName;
    if (const ZORIPLMPort_var spPort{ipObject}) spPort->GetName(uName);
    return uName.IsEmpty() ? Names(ZORListValZORBaseUnknown_var{ipObject}) : uName.Text();
  }

  // Passes on the launcher's result, so that S_FALSE for a rule not run and E_INVALIDARG for a bad
  // record stay distinct.
  HRESULT Run(const ZORBaseUnknown* ipRoute, ZORIYraManageRouteEndBR::ModifiedNode ieNode,
              ZORIYraManageRouteEndBR::ActionPerformed ieAction, const ZORBaseUnknown* ipPort = nullptr)
  {
    ZORYraRouteEndBRInput input;
    input.pRoute = const_cast<ZORBaseUnknown*>(ipRoute);
    input.pModifiedRoutePort1 = const_cast<ZORBaseUnknown*>(ipPort);
    input.eModifiedNode = ieNode;
    input.eActionPerformed = ieAction;
    // Asks for the objects and ports met at the end as well, which fill the four "Connected"
    // inputs.
    input.bFindConnected = 1;
    ZORYraRouteEndBRInput* pInput = &input;
    launcher->SetInput(pInput);
    return launcher->ExecuteOnEndModificationBR();
  }

  // Hides the base fixture's pipe of the same name, which still stands in the assembly. This one,
  // with alias P, has real geometry, from the origin to 1000 along x.
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "P", {{0, 0, 0}, {1000, 0, 0}});
  // The port's point lies at the pipe's last node, so the connection made in the constructor joins
  // two ends that coincide.
  ZORBaseUnknown_var valvePort =
      builder::Port(valve, "Piping_Part_Port", "v", builder::Point(builder::ContainerOf(valve), {1000, 0, 0}));
  ZOROmxSR<ZORIYraManageRouteEndBR> launcher;
  std::vector<std::string> heard;
  std::map<std::string, ZORBaseUnknown_var> heardObjects;
};

TEST_F(RouteEndRule, ARigidPipesEndFindsItsPortAndWhatItMeets)
{
  // The constructor does not check that the component could be created, so the test stops here
  // before using a null launcher.
  ASSERT_TRUE(launcher);
  ASSERT_OK(Run(pipe, ZORIYraManageRouteEndBR::End, ZORIYraManageRouteEndBR::ConnectionModified));
  // For a single end, the inputs numbered 1 describe the modified end, even though this is the
  // pipe's second port. Those numbered 2 stay empty.
  EXPECT_EQ(heard, (std::vector<std::string>{"FlexibleCurve=-", "FlexiblePoint1=-", "FlexiblePoint2=-",
                                             "ModifyRoutePort1=ExtremityPort2", "ModifyRoutePort2=-",
                                             "ObjectConnectedPort1=Valve", "PortConnectedToPort1=v",
                                             "ObjectConnectedPort2=-", "PortConnectedToPort2=-",
                                             "ExtremityType=NoValue", "ActionPerformed=ConnectionModified"}));

  // The start meets nothing, and its own port is given as the extremity feature.
  heard.clear();
  ASSERT_OK(
      Run(pipe, ZORIYraManageRouteEndBR::Start, ZORIYraManageRouteEndBR::EndStyleModified, builder::NodeOf(pipe, 1)));
  // The size is asserted before the entries are read by index, since a shorter list would be read
  // out of bounds.
  ASSERT_EQ(heard.size(), 11u);
  EXPECT_EQ(heard[3], "ModifyRoutePort1=ExtremityPort1");
  EXPECT_EQ(heard[5], "ObjectConnectedPort1=-");
  EXPECT_EQ(heard[10], "ActionPerformed=EndStyleModified");
}

TEST_F(RouteEndRule, BothEndsResolveBothPortsAndWhatEachMeets)
{
  ASSERT_OK(Run(pipe, ZORIYraManageRouteEndBR::Both, ZORIYraManageRouteEndBR::ConnectionModified));
  ASSERT_EQ(heard.size(), 11u);
  // With both ends, the numbers follow the pipe's own ends: 1 is the free start and 2 is the end
  // at the valve.
  EXPECT_EQ(heard[3], "ModifyRoutePort1=ExtremityPort1");
  EXPECT_EQ(heard[4], "ModifyRoutePort2=ExtremityPort2");
  EXPECT_EQ(heard[5], "ObjectConnectedPort1=-");
  EXPECT_EQ(heard[7], "ObjectConnectedPort2=Valve");
  EXPECT_EQ(heard[8], "PortConnectedToPort2=v");
  EXPECT_EQ(heard[9], "ExtremityType=NoValue");
}

/// A route whose end stands on this route's end port: its end node is turned into its own port, not this route's.
TEST_F(RouteEndRule, AnEndMetByAnotherRouteFindsThatRoutesPort)
{
  // Q starts at the origin, where the pipe starts too, and runs off along y.
  const builder::Occurrence other = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {0, 500, 0}});
  // The pipe's start port is imported into Q, so that Q's first node can be built on it rather
  // than merely lie at the same place.
  const ZORISpecObject_var spImport =
      builder::Import(builder::PublishedOf(builder::PortOf(pipe, "ExtremityPort1")), pipe, other);
  const ZORIL3dRoute_var spOther(other);
  // The free first node is removed and a node on the imported port takes its place at position 1,
  // so Q keeps two nodes.
  builder::Check(spOther->RemovePoint(1), "a free start");
  builder::Check(spOther->AddPoint(builder::PortPoint(other, spImport), 1), "Q's start on R's start");

  ASSERT_OK(Run(pipe, ZORIYraManageRouteEndBR::Start, ZORIYraManageRouteEndBR::ConnectionModified)) << Traces();
  ASSERT_EQ(heard.size(), 11u);
  EXPECT_EQ(heard[3], "ModifyRoutePort1=ExtremityPort1");
  EXPECT_EQ(heard[5], "ObjectConnectedPort1=Q");
  EXPECT_EQ(heard[6], "PortConnectedToPort1=ExtremityPort1");
  // Both routes name their start port alike: only the objects tell them apart.
  EXPECT_TRUE(heardObjects["ObjectConnectedPort1"] == other.Get());
  // If the launcher handed out the port on which the node stands, this would be the pipe's port
  // under the very same name.
  EXPECT_TRUE(heardObjects["PortConnectedToPort1"] == builder::PortOf(other, "ExtremityPort1").Get());
  EXPECT_TRUE(heardObjects["ModifyRoutePort1"] == builder::PortOf(pipe, "ExtremityPort1").Get());
}

TEST_F(RouteEndRule, OnlyPipingRunsAndOnlyWithTheSwitch)
{
  const builder::Occurrence duct = builder::RigidRoute(root, "HVAC_Rigid_Duct", "D", {{0, 0, 0}, {1000, 0, 0}});
  // A route of another discipline is no error: the launcher declines with S_FALSE and the rule
  // hears nothing.
  EXPECT_HR(Run(duct, ZORIYraManageRouteEndBR::End, ZORIYraManageRouteEndBR::ConnectionModified), S_FALSE);
  EXPECT_TRUE(heard.empty());
  // A record without an action, with something that is no route, or without an end is refused,
  // even though the switch is on.
  EXPECT_HR(Run(pipe, ZORIYraManageRouteEndBR::End, ZORIYraManageRouteEndBR::NoAction), E_INVALIDARG);
  EXPECT_HR(Run(valve, ZORIYraManageRouteEndBR::End, ZORIYraManageRouteEndBR::ConnectionModified), E_INVALIDARG);
  EXPECT_HR(Run(pipe, ZORIYraManageRouteEndBR::NoValue, ZORIYraManageRouteEndBR::ConnectionModified), E_INVALIDARG);

  // A null record keeps the last one in force.
  Run(pipe, ZORIYraManageRouteEndBR::End, ZORIYraManageRouteEndBR::ConnectionModified);
  ZORYraRouteEndBRInput* pNone = nullptr;
  launcher->SetInput(pNone);
  // Emptied so that the eleven entries below can come from the second execution alone.
  heard.clear();
  EXPECT_OK(launcher->ExecuteOnEndModificationBR());
  EXPECT_EQ(heard.size(), 11u);
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_ManageESbyBR", false);
  // The record in force is still a good one, so the switch alone makes the difference.
  EXPECT_HR(launcher->ExecuteOnEndModificationBR(), S_FALSE);
}

/// A flexible route hands the rule its curve and the control points of its ends, not its ports.
TEST_F(RouteEndRule, AHoseOfTheNewerModelGivesItsCurveAndEndPoints)
{
  // The switch is set before the hose is made, so that the hose is built by the newer model.
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const builder::Occurrence hose = builder::FactoryProduct(root, "Piping_Flexible_Pipe", "H");
  ASSERT_OK(Run(hose, ZORIYraManageRouteEndBR::Both, ZORIYraManageRouteEndBR::EndStyleModified));
  ASSERT_EQ(heard.size(), 11u);
  // The curve and the two points must have a value, so none of these entries may end in the "-"
  // that stands for nothing.
  for (const int input : {0, 1, 2}) EXPECT_NE(heard[input].back(), '-') << heard[input];
  // Compares the whole entries. Their names differ already, so this check holds whatever the two
  // values are.
  EXPECT_NE(heard[1], heard[2]);
  // The hose reports which ends were modified, while the same request for a rigid pipe gave
  // "NoValue".
  EXPECT_EQ(heard[9], "ExtremityType=Both");
  EXPECT_EQ(heard[10], "ActionPerformed=EndStyleModified");
}

} // namespace
