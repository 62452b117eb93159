/*
 * Checks what a support tells about its sections and how routes and supports find each other. The
 * fixture defines two sections on a clamp and replaces the middle node of a pipe with a point on
 * an import of the first section's geometry. The tests then ask the clamp's reference for section
 * geometry, its instance for the route through a section, and the route for its supports. Sections
 * and route nodes are both counted from 1.
 */
#include "ConnectionsFixture.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIFluSupport.h"
#include "ZORIL3dRoute.h"
#include "ZORIPrdObject.h"
#include "ZORISptSupport.h"

namespace {

/// Clamp S has a section at the origin, 20 wide along X on a base plane, and one at (0, 100, 0), 30 wide. Pipe R
/// passes through the first: its second node stands on an import of that section's axis.
class Supports : public ConnectionsFixture {
protected:
  // The body runs after the members declared below it are initialised, so the clamp, its ports and
  // the pipe already exist.
  Supports()
  {
    const ZORISpecObject_var spBase = builder::Plane(builder::ContainerOf(clamp), ZORMathPlane({0, 0, -10}, {0, 0, 1}));
    // The second section leaves out its last fields and so has no base plane, which the test of
    // the section data relies on.
    ZORSptDefineSupport(clampReference, {{builder::PublishedOf(first), 20.0, first, nullptr, spBase},
                                         {builder::PublishedOf(second), 30.0, second}});
    builder::SetAttribute(clamp, "V_SubPartType", "Clamp");

    const ZORIL3dRoute_var spRoute(pipe);
    const ZORISpecObject_var spNode =
        builder::PortPoint(pipe, builder::Import(builder::PublishedOf(first), clamp, pipe));
    // The free node at the origin is taken out first and the new one gets its number, so the pipe
    // still has three nodes and node 2 is the one on the section.
    builder::Check(spRoute->RemovePoint(2), "a free node");
    builder::Check(spRoute->AddPoint(spNode, 2), "the node on the section");
  }

  builder::Occurrence clamp = builder::Product(root, "Piping_Part", "S");
  ZORBaseUnknown_var clampReference = ZORIPrdObject_var(clamp)->GetReferenceObject();
  ZORBaseUnknown_var first = AddPort(clamp, "s1");
  ZORBaseUnknown_var second = AddPort(clamp, "s2", {0, 100, 0});
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{-50, 0, 0}, {0, 0, 0}, {50, 0, 0}});
  ZORIFluSupportReference_var reference = clampReference;
  ZORIFluSupportInstance_var instance = clamp;
};

TEST_F(Supports, ASectionGivesItsCentreAndTheParallelPlanesWhereARouteEntersAndLeaves)
{
  int count = 0;
  EXPECT_OK(reference->GetNumberOfSections(count));
  EXPECT_EQ(count, 2);

  ZORMathPoint centre;
  ZORMathPlane entry, exit, base;
  ASSERT_OK(reference->GetSectionData(1, centre, entry, exit, base));
  EXPECT_EQ(centre.DistanceTo({0, 0, 0}), 0.0);
  EXPECT_NEAR(entry.GetNormal() * ZORMathVector(1, 0, 0), 1.0, 1e-12);
  EXPECT_NEAR(exit.GetNormal() * ZORMathVector(1, 0, 0), 1.0, 1e-12);
  // The origin lies 20 behind the exit plane along +X, which puts that plane at x = 20, the width
  // of the section.
  EXPECT_NEAR(exit.SignedDistanceTo({0, 0, 0}), -20.0, 1e-9);
  // The base plane passes through z = -10 with its normal along +Z, so the origin is 10 in front
  // of it.
  EXPECT_NEAR(base.SignedDistanceTo({0, 0, 0}), 10.0, 1e-9);

  // A recognisable plane that shows whether the call writes to the argument: for a section without
  // a base plane it has to succeed and leave the plane alone.
  const ZORMathPlane untouched({1, 2, 3}, {0, 1, 0});
  base = untouched;
  ASSERT_OK(reference->GetSectionData(2, centre, entry, exit, base));
  EXPECT_EQ(centre.DistanceTo({0, 100, 0}), 0.0);
  EXPECT_TRUE(base == untouched);

  ZORUnicodeString uSubType;
  EXPECT_OK(reference->GetSubType(uSubType));
  EXPECT_EQ(uSubType, "Clamp");
}

TEST_F(Supports, OnlyTheNumberedSectionsExist)
{
  ZORMathPoint centre;
  ZORMathPlane entry, exit, base;
  ZOROmxSR<ZORIFluRouteInstance> srRoute;
  // Two numbers below the first section and one just past the last of the two.
  for (const int section : {-1, 0, 3}) {
    EXPECT_HR(reference->GetSectionData(section, centre, entry, exit, base), E_INVALIDARG) << section;
    EXPECT_HR(instance->GetPipeThroughSection(section, srRoute.Out()), E_INVALIDARG) << section;
  }

  // Starts at a value other than 0, so the check below proves that the failing call resets it.
  int count = 7;
  EXPECT_HR(ZORIFluSupportReference_var(ZORIPrdObject_var(pipe)->GetReferenceObject())->GetNumberOfSections(count),
            E_FAIL);
  EXPECT_EQ(count, 0);
}

TEST_F(Supports, TheRouteThroughASectionIsTheOneThatImportsItsGeometry)
{
  ZOROmxSR<ZORIFluRouteInstance> srRoute;
  ASSERT_OK(instance->GetPipeThroughSection(1, srRoute.Out()));
  EXPECT_EQ(Name(srRoute), "R");
  ASSERT_OK(instance->GetPipeThroughSection(2, srRoute.Out()));
  // A section that no route passes through is a success with an empty result, not an error.
  EXPECT_FALSE(srRoute);

  ZOROmxSR<ZORIFluSupportReference> srReference;
  ASSERT_OK(instance->GetReference(srReference.Out()));
  EXPECT_TRUE(srReference == clampReference);
}

TEST_F(Supports, ARouteListsTheSupportsItPassesThrough)
{
  ZOROmxList<ZORIFluSupportInstance> lSupports;
  // Filled in step with the supports: the pipe meets S with its node 2 at section 1.
  ZORRawCollint lNodes, lSections;
  ASSERT_OK(ZORIFluRouteInstance_var(pipe)->GetLinkedSupports(lSupports, &lNodes, &lSections));
  EXPECT_EQ(Names(lSupports), "S");
  EXPECT_EQ(lNodes, ZORRawCollint({2}));
  EXPECT_EQ(lSections, ZORRawCollint({1}));
  // The list still holds S from the call above and is refused for that, hence the RemoveAll before
  // the next call.
  EXPECT_HR(ZORIFluRouteInstance_var(pipe)->GetLinkedSupports(lSupports), E_INVALIDARG);

  const builder::Occurrence other = builder::RigidRoute(root, "Piping_Rigid_Pipe", "T", {{0, 0, 0}, {10, 0, 0}});
  lSupports.RemoveAll();
  // S_FALSE is a success code, so a caller that tests only for failure cannot tell that no support
  // was found.
  EXPECT_HR(ZORIFluRouteInstance_var(other)->GetLinkedSupports(lSupports), S_FALSE);
}

} // namespace
