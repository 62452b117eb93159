/*
 * Reads and writes the data of a flexible curve, which lives in three places: attributes and
 * parameters of the curve itself, extensions on its points, and attributes of the product that
 * holds it. Operating temperature and pressure come from the product, the rest of the curve's data
 * from the curve. The writing methods for curve data check their numbers before the first write,
 * so a refused value changes nothing. Several methods tolerate missing attributes, so S_OK does
 * not mean that each output was found.
 */
#include "ZOREFluFlexCurveServices.h"

#include "ZORFlexCurveData.h"
#include "ZORGeoFactory.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_CLASS(ZOREFluFlexCurveServices, ZORIFluFlexCurveServices)
ZOR_ROW_BOA(ZOREFluFlexCurveServices, ZORIFluFlexCurveServices)
ZOR_ROW_NAMED(ZOREFluFlexCurveServices, "ZOREFluFlexCurveServices")

using namespace ZORFlexCurveData;
using namespace ZORFlexCurveNames;

namespace {

constexpr const char* temperatureName = "V_OperatingTemperature";
constexpr const char* pressureName = "V_OperatingPressure";
// Used when the product has no operating temperature or has not set it.
constexpr double defaultTemperature = 273.0;

// Shared body of the typed getters; iGet selects the accessor for the type of the output. oValue
// is written only on success, so a default that the caller puts there survives a missing or unset
// attribute.
template <class T>
HRESULT Read(const ZORISpecObject* ipCurve, const ZORUnicodeString& iuName,
             T (ZORISpecAttrAccess::*iGet)(const ZORISpecAttrKey*) const, T& oValue)
{
  if (!ipCurve || iuName.IsEmpty()) return E_INVALIDARG;
  const ZORISpecAttrAccess_var spAccess = ipCurve;
  const auto srKey = spAccess ? spAccess->GetAttrKey(iuName) : nullptr;
  if (!srKey || !spAccess->IsValuated(srKey)) return E_FAIL;
  oValue = (*spAccess.*iGet)(srKey);
  return S_OK;
}

/// The attributes of the product that holds the curve, or null.
ZOROmxSR<ZORIYraAttribute> ProductAttributesOf(const ZORISpecObject* ipCurve)
{
  // Goes from the curve's geometry to its representation reference, and from there to the
  // reference product. A failure at either step gives null, which AttributeOf accepts.
  ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
  ZOROmxSR<ZORIPLMProducts> srProduct;
  if (FAILED(ZORYraProdServices::GetRepRefByGeometry(ZORILinkableObject_var(ipCurve), srRepresentation)) ||
      FAILED(ZORYraProdServices::GetRefPrdByRepRef(srRepresentation, srProduct)))
    return nullptr;
  return ZORApplExtensionOf<ZORIYraAttribute>(srProduct, "");
}

// Gives null when there are no attributes or the named one is not delivered, so callers need a
// single test.
ZOROmxSR<ZORIKpxParm> AttributeOf(ZORIYraAttribute* ipAttributes, const char* iName)
{
  ZOROmxSR<ZORIKpxParm> srValue;
  if (ipAttributes) ipAttributes->GetAttrValue(iName, srValue);
  return srValue;
}

int FlexIndexOfMaterial(const ZORUnicodeString& iuMaterial)
{
  // The index is raised before the comparison, so the result is the position counted from 1:
  // "VQ_FLEX_Index3" gives 3. A name outside the list gives 0.
  int index = 0;
  for (const char* material :
       {"VQ_FLEX_Index1", "VQ_FLEX_Index2", "VQ_FLEX_Index3", "VQ_FLEX_Index4", "VQ_FLEX_Index5", "VQ_FLEX_Index6"})
    if (++index; iuMaterial == material) return index;
  return 0;
}

} // namespace

