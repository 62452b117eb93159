/*
 * Passes the questions about a feature's children and its update state to the shared feature
 * access, with the extended object as the feature.
 */
#include "ZOREFluCoreObject.h"

#include "ZORError.h"
#include "ZORFluCoreFMAccess.h"
#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluCoreObject, ZORIFluCoreObject, CodeExtension, "PipRigidMainSuperSweep",
                        "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREFluCoreObject, ZORIFluCoreObject)

HRESULT ZOREFluCoreObject::GetMecModChildren(const ZORString& iType, ZOROmxIter<ZORBaseUnknown>& oChildren)
{
  return ZORFluCoreFMAccess::GetInstance().GetMecModChildren(this, iType, oChildren);
}

HRESULT ZOREFluCoreObject::IsUpToDate()
{
  return ZORFluCoreFMAccess::GetInstance().IsUpToDate(this);
}

HRESULT ZOREFluCoreObject::Update()
{
  // Stays in force until the update returns or throws. The error of a failed update is not caught
  // here, so callers must expect it.
  const HXMTkCompatCtx context;
  return ZORFluCoreFMAccess::GetInstance().Update(this);
}
