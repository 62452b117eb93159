#pragma once

#include "ZORIEbmControlPoint.h"
#include "ZORIKpxParm.h"
#include "ZORUndo.h"

#include <functional>

// The steps that undo and redo the changes which the stored data alone cannot bring back: a routing element's list
// of points when a directional point comes or goes, and the local information that splits and merges write.

/// A change of what an emulated object keeps in memory, made before the memento that undoes it is recorded. Until it
/// is kept it is taken back on every way out of the edit, a throw included: left without its memento, it would outlive
/// the undo of the stored change that it goes with.
class ZORUnrecordedChange {
public:
  explicit ZORUnrecordedChange(std::function<void()> iTakeBack) : m_takeBack(std::move(iTakeBack)) {}
  ZORUnrecordedChange(const ZORUnrecordedChange&) = delete;
  ZORUnrecordedChange& operator=(const ZORUnrecordedChange&) = delete;
  ~ZORUnrecordedChange()
  {
    if (m_takeBack) m_takeBack();
  }

  /// The change stays: its memento is in the history, or no history is kept of the stored change it goes with.
  void Keep() { m_takeBack = nullptr; }

private:
  std::function<void()> m_takeBack;
};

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