HRESULT ZOREFluFlexCurveServices::SetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int iValue)
{
  // Only the accuracy has a limited range here; other integers pass unchecked. An attribute that
  // does not exist is an error, while SetFlexCrvAccuracyAttr would add it.
  if (!ipCurve || iuName.IsEmpty() || (iuName == Accuracy && !FitsAccuracy(iValue))) return E_INVALIDARG;
  const ZORISpecAttrAccess_var spAccess = ipCurve;
  const auto srKey = spAccess ? spAccess->GetAttrKey(iuName) : nullptr;
  return srKey ? spAccess->SetInteger(srKey, iValue) : E_FAIL;
}

HRESULT ZOREFluFlexCurveServices::GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName,
                                                   ZORUnicodeString& ouValue)
{
  return Read(ipCurve, iuName, &ZORISpecAttrAccess::GetString, ouValue);
}

HRESULT ZOREFluFlexCurveServices::GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName,
                                                   double& odValue)
{
  return Read(ipCurve, iuName, &ZORISpecAttrAccess::GetDouble, odValue);
}

HRESULT ZOREFluFlexCurveServices::GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int& oValue)
{
  return Read(ipCurve, iuName, &ZORISpecAttrAccess::GetInteger, oValue);
}

HRESULT ZOREFluFlexCurveServices::SetFlexCurve(const ZORISpecObject_var& ispRoute, const ZORISpecObject_var& ispCurve)
{
  if (!ispRoute || !ispCurve) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiRoute(ispRoute);
  return qiRoute ? qiRoute->SetFlexibleCurve(ispCurve) : E_FAIL;
}

int ZOREFluFlexCurveServices::GetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve)
{
  // Curves whose algorithm cannot be read count as built with algorithm 1.
  int algorithm = 1;
  GetFlexCurveAttr(ispCurve, BuildAlgorithm, algorithm);
  return algorithm;
}

HRESULT ZOREFluFlexCurveServices::SetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve, const int& iAlgorithm)
{
  // Anything but 2 is stored as 1, so 0 or 3 selects the first algorithm.
  return SetFlexCurveAttr(ispCurve, BuildAlgorithm, iAlgorithm == 2 ? 2 : 1);
}

HRESULT ZOREFluFlexCurveServices::SetFlexCurveData(ZORISpecObject* ipCurve, const ZORUnicodeString& iuMethod,
                                                   double idValue, double idMinBendRadius)
{
  if (!ipCurve || iuMethod.IsEmpty()) return E_FAIL;
  // A value that no parameter can hold is refused before the method changes.
  const bool bTakesValue = iuMethod == BendMethod || iuMethod == SlackMethod || iuMethod == LengthMethod;
  // The separate radius is checked only when it will be used: the bend method takes its radius
  // from idValue and ignores idMinBendRadius. A method outside the three named ones ignores
  // idValue, which is then not checked.
  if ((bTakesValue && !ZORIsStorable(idValue)) || (iuMethod != BendMethod && !ZORIsStorable(idMinBendRadius)))
    return E_INVALIDARG;

  // The result turns to S_OK as soon as one parameter exists. Parameters that the curve lacks are
  // skipped without notice.
  HRESULT hr = E_FAIL;
  const auto valuate = [&](const char* iName, const auto& iValue) {
    if (const ZORIKpxParm_var spParameter = ParameterOf(ipCurve, iName)) {
      spParameter->Valuate(iValue);
      hr = S_OK;
    }
  };
  valuate(BuildMethod, iuMethod);
  // With the bend method, idValue 0.15 and idMinBendRadius 0.05, the stored radius is 0.15. With
  // the slack or length method the radius is 0.05, and 0.15 goes to the parameter of that method.
  valuate(MinBendRadius, iuMethod == BendMethod ? idValue : idMinBendRadius);
  if (iuMethod == SlackMethod) valuate(Slack, idValue);
  if (iuMethod == LengthMethod) valuate(Length, idValue);
  return hr;
}

