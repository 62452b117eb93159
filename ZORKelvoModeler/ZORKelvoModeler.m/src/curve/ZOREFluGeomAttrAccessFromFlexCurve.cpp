/*
 * Gives access by name to the attributes of a flexible curve and of its points. Reading goes
 * through GetValue, which first brings the curve into design mode when its geometry is not loaded;
 * the read-only test and the event methods rely on it and so can trigger that loading too.
 * SetValue writes one attribute and then fills in the inputs that depend on it, by calling itself
 * for other names.
 */
#include "ZOREFluGeomAttrAccessFromFlexCurve.h"

#include "ZORFlexCurveData.h"
#include "ZORFlexCurveMessages.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIParmEvents.h"
#include "ZORIRepresentation.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORYraPLMObjServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluGeomAttrAccessFromFlexCurve, ZORIFluGeomAttributesAccess, CodeExtension,
                        "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREFluGeomAttrAccessFromFlexCurve, ZORIFluGeomAttributesAccess)

using namespace ZORFlexCurveData;
using namespace ZORFlexCurveNames;

namespace {

/// The same text, whatever the case.
bool Matches(const ZORUnicodeString& iuText, const ZORUnicodeString& iuOther)
{
  return iuText.Compare(iuOther) != ZORUnicodeString::Different;
}

// The type of the given value, not that of the attribute, selects the setter. Values of other
// types go as a real to the parameter behind the attribute, and only when they are set.
HRESULT Write(ZORISpecAttrAccess& ioAccess, const ZORISpecAttrKey* ipKey, const ZORIKpxParm& iValue)
{
  const ZORIKpxType_var spType = iValue.Type();
  if (spType->IsaReal()) return ioAccess.SetDouble(ipKey, iValue.AsReal());
  if (spType->IsaInteger()) return ioAccess.SetInteger(ipKey, iValue.AsInteger());
  if (spType->IsaString()) return ioAccess.SetString(ipKey, iValue.AsString());

  const ZORIKpxParm_var spParameter = ioAccess.GetKnowledgeParameter(ipKey);
  return spParameter && iValue.IsSet() ? spParameter->Valuate(iValue.AsReal()) : E_FAIL;
}

/// Starts the input of a new build method from what the curve measures now.
void SeedInput(ZORIFluGeomAttributesAccess& ioAccess, const ZORUnicodeString& iuMethod)
{
  const bool bSlack = Matches(iuMethod, SlackMethod);
  // The bend method and unknown methods have no separate input to start from.
  if (!bSlack && !Matches(iuMethod, LengthMethod)) return;
  ZORIKpxParm_var spOutput;
  // Switching to the slack method while the curve measures a slack of 0.03 makes 0.03 the slack
  // input. If nothing was measured, the old input stays.
  if (SUCCEEDED(ioAccess.GetValue(spOutput, bSlack ? SlackOut : LengthOut)))
    ioAccess.SetValue(spOutput, bSlack ? Slack : Length);
}

/// The second algorithm needs both an accuracy and a flex index.
void SeedStiffness(ZORIFluGeomAttributesAccess& ioAccess)
{
  for (const char* name : {Accuracy, FlexIndex}) {
    ZORIKpxParm_var spCurrent;
    // A value other than 0 is kept. With accuracy 4 and flex index 0, only the flex index gets the
    // default.
    if (SUCCEEDED(ioAccess.GetValue(spCurrent, name)) && spCurrent->AsInteger() != 0) continue;
    if (const ZORIKpxParmFactory_var spFactory = ZORParmDictionary::GetVolatileFactory())
      ioAccess.SetValue(spFactory->CreateInteger(name, DefaultIndex), name);
  }
}

} // namespace

unsigned char ZOREFluGeomAttrAccessFromFlexCurve::IsGeometryLoaded()
{
  int mode = 0;
  // A load mode that cannot be read counts as not loaded.
  return SUCCEEDED(ZORYraPLMObjServices::GetLoadMode(this, mode)) && mode == ZORLoadMode::Edit;
}

unsigned char ZOREFluGeomAttrAccessFromFlexCurve::IsReadOnly(const ZORUnicodeString& iuName)
{
  ZORIKpxParm_var spMethod;
  // When the method is unknown, nothing is locked. Otherwise the slack is locked under the length
  // method and the length under the slack method, since each is then a result of the other.
  if (FAILED(GetValue(spMethod, BuildMethod))) return false;
  const ZORUnicodeString uMethod = spMethod->AsString();
  return (iuName == Slack && Matches(uMethod, LengthMethod)) || (iuName == Length && Matches(uMethod, SlackMethod));
}

