/*
 * Keeps one shared object, built on the first call of GetCredentials, with separate type names for
 * branch set, branch and segment.
 */
#include "ZORFluRouteEbmCredentials.h"

ZORFluRouteEbmCredentials::ZORFluRouteEbmCredentials()
    : ZOREbmCredentials("ZORKelvoModeler", "ZORFluRoute_BranchSet", "ZORFluRoute_Branch", "ZORFluRoute_Segment",
                        "Dummy", "ZORFluRoute_SegExtAxisSystemType", 1)
{}

const ZOREbmCredentials& ZORFluRouteEbmCredentials::GetCredentials()
{
  static const ZORFluRouteEbmCredentials credentials;
  return credentials;
}
