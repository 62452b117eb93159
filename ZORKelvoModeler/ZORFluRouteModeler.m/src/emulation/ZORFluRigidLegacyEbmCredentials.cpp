/*
 * Keeps one shared object, built on the first call of GetCredentials, whose type names use
 * "EngCanonicCurve" for branch and segment alike.
 */
#include "ZORFluRigidLegacyEbmCredentials.h"

ZORFluRigidLegacyEbmCredentials::ZORFluRigidLegacyEbmCredentials()
    : ZOREbmCredentials("ZORYraLayoutGeoModeler", "PipRigidMainSuperSweep", "EngCanonicCurve", "EngCanonicCurve",
                        "EngPort", "AxisSystem", 0)
{}

const ZOREbmCredentials& ZORFluRigidLegacyEbmCredentials::GetCredentials()
{
  static const ZORFluRigidLegacyEbmCredentials credentials;
  return credentials;
}
