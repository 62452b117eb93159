#pragma once

#include "ZORBuilder.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraPhysical.h"
#include "ZORObject.h"

/// A pipe to split and what a split hands on to its new piece: pipe P, 500 mm up, through three nodes (1600 mm) in
/// spool S, linked to an item of a line, with a specification of its own ("CS300" against the item's "CS150"); its far
/// end meets pipe N. Both pipes are made in the root given.
struct PipeToSplit {
  PipeToSplit(const builder::Occurrence& iRoot, const builder::Occurrence& iLine, const builder::Occurrence& iItem)
      : spool(builder::Product(iRoot, "Piping_Spool", "S")),
        P(builder::RigidRoute(iRoot, "Piping_Rigid_Pipe", "P", {{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}}, 0.0, raised)),
        N(builder::RigidRoute(iRoot, "Piping_Rigid_Pipe", "N", {{1000, 600, 0}, {1000, 900, 0}}, 0.0, raised))
  {
    builder::SetAttribute(iItem, "V_Specification", "CS150");
    builder::AddToLine(iLine, iItem);
    builder::Implement(P, iItem);
    builder::Check(ZORIYraSpool_var(spool)->AddMember(P, nullptr), "a member");
    int status = 0;
    builder::Check(ZORIYraPhysical_var(P)->SetPhysicalSpecification({"PipingSpecification", "CS300", resource}, status),
                   "a specification of its own");
    builder::Connect(P, builder::PortOf(P, "ExtremityPort2"), N, builder::PortOf(N, "ExtremityPort1"));
  }

  static inline const ZORMathTransformation raised{ZORMathVector(0, 0, 500)};

  builder::Occurrence spool, P, N;
  ZORIYraSpecResource_var resource{ZORTypeObject("ZORPiping")};
};
