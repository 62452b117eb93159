#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// The stock that pipes, ducts and trays are made from. The plug-in itself is the catalogue of these types.
bool Install()
{
  std::vector<ZORTypeDeclaration> types;
  for (const char* pName : {"Raw_Material_PipeTube", "Raw_Material_Duct", "Raw_Material_Tray"}) {
    types.push_back({pName, "Raw_Material"});
    ZORApplicationExtension::RegisterDiscipline(pName, "PLM3DFluidicRaw");
  }
  return ZORKnowledgeType::Register("FluidicRawMaterial", std::move(types));
}

ZOR_AT_LOAD(Install());

} // namespace
