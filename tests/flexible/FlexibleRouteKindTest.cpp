/*
 * Checks that the flexible-route query answers 1 for occurrences placed from a flexible pipe or
 * duct, and 0 for a rigid pipe, for the hose's bare reference, for the root and for a null
 * pointer.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORIsFlexibleRouteOcc.h"

namespace {

using FlexibleRouteKind = HostTest;

TEST_F(FlexibleRouteKind, OnlyOccurrencesOfFlexiblePipesAndDuctsAreFlexibleRoutes)
{
  const builder::Occurrence root = builder::Root();
  const auto hose = builder::Reference("Piping_Flexible_Pipe", "Hose");

  EXPECT_EQ(ZORIsFlexibleRouteOcc(builder::Place(root, hose)), 1);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(builder::Product(root, "HVAC_Flexible_Duct", "Duct")), 1);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(builder::Product(root, "Piping_Rigid_Pipe", "Pipe")), 0);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(hose), 0);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(root), 0);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(nullptr), 0);
}

} // namespace
