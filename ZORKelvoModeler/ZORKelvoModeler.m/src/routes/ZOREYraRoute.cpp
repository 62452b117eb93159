/*
 * Gives a route's two end points and reads or writes its two end styles. End points come from the
 * flexible route reference when there is one, otherwise from the first and last nodes of the
 * layout route. Styles are held twice, on the extremity ports and as one joined text on the
 * route's application extension: SetEndStyles writes the joined text and then the ports, while
 * GetEndStyles prefers the ports and falls back to the text. The two must therefore agree on the
 * separator and on the port count they accept.
 */
#include "ZOREYraRoute.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraPLMObjServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraRoute, ZORIYraRoute, CodeExtension, "ASMPRODUCT", "QLMOccurrence", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraRoute, ZORIYraRoute)

namespace {

constexpr const char* endStyle = "V_EndStyle";
/// Joins the styles of the two ends in the route's own value.
constexpr const char* endSeparator = " X ";
/// What the route holds when neither end has a style.
constexpr const char* noStyles = " ";
/// The extremity ports of an application, in `ListPortsByKind`.
constexpr int extremityPorts = 2;

/// The route's "V_EndStyle" on the application extension; null when it cannot be read.
ZOROmxSR<ZORIKpxParm> RouteStyleParameter(ZORIYraAttribute* ipAttributes)
{
  ZOROmxSR<ZORIKpxParm> srParameter;
  // A failed read clears the parameter, so callers only have to test for null; null attributes
  // give null as well.
  if (ipAttributes && FAILED(ipAttributes->GetAttrValue(endStyle, srParameter))) srParameter.Reset();
  return srParameter;
}

/// A port's attribute interface; null when it is no PLM port.
ZORIYraAttribute_var PortAttributes(const ZORBaseUnknown* ipPort)
{
  return ZORAnswers<ZORIPLMPort>(ipPort) ? ZORIYraAttribute_var(ipPort) : nullptr;
}

} // namespace

HRESULT ZOREYraRoute::ListEndPoints(ZORListPtrZORBaseUnknown& olEndPoints)
{
  olEndPoints.RemoveAll();
  const ZORIYraObject_var qiYraObj(this);
  ZOR_RETURN_IF(!qiYraObj, E_FAIL);
  ZORUnicodeString uAppName;
  HRESULT RC = qiYraObj->GetApplication(uAppName);
  ZOR_RETURN_IF(FAILED(RC) || uAppName.IsEmpty(), E_FAIL);
  const ZOROmxSR<ZORIL3dRoute> srLayoutRoute = ZORApplExtensionOf<ZORIL3dRoute>(this, uAppName);
  if (!srLayoutRoute) return E_FAIL;
  RC = ZORYraPLMObjServices::ChangeToDesign(GetImpl());
  ZOR_RETURN_IF(FAILED(RC), RC);

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexReference;
  // An occurrence reaches the flexible reference through its own interface, any other object
  // through the application extension. Finding none is no error: the layout nodes answer instead.
  if (const ZORIFluFlexibleRouteOcc_var spFlexOcc{this}) {
    if (FAILED(spFlexOcc->GetFlexibleRouteReference(srFlexReference))) srFlexReference.Reset();
  } else {
    srFlexReference = ZORApplExtensionOf<ZORIFluFlexibleRouteReference>(this, uAppName);
  }
  if (srFlexReference) return m_ListFlexibleEndPoints(*srFlexReference, olEndPoints);

  int count = 0;
  RC = srLayoutRoute->GetNumberOfNodes(count);
  // Fewer than two nodes leave the list empty while RC still reports success.
  if (SUCCEEDED(RC) && count >= 2)
    for (const int index : {1, count}) {
      ZORISpecObject_var spNode;
      // A node that cannot be read is left out without changing RC, so the list can hold fewer
      // than two points.
      if (SUCCEEDED(srLayoutRoute->GetNode(index, spNode)) && spNode) ZORAppendRef(olEndPoints, spNode);
    }
  return RC;
}

HRESULT ZOREYraRoute::m_ListFlexibleEndPoints(ZORIFluFlexibleRouteReference& iReference,
                                              ZORListPtrZORBaseUnknown& iolEndPoints) const
{
  ZOR_TRACE_AS("ZOREYraRoute::ListEndPoints");
  HRESULT RC = iReference.InitializeLegacy();
  ZOR_RETURN_IF(FAILED(RC), RC);
  ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
  RC = iReference.GetRouteExtremitiesCP(srStart, srEnd);
  ZOR_RETURN_IF(FAILED(RC), RC);
  for (const ZORIEbmControlPoint* pControlPoint : {srStart.Get(), srEnd.Get()}) {
    // An extremity without control point is skipped, but one whose feature cannot be read fails
    // the call.
    if (!pControlPoint) continue;
    ZOROmxSR<ZORBaseUnknown> srBUCPFeature;
    RC = pControlPoint->GetFeature(srBUCPFeature);
    ZOR_RETURN_IF(FAILED(RC) || !srBUCPFeature, E_FAIL);
    ZORAppendRef(iolEndPoints, srBUCPFeature);
  }
  return RC;
}

