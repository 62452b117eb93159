#include "HostTest.h"
#include "ZORBuilder.h"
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
  std::cout << Describe() << std::endl;
}

} // namespace
