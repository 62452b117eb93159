#pragma once

#include "GeometryTest.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORISpecObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraObject.h"
#include "ZORIYraPort.h"

/// A pipe placed 500 mm up, along X for a metre and then along Y, bending with 100 mm.
class RigidFixture : public HostTest {
protected:
  ZORBaseUnknown_var Reference(const ZORBaseUnknown* ipOccurrence) const
  {
    return ZORIPrdObject_var(ipOccurrence)->GetReferenceObject();
  }

  ZOROmxSR<ZORIYraBranchPortsMgr> Manager() const { return ZORApplExtensionOf<ZORIYraBranchPortsMgr>(pipe); }

  /// The features of the pipe's part.
  int FeatureCount() const
  {
    return ZORIContainer_var(builder::ContainerOf(pipe))->ListMembers(ZORISpecObject::ClassName()).Size();
  }

  /// A branch port at a length from the first node, leaving along the direction.
  HRESULT Publish(ZOROmxSR<ZORIYraPort>& osrPort, const ZORUnicodeString& iuId, double idLength,
                  const ZORMathVector& iDirection = {0, 0, 1})
  {
    return Manager()->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, osrPort, ZORApplication::Piping, iuId,
                                                               builder::NodeOf(pipe, 1), 1, &iDirection, idLength);
  }

  builder::Occurrence root = builder::Root();
  builder::Occurrence pipe =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 100,
                          ZORMathTransformation(ZORMathVector(0, 0, 500)));
};
