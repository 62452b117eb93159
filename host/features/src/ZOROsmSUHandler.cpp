#include "ZOROsmSUHandler.h"

#include "ZORIFlexCurveParameter.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

#include <algorithm>

namespace {

struct Startup {
  const char* name;
  const char* catalog;
  ZOROmxSR<ZORFeature> (*create)(ZORFeatureContainer&);
};

ZOROmxSR<ZORFeature> CreatePointExtension(ZORFeatureContainer& ioContainer)
{
  auto srExtension = ioContainer.Create<ZORFeature>(nullptr, "ZORPspFlexPointExt");
  srExtension->AddParameter(ZORFlexCurveNames::SegmentType, ZORKpx::StringType, {});
  srExtension->AddParameter(ZORFlexCurveNames::SegmentLength, ZORKpx::RealType, {});
  return srExtension;
}

constexpr Startup startups[] = {
    {ZORFlexCurveNames::Startup, ZORFlexCurveNames::Catalog,
     [](ZORFeatureContainer& ioIn) { return ZORCreateFlexCurve(ioIn); }},
    {"ZORPspFlexPointExt", ZORFlexCurveNames::Catalog, &CreatePointExtension},
    {ZORMainSweepType, "ZORYraLayoutGeoModeler.feat",
     [](ZORFeatureContainer& ioIn) -> ZOROmxSR<ZORFeature> { return ioIn.Create<ZORMainSweep>(nullptr); }},
};

const Startup* FindStartup(const ZORString& iName)
{
  const Startup* pFound =
      std::ranges::find_if(startups, [&](const Startup& iStartup) { return iName == iStartup.name; });
  return pFound == std::end(startups) ? nullptr : pFound;
}

/// The catalogs of startups that are no features. Filled at load, read only afterwards.
std::vector<std::pair<ZORString, ZOROsmSUHandler::ObjectStartupMaker>>& ObjectCatalogs()
{
  static std::vector<std::pair<ZORString, ZOROsmSUHandler::ObjectStartupMaker>> catalogs;
  return catalogs;
}

/// "`startup`@`catalog`" as its two names; the text as the startup when it has no such form. The names are views of
/// the path.
std::pair<std::string_view, std::string_view> SplitStartupPath(std::string_view iPath)
{
  const auto unquote = [](std::string_view iName) {
    if (iName.size() >= 2 && iName.front() == '`' && iName.back() == '`') iName = iName.substr(1, iName.size() - 2);
    return iName;
  };
  const std::size_t at = iPath.find("`@`");
  if (at == std::string_view::npos) return {unquote(iPath), {}};
  return {unquote(iPath.substr(0, at + 1)), unquote(iPath.substr(at + 2))};
}

class CatalogManager : public ZORICatalogManager {
  ZOR_DECLARE_CLASS(CatalogManager);

  ZORBaseUnknown_var GetCatalog(const ZORString& iCatalog) const override
  {
    const bool bKnown =
        std::ranges::any_of(startups, [&](const Startup& iStartup) { return iCatalog == iStartup.catalog; });
    return bKnown ? ZORTypeObject(iCatalog) : nullptr;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(CatalogManager, ZORICatalogManager, ZORPartContainerType);

HRESULT ZOROsmSUHandler::Instanciate(ZORBaseUnknown_var& ospFeature, const ZORBaseUnknown* ipContainer) const
{
  ospFeature = nullptr;
  ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ipContainer);
  if (!pContainer) return E_INVALIDARG;
  const Startup* pStartup = FindStartup(m_startup);
  if (!pStartup || m_catalog != pStartup->catalog) return E_FAIL;
  ospFeature = pStartup->create(*pContainer);
  return S_OK;
}

HRESULT ZOROsmSUHandler::RetrieveSU(ZORBaseUnknown_var& ospStartup) const
{
  ospStartup = nullptr;
  auto [startup, catalog] = SplitStartupPath(m_startup.Text());
  if (!m_catalog.IsEmpty()) catalog = m_catalog.Text();
  for (const auto& [name, make] : ObjectCatalogs())
    if (name.Text() == catalog) ospStartup = make(ZORString(startup));
  return ospStartup ? S_OK : E_FAIL;
}

bool ZOROsmSUHandler::DeclareCatalog(const ZORString& iCatalog, ObjectStartupMaker iMake)
{
  if (iCatalog.IsEmpty() || !iMake) return false;
  ObjectCatalogs().emplace_back(iCatalog, iMake);
  return true;
}

ZORString ZOROsmSUHandler::GetCatalogOf(const ZORString& iLateType)
{
  const Startup* pStartup = FindStartup(iLateType);
  return pStartup ? pStartup->catalog : "";
}
