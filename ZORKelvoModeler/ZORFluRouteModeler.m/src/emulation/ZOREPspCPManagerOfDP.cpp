/*
 * Links a control point to its directional point by searching the routing element's directional
 * points for one whose reference point is this object. Both public methods run the same private
 * search, one for the flag and the other for the point. Nothing is stored between calls, so each
 * answer follows the routing element as it is now.
 */
#include "ZOREPspCPManagerOfDP.h"

#include "ZORIEbmRoutingElement.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPManagerOfDP, ZORIEbmCPManagerOfDP, DataExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPManagerOfDP, ZORIEbmCPManagerOfDP)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPManagerOfDP, ZOREPspCPManagerOfDP::IsACPManagerOfDP)

int ZOREPspCPManagerOfDP::IsACPManagerOfDP(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORAnswers<ZORIEbmCPSupportEntryPoint>(ipObject) || ZORAnswers<ZORIEbmCPSupportExitPoint>(ipObject) ||
         ZORAnswers<ZORIEbmCPPortPoint>(ipObject) || ZORAnswers<ZORIEbmCPOffsetPoint>(ipObject) ||
         ZORAnswers<ZORIEbmCPHolePortPoint>(ipObject);
}

HRESULT ZOREPspCPManagerOfDP::HasDirectionalPoint(bool& obHasDirectionalPoint) const
{
  ZOROmxSR<ZORIEbmControlPoint> srDirectionalPoint;
  return m_ComputeData(obHasDirectionalPoint, srDirectionalPoint);
}

HRESULT ZOREPspCPManagerOfDP::GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const
{
  bool bFound = false;
  return m_ComputeData(bFound, osrCPDirectionalPoint);
}

HRESULT ZOREPspCPManagerOfDP::m_ComputeData(bool& obFound, ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const
{
  // HasDirectionalPoint passes a fresh null pointer, so this refusal concerns callers of
  // GetDirectionalPoint that reuse a filled one.
  ZOR_RETURN_IF(osrCPDirectionalPoint, E_INVALIDARG);
  obFound = false;
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiCP(this);
  ZOR_RETURN_IF(!qiCP, E_FAIL);
  ZOROmxSR<ZORIEbmRoutingElement> srRE;
  HRESULT hr = qiCP->GetRoutingElement(srRE);
  ZOR_RETURN_IF(FAILED(hr) || !srRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lDirectionalPoints;
  hr = srRE->GetDirectionalPoints(lDirectionalPoints);
  ZOR_RETURN_IF(FAILED(hr), hr);

  ZOROmxSR<ZORIEbmControlPoint> srFound;
  for (const ZOROmxSR<ZORIEbmControlPoint>& srCandidate : lDirectionalPoints) {
    const ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDir(srCandidate);
    // One candidate that cannot name its reference point fails the whole search, even when another
    // has already matched.
    ZOR_RETURN_IF(!qiDir, E_FAIL);
    ZOROmxSR<ZORIEbmControlPoint> srRefPoint;
    hr = qiDir->GetReferencePoint(srRefPoint);
    ZOR_RETURN_IF(FAILED(hr) || !srRefPoint, E_FAIL);
    if (ZORComCmp(srRefPoint, this)) srFound = srCandidate;
  }
  obFound = srFound != nullptr;
  // No match still returns S_OK with a null output, so callers test the pointer or the flag, not
  // the result code.
  osrCPDirectionalPoint = srFound;
  return S_OK;
}
