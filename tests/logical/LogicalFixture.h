#pragma once

#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderLogical.h"
#include "ZORIAlias.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraPhysical.h"
#include "ZORImplementLinks.h"
#include "ZORProductModel.h"

/// A piping schematic with line L, item V in no line, and a physical assembly with a valve and a pipe.
class LogicalFixture : public HostTest {
protected:
  /// The aliases of the objects, in order, with a dot for a null.
  template <class List> static std::string Names(const List& ilObjects)
  {
    std::string names;
    for (const auto& object : ilObjects) names += object ? ZORIAlias_var(object)->GetAlias().Text() : ".";
    return names;
  }

  builder::Occurrence schematic = builder::LogicalRoot();
  builder::Occurrence line = builder::Product(schematic, "Piping_Logical_Line", "L");
  builder::Occurrence item = builder::Product(schematic, "Piping_Logical_Part", "V");
  builder::Occurrence root = builder::Root();
  builder::Occurrence valve = builder::Product(root, "Piping_Part", "Valve");
  builder::Occurrence pipe = builder::Product(root, "Piping_Rigid_Pipe", "Pipe");
};
