/*
 * Defines the object interface, whose deletion goes straight to the shared feature access.
 */
#include "ZORIFluCoreObject.h"

#include "ZORFluCoreFMAccess.h"
#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluCoreObject, "{82900067-023E-4ABA-869F-5562694DD7F2}")

HRESULT ZORIFluCoreObject::DeleteFeature(ZOROmxIter<ZORBaseUnknown> iFeatures)
{
  return ZORFluCoreFMAccess::GetInstance().DeleteFeature(std::move(iFeatures));
}
