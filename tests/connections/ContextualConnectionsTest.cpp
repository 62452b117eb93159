/*
 * Checks the rows a product lists for its contextual connections: own element, other object, other
 * element. One pipe supplies both kinds of link, a port joined to a valve and a node on an import
 * of a support's hole. The tests compare a strict and a lenient listing, seen from either side,
 * and then vary the nodes and imports behind the link.
 */
#include "ConnectionsFixture.h"
#include "ZORBuilderConnections.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIL3dRoute.h"
#include "ZORIPrdObject.h"
#include "ZORISptSupport.h"
#include "ZORIYraConnectable.h"

namespace {

/// Pipe R has its port r joined to v of valve V; its node N2 stands on an import of hole h of support S.
class ContextualConnections : public ConnectionsFixture {
protected:
  ContextualConnections()
  {
    // The section has width 20 and h as its entry; exit and base plane stay unset.
    ZORSptDefineSupport(ZORIPrdObject_var(support)->GetReferenceObject(), {{HoleAxis(), 20.0, h}});
    builder::Connect(pipe, r, valve, v);
    const ZORIL3dRoute_var spRoute(pipe);
    node = builder::PortPoint(pipe, import);
    node->SetName("N2");
    // The original second node goes first and the new one takes its index, so the route keeps
    // three nodes.
    builder::Check(spRoute->RemovePoint(2), "a free node");
    builder::Check(spRoute->AddPoint(node, 2), "N2 on the route");
  }

  ZORISpecObject_var HoleAxis() const { return builder::PublishedOf(h); }

  using Listing = HRESULT (ZORIYraConnectable::*)(ZORListPtrZORBaseUnknown&, ZORListPtrZORBaseUnknown&,
                                                  ZORListPtrZORBaseUnknown&, ZORBoolean);

  /// The triples, each as three names.
  static std::string Triples(const ZORBaseUnknown* ipProduct, Listing iListing, ZORBoolean ibFlag)
  {
    ZOROwningList<> lOwn, lObjects, lTheirs;
    EXPECT_OK((ZORIYraConnectable_var(ipProduct).Get()->*iListing)(lOwn, lObjects, lTheirs, ibFlag));
    std::string triples;
    // The three lists run in parallel and are indexed from 1, so one index reads one row.
    for (int i = 1; i <= lOwn.Size(); ++i)
      triples += "(" + Name(lOwn[i]) + "," + Name(lObjects[i]) + "," + Name(lTheirs[i]) + ")";
    return triples;
  }

  static constexpr Listing strict = &ZORIYraConnectable::ListConnectedObjectsWithContext;
  static constexpr Listing lenient = &ZORIYraConnectable::ListCtxConnectedObjects;

  // Members are initialised in the order declared, and later ones use earlier ones: the import
  // needs h, support and pipe. Keep this order.
  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  ZORBaseUnknown_var v = AddPort(valve, "v");
  builder::Occurrence support = builder::Assembly(root, "S");
  ZORBaseUnknown_var h = AddPort(support, "h", {100, 50, 0}, ZORL3dPortKind::Hole);
  builder::Occurrence pipe =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {100, 50, 0}, {200, 50, 0}});
  ZORBaseUnknown_var r = builder::PortOf(pipe, "ExtremityPort1");
  ZORISpecObject_var import = builder::Import(HoleAxis(), support, pipe);
  ZORISpecObject_var node;
};

TEST_F(ContextualConnections, ARouteListsItsPortsAndTheNodesOnImportsAndASupportListsTheRouteOnce)
{
  EXPECT_EQ(Triples(pipe, strict, 0), "(ExtremityPort1,V,v)(N2,S,h)");
  // Two elements tie S to R, the axis and the node on its import, yet one row comes back, naming
  // the port h and not its geometry.
  EXPECT_EQ(Triples(support, strict, 1), "(h,R,N2)");
  EXPECT_EQ(Triples(support, lenient, 0), "(h,R,N2)");
  EXPECT_EQ(Triples(valve, strict, 1), "(v,R,ExtremityPort1)");
}

TEST_F(ContextualConnections, AParallelPointOnTheImportHidesItFromTheStrictListingOnly)
{
  // The lenient listing still reports the node, so this point changes only what the strict one
  // accepts.
  builder::ParallelPoint(import, {0, 0, 30});
  EXPECT_EQ(Triples(pipe, strict, 0), "(ExtremityPort1,V,v)");
  EXPECT_EQ(Triples(pipe, lenient, 0), "(ExtremityPort1,V,v)(N2,S,h)");
}

TEST_F(ContextualConnections, TheFirstNodeOnTheImportStandsForItWhicheverWasMadeFirst)
{
  const ZORIL3dRoute_var spRoute(pipe);
  // N1b is created after N2 but inserted at index 2, which moves N2 to 3. Route order decides, not
  // creation order; once N1b is removed, N2 stands for the import again.
  const ZORISpecObject_var spEarlier = builder::PortPoint(pipe, import, {0, 0, 10});
  spEarlier->SetName("N1b");
  ASSERT_OK(spRoute->AddPoint(spEarlier, 2));
  EXPECT_EQ(Triples(pipe, strict, 0), "(ExtremityPort1,V,v)(N1b,S,h)");
  ASSERT_OK(spRoute->RemovePoint(2));
  EXPECT_EQ(Triples(pipe, strict, 0), "(ExtremityPort1,V,v)(N2,S,h)");
}

TEST_F(ContextualConnections, TwoLinksBetweenTwoRoutesAreBothListedUnlessTheyShowOneElement)
{
  const builder::Occurrence other = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Q", {{0, 0, 0}, {0, 0, 100}});
  const auto endAxis = [&](const char* iPort) { return builder::PublishedOf(builder::PortOf(pipe, iPort)); };
  // i1 and i3 both show the axis of ExtremityPort1 and i2 that of ExtremityPort2, so three imports
  // give two rows and i3 is dropped.
  for (const char* name : {"i1", "i2", "i3"}) {
    const ZORISpecObject_var spImport =
        builder::Import(endAxis(name[1] == '2' ? "ExtremityPort2" : "ExtremityPort1"), pipe, other);
    spImport->SetName(name);
  }
  EXPECT_EQ(Triples(other, lenient, 0), "(i1,R,ExtremityPort1)(i2,R,ExtremityPort2)");
}

TEST_F(ContextualConnections, OnlyRoutesAreRouteOccurrencesAndOnlyFlexibleOnesFlexibleRouteOccurrences)
{
  EXPECT_TRUE(ZORAnswers<ZORIFluRouteOcc>(pipe));
  EXPECT_FALSE(ZORAnswers<ZORIFluFlexibleRouteOcc>(pipe));
  EXPECT_FALSE(ZORAnswers<ZORIFluRouteOcc>(valve));
  EXPECT_FALSE(ZORAnswers<ZORIFluFlexibleRouteOcc>(valve));
}

} // namespace
