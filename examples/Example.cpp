// Makes a few products and asks the plug-in, which registers itself on loading, what each is.

#include "ZORBuilder.h"
#include "ZORIAlias.h"
#include "ZORIYraObject.h"
#include "ZORIYraPart.h"

#include <cstdio>
#include <exception>

namespace {

constexpr const char* row = "%-10s %-22s %-12s %-10s %s\n";

void Describe(const ZORBaseUnknown* ipProduct)
{
  const ZORIYraObject_var spObject(ipProduct);
  const ZOROmxQIPtr<ZORIYraPart> qiPart(ipProduct);
  builder::Check(spObject && qiPart ? S_OK : E_NOINTERFACE, "the plug-in's interfaces");

  ZORUnicodeString uDiscipline, uApplication, uBaseType, uMaterial;
  builder::Check(spObject->GetDiscipline(uDiscipline), "the discipline");
  builder::Check(spObject->GetApplication(uApplication), "the application");
  builder::Check(spObject->GetBaseType(uBaseType), "the base type");
  if (FAILED(qiPart->GetMaterialName(uMaterial))) uMaterial = "-";

  std::printf(row, ZORIAlias_var(ipProduct)->GetAlias().ConvertToChar(), uDiscipline.ConvertToChar(),
              uApplication.ConvertToChar(), uBaseType.ConvertToChar(), uMaterial.ConvertToChar());
}

void Run()
{
  const builder::Occurrence plant = builder::Root("Cooling loop");
  builder::SetAttribute(builder::Product(plant, "Piping_Part", "Valve"), "V_MaterialName", "Brass");
  builder::ApplyMaterial(builder::Product(plant, "Piping_Rigid_Pipe", "Supply"), "Steel");
  builder::Product(plant, "Piping_Flexible_Pipe", "Hose");
  builder::Product(plant, "HVAC_Rigid_Duct", "Exhaust");
  builder::Product(plant, "Raceway_Tray", "Cables");

  ZOROmxList<ZORIPLMNavOccurrence> lProducts;
  builder::Check(plant->ListChildren(lProducts), "the products");
  std::printf(row, "Product", "Discipline", "Application", "Base type", "Material");
  for (const ZORIPLMNavOccurrence* pProduct : lProducts) Describe(pProduct);
}

} // namespace

int main()
{
  try {
    Run();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
