#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZORIKpxParm.h"
#include "ZOROmxMlkTracker.h"

class ZORIFluRoutePointInternal;
class ZORUnrecordedChange;

/// A run of consecutive spline points as one routing element. It holds its points and its branch weakly; the caches
/// of the points keep it alive.
class ZOREPspRoutingElement : public ZORAEbmRoutingElementAdapter {
  ZOR_DECLARE_CLASS(ZOREPspRoutingElement);
  ZOR_TRACK_LEAKS

  /// Null until it is set.
  HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  /// The routing element of the spline point before its first; S_FALSE at the start of the curve.
  HRESULT GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  /// The routing element of the spline point after its last; S_FALSE at the end of the curve.
  HRESULT GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  /// The object of another part that one of its elements was imported from, without a target. S_FALSE when there is
  /// none. The output must be null.
  HRESULT GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrPLMSourceObject) const override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  HRESULT GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const override;
  /// Only beside the port, hole-port or support point of a routing element at the right end of the curve; the slice
  /// between the two points ignores the slack. Nothing is made when the place is wrong.
  HRESULT AddDirectionalPoint(ZORIEbmCPManagerOfDP* ipControlPoint, ZORIKpxParm* ipZadDirlen) override;
  /// Takes the directional point, or that of the control point, and deletes its features. Undoable.
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint) override;
  /// Refuses any identifier but that of ZORIEbmBranch.
  HRESULT GetBranch(const IID& iIID, void** oppBranch) const override;
  /// Turns its points round in the spline. Each keeps its place's straightness, and the rest becomes global slack.
  HRESULT ReverseSense() override;

  // ZORIFluPspEmulateEbm. The keys are IID_ZORIFluRoutePointInternal, for the points in spline order, and that of
  // ZORIEbmBranch, which can only be written.
  HRESULT SetData(const IID& iIID, const ZOROmxIter<ZORBaseUnknown>& iObjects);
  ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const;
  HRESULT SetType(ZORIKpxParm* ipType);
  /// Without a memento, only the routing element's list of points changes.
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint, bool iRecordMemento);

private:
  struct Placement;

  HRESULT m_GetNeighbour(bool ibNext, ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const;
  bool m_IsCPInRoutingElement(const ZORBaseUnknown* ipControlPoint) const;
  HRESULT m_CopyLocalInfo(ZORIEbmControlPoint* ipSourceCP, ZORIEbmControlPoint* ipDestinationCP) const;
  HRESULT m_SetPointInformation(ZORIFluRoutePointInternal* ipFluPoint, const ZORUnicodeString& iucsPointType);
  HRESULT m_PlaceDirectionalPoint(ZORIEbmCPManagerOfDP* ipInput, Placement& oPlacement) const;
  HRESULT m_GetAlignment(Placement& ioPlacement) const;
  /// Keeps the change of the list once the memento that undoes it is recorded.
  HRESULT m_RecordDirPointMemento(int iSplinePosition, int iPositionInRE, bool ibRemoval,
                                  ZORUnrecordedChange& ioListChange) const;

  ZOROmxSR<ZORIKpxParm> m_srType;
  ZOROmxArray<ZORSysWeakRef> m_lWRRoutePointInternal;
  ZORSysWeakRef m_WRBranch;
};