HRESULT ZOREFluFlexCurveServices::GetFlexCurveOutput(const ZORISpecObject* ipCurve, ZORUnicodeString& ouMethod,
                                                     double& odSlack, double& odLength, double& odMinBendRadius)
{
  // One parameter found is enough for S_OK. The outputs of missing ones keep their values, so
  // callers set them first, as CopyBuildMethod does.
  HRESULT hr = E_FAIL;
  const auto read = [&](const char* iName, auto iAs, auto& oValue) {
    if (const ZORIKpxParm_var spParameter = ParameterOf(ipCurve, iName)) {
      oValue = (*spParameter.*iAs)();
      hr = S_OK;
    }
  };
  read(BuildMethod, &ZORIValue::AsString, ouMethod);
  // Slack and length are read from the computed parameters, not from the inputs that
  // SetFlexCurveData writes. The method and the minimum bend radius have one parameter each, which
  // serves both ways.
  read(SlackOut, &ZORIValue::AsReal, odSlack);
  read(LengthOut, &ZORIValue::AsReal, odLength);
  read(MinBendRadius, &ZORIValue::AsReal, odMinBendRadius);
  return hr;
}

HRESULT ZOREFluFlexCurveServices::SetFlexPointAttr(const ZORISpecObject* ipPoint, const ZORUnicodeString& iuSegmentType,
                                                   double idSegmentLength)
{
  if (!ipPoint || iuSegmentType.IsEmpty()) return E_FAIL;
  return WritePointOnce(*ZORISpecObject_var(ipPoint), iuSegmentType, idSegmentLength, E_FAIL);
}

HRESULT ZOREFluFlexCurveServices::GetFlexPointAttr(ZORISpecObject* ipPoint, ZORUnicodeString& ouSegmentType,
                                                   double& odSegmentLength)
{
  if (!ipPoint) return E_INVALIDARG;
  ZORBaseUnknown_var spExtension;
  const HRESULT hr = ReadSegmentType(*ipPoint, spExtension, ouSegmentType);
  // Only S_OK goes on to the length. Another success code is returned as it is, with
  // odSegmentLength untouched.
  return hr == S_OK ? ReadSegmentLength(spExtension, odSegmentLength) : hr;
}

HRESULT ZOREFluFlexCurveServices::GetQ9FLEXCurveData(ZORISpecObject_var ispCurve, int& oAccuracy, int& oFlexIndex,
                                                     double& odTemperature, double& odPressure)
{
  if (!ispCurve) return E_FAIL;
  const ZOROmxSR<ZORIYraAttribute> srProduct = ProductAttributesOf(ispCurve);

  const ZORIKpxParm_var spFlexIndex = ParameterOf(ispCurve, FlexIndex);
  const ZORIKpxParm_var spAccuracy = ParameterOf(ispCurve, Accuracy);
  oFlexIndex = spFlexIndex ? spFlexIndex->AsInteger() : DefaultIndex;
  // An accuracy that is missing or 0 falls back on the flex index, and must do so before the
  // material replaces that index below. With a flex index of 3, no accuracy and the material
  // "VQ_FLEX_Index5", the result is accuracy 3 and flex index 5.
  oAccuracy = spAccuracy && spAccuracy->AsInteger() ? spAccuracy->AsInteger() : oFlexIndex;
  // Curves from before the accuracy kept it in the flex index, and their stiffness in the material's name.
  if (const auto srMaterial = spAccuracy ? nullptr : AttributeOf(srProduct, "V_MaterialName"))
    oFlexIndex = FlexIndexOfMaterial(srMaterial->AsString());

  // Without a product, without the attribute or with an unset one the default stands, so the
  // method succeeds for each curve that is not null.
  const auto real = [&](const char* iName, double idDefault) {
    const auto srValue = AttributeOf(srProduct, iName);
    return srValue && srValue->IsSet() ? srValue->AsReal() : idDefault;
  };
  odTemperature = real(temperatureName, defaultTemperature);
  odPressure = real(pressureName, 0.0);
  return S_OK;
}

