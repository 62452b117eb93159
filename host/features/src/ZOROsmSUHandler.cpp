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

ZORString ZOROsmSUHandler::GetCatalogOf(const ZORString& iLateType)
{
  const Startup* pStartup = FindStartup(iLateType);
  return pStartup ? pStartup->catalog : "";
}
