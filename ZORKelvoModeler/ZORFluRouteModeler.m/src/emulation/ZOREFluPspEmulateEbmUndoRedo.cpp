/*
 * Records for undo that local information was added to or removed from a control point. The mode
 * and the length are copied into volatile parameters, the container of the route point is found,
 * and a memento made from the copies goes to that container's recorder. Recording is the last
 * step, so a failure before it records nothing.
 */
#include "ZOREFluPspEmulateEbmUndoRedo.h"

#include "ZOREbmConstants.h"
#include "ZORFluPspEmulateEbmUndoRedo.h"
#include "ZORISpecObject.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORPspEmulation.h"

ZOR_IMPLEMENT_CLASS(ZOREFluPspEmulateEbmUndoRedo, ZORIFluPspEmulateEbmUndoRedo)
// It is made by name only: the pair's creation function makes nothing.
ZOR_DEFINE_CLASS_ROW(CreateBOAZORIFluPspEmulateEbmUndoRedoZOREFluPspEmulateEbmUndoRedo, ZORIFluPspEmulateEbmUndoRedo,
                     ZOREFluPspEmulateEbmUndoRedo, ((void)ipObject, nullptr))
ZOR_ROW_NAMED(ZOREFluPspEmulateEbmUndoRedo, "ZOREFluPspEmulateEbmUndoRedo")

HRESULT ZOREFluPspEmulateEbmUndoRedo::RecordLocalInfoMemento(const ZOROmxSR<ZORIEbmControlPoint>& iControlPoint,
                                                             const bool& iLocalInfoAdded)
{
  if (!iControlPoint) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(iControlPoint);
  if (!qiLocalInfo) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srMode;
  qiLocalInfo->GetLocalInfoMode(srMode);
  if (!srMode) return E_FAIL;
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spFactory) return E_FAIL;

  // The mode given here is only a starting value, which Valuate replaces with the control point's
  // own.
  const ZORIKpxParm_var spModeCopy = spFactory->CreateString(ZOREbm::Attr::NodeDataFlex::LocalSlackMode,
                                                             ZOREbm::Enumere::LocalInfoModeEnum::GlobalSlack);
  if (!spModeCopy) return E_FAIL;
  spModeCopy->Valuate(srMode.Get());
  ZOROmxSR<ZORIKpxParm> srLength;
  qiLocalInfo->GetLocalLengthValue(srLength);
  // Likewise, 0.0 stands only until the Valuate below.
  const ZORIKpxParm_var spLengthCopy = spFactory->CreateReal(ZOREbm::Attr::NodeDataFlex::LocalLength, 0.0);
  if (!srLength || !spLengthCopy) return E_FAIL;
  spLengthCopy->Valuate(srLength.Get());

  const ZORISpecObject_var spPoint(ZORRoutePointOf(iControlPoint));
  // The recorder needs a container, which the point feature has to supply; without one there is
  // nowhere to record.
  const ZORIContainer_var spContainer = spPoint ? spPoint->GetFeatContainer() : nullptr;
  if (!spContainer) return E_FAIL;
  const ZOROmbSessionRecorder recorder(spContainer);
  recorder.RecordMemento(
      ZORFluPspAddRemoveLocalInfoMementoFactory(iControlPoint, spLengthCopy, spModeCopy, iLocalInfoAdded));
  return S_OK;
}
