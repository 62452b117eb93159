/*
 * Defines the attribute interface with its default for enumerated parameters and a helper that
 * copies a parameter through the volatile factory.
 */
#include "ZORIFluCoreAttribute.h"

#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluCoreAttribute, "{DF350C30-0E8A-401C-A956-2FCCF96B5D4D}")

HRESULT ZORIFluCoreAttribute::CreateVolatileCopy(const ZOROmxSR<ZORIKpxParm>& isrSource, const ZORUnicodeString& iuName,
                                                 ZOROmxSR<ZORIKpxParm>& osrCopy)
{
  if (!isrSource || osrCopy) return E_INVALIDARG;
  const ZORIKpxType_var spType = isrSource->Type();
  const ZORIKpxInst_var spValue = isrSource->Value();
  // Type and value are both needed: the first creates the copy, the second fills it.
  if (!spValue || !spType) return E_FAIL;
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spFactory) return E_UNEXPECTED;

  osrCopy = spFactory->CreateParm(spType, iuName);
  if (!osrCopy) return E_FAIL;
  osrCopy->Valuate(spValue.Get());
  return S_OK;
}

// The default for implementations that offer no enumerated parameters; the output is left alone.
HRESULT ZORIFluCoreAttribute::GetVolatileEnumParm(const ZORUnicodeString&, ZOROmxSR<ZORIKpxParm>&)
{
  return E_NOTIMPL;
}
