/*
 * Registers, at load, the types, late types and extension of each logical application in a small
 * constant table, and leads a type or application name back to its table row. InstallAll declares
 * the late types first and then has Install register each row and fill the name map. The type
 * object extension, its conditions and Find read only that map, so a name has no row until Install
 * has entered it.
 */
#include "ZORLogicalCatalogue.h"

#include "ZORIYraCatalogue.h"
#include "ZORIYraLogical.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

using ZORKpx::RealType;
using Attributes = std::vector<ZORAttributeDeclaration>;

// The map below stores the addresses of these rows, so a row's address serves as the identity of
// its application.
const ZORLogicalCatalogue catalogues[] = {
    {ZORLogicalApplication::Piping, "ZORPiping", "Piping", "PLMPipingLogical", "Pipe"},
    {ZORLogicalApplication::Hvac, "ZORHVAC", "HVAC", "PLMHVACLogical", "Duct"},
};

// Stands above the load step that fills it, since objects in one file are initialised in the order
// of their definitions.
std::unordered_map<ZORUnicodeString, const ZORLogicalCatalogue*> cataloguesByName;

// type_identity_t keeps the second parameter out of deduction: T comes from the output alone, and
// the value converts to it, as a bool does for a ZORBoolean.
template <class T> HRESULT Give(T& oOutput, std::type_identity_t<T> iValue)
{
  oOutput = std::move(iValue);
  return S_OK;
}

// Dereferences the lookup unchecked, so the type name must be in the map. HasCatalogue makes the
// same lookup as the condition on both interfaces.
const ZORLogicalCatalogue& CatalogueOf(const ZORBaseUnknown& iTypeObject)
{
  return *ZORLogicalCatalogue::Find(iTypeObject.GetImpl()->IsA());
}

int HasCatalogue(ZORBaseUnknown* ipTypeObject, const IID&)
{
  return ZORLogicalCatalogue::Find(ipTypeObject->IsA()) != nullptr;
}

void Install(const ZORLogicalCatalogue& iCatalogue)
{
  const Attributes item{{"V_FunctionalName"}, {"V_NominalSize"}, {"V_Specification"}, {"V_InsulationSpec"}};
  Attributes line = item;
  line.insert(line.end(), {{"V_Fluid"}, {"V_FillingRatio", RealType}});
  const std::vector<ZORTypeDeclaration> types{
      {iCatalogue.TypeName("Line"), "QLMReference", line},
      {iCatalogue.TypeName("Part"), "QLMReference", item},
      {iCatalogue.TypeName("Equipment"), "QLMReference", item},
      {iCatalogue.TypeName(iCatalogue.routeKind.ConvertToChar()), "QLMReference", item},
      {iCatalogue.TypeName("Branch"), "QLMReference", item},
      {iCatalogue.TypeName("Port"), "QLMPort", {{"V_NominalSize"}}},
  };
  for (const ZORTypeDeclaration& discipline : types) {
    // Port is entered here as well, so Find knows it although the late type loop below leaves it
    // out.
    cataloguesByName.emplace(discipline.name, &iCatalogue);
    ZORApplicationExtension::RegisterDiscipline(discipline.name, iCatalogue.extension);
    ZORFillDictionary::RegisterLateType(discipline.name.Text(), {"ZORLogicalDiscipline"});
  }
  // The application name leads to the same row as its types. A caller that accepts only one kind
  // of name must compare it itself, as CreateGroup does.
  cataloguesByName.emplace(iCatalogue.application, &iCatalogue);
  ZORFillDictionary::RegisterLateType(iCatalogue.application.Text(), {"ZORLogicalDiscipline"});

  // Lines first: the items' registration would hold for them too.
  ZORComponent::RegisterLateTypes(
      iCatalogue.TypeName("Line"),
      {ZORLogicalLateType::LineReference, ZORLogicalLateType::LineInstance, ZORLogicalLateType::LineOccurrence});
  // Depends on the order of the list: of its six entries, 0 is the line, registered above, and 5
  // is the port, so 1 to 4 get the general late types.
  for (std::size_t i = 1; i < types.size() - 1; ++i)
    ZORComponent::RegisterLateTypes(
        types[i].name, {ZORLogicalLateType::Reference, ZORLogicalLateType::Instance, ZORLogicalLateType::Occurrence});
  ZORKnowledgeType::Register(iCatalogue.baseType + "Logical", types);
}

bool InstallAll()
{
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::Reference, {"PCCMemQLMReference"});
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::Instance, {"PCCMemQLMInstance"});
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::Occurrence, {"QLMOccurrence"});
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::LineReference, {ZORLogicalLateType::Reference});
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::LineInstance, {ZORLogicalLateType::Instance});
  ZORFillDictionary::RegisterLateType(ZORLogicalLateType::LineOccurrence, {ZORLogicalLateType::Occurrence});
  for (const ZORLogicalCatalogue& catalogue : catalogues) Install(catalogue);
  // The root type gets the item late types but is not entered in cataloguesByName here.
  ZORComponent::RegisterLateTypes(
      ZORLogicalCatalogue::RootType,
      {ZORLogicalLateType::Reference, ZORLogicalLateType::Instance, ZORLogicalLateType::Occurrence});
  ZORKnowledgeType::Register("ZORLogicalRoots", {{ZORLogicalCatalogue::RootType, "QLMReference"}});
  return true;
}

ZOR_AT_LOAD(InstallAll());

/// The type object of a logical discipline or application.
class ZORELogicalType : public ZORAYraBaseType, public ZORAYraAppTypes {
  ZOR_DECLARE_CLASS(ZORELogicalType);

  HRESULT GetBaseType(ZORUnicodeString& ouBaseType) override { return Give(ouBaseType, CatalogueOf(*this).baseType); }
  HRESULT GetApplication(ZORUnicodeString& ouName) override { return Give(ouName, CatalogueOf(*this).application); }
  HRESULT GetAppType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouAppType) override
  {
    // Only equipment has an answer of its own; other types fall through to the base class.
    const bool bEquipment = GetImpl()->IsA() == CatalogueOf(*this).TypeName("Equipment");
    return bEquipment ? Give(ouAppType, ZORLogicalApplication::EquipmentType)
                      : ZORAYraBaseType::GetAppType(ipReference, ouAppType);
  }
  HRESULT IsARouteObject(ZORBoolean& obRoute) override
  {
    const ZORLogicalCatalogue& catalogue = CatalogueOf(*this);
    return Give(obRoute, GetImpl()->IsA() == catalogue.TypeName(catalogue.routeKind.ConvertToChar()));
  }
  HRESULT GetExtensionName(ZORUnicodeString& ouName) override { return Give(ouName, CatalogueOf(*this).extension); }
};

ZOR_REGISTER_EXTENSION(ZORELogicalType, ZORIYraBaseType, "ZORLogicalDiscipline");
ZOR_REGISTER_INTERFACE(ZORIYraAppTypes, ZORELogicalType);
ZOR_REGISTER_CONDITION("ZORLogicalDiscipline", ZORIYraBaseType, HasCatalogue);
ZOR_REGISTER_CONDITION("ZORLogicalDiscipline", ZORIYraAppTypes, HasCatalogue);

} // namespace

// Returns null for an unknown name. The pointer refers to the constant table, so callers don't own
// it.
const ZORLogicalCatalogue* ZORLogicalCatalogue::Find(const ZORUnicodeString& iuName)
{
  const auto found = cataloguesByName.find(iuName);
  return found == cataloguesByName.end() ? nullptr : found->second;
}
