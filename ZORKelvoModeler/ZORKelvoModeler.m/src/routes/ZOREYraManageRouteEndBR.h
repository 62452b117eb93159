#pragma once

#include "ZORIFluRouteOcc.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraManageRouteEndBR.h"
#include "ZORIYraPort.h"

class ZORIDynamicAttributes;

/// Runs the rule set "OnRouteEndPortModified" on a piping route whose end changed, with what its caller told of the
/// change, completed from the route itself. Made by its class name; the caller owns it.
class ZOREYraManageRouteEndBR : public ZORIYraManageRouteEndBR {
  ZOR_DECLARE_CLASS(ZOREYraManageRouteEndBR);

public:
  ~ZOREYraManageRouteEndBR() override;

  void SetInput(ZORYraRouteEndBRInput*& ipInput) override;
  /// S_FALSE when the switch is off, the route is no pipe, or the rule set is not prepared or fails to run.
  /// E_INVALIDARG for an incomplete input.
  HRESULT ExecuteOnEndModificationBR() override;

private:
  using Feature = ZOROmxSR<ZORBaseUnknown>;

  void m_Reset();
  HRESULT m_CreateAndAddInputObject(const ZORUnicodeString& iucsAttributeName, const ZORUnicodeString& iucsTypeToAdd,
                                    ZORIDynamicAttributes* iopDynamicAttribute, const ZORBaseUnknown* ipObject);
  HRESULT m_CreateAndAddString(ZORIDynamicAttributes* iopDynamicAttribute, const ZORUnicodeString& iucsName,
                               const ZORUnicodeString& iucsValue);
  static ZORUnicodeString m_ActionText(ActionPerformed ieAction);

  // Resolution of the route's ends, ports and connections.
  HRESULT m_FillPortOrCurveAndPointData(ZORIDynamicAttributes* isrDynamicAttributes, Feature& osrFlexSpecObjNode1,
                                        Feature& osrFlexSpecObjNode2);
  HRESULT m_ResolveRoutePorts();
  HRESULT m_NormalisePorts();
  HRESULT m_GetSpecObj(ModifiedNode ieNodeExtrimity, Feature& osrSpecObjAtNode) const;
  HRESULT m_GetSpecObjFromPLMPort(const ZORBaseUnknown* isrPLMPort, Feature& osrSpecObjAtNode) const;
  HRESULT m_GetPLMPortFromSpecObj(const ZORBaseUnknown* ipFeature, Feature& osrPLMPort) const;
  HRESULT m_ConvertSpecObjToPLMPort(const ZORBaseUnknown* isrBUSpecObj, Feature& osrPLMPort) const;
  HRESULT m_GetTheConnected(const ZORBaseUnknown* ipPoint1, const ZORBaseUnknown* ipPoint2);
  HRESULT m_GetConnectPortOrPart(const ZORBaseUnknown* isrFlexSpecObjNode, const ZORBaseUnknown* isrBURoutePort,
                                 Feature& osrConnObj, Feature& osrConnPort) const;

  ZOROmxSR<ZORIFluRouteOcc> m_qiRouteOcc;
  ZOROmxSR<ZORBaseUnknown> m_qiModifiedRoutePort1;
  ZOROmxSR<ZORBaseUnknown> m_qiModifiedRoutePort2;
  ZOROmxSR<ZORIPLMNavOccurrence> m_qiConnectedObject1;
  ZOROmxSR<ZORIPLMNavOccurrence> m_qiConnectedObject2;
  ZOROmxSR<ZORIYraPort> m_qiConnectedPort1;
  ZOROmxSR<ZORIYraPort> m_qiConnectedPort2;
  ActionPerformed m_eActionPerformed = NoAction;
  ModifiedNode m_eActionOnNode = NoValue;
  bool m_bFindConnected = false;
  bool m_bIsFlexibleRoute = false;
  ZORUnicodeString m_uApplication;
};
