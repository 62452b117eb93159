#pragma once

#include "ZORBuilder.h"
#include "ZORIL3dPort.h"
#include "ZORIPLMPort.h"

#include <optional>

namespace builder {

using Port = ZORIPLMPort_var;

/// A port to be made, in the frame of its product.
struct PortSpec {
  ZORUnicodeString name{};
  ZORMathPoint position{};
  ZORMathVector direction{1.0, 0.0, 0.0}; ///< leaves the part
  int kind = ZORL3dPortKind::Port;
  std::optional<ZORMathPoint> offset{}; ///< the second point of the two-point kinds
  ZORUnicodeString type{};              ///< by default the part port type of the product's application, or of piping
  ZORUnicodeString flow{};              ///< "In", "Out", "NoDirection"; by default "InOut"
  bool reversed = false;                ///< the axis system's first axis points against the direction
};

/// Makes an axis system in the product's representation and publishes it.
ZOR_EXPORT Port AddPort(const ZORBaseUnknown* ipProduct, const PortSpec& iSpec);
/// Publishes geometry of the product as a port of that type.
ZOR_EXPORT Port Publish(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                        const ZORBaseUnknown* ipGeometry, const ZORUnicodeString& iuType = "QLMPort");
/// The product's port of that name, and what a port publishes.
ZOR_EXPORT Port PortOf(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName);
ZOR_EXPORT ZORBaseUnknown_var GeometryOf(const ZORBaseUnknown* ipPort);

/// Places a new product with these ports.
ZOR_EXPORT Occurrence PartWithPorts(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                                    const ZORUnicodeString& iuName, const std::vector<PortSpec>& iPorts,
                                    const ZORMathTransformation& iPosition = {});
/// A piping part with "Port1" at (-50, 0, 0) and "Port2" at (50, 0, 0), which face away from each other.
ZOR_EXPORT Occurrence Valve(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName,
                            const ZORMathTransformation& iPosition = {});
/// The same with "Port3" at (0, 50, 0).
ZOR_EXPORT Occurrence Tee(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName,
                          const ZORMathTransformation& iPosition = {});

/// Connects two products at a port or a route node of each. Nothing is moved.
ZOR_EXPORT void Connect(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipFirstElement,
                        const ZORBaseUnknown* ipSecond, const ZORBaseUnknown* ipSecondElement);
/// The same by the names of the ports.
ZOR_EXPORT void Connect(const ZORBaseUnknown* ipFirst, const ZORUnicodeString& iuFirstPort,
                        const ZORBaseUnknown* ipSecond, const ZORUnicodeString& iuSecondPort);

} // namespace builder
