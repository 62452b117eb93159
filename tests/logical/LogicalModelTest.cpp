/*
 * Checks the logical model through its interfaces: which ones lines and items answer, how
 * physicals join lines, how implement links are stored, and how ports and attributes are read
 * back. Each test gets a fresh fixture, adds links with the builder helpers and then reads the
 * same facts by a second route, for example the link manager against the connection roles. The
 * last test reloads the session in between, so that it reads what was stored.
 */
#include "LogicalFixture.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBuilderConnections.h"
#include "ZORIKpxParm.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"

namespace {

using LogicalModel = LogicalFixture;

TEST_F(LogicalModel, ItemsAreLogicalEntitiesOfTheirApplication)
{
  // Both kinds of logical object must give the same answers here; the groupable and line
  // interfaces further down are what tell them apart.
  for (const ZORBaseUnknown* pLogical : {line.Get(), item.Get()}) {
    EXPECT_TRUE(ZORAnswers<ZORILogEntity>(pLogical));
    EXPECT_EQ(ZORApplicationOf(pLogical), "ZORPID");
  }
  EXPECT_FALSE(ZORAnswers<ZORILogEntity>(valve));
  EXPECT_TRUE(ZORAnswers<ZORIYraGroupable>(item));
  EXPECT_FALSE(ZORAnswers<ZORIYraGroupable>(line)) << "a line is not groupable";
  EXPECT_TRUE(ZORAnswers<ZORIYraLogicalLine>(line));
  EXPECT_FALSE(ZORAnswers<ZORIYraLogicalLine>(item));
}

TEST_F(LogicalModel, APhysicalJoinsALineOnceAlsoThroughItsItem)
{
  const ZORIYraLogicalLine_var spLine(line);
  builder::AddToLine(line, item);
  // Adding a member that is already there is no error: S_FALSE says that nothing had to be done.
  EXPECT_HR(spLine->AddMember(item, nullptr), S_FALSE);
  builder::Implement(valve, item);
  EXPECT_HR(spLine->AddMember(valve, nullptr), S_FALSE) << "the valve's item is in the line";
  EXPECT_OK(spLine->AddMember(pipe, nullptr));

  ZOROwningList<> lLogical, lPhysical;
  EXPECT_OK(spLine->ListMembers(ZORLineMembers::Logical, lLogical));
  EXPECT_OK(spLine->ListMembers(ZORLineMembers::Physical, lPhysical));
  // The pipe, linked to the line itself, comes before the valve, which is reached through V,
  // although the valve was linked first.
  EXPECT_EQ(Names(lLogical) + " " + Names(lPhysical), "V PipeValve");

  ZORBaseUnknown *pLogical = nullptr, *pSecond = nullptr;
  // Finding nothing is still a success, so the caller has to test the pointer and not just the
  // result.
  EXPECT_OK(ZORYraTechServices::GetLogical(pipe, pLogical, pSecond, nullptr, ZORLogicalLookUp::ItemsOnly));
  EXPECT_EQ(pLogical, nullptr) << "a line is no item";
  EXPECT_OK(ZORYraTechServices::GetLogical(pipe, pLogical, pSecond, nullptr, ZORLogicalLookUp::LinesToo));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pLogical), line));

  EXPECT_OK(spLine->RemoveMember(pipe, true, nullptr));
  // Unlike a repeated add, a repeated removal is a failure.
  EXPECT_HR(spLine->RemoveMember(pipe, true, nullptr), E_FAIL);
  EXPECT_HR(spLine->AddMember(line, nullptr), E_INVALIDARG);
}

TEST_F(LogicalModel, TheLinkManagerSeesTheOneStore)
{
  builder::Implement(valve, item);
  // One link goes to an item and one to a line, so both kinds of target have to come out of the
  // same list.
  builder::Implement(valve, line);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  ASSERT_OK(ZORYraTechServices::CreateVODsConsideringContext(valve, srDescriptor));
  PLMIImplementLinkManager_var spManager;
  ASSERT_OK(ZORInstantiateComponent(ZORImplementLink::ManagerComponent, spManager));
  ZORListValZORBaseUnknown_var lLinks;
  ASSERT_OK(spManager->ListImplementLinks(srDescriptor, lLinks));
  ASSERT_EQ(lLinks.Size(), 2);

  ZOROwningList<> lByRole;
  // The connections listed by role must match the manager's links in number, or the two would be
  // reading different stores.
  EXPECT_OK(ZORYraTechServices::ListCnxByRole(valve, ZORImplementLink::SourceRole, lByRole));
  EXPECT_EQ(lByRole.Size(), 2);
  ZORBaseUnknown_var spTarget;
  // Links come in the order in which they were made, so the first one leads to V.
  EXPECT_OK(PLMIImplementLinkConnection_var(lLinks.First())->GetTarget(spTarget));
  EXPECT_TRUE(ZORComCmp(spTarget, item));

  EXPECT_OK(spManager->DeleteImplementLink(lLinks.First()));
  // The list still holds the deleted link, and deleting it a second time must fail.
  EXPECT_HR(spManager->DeleteImplementLink(lLinks.First()), E_FAIL);
  ZORListValZORBaseUnknown_var lPhysicals;
  // Seen from the item, the deleted link is gone as well.
  EXPECT_OK(ZORIYraLogical_var(item)->ListPhysicals(lPhysicals, 0));
  EXPECT_TRUE(lPhysicals.IsEmpty());
}

} // namespace

