#pragma once

#include "ZORIL3gFactory.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIPrdObject.h"
#include "ZORIYraBranchPortsMgr.h"

#include <functional>

/// The branch ports of a rigid route's reference: ports published on the axis system at the end of a branch's
/// geometry, which the layout factory builds in the route's part.
class ZORYraBranchPortsManagerImpl : public ZORIYraBranchPortsMgr {
  ZOR_DECLARE_CLASS(ZORYraBranchPortsManagerImpl);

  HRESULT GetPorts(ZORListValZORBaseUnknown_var& olPorts, ZORListValZORBaseUnknown_var& olLayoutPorts,
                   ZORListValZORMathPoint& olPoints) override;
  HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort,
                                                   ZORUnicodeString iuApplication, ZORUnicodeString iPortId,
                                                   const ZORBaseUnknown* ipNode, int iSense,
                                                   const ZORMathVector* ipDirection, double idCurveOffset) override;
  HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort,
                                                   ZORUnicodeString iuApplication, ZORUnicodeString iPortId,
                                                   const ZORBaseUnknown* ipNode, int iSense,
                                                   const ZORMathVector* ipDirection, double idCurveOffset,
                                                   bool ibSquare) override;
  HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext, ZOROmxSR<ZORIYraPort>& oPort,
                                                   ZORUnicodeString iuApplication, ZORUnicodeString iPortId,
                                                   bool ibAfter, const ZORMathVector* ipDirection, int iNode,
                                                   const double* ipdAngle, double idOffsetLength) override;
  HRESULT GetPortGeometry(const ZORBaseUnknown* iPort, ZOROmxSR<ZORIL3gGeomBranch>& osrBranch) override;
  HRESULT RemovePort(const ZORBaseUnknown* iPort) override;
  HRESULT GetNewDefaultPortName(ZORUnicodeString& ouName) override;
  HRESULT GetD(double& odOffset, ZORUnicodeString iuApplication, int iMode, double idAngle, double idDiameter,
               double idThickness, double idGap) override;
  HRESULT SetBranchOffsetLength(const ZORBaseUnknown* iPort, double idLength, bool& ibThroughAttribute) override;
  HRESULT UpdateBranchPointsOnCurve() override;

private:
  /// Makes a branch's geometry with the route's layout factory.
  using MakeGeometry = std::function<HRESULT(ZORIL3gFactory&, ZORIL3gGeomRoute*, ZOROmxSR<ZORIL3gGeomBranch>&)>;

  /// The id that a new port gets: the wanted one, unless a port bears it, or the next free one.
  HRESULT ComputeBranchPortId(const ZORIPrdObject* ipProduct, const ZORUnicodeString& iuWantedId,
                              ZORUnicodeString& ouId) const;
  /// The branch point of a branch's element, and its feature.
  HRESULT GetBranchPointsOnCurve(ZORIL3gGeomRoute* ipRoute, const ZORISpecObject* ipElement, ZORMathPoint& oPoint,
                                 ZORISpecObject_var& ospPoint) const;

  HRESULT m_GetGeomRoute(ZOROmxSR<ZORIL3gGeomRoute>& osrRoute) const;
  HRESULT m_GetProduct(ZOROmxSR<ZORIPrdObject>& osrProduct) const;
  /// The axis system of a branch port, with the set of its branch's geometry and the set's elements.
  HRESULT m_GetBranchOfPort(const ZORBaseUnknown* iPort, ZORIL3gGeomRoute* ipRoute, const ZORIPrdObject* ipProduct,
                            ZORISpecObject_var& ospSet, ZORListValZORISpecObject_var& olElements) const;
  HRESULT m_Publish(ZOROmxSR<ZORIYraPort>& oPort, const ZORUnicodeString& iuApplication,
                    const ZORUnicodeString& iPortId, const MakeGeometry& iMake);
  HRESULT m_FindBranchPoint(ZORIL3gGeomRoute* ipRoute, bool ibAfter, int iNode, ZORMathPoint& oPoint) const;
};