HRESULT ZOREFluFlexCurveServices::SetQ9FLEXCurveData(ZORISpecObject_var ispCurve, const int& iAccuracy,
                                                     const int& iFlexIndex, const double& idTemperature,
                                                     const double& idPressure)
{
  if (!ispCurve) return E_FAIL;
  // An accuracy the byte cannot hold would be stored as another number, and a real that no parameter holds would be
  // refused after the others were written: nothing is written.
  if (!FitsAccuracy(iAccuracy) || !ZORIsStorable(idTemperature) || !ZORIsStorable(idPressure)) return E_INVALIDARG;

  const ZOROmxSR<ZORIYraAttribute> srProduct = ProductAttributesOf(ispCurve);
  // Attributes that the product lacks are skipped, and so are both when the curve has no product;
  // the result does not tell.
  for (const auto& [name, value] : {std::pair(temperatureName, idTemperature), std::pair(pressureName, idPressure)}) {
    if (const auto srValue = AttributeOf(srProduct, name)) {
      srValue->Valuate(value);
      srProduct->SetAttrValue(name, srValue);
    }
  }
  if (const ZORIKpxParm_var spFlexIndex = ParameterOf(ispCurve, FlexIndex)) {
    spFlexIndex->Valuate(iFlexIndex);
    // The flex index is an input of the shape, so the curve is marked for recomputation at the
    // next update.
    ispCurve->SetUpToDate(false);
  }
  // The returned result is that of the accuracy alone. A curve without the attribute gets it here,
  // and GetQ9FLEXCurveData consults the material name only while the accuracy parameter is
  // missing.
  return SetFlexCrvAccuracyAttr(ispCurve, Accuracy, iAccuracy);
}

HRESULT ZOREFluFlexCurveServices::GetVersionOfFlexCurve(const ZORISpecObject_var& ispCurve, short& oVersion)
{
  if (!ispCurve) return E_INVALIDARG;
  ZOROmxSR<ZORSoftwareConfiguration> srConfiguration;
  const HRESULT hr = ZORMfAlgoConfigServices::GetConfiguration(ispCurve, srConfiguration);
  // The configuration itself decides whether there is a version; the result of fetching it is
  // passed on with the version.
  if (!srConfiguration) return E_FAIL;
  oVersion = srConfiguration->GetModificationLevel(ZORPspFlexCurveModif());
  return hr;
}

HRESULT ZOREFluFlexCurveServices::GetFlexAlgoBuildErrorStatus(const ZORISpecObject_var& ispCurve,
                                                              unsigned char& obSucceeded,
                                                              PspFluFlexCurveAlgoError& oError)
{
  // The outputs start as a success, also when the method then fails, so the caller must test the
  // result before trusting them.
  obSucceeded = true;
  oError = PspFluNoError;
  if (!ispCurve) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIFlexCurveParameter> qiParameters(ispCurve);
  int code = 0;
  int reported = 0;
  if (!qiParameters || FAILED(qiParameters->GetBuildErrorStatus(code, reported))) return E_FAIL;
  // A code counts only when it is also flagged as reported; otherwise the build stands as
  // successful.
  if (!code || !reported) return S_OK;

  // A bend radius that is too small is a warning: the curve was built, and the error tells why it
  // is poor. A curve that was not built gives false with its error. Another code gives false while
  // oError stays PspFluNoError.
  obSucceeded = code == PspFluBendRadiusTooSmall;
  if (code == PspFluCurveNotBuilt || code == PspFluBendRadiusTooSmall) oError = PspFluFlexCurveAlgoError(code);
  return S_OK;
}

HRESULT ZOREFluFlexCurveServices::SetFlexCrvAccuracyAttr(ZORISpecObject_var ispCurve, const ZORUnicodeString& iuName,
                                                         const int& iValue)
{
  // The accuracy range applies whatever attribute is named, because a missing one is added as a
  // byte.
  if (!ispCurve || iuName.IsEmpty() || !FitsAccuracy(iValue)) return E_INVALIDARG;
  const ZORISpecAttrAccess_var spAccess = ispCurve;
  if (!spAccess) return E_FAIL;
  const auto srKey = spAccess->GetAttrKey(iuName);
  return srKey ? spAccess->SetInteger(srKey, iValue) : AddByteAttribute(*ispCurve, iuName, iValue);
}
