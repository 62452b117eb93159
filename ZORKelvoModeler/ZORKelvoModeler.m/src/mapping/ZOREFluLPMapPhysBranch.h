#pragma once

#include "ZORList.h"

class ZOREFluLogicalPhysicalMap;

/// Stands for one branch point during a mapping: a branch port of a rigid route or a point on a flexible route's
/// curve, at which another route ends. Every query but for the base interface is answered by the point itself.
class ZOREFluLPMapPhysBranch : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZOREFluLPMapPhysBranch);

public:
  /// Whether the object is such a stand-in, not the point itself.
  static bool IsPhysicalBranch(const ZORBaseUnknown_var& ispObject);
  /// The branching route's identifier followed by the point name; empty, and traced, without proxy or engine.
  ZORUnicodeString s_GetBranchKey(const ZOREFluLogicalPhysicalMap* ipMap) const;
  /// The same for a stand-in held by a handle; empty, and traced, for anything else or without the engine.
  static ZORUnicodeString s_GetBranchKey(const ZORBaseUnknown_var& ispBranch, const ZOREFluLogicalPhysicalMap* ipMap);
  /// "RigidBranch" and the port's name, or "FlexBranch" and the point's name.
  ZORUnicodeString m_GetPointName() const;
  /// Always empty: a branch point is named in traces by nothing of its own.
  ZORUnicodeString GetAliasName() const { return {}; }
  /// The items along a physical route in route order: what its ends meet and a new proxy for each branch point.
  /// Empty unless the navigation switch is on.
  static ZORListValZORBaseUnknown_var ListBranchFromRoute(const ZORBaseUnknown_var& ispRoute);
  /// The routes of the three sides and the next item on each; computed once. E_FAIL when there are none.
  HRESULT ListThreeSides(ZORListValZORBaseUnknown_var& olRoutes, ZORListValZORBaseUnknown_var& olExtremities);

  ZORBaseUnknown_var m_spBranchPoint;
  ZORBaseUnknown_var m_spBranchRoute;
  ZORBaseUnknown_var m_spMainRoute;

protected:
  ZORBaseUnknown* GetDelegate() const override { return m_spBranchPoint.Get(); }

private:
  /// Whether the branching route ends at two points of this name; asked once.
  bool m_SharesNameAtBothEnds(const ZORUnicodeString& iuPointName) const;

  mutable bool m_bSharedNameKnown = false;
  mutable bool m_bSharedName = false;
  ZORListValZORBaseUnknown_var m_lThreeSidesRoutes;
  ZORListValZORBaseUnknown_var m_lThreeSidesExtremities;
};
