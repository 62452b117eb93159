#pragma once

#include "ZOREbmFwd.h"

#include <optional>
#include <utility>
#include <vector>

class ZORIGSMSpline;
class ZORIL3dPort;

/// Builds the emulated objects of a legacy flexible curve read from storage. It walks the spline from its first point
/// and, for each point that no routing element covers yet, decides from the stored features alone what routing element
/// begins there: a port (with its offset and directional points), a support, or a plain point. Points already covered
/// are skipped, so a second run builds nothing.
class ZORPspBranchInit {
public:
  explicit ZORPspBranchInit(ZORBaseUnknown* ipPspFlexCurve);
  virtual ~ZORPspBranchInit() = default;
  ZORPspBranchInit(const ZORPspBranchInit&) = delete;
  ZORPspBranchInit& operator=(const ZORPspBranchInit&) = delete;

  /// S_FALSE for a curve without points. A failure stops the walk; what was built before it stays.
  HRESULT InitEbmEmulation();
  /// Emulates every point anew, as on a curve just read from storage, whatever its cache holds.
  HRESULT RebuildEbmEmulation();

  /// True when each point's cache names a control point that stands for it and a routing element whose points are
  /// the very run of spline points whose caches name it, in spline order.
  bool IsInStep() const;

private:
  /// Spline positions and their control-point types, in the order of insertion, which is the spline's.
  using PositionMap = ZORList<std::pair<int, ZORUnicodeString>>;

  HRESULT m_ComputeRoutingElementData(int iPos, ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement);
  HRESULT m_ComputePortData(int iiGSMPointIndex, PositionMap& omPosTypes, bool& obOffset,
                            ZORUnicodeString& ousRoutingType);
  HRESULT m_ComputePortDirectionalPoints(ZORIL3dPort* ipPort, std::vector<int>& olPositions);
  HRESULT m_ComputeSupportData(int iPos, PositionMap& omPosTypes);
  HRESULT m_ComputeRecursiveSupport(ZORBaseUnknown* ipPoint, ZORBaseUnknown_var& ospSupport, bool& obDirect);
  HRESULT m_ComputeControlPoints(const PositionMap& imPosTypes, const ZORUnicodeString& iusRoutingType,
                                 ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement);

  /// The point at a position; null outside the spline.
  ZORBaseUnknown_var m_PointAt(int iPosition) const;
  /// The spline position of the last point of a routing element; 0 when it has none on the spline.
  int m_LastPositionOf(const ZORIEbmRoutingElement& iRoutingElement) const;

  ZOROmxSR<ZORIGSMSpline> m_srSpline;
  /// While rebuilding, the routing elements of this run: a point counts as covered only by one of them.
  std::optional<ZOROmxBaseSet> m_oBuilt;
};
