#include "LogicalFixture.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"

namespace {

using LogicalModel = LogicalFixture;

TEST_F(LogicalModel, ItemsAreLogicalEntitiesOfTheirApplication)
{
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
  EXPECT_HR(spLine->AddMember(item, nullptr), S_FALSE);
  builder::Implement(valve, item);
  EXPECT_HR(spLine->AddMember(valve, nullptr), S_FALSE) << "the valve's item is in the line";
  EXPECT_OK(spLine->AddMember(pipe, nullptr));

  ZOROwningList<> lLogical, lPhysical;
  EXPECT_OK(spLine->ListMembers(ZORLineMembers::Logical, lLogical));
  EXPECT_OK(spLine->ListMembers(ZORLineMembers::Physical, lPhysical));
  EXPECT_EQ(Names(lLogical) + " " + Names(lPhysical), "V PipeValve");

  ZORBaseUnknown *pLogical = nullptr, *pSecond = nullptr;
  EXPECT_OK(ZORYraTechServices::GetLogical(pipe, pLogical, pSecond, nullptr, ZORLogicalLookUp::ItemsOnly));
  EXPECT_EQ(pLogical, nullptr) << "a line is no item";
  EXPECT_OK(ZORYraTechServices::GetLogical(pipe, pLogical, pSecond, nullptr, ZORLogicalLookUp::LinesToo));
  EXPECT_TRUE(ZORComCmp(ZORAdopt(pLogical), line));

  EXPECT_OK(spLine->RemoveMember(pipe, true, nullptr));
  EXPECT_HR(spLine->RemoveMember(pipe, true, nullptr), E_FAIL);
  EXPECT_HR(spLine->AddMember(line, nullptr), E_INVALIDARG);
}

TEST_F(LogicalModel, TheLinkManagerSeesTheOneStore)
{
  builder::Implement(valve, item);
  builder::Implement(valve, line);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  ASSERT_OK(ZORYraTechServices::CreateVODsConsideringContext(valve, srDescriptor));
  PLMIImplementLinkManager_var spManager;
  ASSERT_OK(ZORInstantiateComponent(ZORImplementLink::ManagerComponent, spManager));
  ZORListValZORBaseUnknown_var lLinks;
  ASSERT_OK(spManager->ListImplementLinks(srDescriptor, lLinks));
  ASSERT_EQ(lLinks.Size(), 2);

  ZOROwningList<> lByRole;
  EXPECT_OK(ZORYraTechServices::ListCnxByRole(valve, ZORImplementLink::SourceRole, lByRole));
  EXPECT_EQ(lByRole.Size(), 2);
  ZORBaseUnknown_var spTarget;
  EXPECT_OK(PLMIImplementLinkConnection_var(lLinks.First())->GetTarget(spTarget));
  EXPECT_TRUE(ZORComCmp(spTarget, item));

  EXPECT_OK(spManager->DeleteImplementLink(lLinks.First()));
  EXPECT_HR(spManager->DeleteImplementLink(lLinks.First()), E_FAIL);
  ZORListValZORBaseUnknown_var lPhysicals;
  EXPECT_OK(ZORIYraLogical_var(item)->ListPhysicals(lPhysicals, 0));
  EXPECT_TRUE(lPhysicals.IsEmpty());
}

} // namespace
