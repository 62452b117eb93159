#include "ZORIYraFluidTable.h"

#include "ZORKpxParameter.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORUndo.h"

#include <algorithm>
#include <optional>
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
    if (ZORUndoJournal::IsRecording()) {
      const auto found = m_densities.find(iuFluid);
      const auto write = [&](std::optional<double> iState) {
        return [srThis = ZOROmxSR(this), iuFluid, iState] { srThis->m_Store(iuFluid, iState); };
      };
      ZORUndoJournal::Record(write(found == m_densities.end() ? std::nullopt : std::optional(found->second)),
                             write(idDensity));
    }
    m_Store(iuFluid, idDensity);
    return S_OK;
  }

  /// Each fluid's line, in the order of the names; a table that was only looked up writes nothing.
  void Describe(const std::string& iApplication, ZORModelDescription::Writer& ioWriter) const
  {
    std::vector<std::pair<std::string, double>> fluids;
    for (const auto& [uFluid, dDensity] : m_densities) fluids.emplace_back(uFluid.Text(), dDensity);
    std::ranges::sort(fluids);
    for (const auto& [fluid, density] : fluids)
      ioWriter.Line() << ZORModelDescription::Writer::Quoted(iApplication) << " "
                      << ZORModelDescription::Writer::Quoted(fluid) << " density "
                      << ZORModelDescription::Writer::Real(density);
  }

private:
  void m_Store(const ZORUnicodeString& iuFluid, std::optional<double> iDensity)
  {
    if (iDensity)
      m_densities[iuFluid] = *iDensity;
    else
      m_densities.erase(iuFluid);
  }

  std::unordered_map<ZORUnicodeString, double> m_densities;
};

/// The session's fluid tables, by application.
struct FluidTables {
  std::unordered_map<ZORUnicodeString, ZOROmxSR<ZORFluidTable>> tables;
};

/// The fluids that each application's table holds, applications in the order of their names.
void DescribeFluids(ZORModelDescription::Writer& ioWriter)
{
  std::vector<std::pair<std::string, const ZORFluidTable*>> tables;
  for (const auto& [uApplication, srTable] : ZORSession::Store<FluidTables>().tables)
    if (srTable) tables.emplace_back(uApplication.Text(), srTable.Get());
  std::ranges::sort(tables, {}, &std::pair<std::string, const ZORFluidTable*>::first);
  for (const auto& [application, pTable] : tables) pTable->Describe(application, ioWriter);
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterSection("Fluids", 500, &DescribeFluids));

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
