/*
 * Answers for the main sweep of a rigid route as a branch set. Enumerated parameters are made from
 * a type looked up in the parameter catalogue, and the first branch is found among the sweep's
 * children. Both methods want an empty output handle.
 */
#include "ZORELegacyBranchSet.h"

#include "ZOREbmConstants.h"
#include "ZORIFluCoreObject.h"
#include "ZORIKpxParmFactory.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZOROsmSUHandler.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZORELegacyBranchSet, ZORIEbmBranchSet, CodeExtension, "PipRigidMainSuperSweep")
ZOR_ROW_BOA(ZORELegacyBranchSet, ZORIEbmBranchSet)

HRESULT ZORELegacyBranchSet::GetVolatilEnumParm(const ZORUnicodeString& iTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  if (iTypeName.IsEmpty() || osrParm) return E_INVALIDARG;
  // Type and catalogue are each put between backquotes and joined by @: the type Foo gives
  // `Foo`@`catalogue`.
  const ZORString startupPath = "`" + std::string(iTypeName.ConvertToChar()) + "`@`" + ZOREbm::ParameterCatalog + "`";
  const ZOROsmSUHandler startupHandler(startupPath, "");
  ZORBaseUnknown_var spStartup;
  const HRESULT hr = startupHandler.RetrieveSU(spStartup);
  const ZOROmxQIPtr<ZORIEnumere> spKpxEnum(spStartup);
  // An object that was found but is no enumeration is refused just like a failed lookup.
  ZOR_RETURN_IF(FAILED(hr) || (NULL_var == spKpxEnum), E_UNEXPECTED);

  const ZORIKpxParmFactory_var srKpxVolatilFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  ZOR_RETURN_IF(!srKpxVolatilFactory, E_UNEXPECTED);
  osrParm = srKpxVolatilFactory->CreateEnumere(spKpxEnum, "", 1);
  return osrParm ? S_OK : E_FAIL;
}

HRESULT ZORELegacyBranchSet::GetFirstBranch(ZOROmxSR<ZORIEbmBranch>& osrEbmBranch) const
{
  ZOR_RETURN_IF(osrEbmBranch, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluCoreObject> qiEbmBranchSet(this);
  ZOR_RETURN_IF(!qiEbmBranchSet, E_FAIL);
  ZOROmxIter<ZORBaseUnknown> children;
  ZOR_TRY(qiEbmBranchSet->GetMecModChildren(ZORIEbmBranch::ClassName(), children));
  // Children that do not answer as a branch are passed over.
  for (const ZOROmxSR<ZORBaseUnknown>& srChild : children)
    if (const ZOROmxQIPtr<ZORIEbmBranch> qiBranch(srChild); qiBranch) {
      osrEbmBranch = qiBranch;
      return S_OK;
    }
  return E_UNEXPECTED;
}
