#include "ZOREYraConnectable.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIL3dRoute.h"
#include "ZORIMmiImport.h"
#include "ZORISptSupport.h"
#include "ZORIYraObject.h"
#include "ZORKelvoServices.h"
#include "ZORL3gMdlServices.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraProdServices.h"

namespace {

ZOR_TRACE_AS("ZOREYraConnectable::GetRouteNodeFromImport");

/// True when the feature is an import whose first source is the given one.
bool ComesFrom(const ZORISpecObject* ipFeature, const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipRoute)
{
  ZORBaseUnknown_var spProduct, spSource, spContext;
  ZORYraProdServices::GetImportFeatureSourceDeep(ipFeature, spProduct, spSource, spContext, 1, 0, ipRoute);
  return ipSource && spSource && spSource->IsEqual(ipSource) == S_OK;
}

bool Same(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond)
{
  return ipFirst && ipSecond && ipFirst->IsEqual(ipSecond) == S_OK;
}

/// A control point of a flexible route: one on the port that is the feature, or, for a support, one on an import of
/// the source.
ZORBaseUnknown_var FindControlPoint(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipObject,
                                    const ZORISpecObject* ipFeature, const ZORISpecObject* ipSource)
{
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexOcc(ipRoute);
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiFlexOccHelper(qiFlexOcc);
  ZOR_RETURN_IF(!qiFlexOccHelper, nullptr);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  HRESULT hr = qiFlexOccHelper->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr), nullptr);
  const bool bSupport = ZORAnswers<ZORISptSupportDefinitionOcc>(ipObject);

  for (const ZORIEbmControlPoint* pControlPoint : lControlPoints) {
    ZOROmxQIPtr<ZOREbmCPOnPort> qiOnPort = ZOROmxQIPtr<ZORIEbmCPPortPoint>(pControlPoint);
    if (!qiOnPort) qiOnPort = ZOROmxQIPtr<ZORIEbmCPHolePortPoint>(pControlPoint);
    if (qiOnPort) {
      ZOROmxSR<ZORBaseUnknown> srPort;
      hr = qiOnPort->GetRefAxis(srPort);
      ZOR_RETURN_IF(FAILED(hr), nullptr);
      if (Same(srPort, ipFeature)) return pControlPoint;
    }
    if (!bSupport) continue;

    ZOROmxSR<ZORBaseUnknown> srCPFeature;
    if (const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry = pControlPoint)
      hr = qiEntry->GetReferencePoint(srCPFeature);
    else
      hr = pControlPoint->GetFeature(srCPFeature);
    ZOR_RETURN_IF(FAILED(hr) || !srCPFeature, nullptr);
    const bool bImport =
        ZORAnswers<ZORIMmiContextualImport>(srCPFeature) || ZORAnswers<ZORISptSupportDefinitionOcc>(srCPFeature);
    if (!bImport || !Same(srCPFeature, ipFeature)) continue;
    const ZORISpecObject_var spFeature(srCPFeature);
    ZOR_RETURN_IF(!spFeature, nullptr);
    if (ComesFrom(spFeature, ipSource, ipRoute)) return pControlPoint;
  }
  return nullptr;
}

/// The end node of a branch that starts or ends on the main pipe that is the object.
bool IsBranchEndOn(const ZORISpecObject* ipNode, const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipObject)
{
  ZORBaseUnknown_var spMainPipe;
  return ipNode && SUCCEEDED(ZORKelvoServices::GetMainPipeOccFromBranchEndPoint(ipNode, ipRoute, spMainPipe)) &&
         Same(spMainPipe, ipObject);
}

/// A node of a legacy route: the first that stands on the feature's axis system or, for a support, is itself the
/// feature and an import of the source; else an end that branches from the object. Both are found through the
/// feature, not by walking the nodes.
ZORBaseUnknown_var FindNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipObject,
                            const ZORISpecObject* ipFeature, const ZORISpecObject* ipSource)
{
  const ZORIYraObject_var spObject(ipRoute);
  ZORUnicodeString uApplication;
  if (!spObject || FAILED(spObject->GetApplication(uApplication)) || uApplication.IsEmpty()) return nullptr;
  ZORIL3dRoute_var spRoute;
  spObject->QueryApplExtension(uApplication, ZORIL3dRoute::ClassId(), spRoute.VoidOut());
  int count = 0;
  if (!spRoute || FAILED(spRoute->GetNumberOfNodes(count))) return nullptr;

  int index = 0;
  ZORL3gMdlServices::LocateAxisSystemNode(spRoute, ipFeature, index);
  int importIndex = 0;
  const bool bImport =
      ZORAnswers<ZORIMechanicalImportInternal>(ipFeature) || ZORAnswers<ZORIMmiContextualImport>(ipFeature);
  if (bImport && ipSource && ZORAnswers<ZORISptSupportDefinitionOcc>(ipObject) &&
      SUCCEEDED(spRoute->LocateNode(ipFeature, importIndex)) && importIndex > 0 && (!index || importIndex < index) &&
      ComesFrom(ipFeature, ipSource, ipRoute))
    index = importIndex;
  ZORISpecObject_var spNode;
  if (index > 0 && SUCCEEDED(spRoute->GetNode(index, spNode)) && spNode) return spNode;

  ZORISpecObject_var spFirst, spLast;
  spRoute->GetNode(1, spFirst);
  if (IsBranchEndOn(spFirst, ipRoute, ipObject)) return spFirst;
  spRoute->GetNode(count, spLast);
  if (IsBranchEndOn(spLast, ipRoute, ipObject)) return spLast;
  return nullptr;
}

} // namespace

void ZOREYraConnectable::GetRouteNodeFromImport(const ZORBaseUnknown_var& ispRoute, const ZORBaseUnknown_var& ispObject,
                                                const ZORISpecObject_var& ispFeature,
                                                const ZORISpecObject_var& ispSource, ZORBaseUnknown_var& ospNode)
{
  ospNode.Reset();
  if (!ispRoute) return;
  const bool bFlexible = ZORAnswers<ZORIFluFlexibleRouteOcc>(ispRoute) && ZORYraNewFlexMigration::GetVariableStatus();
  ospNode = bFlexible ? FindControlPoint(ispRoute, ispObject, ispFeature, ispSource)
                      : FindNode(ispRoute, ispObject, ispFeature, ispSource);
}
