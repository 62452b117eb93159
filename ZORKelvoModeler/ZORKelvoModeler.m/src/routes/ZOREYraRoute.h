#pragma once

#include "ZORISpecObject.h"
#include "ZORIYraRoute.h"

/// A pipe, duct or tray product as a route. It keeps no state: every answer comes from the layout route, the
/// flexible route reference, the ports and the connections of the product.
class ZOREYraRoute : public ZORAYraRoute {
  ZOR_DECLARE_CLASS(ZOREYraRoute);

public:
  HRESULT ListEndPoints(ZORListPtrZORBaseUnknown& olEndPoints) override;
  HRESULT GetEndStyles(ZORUnicodeString& ouStyle1, ZORUnicodeString& ouStyle2) override;
  HRESULT SetEndStyles(const ZORUnicodeString& iuStyle1, const ZORUnicodeString& iuStyle2) override;
  HRESULT IsSplitAllowed(ZORBoolean& obAllowed) override;
  HRESULT SplitRoute(ZORBaseUnknown* ipUnused, int iFirst, int iSecond, ZORIYraRoute*& opNewRoute) override;
  HRESULT ListPointingRoutes(ZORListPtrZORBaseUnknown& olRoutes) override;
  HRESULT ListConnectedObjects(ZORListPtrZORBaseUnknown& olObjects, const ZORListValZORBaseUnknown_var* iplPorts,
                               ZORBoolean ibLookBehind) override;
  HRESULT ListObjectsConnectedToPorts(ZORListPtrZORBaseUnknown& olObjects,
                                      const ZORListValZORBaseUnknown_var* iplPorts) override;
  HRESULT ListPointedRoutes(ZORListPtrZORBaseUnknown& olRoutes) override;
  HRESULT ListConnectedBranchPorts(ZORListPtrZORBaseUnknown& olEndPoints, ZORListPtrZORBaseUnknown& olObjects,
                                   ZORListValZORBaseUnknown_var* oplBranchPorts) override;
  HRESULT ListEndConnectedRoutes(ZORListPtrZORBaseUnknown& olOwnElements, ZORListPtrZORBaseUnknown& olRoutes) override;

private:
  /// The end points of a flexible route: the features of its extremity control points.
  HRESULT m_ListFlexibleEndPoints(class ZORIFluFlexibleRouteReference& iReference,
                                  ZORListPtrZORBaseUnknown& iolEndPoints) const;
  /// Keeps the candidates whose first or last node lies on this route's curve.
  HRESULT FilterPointingRoutes(const ZORListValZORBaseUnknown_var& ilCandidates, ZORListValZORBaseUnknown_var& olKept);
  HRESULT IsPointingAtRoute(const ZORISpecObject* ipCurve, const ZORListValZORISpecObject_var& ilNodes,
                            ZORBaseUnknown_var ispCandidate, bool& obPointing);
  /// The ports that both port listings visit: those given, else the branch ports of the route's reference.
  HRESULT m_PortsToVisit(const ZORListValZORBaseUnknown_var* iplPorts, ZORListValZORBaseUnknown_var& olPorts) const;
  /// Empties the list, then hands each port to visit, with what is connected there in that mode (null for nothing).
  /// E_INVALIDARG for an empty list of ports, E_FAIL when a port is none or what it meets cannot be read.
  template <class Visit>
  HRESULT m_VisitConnectedAtPorts(ZORListPtrZORBaseUnknown& olObjects, const ZORListValZORBaseUnknown_var* iplPorts,
                                  int iMode, Visit&& iVisit);
  /// With the look-behind: the route that an intermediate product connects to this one at a port.
  HRESULT m_RouteBehind(const ZORBaseUnknown* ipProduct, const class ZORIPLMPort* ipPort,
                        ZORListPtrZORBaseUnknown& iolObjects) const;
};
