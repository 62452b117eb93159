#include "ZORFluPortServices.h"

#include "ZORIL3dPort.h"
#include "ZORYraProdServices.h"

HRESULT ZORFluPortServices::IsOffSetPoint(const ZORBaseUnknown* ipPoint, bool& obOffset, ZORBaseUnknown_var* opProduct,
                                          ZORBaseUnknown_var* opElement, const ZORBaseUnknown* ipContext)
{
  obOffset = false;
  if (!ipPoint) return E_INVALIDARG;

  // The element is the point itself in the port's part, or the source of the point's import.
  ZORBaseUnknown_var spProduct;
  ZORBaseUnknown_var spElement = ipPoint;
  ZORBaseUnknown_var spSource;
  ZORBaseUnknown_var spContextProduct;
  if (SUCCEEDED(ZORYraProdServices::GetImportFeatureSourceShallow(ipPoint, spProduct, spSource, spContextProduct, 0, 0,
                                                                  ipContext)) &&
      spSource)
    spElement = spSource;

  // A port holds its offset element as an input, so the port is among the element's users.
  const ZORIStructureAnalyse_var spAnalyse(spElement);
  ZORListValZORBaseUnknown_var lUsers;
  if (spAnalyse) spAnalyse->ListUsers("ZORBaseUnknown", lUsers);
  for (const ZORBaseUnknown_var& spUser : lUsers) {
    const ZORIL3dPort_var spPort(spUser);
    ZOROmxSR<ZORISpecObject> srOffset;
    if (!spPort || spPort->GetOffsetElement(srOffset) != S_OK || !ZORComCmp(srOffset, spElement)) continue;
    obOffset = true;
    if (opProduct) *opProduct = spContextProduct;
    if (opElement) *opElement = spElement;
    break;
  }
  return S_OK;
}
