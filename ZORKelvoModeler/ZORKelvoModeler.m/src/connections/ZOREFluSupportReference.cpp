/*
 * Answers for a support reference how many sections it has and where each one lies. Both section
 * methods read the support definition behind this object and treat a support without sections as a
 * failure.
 */
#include "ZOREFluSupportReference.h"

#include "ZORCurve.h"
#include "ZORIPrdObject.h"
#include "ZORISptSupport.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluSupportReference, ZORIFluSupportReference, CodeExtension, "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREFluSupportReference, ZORIFluSupportReference)

HRESULT ZOREFluSupportReference::GetSubType(ZORUnicodeString& ouSubType)
{
  return ZORInstanceServices::ReadSubType(this, ouSubType);
}

HRESULT ZOREFluSupportReference::GetNumberOfSections(int& oCount)
{
  // Zero is not a valid answer: a definition without sections gives E_FAIL.
  oCount = 0;
  const ZORISptSupportDefinition_var spDefinition(this);
  ZOR_RETURN_IF(!spDefinition, E_FAIL);
  oCount = spDefinition->GetNumberOfSections();
  ZOR_RETURN_IF(oCount < 1, E_FAIL);
  return S_OK;
}

// The output planes are written only after the centre, the second point and the direction have all
// been read. The centre is written earlier, so it may have changed even when the call fails.
HRESULT ZOREFluSupportReference::GetSectionData(int iSection, ZORMathPoint& oCentre, ZORMathPlane& oEntryPlane,
                                                ZORMathPlane& oExitPlane, ZORMathPlane& oBasePlane)
{
  const ZORIPrdObject_var spProduct(this);
  ZOR_RETURN_IF(!spProduct, E_FAIL);
  HRESULT hr = ZORYraProdServices::PutInEditMode(spProduct);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZORISptSupportDefinition_var spDefinition(spProduct);
  ZOR_RETURN_IF(!spDefinition, E_FAIL);
  const int count = spDefinition->GetNumberOfSections();
  ZOR_RETURN_IF(count < 1, E_FAIL);
  // Sections count from 1: a number below is no section either.
  ZOR_RETURN_IF(iSection < 1 || iSection > count, E_INVALIDARG);

  ZORMathPoint second;
  ZORMathVector direction;
  hr = spDefinition->GetCenterPoint(iSection, oCentre);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  hr = spDefinition->GetSecondPoint(iSection, second);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  hr = spDefinition->GetDirection(iSection, direction);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srBasePlane;
  // The result code is not looked at, because a section may lack a base plane; the null pointer
  // tells it below.
  spDefinition->GetBasePlane(iSection, srBasePlane);

  // Both planes share one direction and differ only in their point: the centre for the entry, the
  // second point for the exit.
  oEntryPlane = ZORMathPlane(oCentre, direction);
  oExitPlane = ZORMathPlane(second, direction);
  // Still a success, but oBasePlane keeps the value it came in with.
  if (!srBasePlane) return S_OK;
  const ZORPlane_var spPlane(srBasePlane);
  ZOR_RETURN_IF(!spPlane, E_FAIL);
  oBasePlane = spPlane->GetMathPlane();
  return S_OK;
}
