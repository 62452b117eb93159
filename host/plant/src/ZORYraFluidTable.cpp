/*
 * Keeps the fluids' densities in the session and hands out one table object per application.
 * FindResource compares the searched type with the application's "Fluid" resource type, then
 * creates or reuses the table. A table holds just its application's name; the fluids of all
 * applications share one sorted list in the session store. Lookups rely on that order, and
 * SetFluid preserves it.
 */
#include "ZORIYraFluidTable.h"

#include "ZORKpxParameter.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORStored.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

/// A fluid of an application's table and its density, kg/m³.
struct Fluid {
  ZORUnicodeString application;
  ZORUnicodeString name;
  double density = 0.0;
};

std::string ZORDescribe(const Fluid& iFluid, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Value(iFluid.application) + " " + iWriter.Value(iFluid.name) + " density " +
         iWriter.Value(iFluid.density);
}

/// The session's fluids, in the order of their applications' names and then their own. A table that was only looked
/// up holds none.
struct Fluids {
  explicit Fluids(const ZORBaseUnknown* ipSession) : fluids(ipSession, "fluids") {}

  /// The place of the fluid, or where it would go.
  std::size_t PlaceOf(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuFluid) const
  {
    const std::vector<Fluid>& all = fluids;
    const auto place = std::lower_bound(
        all.begin(), all.end(), std::tie(iuApplication, iuFluid),
        [](const Fluid& iFluid, const auto& iKey) { return std::tie(iFluid.application, iFluid.name) < iKey; });
    // With Oil and Water stored for an application, a search for Steam gives Water's index, 1: Oil
    // sorts before Steam and Water does not. A key behind all entries gives the size of the list.
    return static_cast<std::size_t>(place - all.begin());
  }
  const Fluid* Find(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuFluid) const
  {
    const std::size_t at = PlaceOf(iuApplication, iuFluid);
    // PlaceOf also answers for a missing fluid, so the index is checked against the size before
    // the entry is read, and both names are compared. The pointer leads into the list, so use it
    // before the list is changed.
    return at < fluids.size() && fluids[at].application == iuApplication && fluids[at].name == iuFluid ? &fluids[at]
                                                                                                       : nullptr;
  }

  ZORStoredList<Fluid> fluids;
};

class ZORFluidTable : public ZORIYraFluidTable {
public:
  explicit ZORFluidTable(ZORUnicodeString iuApplication) : m_uApplication(std::move(iuApplication)) {}

  ZORIKpxParm_var GetFluidParameter(const ZORUnicodeString& iuFluid) const override
  {
    const Fluid* pFluid = ZORSession::Store<Fluids>().Find(m_uApplication, iuFluid);
    // An unknown fluid gives a null parameter, not one with a density of zero.
    if (!pFluid) return nullptr;
    return ZORKpxParameter::Create(ZORKpxParameter::Volatile, ZORKpx::RealType, iuFluid, pFluid->density);
  }

  HRESULT SetFluid(const ZORUnicodeString& iuFluid, double idDensity) override
  {
    if (iuFluid.IsEmpty() || !ZORIsStorable(idDensity) || idDensity <= 0.0) return E_INVALIDARG;
    Fluids& store = ZORSession::Store<Fluids>();
    // One index serves both branches: a known fluid is replaced there, a new one inserted there.
    // That keeps the list sorted and each pair of application and fluid name unique.
    const std::size_t at = store.PlaceOf(m_uApplication, iuFluid);
    if (store.Find(m_uApplication, iuFluid))
      store.fluids.Replace(at, {m_uApplication, iuFluid, idDensity});
    else
      store.fluids.Insert({m_uApplication, iuFluid, idDensity}, at);
    return S_OK;
  }

private:
  ZORUnicodeString m_uApplication;
};

/// The session's fluid tables, by application: the objects through which its fluids are reached.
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
  // The outputs are cleared before the checks, so a failed search leaves no results of an earlier
  // one.
  iolFound.RemoveAll();
  iolVisited.RemoveAll();
  ospResource = nullptr;
  const ZORIYraSpecResource_var spResource(ZORTypeObject(iContext.GetApplicationName()));
  ZORUnicodeString uFluidType;
  if (!spResource || FAILED(spResource->GetResourceName("Fluid", uFluidType)) ||
      uFluidType != iContext.GetSearchedType())
    return E_FAIL;
  // The lookup adds an empty entry for a new application, which the next line fills; later calls
  // get the same table.
  auto& srTable = ZORSession::Store<FluidTables>().tables[iContext.GetApplicationName()];
  if (!srTable) srTable = ZORNew<ZORFluidTable>(iContext.GetApplicationName());
  ospResource = srTable.Get();
  iolFound.Append(ospResource);
  return S_OK;
}
