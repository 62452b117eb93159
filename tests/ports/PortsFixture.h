/*
 * Builds a root product, a part beneath it and one geometry object, then lets tests publish ports
 * on that part and read or write their attributes as knowledge parameters. Ports go to whatever
 * part holds at the time, so a suite that reassigns it sends later ports to the new product.
 */
#pragma once

#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORIAlias.h"
#include "ZORISpecObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"

/// An assembly with one piping part, and geometry for ports to publish.
class PortsFixture : public HostTest {
protected:
  struct Geometry : ZORILinkableObject {};

  ZORBaseUnknown_var AddPort(const ZORUnicodeString& iuName, const ZORUnicodeString& iuType = "Piping_Part_Port")
  {
    return builder::Port(part, iuType, iuName, geometry);
  }

  static HRESULT Write(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuName, const ZORUnicodeString& iuText)
  {
    const ZORIKpxParm_var spValue = ZORParmDictionary::GetVolatileFactory()->CreateString(iuName, iuText);
    // An empty text is handed over as a parameter without a value, not as a parameter holding an
    // empty string.
    if (iuText.IsEmpty()) spValue->Unset();
    return ZORIYraAttribute_var(ipPort)->SetAttrValue(iuName, spValue);
  }

  /// The attribute as users see it.
  static ZORUnicodeString Read(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuName)
  {
    ZOROmxSR<ZORIKpxParm> srValue;
    ZORIYraAttribute_var(ipPort)->GetAttrValue(iuName, srValue);
    // Keeps a missing parameter apart from one that exists but has no value.
    return !srValue ? "<none>" : srValue->IsSet() ? srValue->AsString() : "<unset>";
  }

  template <class List> static std::string Names(const List& ilObjects)
  {
    std::string names;
    for (const auto& object : ilObjects) names += ZORIAlias_var(object)->GetAlias().Text();
    return names;
  }

  builder::Occurrence root = builder::Root();
  // Needs root, so it must stay declared after it.
  builder::Occurrence part = builder::Product(root, "Piping_Part", "Valve");
  ZOROmxSR<Geometry> geometry = ZORNew<Geometry>();
};
