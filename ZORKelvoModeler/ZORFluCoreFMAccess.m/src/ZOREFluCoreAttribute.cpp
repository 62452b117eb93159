/*
 * Gives a flexible curve access to its named attributes by passing itself, with the attribute
 * name, to the shared feature access. The checks on the name, the kind of attribute and the
 * outputs are made there, and its results are returned as they are. Reading a parameter is the
 * exception, as it has a second place to look.
 */
#include "ZOREFluCoreAttribute.h"

#include "ZORFluCoreFMAccess.h"
#include "ZORFmFeatureFacade.h"
#include "ZORISpecAttrAccess.h"
#include "ZORKelvoModule.h"

// Registered for the flexible curve alone, unlike the geometry and object extensions, which also
// serve the main sweep.
ZOR_IMPLEMENT_EXTENSION(ZOREFluCoreAttribute, ZORIFluCoreAttribute, CodeExtension, "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREFluCoreAttribute, ZORIFluCoreAttribute)

HRESULT ZOREFluCoreAttribute::GetKnowledgeAttribute(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParameter)
{
  const HRESULT hr = ZORFluCoreFMAccess::GetInstance().GetKnowledgeParameter(this, iuName, osrParameter);
  // Only an unknown name leads to the second lookup. Success and every other failure go straight
  // back, so a set output, which gives E_INVALIDARG, is never overwritten below.
  if (hr != ZORFmUnknownAttribute) return hr;

  // An attribute that was added to this one curve is known only to the curve itself.
  if (const ZORISpecAttrAccess_var spAccess = this)
    osrParameter = spAccess->GetKnowledgeParameter(spAccess->GetAttrKey(iuName));
  // The second lookup returns no code of its own, so a parameter that is still null is what marks
  // the failure.
  return osrParameter ? S_OK : E_FAIL;
}

HRESULT ZOREFluCoreAttribute::UnsetAttribute(const ZORUnicodeString& iuName)
{
  return ZORFluCoreFMAccess::GetInstance().UnsetAttribute(this, iuName);
}

HRESULT ZOREFluCoreAttribute::SetExternalFeature(const ZORUnicodeString& iuName,
                                                 const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature)
{
  return ZORFluCoreFMAccess::GetInstance().SetExternalFeature(this, iuName, isrFeature);
}

HRESULT ZOREFluCoreAttribute::GetExternalFeature(const ZORUnicodeString& iuName,
                                                 ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrFeature)
{
  return ZORFluCoreFMAccess::GetInstance().GetExternalFeature(this, iuName, osrFeature);
}

HRESULT ZOREFluCoreAttribute::GetExternalFeatureList(const ZORUnicodeString& iuName,
                                                     ZOROmxList<PLMIOmbVirtualObjectDescriptor>& iolFeatures)
{
  return ZORFluCoreFMAccess::GetInstance().GetExternalFeatureList(this, iuName, iolFeatures);
}

HRESULT ZOREFluCoreAttribute::AddExternalFeatureToList(const ZORUnicodeString& iuName, int iPosition,
                                                       const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrFeature)
{
  return ZORFluCoreFMAccess::GetInstance().AddExternalFeatureToList(this, iuName, iPosition, isrFeature);
}