namespace {

TEST_F(LogicalModel, ItemsConnectAtNamedDirectedPorts)
{
  const builder::Occurrence route = builder::Product(schematic, "Piping_Logical_Pipe", "R");
  const builder::Occurrence equipment = builder::Product(schematic, "Piping_Logical_Equipment", "Pump");
  const ZORBaseUnknown_var in = builder::LogicalPort(route, "In", "In"),
                           out = builder::LogicalPort(route, "Out", "Out");
  const ZORBaseUnknown_var p1 = builder::LogicalPort(item, "P1", "InOut"),
                           p2 = builder::LogicalPort(item, "P2", "InOut");
  const ZORBaseUnknown_var nozzle = builder::LogicalPort(equipment, "N1", "Out");
  // The Out port is connected first on purpose. The lists still start with the In port, so the
  // pump and N1 come before V and P1, and the three lists stay parallel.
  builder::Connect(route, out, item, p1);
  builder::Connect(route, in, equipment, nozzle);

  ZOROwningList<> lOwn, lObjects, lTheirs;
  ASSERT_OK(ZORIYraConnectable_var(route)->ListPortsConnectedPorts(lOwn, lObjects, lTheirs));
  EXPECT_EQ(Names(lOwn) + " " + Names(lObjects) + " " + Names(lTheirs), "InOut PumpV N1P1") << "in the ports' order";
  EXPECT_EQ(builder::AttributeText(out, "V_Direction"), "Out");

  ZORUnicodeString uAppType;
  EXPECT_OK(ZORIYraObject_var(equipment)->GetAppType(uAppType));
  EXPECT_EQ(uAppType, ZORLogicalApplication::EquipmentType);
  ZORBoolean bSupports = false;
  EXPECT_OK(ZORYraPLMServices::DoesObjectSupportType(route, "Piping_Logical_Pipe", bSupports));
  EXPECT_TRUE(bSupports);
}

TEST_F(LogicalModel, ALineCarriesItsFluid)
{
  builder::SetAttribute(line, "V_Fluid", "Water");
  builder::SetAttribute(line, "V_FillingRatio", 0.5);
  const auto srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(line, ZORDisciplineOf(line));
  ASSERT_NE(srAttributes, nullptr);
  // The extension is told which object it reads for before a value is asked of it.
  EXPECT_OK(srAttributes->SetBaseObject(line));
  ZOROmxSR<ZORIKpxParm> srRatio;
  ASSERT_OK(srAttributes->GetAttrValue("V_FillingRatio", srRatio));
  EXPECT_DOUBLE_EQ(srRatio->AsReal(), 0.5);
}

} // namespace

namespace {

TEST_F(LogicalModel, LinksLinesAndSpoolsAreStored)
{
  builder::AddToLine(line, item);
  builder::Implement(valve, item);
  const builder::Occurrence spool = builder::Product(root, "Piping_Spool", "S");
  ASSERT_OK(ZORIYraSpool_var(spool)->AddMember(pipe, nullptr));
  // Everything read below comes after the reload, so links or members kept just in memory would be
  // missed here.
  ZORSession::Reload();

  ZORBaseUnknown* pLine = nullptr;
  ASSERT_OK(ZORIYraPhysical_var(valve)->GetLogicalLine(pLine));
  // Both sides are turned into their instances first, so the comparison does not depend on which
  // occurrence of the line is handed out.
  EXPECT_TRUE(ZORComCmp(ZORInstance::Of(ZORAdopt(pLine).Get()), ZORInstance::Of(line)));
  ZORIYraSpool* pGroup = nullptr;
  ASSERT_OK(ZORIYraGroupable_var(pipe)->GetGroup(pGroup));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pGroup), spool));
}

} // namespace
