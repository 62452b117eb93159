#pragma once

#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLinks.h"
#include "ZORBuilderRoutes.h"
#include "ZORIAlias.h"
#include "ZORIFluPortRef.h"
#include "ZORIL3dPort.h"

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

  /// The names of a list handed out with new, which this then releases and deletes.
  static std::string TakeNames(ZORListPtrZORBaseUnknown* iplObjects)
  {
    if (!iplObjects) return "<none>";
    const std::string names = Names(*iplObjects);
    for (ZORBaseUnknown* pObject : *iplObjects)
      if (pObject) pObject->Release();
    delete iplObjects;
    return names;
  }

  static std::string Name(const ZORBaseUnknown* ipObject)
  {
    const ZORIAlias_var spAlias(ipObject);
    return spAlias ? spAlias->GetAlias().Text() : "-";
  }

  /// A named axis system in a product's part, which is a layout port of that kind, published as a port of that name.
  /// Its geometry is named after it, with a quote.
  static ZORBaseUnknown_var AddPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                                    const ZORMathPoint& iAt = {}, int iKind = ZORL3dPortKind::Port)
  {
    const ZORMathAxis axis(iAt, {1, 0, 0}, {0, 1, 0});
    const bool bTwoPoint = iKind == ZORL3dPortKind::TwoPointPort || iKind == ZORL3dPortKind::TwoPointHole;
    const ZORBaseUnknown_var spPort =
        bTwoPoint
            ? builder::TwoPointPort(ipProduct, "Piping_Part_Port", iuName, axis, iAt + ZORMathVector(0, 0, 40), iKind)
            : builder::LayoutPort(ipProduct, "Piping_Part_Port", iuName, axis, iKind);
    ZORISpecObject_var(builder::PublishedOf(spPort))->SetName(iuName + "'");
    return spPort;
  }

  static ZORFluGeomPortTypeEnum TypeOf(ZORIFluPortRef* ipPort)
  {
    ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
    ipPort->GetType(type);
    return type;
  }

  static int IndexOf(ZORIFluPortRef* ipPort)
  {
    int index = 0;
    ipPort->GetIndexOfInteriorNode(index);
    return index;
  }

  builder::Occurrence root = builder::Root();
};
