#pragma once

#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORIAlias.h"

/// An assembly, and names for what it holds.
class ConnectionsFixture : public HostTest {
protected:
  /// The names of the objects, without separator; "-" for a null entry.
  template <class List> static std::string Names(const List& ilObjects)
  {
    std::string names;
    for (const auto& object : ilObjects) names += Name(object);
    return names;
  }

  static std::string Name(const ZORBaseUnknown* ipObject)
  {
    const ZORIAlias_var spAlias(ipObject);
    return spAlias ? spAlias->GetAlias().Text() : "-";
  }

  /// A named axis system in a product's part, published as a port of that name.
  ZORBaseUnknown_var AddPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                             const ZORMathPoint& iAt = {}, const ZORUnicodeString& iuType = "Piping_Part_Port")
  {
    ZORISpecObject_var spAxis =
        builder::AxisSystem(builder::ContainerOf(ipProduct), ZORMathAxis(iAt, {1, 0, 0}, {0, 1, 0}));
    spAxis->SetName(iuName + "'");
    return builder::Port(ipProduct, iuType, iuName, spAxis);
  }

  builder::Occurrence root = builder::Root();
};
