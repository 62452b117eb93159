#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"

#include <iostream>

using namespace builder;

namespace {

using ModelDescription = HostTest;

TEST_F(ModelDescription, Scratch)
{
  Occurrence root = Root();
  Occurrence pipe = RigidRoute(root, "Piping_Rigid_Pipe", "P1", AlongX({0, 1000}));
  Occurrence valve = Product(root, "Piping_Part", "V1");
  LayoutPort(valve, "Piping_Part_Port", "p", ZORMathAxis());
  Connect(pipe, PortOf(pipe, "ExtremityPort1"), valve, PortOf(valve, "p"));
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  auto branch = FlexibleBranch(hose, AlongX({0, 500}));
  const std::string before = Describe();
  ZORSession::Reload();
  EXPECT_EQ(Describe(), before);
  std::cout << before << std::endl;
}

} // namespace
