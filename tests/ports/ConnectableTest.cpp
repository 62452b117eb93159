/*
 * Checks how connections between ports are listed, queried, clocked, created and lost, seen from a
 * product on either side. The constructor makes three connections, a to x, a to y and b to z, and
 * each test starts from them. Pairs and Triples flatten the returned lists into strings whose
 * groups are read in parallel, so one comparison covers content, order and length. Routes that
 * import a port's geometry are a separate source of connections, which only some modes report.
 */
#include "PortsFixture.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORConnectionStore.h"
#include "ZORFeature.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraPorts.h"
#include "ZORL3dPortData.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

namespace {

/// The part's port a is connected to x of X and then to y of Y, its port b to z of X; its port c is free.
class Connectable : public PortsFixture {
protected:
  Connectable()
  {
    // Made before the connections of a and from the side of X, yet the listings show b after a and
    // the part as owner: they follow the port order, not the order or direction of connecting.
    builder::Connect(partX, z, part, b);
    builder::Connect(part, a, partX, x);
    builder::Connect(part, a, partY, y);
  }

  // Taking a member pointer lets one helper serve both ListPortConnectables and
  // ListPortConnectablesNew. Equal positions belong together: "ab XX" means a with X and b with X.
  // Two empty lists give a single space.
  std::string Pairs(HRESULT (ZORIYraConnectable::*iList)(int, ZORListPtrZORBaseUnknown&, ZORListPtrZORBaseUnknown&),
                    int iMode)
  {
    ZOROwningList<> lPorts, lObjects;
    EXPECT_OK((connectable.Get()->*iList)(iMode, lPorts, lObjects));
    return Names(lPorts) + " " + Names(lObjects);
  }

  // "aab XYX xyz" reads as a to x of X, a to y of Y, b to z of X. Three empty lists leave the two
  // separating spaces.
  static std::string Triples(const ZORBaseUnknown* ipProduct)
  {
    ZOROwningList<> lOwn, lObjects, lTheirs;
    EXPECT_OK(ZORIYraConnectable_var(ipProduct)->ListPortsConnectedPorts(lOwn, lObjects, lTheirs));
    return Names(lOwn) + " " + Names(lObjects) + " " + Names(lTheirs);
  }

  ZORIYraConnectable_var connectable = part;
  builder::Occurrence partX = builder::Product(root, "Piping_Part", "X");
  builder::Occurrence partY = builder::Product(root, "Piping_Part", "Y");
  // Members are initialised in declaration order, before the constructor body connects them. The
  // occurrences must therefore stay above the ports made on them, and a, b, c in this order give
  // the port order the listings show.
  ZORBaseUnknown_var a = AddPort("a"), b = AddPort("b"), c = AddPort("c");
  ZORBaseUnknown_var x = builder::Port(partX, "Piping_Part_Port", "x", geometry);
  ZORBaseUnknown_var y = builder::Port(partY, "Piping_Part_Port", "y", geometry);
  ZORBaseUnknown_var z = builder::Port(partX, "Piping_Part_Port", "z", geometry);
};

TEST_F(Connectable, ListingsFollowThePortsAndShowFromBothEnds)
{
  EXPECT_EQ(Triples(part), "aab XYX xyz");
  EXPECT_EQ(Triples(partX), "xz ValveValve ab");
  // This listing gives one object per port, so the connection from a to Y does not appear;
  // ListPortConnectablesNew with the same mode lists it.
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectables, ZORConnectionMode::Any), "ab XX");
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectables, ZORConnectionMode::ImportingRoute), " ");
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectablesNew, ZORConnectionMode::Any), "aab XYX");
  // With PortToPort the newer listing also stops at the first object of each port.
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectablesNew, ZORConnectionMode::PortToPort), "ab XX");

  ZOROwningList<> lAll, lAtPort, lTheirPorts;
  EXPECT_OK(connectable->ListConnectables(lAll));
  // X is connected through two ports but listed once.
  EXPECT_EQ(Names(lAll), "XY");
  EXPECT_OK(connectable->ListConnectedObjects(a, lAtPort, lTheirPorts));
  EXPECT_EQ(Names(lAtPort) + Names(lTheirPorts), "XYxy");
}

TEST_F(Connectable, OnePortIsConnectedFreeOrRefused)
{
  ZORBoolean bConnected = false;
  ZORBaseUnknown_var spObject, spPort;
  EXPECT_OK(connectable->GetPortConnectable(b, bConnected));
  EXPECT_TRUE(bConnected);
  EXPECT_OK(connectable->GetPortConnectedPort(b, spObject.Out(), spPort.Out()));
  EXPECT_TRUE(spObject == partX && spPort == z);

  // A free port is a valid question with the answer false, but asking for its connected port
  // fails.
  EXPECT_OK(connectable->GetPortConnectable(c, bConnected));
  EXPECT_FALSE(bConnected);
  EXPECT_HR(connectable->GetPortConnectedPort(c, spObject.Out(), spPort.Out()), E_FAIL);
  EXPECT_HR(connectable->GetPortConnectedPort(geometry, spObject.Out(), spPort.Out()), E_FAIL);
  EXPECT_HR(connectable->GetPortConnectable(nullptr, bConnected), E_INVALIDARG);
  // x is a port, but of X, so the part refuses it just as it refuses null.
  EXPECT_HR(connectable->GetPortConnectable(x, bConnected), E_INVALIDARG);
}

