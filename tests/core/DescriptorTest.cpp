/*
 * Checks that a feature inside a product used twice can be addressed through each use, and that
 * services find their way from a feature to its product, port and load mode. The fixture places
 * one skid twice, so a single feature of the valve is reached by two occurrence paths, valve and
 * twin. Descriptors pair such a path with the feature, and the tests store, read and invalidate
 * them.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBuilder.h"
#include "ZORIPLMPort.h"
#include "ZORIPrtPart.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

namespace {

/// A skid that is used twice, with a valve in it.
struct Descriptors : HostTest {
  // Finds the occurrence of the valve below the second skid. This has to wait for the body, when
  // both skids and the valve exist.
  Descriptors() { ZORYraProdServices::GetInstanceInContext(valve, second, twin); }

  builder::Occurrence root = builder::Root();
  builder::Occurrence first = builder::Assembly(root, "Skid");
  // Places the reference of the first skid again. Both uses share its content, so the valve added
  // below the first one also appears below this one.
  builder::Occurrence second = builder::Place(root, ZORReferenceOf(first));
  builder::Occurrence valve = builder::Product(first, "Piping_Part", "Valve");
  ZORBaseUnknown_var twin;
  ZORBaseUnknown_var feature = ZOROmxQIPtr<ZORIPrtContainer>(builder::ContainerOf(valve))->GetPart();
};

TEST_F(Descriptors, ADescriptorTellsTwoUsesOfAFeatureApartAndFailsOnceItsPathIsGone)
{
  const auto srHere = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(valve, feature);
  const auto srThere = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(twin, feature);
  EXPECT_FALSE(ZOREscVODWrapper(srHere).IsEqual(srThere, ZOREscVODWrapper::SameContext));

  ZOROmxSR<ZOROmbObjectInContext> srStored;
  ASSERT_OK(srThere->GetObjectInContext(srStored));
  // Clears the descriptor after its content was stored. The one read back still has its target, so
  // the stored object does not depend on the descriptor it came from.
  srThere->SetTarget(nullptr);
  const auto srRead = PLMIOmbVirtualObjectDescriptor::GetDescriptorFromObjectInContext(srStored);
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  EXPECT_OK(srRead->GetOccurrence(srOccurrence));
  EXPECT_TRUE(srOccurrence == twin && twin != valve);
  EXPECT_TRUE(srRead->GetTarget() == feature);

  // Takes away the path that leads to twin. The descriptor through the first skid has to go on
  // working.
  ASSERT_OK(ZORIPLMProducts_var(root)->RemoveProduct(second));
  EXPECT_HR(srRead->GetOccurrence(srOccurrence), E_FAIL);
  EXPECT_OK(srHere->GetOccurrence(srOccurrence));
}

TEST_F(Descriptors, AFeatureLeadsToItsProductItsPortAndItsLoadMode)
{
  ZORBaseUnknown_var spOwner;
  EXPECT_OK(ZORYraProdServices::GetProductFromElement(feature, spOwner));
  EXPECT_TRUE(spOwner == ZORReferenceOf(valve));

  const ZOROmxQIPtr<PLMIPublication> qiPort =
      builder::Port(valve, "QLMPort", "In", PLMIOmbVirtualObjectDescriptor::MakeDescriptor(valve, feature));
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srPublished;
  ASSERT_OK(qiPort->GetPublishedDescriptor(srPublished));
  EXPECT_TRUE(srPublished->GetTarget() == feature);

  int mode = 0;
  // The mode is set through one occurrence and read from the feature, so it has to reach the
  // content that both uses share.
  EXPECT_OK(ZORYraPLMObjServices::ChangeLoadMode({twin}, ZORLoadMode::Browse));
  EXPECT_OK(ZORYraPLMObjServices::GetLoadMode(feature, mode));
  EXPECT_EQ(mode, ZORLoadMode::Browse);
}

} // namespace
