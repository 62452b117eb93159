/*
 * Checks that the text from Describe is a faithful picture of the model, so that comparing two
 * descriptions shows whether anything stored has changed. Each step runs on a fresh model that
 * holds a connected pipe and valve, a hose and a schematic. Changes have to alter the text, while
 * reads and a reload have to leave it as it was. The last two tests use the same comparison to
 * check undo, redo and the cancelling of a failed command.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORConnectionStore.h"
#include "ZOREbmModel.h"
#include "ZORFeature.h"
#include "ZORFeatureContainer.h"
#include "ZORIAlias.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmSegment.h"
#include "ZORIKpxRelation.h"
#include "ZORIPrtPart.h"
#include "ZORIYraFluidTable.h"
#include "ZORIYraGroups.h"
#include "ZORIYraObject.h"
#include "ZORInsulations.h"
#include "ZORProductModel.h"
#include "ZORRepresentation.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"

#include <functional>

using namespace builder;

namespace {

/// A little of everything: a pipe joined to a valve, a hose with its branch, and a schematic with a line and an item.
struct Model {
  // The members build the model from the top down, each using those declared before it, so their
  // order is the order of construction.
  Occurrence root = Root();
  Occurrence pipe = RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", AlongX({0, 1000}));
  Occurrence valve = Product(root, "Piping_Part", "Valve", ZORMathTransformation({-100, 0, 0}));
  ZORBaseUnknown_var p = LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis());
  // Left unconnected by the constructor, so that the step for a new connection has a free port on
  // the valve.
  ZORBaseUnknown_var q = LayoutPort(valve, "Piping_Part_Port", "q", ZORMathAxis({100, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  // A point that the steps may move, rename, hide or delete, because nothing else in the model is
  // built on it.
  ZORISpecObject_var spare = Point(ContainerOf(valve), {0, 0, 50});
  ZORIPLMNavReference_var hoseReference = Reference("Piping_Flexible_Pipe", "Hose");
  // Built in the reference, before the hose is placed, so it belongs to the design of the hose and
  // not to one use of it.
  ZOROmxSR<ZORIEbmBranch> branch = FlexibleBranch(hoseReference, AlongX({0, 500, 1000}));
  Occurrence hose = Place(root, hoseReference);
  Occurrence schematic = LogicalRoot();
  Occurrence line = Product(schematic, "Piping_Logical_Line", "L");
  Occurrence item = Product(schematic, "Piping_Logical_Part", "LV");

  // The only connection of a new model. Steps that take the first connection of the valve, or
  // expect exactly one, depend on that.
  Model() { Connect(pipe, PortOf(pipe, "ExtremityPort1"), valve, p); }
};

// The name appears in the trace of a failure; run does the work on the model it is handed.
struct Step {
  const char* name;
  std::function<void(Model&)> run;
};

/// Runs each step on a model of its own, in a session of its own, and gives the description before and after it.
template <class Check> void ForEachStep(const std::vector<Step>& ilSteps, Check iCheck)
{
  for (const Step& step : ilSteps) {
    SCOPED_TRACE(step.name);
    // Declared before the model, so that it is destroyed after it. A new pair in each round keeps
    // one step from influencing the next.
    const ZORSession session;
    Model model;
    const std::string before = HostTest::Describe();
    step.run(model);
    // The second description is taken while the model still exists, after the step has finished.
    iCheck(before, HostTest::Describe());
  }
}

using ModelDescription = HostTest;

TEST_F(ModelDescription, EveryKindOfStoredChangeShows)
{
  // A step that needs nothing prepared is judged by the descriptions before and after it. Where
  // the preparation already alters the description, the step takes another one, made, just ahead
  // of the change that counts and compares with that itself.
  const std::vector<Step> changes = {
      {"a reference's attribute", [](Model& m) { SetAttribute(m.valve, "V_description", ZORUnicodeString("hot")); }},
      {"an instance's position",
       [](Model& m) {
         // The valve starts at x = -100, so this is a real move.
         ZORInstance::Of(m.valve)->SetPosition(ZORMathTransformation({-200, 0, 0}));
       }},
      {"a new product", [](Model& m) { Product(m.root, "Piping_Part", "Tee"); }},
      {"a removed instance", [](Model& m) { ZORReference::Of(m.root)->Remove(*ZORInstance::Of(m.valve)); }},
      {"a representation",
       [](Model& m) { ZORRepresentation::Add(*ZORReference::Of(m.item), ZORKnowledgeType::Find("3DShape")); }},
      {"a new port", [](Model& m) { LayoutPort(m.valve, "Piping_Part_Port", "r", ZORMathAxis()); }},
      {"a port's attribute", [](Model& m) { SetAttribute(m.p, "V_Direction", ZORUnicodeString("In")); }},
      {"a point moved",
       [](Model& m) {
         MovePoint(m.spare, {0, 0, 60});
       }},
      {"a feature renamed", [](Model& m) { ZORIAlias_var(m.spare)->SetAlias("Top"); }},
      {"a feature hidden", [](Model& m) { ZORFeature::Of(m.spare)->SetShowAttr(ZORNoShowAttr); }},
      {"a feature deleted", [](Model& m) { ZORFeature::Of(m.spare)->Delete(); }},
      {"a connection", [](Model& m) { Connect(m.pipe, PortOf(m.pipe, "ExtremityPort2"), m.valve, m.q); }},
      {"a disconnection", [](Model& m) { ZORConnectionStore::Disconnect(m.pipe, m.valve); }},
      {"a clocking",
       [](Model& m) {
         // The connection made by the constructor. at(0) throws if it is missing, and an ASSERT
         // that fails in here leaves only this step, after which the loop goes on.
         const ZORConnectionView view = ZORConnectionStore::List(m.valve).at(0);
         ASSERT_OK(view.connection->SetClocking(view.other, 0.5));
       }},
      {"an implement link", [](Model& m) { Implement(m.valve, m.item); }},
      {"a line's item", [](Model& m) { AddToLine(m.line, m.item); }},
      {"a core material", [](Model& m) { builder::ApplyMaterial(m.valve, "Steel"); }},
      {"a material's density", [](Model& m) { builder::ApplyMaterial(m.valve, "Steel", 7850); }},
      {"an obstacle",
       [](Model& m) {
         // Obstacles are kept by the branch set, which is the father of the branch.
         const ZOROmxQIPtr<ZORIEbmBranchSet> qiSet(ZORFeature::Of(m.branch)->Father());
         ASSERT_OK(qiSet->AddObstacle(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m.valve)));
       }},
      {"a branch end's link to an object elsewhere",
       [](Model& m) {
         ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd;
         ASSERT_OK(m.branch->GetBranchExtremities(srStart, srEnd));
         ASSERT_OK(srEnd->ConnectByDistantLink(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m.valve)));
       }},
      {"two branch ends joined",
       [](Model& m) {
         // Starts at x = 1000, where the first branch ends, so the two ends that are joined
         // coincide.
         const ZOROmxSR<ZORIEbmBranch> srOther = FlexibleBranch(m.hoseReference, AlongX({1000, 1500}));
         ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd, srOtherStart, srOtherEnd;
         ASSERT_OK(m.branch->GetBranchExtremities(srStart, srEnd));
         ASSERT_OK(srOther->GetBranchExtremities(srOtherStart, srOtherEnd));
         // The second branch alone already changes the description, so the effect of joining is
         // measured from here.
         const std::string made = HostTest::Describe();
         ASSERT_OK(srEnd->ConnectToExtremity(srOtherStart));
         EXPECT_NE(HostTest::Describe(), made);
       }},
      {"an insulation",
       [](Model& m) {
         const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(m.branch);
         ASSERT_TRUE(ZORInsulations::Create(m.hose, lPoints[1], lPoints[2]));
       }},
      {"a support",
       [](Model& m) {
         Support(m.root, "Clamp", 40, ZORMathTransformation({500, 0, 0}));
       }},
      {"an application connection",
       [](Model& m) {
         ZORBaseUnknown_var spSpool;
         ASSERT_OK(ZORYraCnxServices::CreateApplCnx(
             ZORReference::Of(m.root), ZORKnowledgeType::Find(ZORGrouping::ConnectionType), nullptr, "S", spSpool));
       }},
      {"a designation by an application connection",
       [](Model& m) {
         ZORBaseUnknown_var spSpool;
         ASSERT_OK(ZORYraCnxServices::CreateApplCnx(
             ZORReference::Of(m.root), ZORKnowledgeType::Find(ZORGrouping::ConnectionType), nullptr, "S", spSpool));
         // Creating the connection is covered by the step above. From here on, only the link to
         // the valve can make a difference.
         const std::string made = HostTest::Describe();
         ASSERT_OK(ZORYraCnxServices::LinkApplCnxObj(spSpool, "V_Members", m.valve));
         EXPECT_NE(HostTest::Describe(), made);
       }},
      {"an import", [](Model& m) { Import(m.spare, m.valve, m.pipe); }},
      {"a fluid's density",
       [](Model&) {
         Fluid(ZORApplication::Piping, "Water", 998);
         // Taken once the fluid exists, so the difference is down to the density going from 998 to
         // 1000 under the same name.
         const std::string made = HostTest::Describe();
         Fluid(ZORApplication::Piping, "Water", 1000);
         EXPECT_NE(HostTest::Describe(), made);
       }},
      {"a part's current tool",
       [](Model& m) {
         ZORFeatureContainer& container = *ZORFeatureContainer::Of(ContainerOf(m.valve));
         const auto srSet = container.Create<ZORGeometricalSet>(&container.Part());
         // The new set shows in the description by itself. What has to show beyond that is which
         // feature is the current one.
         const std::string made = HostTest::Describe();
         ZOROmxQIPtr<ZORIPrtManagement>(&container.Part())->SetCurrentFeature(srSet);
         EXPECT_NE(HostTest::Describe(), made);
       }},
      {"the order of a feature's children",
       [](Model& m) {
         ZORFeature& set = *ZORFeature::Of(m.spare)->Father();
         const auto srFirst = ZORCreateDatum(*set.Container(), &set, ZORMathPoint(0, 0, 70));
         ZORCreateDatum(*set.Container(), &set, ZORMathPoint(0, 0, 80));
         const std::string made = HostTest::Describe();
         // Moving the first point out to the grandfather and back again puts it behind the second:
         // 70, 80 becomes 80, 70. The set has the same children as before, so only their order can
         // show.
         srFirst->SetFather(set.Father());
         srFirst->SetFather(&set);
         EXPECT_NE(HostTest::Describe(), made);
       }},
      {"the attribute that drives a parameter",
       [](Model& m) {
         const Occurrence other = RigidRoute(m.root, "Piping_Rigid_Pipe", "Other", AlongX({0, 500}));
         // Both pipes offer the same attribute, so the two links differ in the object that drives
         // the parameter. The description has to record that object and not just the value that
         // results.
         const ZORIKpxParm_var spThickness = ParameterOf(ZORFeature::Of(m.branch), ZOREbmModel::Parm::Thickness);
         ASSERT_OK(ZORKpxRelationServices::LinkToAttribute(spThickness, ZORReferenceOf(m.pipe), "V_WallThickness"));
         const std::string made = HostTest::Describe();
         ASSERT_OK(ZORKpxRelationServices::LinkToAttribute(spThickness, ZORReferenceOf(other), "V_WallThickness"));
         EXPECT_NE(HostTest::Describe(), made);
       }},
  };
  // Inequality is enough, since the step is the only thing that happens between the two
  // descriptions.
  ForEachStep(changes, [](const std::string& iBefore, const std::string& iAfter) { EXPECT_NE(iAfter, iBefore); });
}

TEST_F(ModelDescription, ReadsAndAReloadChangeNothing)
{
  const std::vector<Step> reads = {
      {"the children and occurrences of a reference",
       [](Model& m) {
         // The results are thrown away. The question is whether asking for them leaves something
         // behind in the model.
         ZORListValZORBaseUnknown_var lChildren;
         ZORReference::Of(m.root)->ListChildren(lChildren, ZORPLMCoreType::Instance);
         ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
         ZORReference::Of(m.valve)->ListOccurrences(nullptr, lOccurrences);
         ZORReference::Of(m.valve)->GetRootOccurrence();
       }},
      {"attributes", [](Model& m) { EXPECT_EQ(AttributeText(m.valve, "PLM_ExternalID"), "Valve"); }},
      {"connections", [](Model& m) { EXPECT_EQ(ZORConnectionStore::List(m.valve).size(), 1u); }},
      {"a curve's body, which updates it",
       [](Model& m) { EXPECT_TRUE(ZORIGeometricalElement_var(ZORFeature::Of(m.branch))->ResultBody()); }},
      {"a part's reference planes and current tool",
       [](Model& m) {
         // Asking for the planes and the current tool has to be free of side effects that show,
         // even if the part has not been asked before.
         const ZORIPrtPart_var spPart(ZORIPrtPart_var(&ZORFeatureContainer::Of(ContainerOf(m.valve))->Part()));
         EXPECT_EQ(spPart->GetReferencePlanes().Size(), 3);
         EXPECT_TRUE(spPart->GetCurrentTool());
       }},
      {"a fluid table, looked up", [](Model&) { EXPECT_TRUE(FluidTableOf(ZORApplication::Piping)); }},
      {"a reload", [](Model&) { ZORSession::Reload(); }},
  };
  // The opposite demand to the changes: the texts have to be identical.
  ForEachStep(reads, [](const std::string& iBefore, const std::string& iAfter) { EXPECT_EQ(iAfter, iBefore); });
}

TEST_F(ModelDescription, AnUndoneReferenceIsNoLongerPartOfTheModel)
{
  const Model model;
  const std::string before = Describe();
  // Declared outside the command, so the reference object stays alive after Undo. The description
  // has to leave it out all the same, and so cannot go by which objects exist.
  ZORIPLMNavReference_var spKept;
  {
    // Closes at the end of the block; only then can Undo take the creation back as a whole.
    const ZORUndoCommand command;
    spKept = Reference("Piping_Part", "Made");
  }
  const std::string made = Describe();
  EXPECT_NE(made, before);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(Describe(), before);
  // Redo has to give the same text as the first creation, not merely a similar model.
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(Describe(), made);
}

TEST_F(ModelDescription, InCommandCancelsAFailureAndKeepsASuccess)
{
  const Model model;
  const std::string before = Describe();
  // Renames first and returns the given result afterwards, so a failure has a change to cancel.
  const auto rename = [&](HRESULT iResult) {
    return InCommand([&] {
      ZORIAlias_var(model.spare)->SetAlias("Renamed");
      return iResult;
    });
  };
  EXPECT_HR(rename(E_FAIL), E_FAIL);
  EXPECT_EQ(Describe(), before);
  // A cancelled command leaves nothing in the journal, and neither does building the model, so
  // there is nothing to undo.
  EXPECT_FALSE(ZORUndoJournal::Undo());
  EXPECT_OK(rename(S_OK));
  EXPECT_NE(Describe(), before);
  // The successful command is one step in the journal, and undoing it restores the original text.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(Describe(), before);
}

} // namespace
