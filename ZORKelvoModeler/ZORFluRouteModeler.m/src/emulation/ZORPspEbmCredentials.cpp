/*
 * Supplies one shared, constant set of credentials, built from fixed type names when
 * GetCredentials is first called.
 */
#include "ZORPspEbmCredentials.h"

ZORPspEbmCredentials::ZORPspEbmCredentials()
    : ZOREbmCredentials("ZORYraLayoutGeoModeler", "PipRigidMainSuperSweep", "ZORPspFlexCurve", "ZORPspFlexCurve",
                        "ZORPspFlexPointExt", "AxisSystem", 0)
{}

const ZOREbmCredentials& ZORPspEbmCredentials::GetCredentials()
{
  static const ZORPspEbmCredentials credentials;
  return credentials;
}