TEST_F(Connectable, ConnectionsBelongToOneOccurrenceAndEndWithAPortOrAProduct)
{
  // Another occurrence of the same reference has the same ports but none of the connections.
  EXPECT_EQ(Triples(builder::Place(root, ZORReferenceOf(part))), "  ");
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  ASSERT_OK(partY->GetRelatedInstance(srInstance));
  EXPECT_EQ(Triples(srInstance), "y Valve a");

  ASSERT_OK(ZORIYraPorts_var(partX)->ProcessPublication(z));
  ASSERT_OK(ZORIPLMProducts_var(root)->RemoveProduct(partY));
  ZORSession::Reload();
  // Of the three connections only a to x is left: b lost its partner z, and a lost y together with
  // Y.
  EXPECT_EQ(Triples(part), "a X x");
}

TEST_F(Connectable, ClockingTurnsTheOtherEndOfTheFirstConnection)
{
  // Without a given connection the first one at the port is meant, here a to x. The angle is then
  // read at the far end, x.
  ASSERT_OK(connectable->SetMCXClocking(a, 0.5, nullptr));
  const std::vector<ZORConnectionView> views = ZORConnectionStore::ListAt({part, a});
  // The start values differ from the expected ones, so a call that wrote nothing would show.
  double first = 0.0, second = 1.0;
  EXPECT_OK(views[0].connection->GetClocking({partX, x}, first));
  EXPECT_OK(views[1].connection->GetClocking({partY, y}, second));
  EXPECT_EQ(first, 0.5);
  EXPECT_EQ(second, 0.0);

  // The connection given here is one of a, so it does not fit port b; c has none to turn at all.
  EXPECT_HR(connectable->SetMCXClocking(b, 0.5, views[0].connection), E_INVALIDARG);
  EXPECT_HR(connectable->SetMCXClocking(c, 0.5, nullptr), E_FAIL);
  EXPECT_HR(connectable->SetMCXClocking(geometry, 0.5, nullptr), E_FAIL);

  for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    EXPECT_HR(connectable->SetMCXClocking(a, bad, nullptr), E_INVALIDARG);
    // Read again after each refused value, to show that the stored 0.5 is untouched.
    EXPECT_OK(views[0].connection->GetClocking({partX, x}, first));
    EXPECT_EQ(first, 0.5);
  }
}

TEST_F(Connectable, APositionRecordConnectsItsTwoSides)
{
  const auto srRecord = ZORNew<ZORL3dPartPositionData>(ZORNew<ZORL3dPortDataYraPort>(part, c));
  // The record has only the side of c so far and cannot connect until AssignPartPort supplies the
  // other.
  EXPECT_HR(srRecord->Connect(), E_INVALIDARG);
  srRecord->AssignPartPort(ZORNew<ZORL3dPortDataYraPort>(partY, y));
  ASSERT_OK(srRecord->Connect());
  // y now serves both a and c: a port may take part in several connections.
  EXPECT_EQ(Triples(part), "aabc XYXY xyzy");
  EXPECT_HR(srRecord->Connect(), S_FALSE);
}

TEST_F(Connectable, ARouteThatImportsThePortsGeometryIsConnectedThere)
{
  const ZORISpecObject_var spAxis = builder::AxisSystem(builder::ContainerOf(part), ZORMathAxis());
  const ZORBaseUnknown_var spPort = builder::Port(part, "Piping_Part_Port", "p", spAxis);
  const builder::Occurrence route = builder::Product(root, "Piping_Rigid_Pipe", "Route");
  const builder::Occurrence branch = builder::Product(root, "Piping_Rigid_Pipe", "Branch");
  // Branch imports only this sub-element of the axis system, not the whole, and is still found at
  // port p.
  const ZORISpecObject_var spOrigin = ZORIFeaturize_var(ZORIMf3DAxisSystem_var(spAxis)->GetBRep(0))->Featurize();
  // The returned containers are dropped; the call is there for its effect on the targets, ahead of
  // the imports into them.
  for (const ZORBaseUnknown* pTarget : {route.Get(), branch.Get(), partX.Get()}) builder::ContainerOf(pTarget);

  ZORBaseUnknown_var spWhole, spOfOrigin, spIntoPart;
  ASSERT_OK(ZORYraProdServices::Import(spAxis, part, route, spWhole, true, false, false, false, 1));
  ASSERT_OK(ZORYraProdServices::Import(spOrigin, part, branch, spOfOrigin, true, false, false, false, 1));
  ASSERT_OK(ZORYraProdServices::Import(spAxis, part, partX, spIntoPart, true, false, false, false, 1));
  ZORBaseUnknown_var spShared;
  ASSERT_OK(ZORYraProdServices::Import(spAxis, part, route, spShared, true, false, false, false, 2));
  // The repeated import differs only in its last argument and yields the existing object, so Route
  // is listed once.
  EXPECT_TRUE(spShared == spWhole);

  // Only routes count, and the stored connections do not include them.
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectablesNew, ZORConnectionMode::ImportingRoute), "pp RouteBranch");
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectables, ZORConnectionMode::PortToPort), "ab XX");
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectables, ZORConnectionMode::Any), "ab XX");

  // Imports are the record: a deleted one connects nothing.
  ZORFeature::Of(spWhole)->Delete();
  ZORFeature::Of(spOfOrigin)->Delete();
  // The import into X still exists, but X is no route, so the list is empty.
  EXPECT_EQ(Pairs(&ZORIYraConnectable::ListPortConnectablesNew, ZORConnectionMode::ImportingRoute), " ");
}

} // namespace
