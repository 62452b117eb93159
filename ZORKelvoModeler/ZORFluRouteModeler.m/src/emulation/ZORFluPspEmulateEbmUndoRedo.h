#pragma once

#include "ZORIEbmControlPoint.h"
#include "ZORIKpxParm.h"
#include "ZORUndo.h"

// The steps that undo and redo the changes which the stored data alone cannot bring back: a routing element's list
// of points when a directional point comes or goes, and the local information that splits and merges write.

/// Records the addition (after it) or the removal (before it) of a directional point.
class ZORFluPspEmulEbmAddRemoveDirPointMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  /// Positions count from 1: in the spline, and in the routing element's list of points.
  ZORFluPspEmulEbmAddRemoveDirPointMementoFactory(const ZORBaseUnknown* ipRoutingElement, int iSplinePosition,
                                                  int iPositionInRE, bool ibRemoval);

  const char* GetName() const override { return "ZORFluPspEmulEbmAddRemoveDirPointMementoFactory"; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override;

private:
  ZORSysWeakRef m_pRoutingElementWR;
  int m_iSplinePosition;
  int m_iPositionInRE;
  bool m_bRemoval;
};

/// Records the local information of a control point before a change.
class ZORFluPspAddRemoveLocalInfoMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  /// The two parameters are the values before the change; the memento shares them.
  ZORFluPspAddRemoveLocalInfoMementoFactory(const ZORBaseUnknown* ipControlPoint, ZORIKpxParm* ipLength,
                                            ZORIKpxParm* ipMode, bool ibAdded);

  const char* GetName() const override { return "ZORFluPspAddRemoveLocalInfoMementoFactory"; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override;

private:
  ZORSysWeakRef m_pControlPointWR;
  ZOROmxSR<ZORIKpxParm> m_srLocalLengthValue;
  ZOROmxSR<ZORIKpxParm> m_srLocalLengthMode;
  bool m_bAdded;
};

/// Records the reversal of a routing element's points, which the stored spline alone cannot put back in its list.
class ZORFluPspEmulEbmReverseMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  explicit ZORFluPspEmulEbmReverseMementoFactory(const ZORBaseUnknown* ipRoutingElement);

  const char* GetName() const override { return "ZORFluPspEmulEbmReverseMementoFactory"; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override;

private:
  ZORSysWeakRef m_pRoutingElementWR;
};
