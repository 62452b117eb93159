/*
 * Sorts a part's ports by their direction attribute and answers two questions from the result:
 * whether the part is a tapping part and whether it has several legs. Both checks start from
 * GetTapAndNonTapPorts, which fills one list with the undirected ports and another with the ports
 * of the application, undirected ones included. The checks therefore compare the two sizes, or
 * take the first list out of the second, to learn about the directed ports.
 */
#include "ZOREYraTappingPart.h"

#include "ZORIL3dPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraObject.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORKelvoTool.h"
#include "ZORKpxObjectServices.h"
#include "ZORYraMathServices.h"
#include "ZORYraPortServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraTappingPart, ZORIYraTappingPart, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREYraTappingPart, ZORIYraTappingPart)

namespace {

constexpr double parallelTolerance = 0.001;

/// A port whose direction cannot be read counts as directed.
bool IsTapPort(const ZORIKpxObject_var& ispPort)
{
  ZORUnicodeString uDirection;
  ZORKpxObjectAttrReadServices::GetValueAsString(ispPort, ZORPortDirection::Attribute, uDirection);
  return uDirection == ZORPortDirection::NoDirection;
}

HRESULT GetPortDirection(const ZORIPrdObject* ipProduct, const ZORIPLMPort_var& ispPort, ZORMathVector& oDirection,
                         ZORBaseUnknown_var& iospContext)
{
  ZORBaseUnknown_var spGeometry;
  if (!ispPort || FAILED(ZORYraPortServices::GetPortGeometry(ipProduct, ispPort, spGeometry))) return E_FAIL;
  const ZORIL3dPort_var spLayoutPort(spGeometry);
  return spLayoutPort ? spLayoutPort->GetDirection(ipProduct, oDirection, iospContext) : E_FAIL;
}

HRESULT AreParallel(const ZORIPrdObject* ipProduct, const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond,
                    ZORBoolean& obParallel)
{
  ZORMathVector first(1.0, 0.0, 0.0), second(1.0, 0.0, 0.0);
  ZORBaseUnknown_var spContext;
  ZOR_TRY(GetPortDirection(ipProduct, ipFirst, first, spContext));
  // The context that the first call may have filled is handed on to the second.
  ZOR_TRY(GetPortDirection(ipProduct, ipSecond, second, spContext));
  return ZORYraMathServices::CheckIfVectorsAreParallel(first, second, obParallel, parallelTolerance);
}

} // namespace

HRESULT ZOREYraTappingPart::CheckIfTappingPart(ZORBoolean& obIsTapping)
{
  ZOROwningList<> lTapPorts, lPorts;
  // True needs at least one tap port and at least one directed port: 1 tap port among 3 gives
  // true, 0 or 3 among 3 give false. A failed listing also gives false.
  obIsTapping = SUCCEEDED(GetTapAndNonTapPorts(lTapPorts, lPorts, "")) && !lTapPorts.IsEmpty() &&
                lTapPorts.Size() < lPorts.Size();
  // Callers have always been given this result, and read the answer from the flag alone.
  return S_FALSE;
}

HRESULT ZOREYraTappingPart::CheckIfMultiLeggedPart(ZORBoolean& obIsMultiLegged)
{
  const ZORIPrdObject_var spProduct(this);
  ZOROwningList<> lTapPorts, lPorts;
  if (!spProduct || FAILED(GetTapAndNonTapPorts(lTapPorts, lPorts, "")) || lPorts.IsEmpty()) return E_FAIL;

  const ZOROmxBaseSet tapPorts(lTapPorts);
  ZORListValZORBaseUnknown_var lDirected;
  for (const ZORBaseUnknown* pPort : lPorts)
    if (!tapPorts.Contains(pPort)) lDirected.Append(pPort);
  // Three or more directed ports make the part multi-legged, none or one does not; with exactly
  // two the directions decide.
  if (lDirected.Size() != 2) {
    obIsMultiLegged = lDirected.Size() > 2;
    return S_OK;
  }

  ZORBoolean bParallel = false;
  if (FAILED(AreParallel(spProduct, lDirected[1], lDirected[2], bParallel))) return E_FAIL;
  // Two parallel directions count as a straight run, so only a pair at an angle, as on an elbow,
  // makes the part multi-legged.
  obIsMultiLegged = !bParallel;
  return S_OK;
}

HRESULT ZOREYraTappingPart::GetTapAndNonTapPorts(ZORListPtrZORBaseUnknown& olTapPorts,
                                                 ZORListPtrZORBaseUnknown& olPorts, ZORUnicodeString iuApplication)
{
  ZORKelvoTool::ConvertToListVAndClean(olTapPorts);
  ZORKelvoTool::ConvertToListVAndClean(olPorts);
  const ZORIYraObject_var spObject(this);
  const ZORIYraPorts_var spPorts(this);
  ZORUnicodeString uApplication;
  if (!spObject || !spPorts || FAILED(spObject->GetApplication(uApplication))) return E_FAIL;
  // The caller's application counts only for an object whose own one is "ZOREquipment"; for others
  // it is ignored.
  if (uApplication == "ZOREquipment") uApplication = std::move(iuApplication);
  if (FAILED(spPorts->ListPorts(uApplication, olPorts)) || olPorts.IsEmpty()) return E_FAIL;

  // A tap port is added to the first list and stays in the second.
  for (const ZORBaseUnknown* pPort : olPorts)
    if (IsTapPort(pPort)) ZORAppendRef(olTapPorts, pPort);
  return S_OK;
}
