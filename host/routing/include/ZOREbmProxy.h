#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmFwd.h"
#include "ZORIKpxParm.h"
#include "ZORMath.h"

#include <optional>

// The action records of the branch model: what a command asks a branch to add. A branch tells them apart with
// `IsAKindOf` and their class names.

/// How a rigid branch bends at a directional point. Flexible branches take no notice.
enum class ZOREbmDirPointBendMode { StraightBeforeBend, BendAtPoint };

class ZOR_HOST_API ZOREbmProxyCommon : public virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZOREbmProxyCommon);

  enum class ZOREbmPortDirection { Alignment, Orientation };
  using Descriptor = ZOROmxSR<PLMIOmbVirtualObjectDescriptor>;
  using Length = ZOROmxSR<ZORIKpxParm>;

  /// False until the record has received its fields.
  virtual bool IsInitialized() const { return false; }
};

/// A routing element that can stand anywhere along a branch.
class ZOR_HOST_API ZOREbmProxyRECommon : public ZOREbmProxyCommon {
  ZOR_DECLARE_CLASS(ZOREbmProxyRECommon);
};

/// The connection of one end of a branch.
class ZOR_HOST_API ZOREbmProxyCNXCommon : public ZOREbmProxyCommon {
  ZOR_DECLARE_CLASS(ZOREbmProxyCNXCommon);

  /// The descriptor of the segment extremity to connect. E_FAIL before the initialisation.
  virtual HRESULT GetData(Descriptor& osrExtremity) const = 0;
};

/// The storage of a record of either family.
template <class Family, class Content> class ZOREbmRecord : public Family {
public:
  using Fields = Content;

  HRESULT Initialize(const Fields& iFields)
  {
    m_fields = iFields;
    return S_OK;
  }
  bool IsInitialized() const override { return m_fields.has_value(); }
  /// E_FAIL before the initialisation.
  HRESULT GetData(Fields& oFields) const
  {
    if (!m_fields) return E_FAIL;
    oFields = *m_fields;
    return S_OK;
  }

private:
  std::optional<Fields> m_fields;
};

/// A connection record: its context designates the segment extremity.
template <class Content> class ZOREbmConnectionRecord : public ZOREbmRecord<ZOREbmProxyCNXCommon, Content> {
public:
  using ZOREbmRecord<ZOREbmProxyCNXCommon, Content>::GetData;

  HRESULT GetData(ZOREbmProxyCommon::Descriptor& osrExtremity) const override
  {
    Content fields;
    ZOR_TRY(GetData(fields));
    osrExtremity = fields.context;
    return S_OK;
  }
};

/// The fields of the records. A `context` leads to the representation of the route, a `port` and an `offset`
/// designate publications, and lengths are those of the directional points.
namespace ZOREbmFields {

using Descriptor = ZOREbmProxyCommon::Descriptor;
using Length = ZOREbmProxyCommon::Length;

/// The directions of a port that a rigid branch follows.
struct PortDirections {
  ZOREbmProxyCommon::ZOREbmPortDirection first = ZOREbmProxyCommon::ZOREbmPortDirection::Alignment;
  ZOREbmProxyCommon::ZOREbmPortDirection second = ZOREbmProxyCommon::ZOREbmPortDirection::Orientation;
};

struct Point {
  Descriptor context{};
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> points{};
};

/// Where the line from `first` through `second` meets the surface of a flexible route.
struct SurfacePoint {
  Descriptor surface{};
  ZORMathPoint first{};
  ZORMathPoint second{};
};

struct Support {
  ZOROmxSR<ZORIPLMNavOccurrence> occurrence{};
  Descriptor context{};
  Descriptor support{};
  int section = 1;
  bool withDirectionalPoints = false;
  Length entryLength{};
  Length exitLength{};
  /// The exit comes first when this equals the edit's "after".
  bool order = false;
  ZOREbmDirPointBendMode bendMode{};
};

struct HolePort {
  Descriptor context{};
  Descriptor port{};
  bool withDirectionalPoint = false;
  PortDirections directions{};
  Length length{};
  ZOREbmDirPointBendMode bendMode{};
  /// True to reach the hole before its directional point.
  bool orientation = false;
};

struct TwoPointsHolePort {
  Descriptor context{};
  Descriptor port{};
  Descriptor offset{};
  bool holePortFirst = true;
  bool withDirectionalPoints = false;
  PortDirections directions{};
  Length firstLength{};
  Length secondLength{};
  ZOREbmDirPointBendMode bendMode{};
  bool reverse = false;
};

struct TwoHolePorts {
  Descriptor context{};
  Descriptor firstPort{};
  Descriptor secondPort{};
};

struct Port {
  Descriptor context{};
  Descriptor port{};
  bool withDirectionalPoint = false;
  PortDirections directions{};
  Length length{};
  ZOREbmDirPointBendMode bendMode{};
};

struct TwoPointsPort {
  Descriptor port{};
  Descriptor offset{};
  Descriptor context{};
  /// True to end the branch on the port, false to end it on the offset point.
  bool portOutermost = true;
  bool withDirectionalPoint = false;
  PortDirections directions{};
  Length length{};
  ZOREbmDirPointBendMode bendMode{};
};

} // namespace ZOREbmFields

/// Points of other parts.
class ZOR_HOST_API ZOREbmProxyREPoint : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::Point> {
  ZOR_DECLARE_CLASS(ZOREbmProxyREPoint);
};

/// A free point, in the frame of the route.
class ZOR_HOST_API ZOREbmProxyREMathPoint : public ZOREbmRecord<ZOREbmProxyRECommon, ZORMathPoint> {
  ZOR_DECLARE_CLASS(ZOREbmProxyREMathPoint);
};

class ZOR_HOST_API ZOREbmProxyRESurfacePoint : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::SurfacePoint> {
  ZOR_DECLARE_CLASS(ZOREbmProxyRESurfacePoint);
};

class ZOR_HOST_API ZOREbmProxyRESupport : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::Support> {
  ZOR_DECLARE_CLASS(ZOREbmProxyRESupport);
};

class ZOR_HOST_API ZOREbmProxyREHolePort : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::HolePort> {
  ZOR_DECLARE_CLASS(ZOREbmProxyREHolePort);
};

class ZOR_HOST_API ZOREbmProxyRETwoPointsHolePort
    : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::TwoPointsHolePort> {
  ZOR_DECLARE_CLASS(ZOREbmProxyRETwoPointsHolePort);
};

class ZOR_HOST_API ZOREbmProxyRETwoHolePorts : public ZOREbmRecord<ZOREbmProxyRECommon, ZOREbmFields::TwoHolePorts> {
  ZOR_DECLARE_CLASS(ZOREbmProxyRETwoHolePorts);
};

class ZOR_HOST_API ZOREbmProxyCNXPort : public ZOREbmConnectionRecord<ZOREbmFields::Port> {
  ZOR_DECLARE_CLASS(ZOREbmProxyCNXPort);
};

class ZOR_HOST_API ZOREbmProxyCNXTwoPointsPort : public ZOREbmConnectionRecord<ZOREbmFields::TwoPointsPort> {
  ZOR_DECLARE_CLASS(ZOREbmProxyCNXTwoPointsPort);
};

/// A new record that holds these fields.
template <class Proxy> ZOROmxSR<Proxy> ZOREbmNewProxy(const typename Proxy::Fields& iFields)
{
  ZOROmxSR<Proxy> srProxy = ZORNew<Proxy>();
  srProxy->Initialize(iFields);
  return srProxy;
}
