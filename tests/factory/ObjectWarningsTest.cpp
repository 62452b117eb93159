/*
 * Checks which objects a warnings extension describes for a selection. Select turns lists of
 * objects into path elements and returns the descriptors found. The unit holds a pipe, a duct and
 * a valve, and the extension is created for piping, so the pipe is the one expected to appear,
 * whether selected itself or found below the unit.
 */
#include "HostTest.h"
#include "ZORAEscObjectWarnings.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderRoutes.h"
#include "ZORIL3dRoute.h"
#include "ZORObject.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"

namespace {

/// An application's warnings extension, on its type object.
class PipingWarnings : public ZORObject, public ZORAEscObjectWarnings {
public:
  // The type name given to the base ties the extension to one application; the duct's routes are
  // therefore left out.
  PipingWarnings() : ZORObject("ZORPiping") {}
};

struct ObjectWarnings : HostTest {
  // Each inner list is one path from the top down. The call must succeed even when it finds
  // nothing.
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> Select(std::initializer_list<ZORListValZORBaseUnknown_var> iPaths)
  {
    ZOROmxList<ZORPathElement> lPaths;
    for (const auto& lPath : iPaths) lPaths.Append(ZORNew<ZORPathElement>(lPath));
    ZOROmxList<PLMIOmbVirtualObjectDescriptor> lDescriptors;
    EXPECT_OK(warnings->GetObjectsList(lPaths, lDescriptors));
    return lDescriptors;
  }

  builder::Occurrence root = builder::Root();
  builder::Occurrence unit = builder::Assembly(root, "Unit");
  builder::Occurrence pipe = builder::RigidRoute(unit, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}});
  builder::Occurrence duct = builder::RigidRoute(unit, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {0, 1000, 0}});
  builder::Occurrence valve = builder::FactoryProduct(unit, "Piping_Part", "Valve");
  ZOROmxSR<PipingWarnings> warnings = ZORNew<PipingWarnings>();
};

TEST_F(ObjectWarnings, OnlyTheApplicationsRoutesBelowTheSelectionAreDescribed)
{
  const auto lDescriptors = Select({{root, unit}});
  ASSERT_EQ(lDescriptors.Size(), 1);
  // The instances from the root, then the route's shape.
  ZORListValZORBaseUnknown_var lPath;
  EXPECT_OK(lDescriptors[1]->GetPath(lPath));
  // The root is not an instance, so the path holds the unit's instance, the pipe's and then the
  // shape's.
  ASSERT_EQ(lPath.Size(), 3);
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  EXPECT_OK(ZORIPLMNavOccurrence_var(pipe)->GetRelatedInstance(srInstance));
  EXPECT_TRUE(lPath[2] == srInstance);
  EXPECT_TRUE(lPath[3] == ZORRepresentation::ListOf(pipe).front()->GetInstance());
  ZORBaseUnknown_var spGeomRoute;
  EXPECT_OK(ZORIL3dRoute_var(pipe)->GetGeomRoute(spGeomRoute));
  EXPECT_TRUE(lDescriptors[1]->GetTarget() == spGeomRoute);
}

TEST_F(ObjectWarnings, ASelectedRouteIsItsOwnLeafAndAPathWithoutOccurrenceNothing)
{
  // The reference is no occurrence, and neither the duct nor the valve on its own is a piping
  // route. All three give an empty list, not an error.
  EXPECT_EQ(Select({{root, unit, pipe}}).Size(), 1);
  EXPECT_EQ(Select({{ZORReferenceOf(pipe)}}).Size(), 0);
  EXPECT_EQ(Select({{root, unit, duct}, {valve}}).Size(), 0);
}

TEST_F(ObjectWarnings, ALeafSeenAgainDoesNotStopTheWalk)
{
  const auto spSecond = builder::RigidRoute(unit, "Piping_Rigid_Pipe", "Second", {{0, 0, 0}, {0, 0, 1000}});
  // The first pipe is a leaf already when the unit is walked; the second pipe comes after it.
  const auto lDescriptors = Select({{root, unit, pipe}, {root, unit}});
  // Two and not three: the pipe met again below the unit is not described twice, and the walk goes
  // on to its sibling.
  ASSERT_EQ(lDescriptors.Size(), 2);
  ZORBaseUnknown_var spGeomRoute;
  EXPECT_OK(ZORIL3dRoute_var(spSecond)->GetGeomRoute(spGeomRoute));
  EXPECT_TRUE(lDescriptors[2]->GetTarget() == spGeomRoute);
}

} // namespace