HRESULT ZOREYraRoute::GetEndStyles(ZORUnicodeString& ouStyle1, ZORUnicodeString& ouStyle2)
{
  const ZORIYraObject_var spObject(this);
  ZORUnicodeString uApplication;
  if (!spObject || FAILED(spObject->GetApplication(uApplication))) return E_FAIL;
  const ZORIYraPorts_var spPorts(this);
  if (!spPorts) return E_FAIL;

  ZORListValZORBaseUnknown_var lPorts;
  // A route with three end ports or more reads the route's own value rather than leave the outputs as they were.
  if (SUCCEEDED(spPorts->ListPortsByKind(uApplication, extremityPorts, lPorts)) && lPorts.Size() == 2) {
    ZOROmxSR<ZORIKpxParm> srStyles[2];
    for (int i = 0; i < 2; ++i) {
      // The port list counts from 1 and srStyles from 0. With exactly two ports, a port that gives
      // no style parameter fails the call; it does not lead to the route's value.
      if (!ZORAnswers<ZORIPLMPort>(lPorts[i + 1])) return E_FAIL;
      const ZORIYraAttribute_var spAttributes(lPorts[i + 1]);
      if (!spAttributes || FAILED(spAttributes->GetAttrValue(endStyle, srStyles[i])) || !srStyles[i]) return E_FAIL;
    }
    // Both ports must have a value. If just one is set, neither is used and the route's joined
    // value decides.
    if (srStyles[0]->IsSet() && srStyles[1]->IsSet()) {
      ouStyle1 = srStyles[0]->AsString();
      ouStyle2 = srStyles[1]->AsString();
      return S_OK;
    }
  }

  const ZOROmxSR<ZORIKpxParm> srRouteStyle =
      RouteStyleParameter(ZORApplExtensionOf<ZORIYraAttribute>(this, uApplication));
  if (!srRouteStyle) return E_FAIL;
  const ZORUnicodeString uValue = srRouteStyle->AsString();
  const std::string& value = uValue.Text();
  // "A X B" has its separator at position 1, so the first style is "A" and the second starts at 1
  // + 3 = 4, giving "B".
  if (const std::size_t position = value.find(endSeparator); position != std::string::npos) {
    ouStyle1 = value.substr(0, position);
    ouStyle2 = value.substr(position + std::char_traits<char>::length(endSeparator));
  } else {
    // SetEndStyles writes no separator when both styles are equal, so the whole text stands for
    // each end.
    ouStyle1 = ouStyle2 = uValue;
  }
  return S_OK;
}

HRESULT ZOREYraRoute::SetEndStyles(const ZORUnicodeString& iuStyle1, const ZORUnicodeString& iuStyle2)
{
  const ZORUnicodeString uApplication = ZORApplicationOf(this);
  const ZOROmxSR<ZORIYraAttribute> srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(this, uApplication);
  if (uApplication.IsEmpty() || !srAttributes) return E_FAIL;
  const ZOROmxSR<ZORIKpxParm> srParameter = RouteStyleParameter(srAttributes);
  if (!srParameter) return E_FAIL;

  // "A" and "A" are stored as "A", "A" and "B" as "A X B", and "A" with an empty second style as
  // "A X ", which GetEndStyles splits back into "A" and an empty text.
  ZORUnicodeString uJoined;
  if (iuStyle1.IsEmpty() && iuStyle2.IsEmpty())
    uJoined = noStyles;
  else if (iuStyle1 == iuStyle2)
    uJoined = iuStyle1;
  else
    uJoined = iuStyle1 + endSeparator + iuStyle2;
  if (FAILED(srParameter->Valuate(uJoined)) || FAILED(srAttributes->SetAttrValue(endStyle, srParameter))) return E_FAIL;

  // A route always has its ports: ports that could not be listed would keep the styles they had, beside a route
  // value that says otherwise.
  const ZORIYraPorts_var spPorts(this);
  if (!spPorts) return E_FAIL;
  ZORListValZORBaseUnknown_var lPorts;
  if (FAILED(spPorts->ListPortsByKind(uApplication, extremityPorts, lPorts))) return E_FAIL;
  // With more than two ports the styles live in the route's value alone, which is also where
  // GetEndStyles looks in that case.
  if (lPorts.Size() > 2) return S_OK;
  const ZORUnicodeString* styles[] = {&iuStyle1, &iuStyle2};
  for (int i = 1; i <= lPorts.Size(); ++i) {
    // The route's own parameter serves as carrier: it is valuated anew with each port's style
    // before being handed to that port. With one port, only the first style is written to a port.
    const ZORIYraAttribute_var spPortAttributes = PortAttributes(lPorts[i]);
    // A port that refuses its style fails the call.
    if (!spPortAttributes || FAILED(srParameter->Valuate(*styles[i - 1])) ||
        FAILED(spPortAttributes->SetAttrValue(endStyle, srParameter)))
      return E_FAIL;
  }
  return S_OK;
}