HRESULT ZOREFluGeomAttrAccessFromFlexCurve::GetValue(ZORIKpxParm_var& ospValue, const ZORUnicodeString& iuName)
{
  // The result of the switch is not tested; if it fails, a parameter that is still missing leads
  // to E_FAIL below.
  if (!IsGeometryLoaded()) ZORYraPLMObjServices::ChangeToDesign(this);
  const ZORIKpxParm_var spParameter = ParameterOf(this, iuName);
  if (!spParameter) return E_FAIL;
  ospValue = spParameter;
  return S_OK;
}

HRESULT ZOREFluGeomAttrAccessFromFlexCurve::SetValue(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName)
{
  const ZORISpecAttrAccess_var spAccess = this;
  const ZORISpecObject_var spCurve = this;
  if (iuName.IsEmpty() || !ispValue || !spCurve) return E_INVALIDARG;
  // The real value is tested, before the conversion to an integer could hide that it does not fit.
  if (iuName == Accuracy && !FitsAccuracy(ispValue->AsReal())) return E_INVALIDARG;
  if (!spAccess) return E_FAIL;

  HRESULT hr = E_FAIL;
  if (const auto srKey = spAccess->GetAttrKey(iuName))
    hr = Write(*spAccess, srKey, *ispValue);
  else if (iuName == Accuracy)
    hr = AddByteAttribute(*spCurve, iuName, ispValue->AsInteger());

  // These calls enter SetValue again with the names of the dependent inputs. Those names trigger
  // no further seeding, so the nesting ends after one level.
  if (Matches(iuName, BuildMethod)) SeedInput(*this, ispValue->AsString());
  if (Matches(iuName, BuildAlgorithm) && Matches(ispValue->AsString(), "2")) SeedStiffness(*this);
  // The curve is marked out of date for the accuracy, the flex index and names outside its
  // attribute list. Writing another listed attribute adds no mark here.
  if (iuName == Accuracy || iuName == FlexIndex || !spAccess->ListAttrNames().Locate(iuName))
    spCurve->SetUpToDate(false);
  return hr;
}

HRESULT ZOREFluGeomAttrAccessFromFlexCurve::GetValueAtPoint(double& odValue, const ZORISpecObject_var& ispPoint,
                                                            const ZORUnicodeString& iuName)
{
  if (!ispPoint || iuName.IsEmpty()) return E_INVALIDARG;
  ZORBaseUnknown_var spExtension;
  ZORUnicodeString uType;
  if (const HRESULT hr = ReadSegmentType(*ispPoint, spExtension, uType); hr != S_OK) return hr;
  // A point holds one segment type with one length, so asking for a different type fails and
  // odValue is not written.
  return Matches(iuName, uType) ? ReadSegmentLength(spExtension, odValue) : E_FAIL;
}

HRESULT ZOREFluGeomAttrAccessFromFlexCurve::SetValueAtPoint(double idValue, const ZORISpecObject_var& ispPoint,
                                                            const ZORUnicodeString& iuName)
{
  if (!ispPoint || iuName.IsEmpty()) return E_FAIL;
  const ZORIL3gGeomPortPoint_var spPortPoint = ispPoint;
  // An ordinary point carries the value itself; for a port point it is written on the port's axis.
  if (!spPortPoint) return WritePointOnce(*ispPoint, iuName, idValue, E_FAIL);

  ZOROmxSR<ZORISpecObject> srAxis;
  const HRESULT hr = spPortPoint->GetPortAxis(srAxis);
  // Without an axis there is nothing to write on, whatever GetPortAxis reported.
  return srAxis ? WritePointOnce(*srAxis, iuName, idValue, hr) : E_FAIL;
}

ZORUnicodeString ZOREFluGeomAttrAccessFromFlexCurve::GetNlsNameOfAttribute(const ZORUnicodeString& iuName)
{
  const ZORUnicodeString uText = ZORFlexCurveMessages::AttributeLabels.Build(iuName);
  // A name without a label is shown as it is, so the caller gets an empty text only for an empty
  // name.
  return uText.IsEmpty() ? iuName : uText;
}

ZORBaseUnknown_var ZOREFluGeomAttrAccessFromFlexCurve::GetEventEmitter(const ZORUnicodeString& iuName)
{
  ZORIKpxParm_var spParameter;
  // A failed read leaves the parameter null, and the method then answers null;
  // GetAttributeChangedEvent works the same way.
  GetValue(spParameter, iuName);
  const ZOROmxQIPtr<ZORInterfaceEvents> qiEvents(spParameter);
  return qiEvents ? qiEvents->GetEmitter() : nullptr;
}

const char* ZOREFluGeomAttrAccessFromFlexCurve::GetAttributeChangedEvent(const ZORUnicodeString& iuName)
{
  ZORIKpxParm_var spParameter;
  GetValue(spParameter, iuName);
  const ZORIParmEvents_var spEvents = spParameter;
  return spEvents ? spEvents->ValueChanged() : nullptr;
}
