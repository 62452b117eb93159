#include "ZORIYraFluidTable.h"

#include "ZORKpxParameter.h"
#include "ZORMath.h"
#include "ZORObject.h"
#include "ZORSession.h"

#include <unordered_map>

namespace {

class ZORFluidTable : public ZORIYraFluidTable {
public:
  ZORIKpxParm_var GetFluidParameter(const ZORUnicodeString& iuFluid) const override
  {
    const auto found = m_densities.find(iuFluid);
    if (found == m_densities.end()) return nullptr;
    return ZORKpxParameter::Create(ZORKpxParameter::Volatile, ZORKpx::RealType, iuFluid, found->second);
  }

  HRESULT SetFluid(const ZORUnicodeString& iuFluid, double idDensity) override
  {
    if (iuFluid.IsEmpty() || !ZORIsStorable(idDensity) || idDensity <= 0.0) return E_INVALIDARG;
    m_densities[iuFluid] = idDensity;
    return S_OK;
  }

private:
  std::unordered_map<ZORUnicodeString, double> m_densities;
};

/// The session's fluid tables, by application.
struct FluidTables {
  std::unordered_map<ZORUnicodeString, ZOROmxSR<ZORFluidTable>> tables;
};

} // namespace

HRESULT ZORYraResourceServices::FindResource(const ZORYraApplicativeOperationContext& iContext,
                                             const ZORListValZORYraPRMSpecification&,
                                             ZORListValZORBaseUnknown_var& iolFound,
                                             ZORListValZORBaseUnknown_var& iolVisited, int,
                                             ZORBaseUnknown_var& ospResource)
{
  iolFound.RemoveAll();
  iolVisited.RemoveAll();
  ospResource = nullptr;
  const ZORIYraSpecResource_var spResource(ZORTypeObject(iContext.GetApplicationName()));
  ZORUnicodeString uFluidType;
  if (!spResource || FAILED(spResource->GetResourceName("Fluid", uFluidType)) ||
      uFluidType != iContext.GetSearchedType())
    return E_FAIL;
  auto& srTable = ZORSession::Store<FluidTables>().tables[iContext.GetApplicationName()];
  if (!srTable) srTable = ZORNew<ZORFluidTable>();
  ospResource = srTable.Get();
  iolFound.Append(ospResource);
  return S_OK;
}
