/*
 * Declares the types of the piping, HVAC and raceway applications and answers which of them a type
 * name belongs to. At load, InstallAll passes each entry of a constant table to Install, which
 * derives the type names, registers types, disciplines and extensions, and fills a map from name
 * to entry. Find reads that map and nothing else, so it knows only the names that Install put
 * there. Occurrence types for pipes are registered last.
 */
#include "ZORCatalogue.h"

#include "ZORIYraObject.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

using ZORKpx::LengthType;
using ZORKpx::RealType;
using Attributes = std::vector<ZORAttributeDeclaration>;

// The values follow the field order of ZORCatalogue. The name map keeps pointers to these entries,
// so the table has to stay in place for the whole run. A new application needs an entry here, and
// Install derives the rest.
const ZORCatalogue catalogues[] = {
    {ZORApplication::Piping,
     "Piping",
     "PLMPiping",
     {"Piping_Rigid_Pipe", "Piping_Flexible_Pipe"},
     "PipPart",
     "PipPort",
     {{"V_NominalSize"}, {"V_EndStyle"}, {"V_OutsideDiameter", LengthType}, {"V_WallThickness", LengthType}}},
    {ZORApplication::Hvac,
     "HVAC",
     "PLMHVAC",
     {"HVAC_Rigid_Duct", "HVAC_Flexible_Duct"},
     "HVACPart",
     "HVACPort",
     {{"V_NominalSize"},
      {"V_EndStyle"},
      {"V_Shape"},
      {"V_Height", LengthType},
      {"V_Width", LengthType},
      {"V_CornerRadius", LengthType},
      {"V_WallThickness", LengthType},
      {"V_ThicknessType"}}},
    {ZORApplication::Raceway,
     "Raceway",
     "PLMRaceway",
     {"Raceway_Tray"},
     "RwyPart",
     "RwyPort",
     {{"V_NominalSize"},
      {"V_EndStyle"},
      {"V_Shape"},
      {"V_Height", LengthType},
      {"V_Width", LengthType},
      {"V_WallThickness", LengthType}}},
};

// Stands above the load hook with the table, because objects in one file are initialised in the
// order of their definition and Install needs both.
std::unordered_map<ZORUnicodeString, const ZORCatalogue*> cataloguesByName;

// Takes the first list by value and appends to that copy, so the caller's list can be used again,
// as part is below.
Attributes Join(Attributes iFirst, const Attributes& iSecond)
{
  iFirst.insert(iFirst.end(), iSecond.begin(), iSecond.end());
  return iFirst;
}

void Install(const ZORCatalogue& iCatalogue)
{
  // Routes extend parts, and both include the section. For piping, a part has 4 + 4 = 8 attributes
  // and a route 8 + 5 = 13.
  const Attributes part =
      Join({{"V_PartType"}, {"V_SubPartType"}, {"V_MaterialName"}, {"V_InstanciationRule"}}, iCatalogue.section);
  const Attributes route = Join(part, {{"V_Length", LengthType},
                                       {"V_Linearweight", RealType},
                                       {"V_ReferenceBendRadius", LengthType},
                                       {"V_OperatingTemperature", RealType},
                                       {"V_OperatingPressure", RealType}});
  const ZORUnicodeString uPort = iCatalogue.TypeName("Port");

  std::vector<ZORTypeDeclaration> types{{iCatalogue.TypeName("Part"), "QLMReference", part},
                                        {iCatalogue.TypeName("Spool"), "QLMReference", {{"V_InstanciationRule"}}},
                                        {iCatalogue.TypeName("Insulation"), "QLMReference", route},
                                        {uPort, "QLMPort", Join({{"V_FunctionalName"}}, iCatalogue.section)}};
  for (const ZORUnicodeString& uRoute : iCatalogue.routeTypes) types.push_back({uRoute, "QLMReference", route});
  types.push_back({iCatalogue.legacyPartType, "PLMExtension", part});
  types.push_back({iCatalogue.legacyPortType, "PLMExtension", iCatalogue.section});

  // Only the types gathered so far become disciplines that Find knows, eight for piping. The port
  // subtypes, instance and specification types are added after this loop on purpose of order:
  // moving one above it would make Find return a catalogue for it.
  for (const ZORTypeDeclaration& discipline : types) {
    cataloguesByName.emplace(discipline.name, &iCatalogue);
    ZORApplicationExtension::RegisterDiscipline(discipline.name, iCatalogue.extension);
    ZORFillDictionary::RegisterLateType(discipline.name.Text(), {"ZORPhysicalDiscipline"});
  }
  // The application's own name leads to the same entry, so Find serves application objects as well
  // as disciplines.
  cataloguesByName.emplace(iCatalogue.application, &iCatalogue);
  ZORFillDictionary::RegisterLateType(iCatalogue.application.Text(), {"ZORPhysicalApplication"});

  // Both kinds of port derive from the application's general port type and so need no attributes
  // of their own.
  types.push_back({iCatalogue.TypeName("Extremity_Port"), uPort});
  types.push_back({iCatalogue.TypeName("Part_Port"), uPort});
  // What every instance of a part or a route carries: how its reference was made.
  const ZORUnicodeString uInstance = iCatalogue.TypeName("Instance");
  Attributes instance{{"V_ReferenceMode"}};
  // A tray keeps its own specification on its instance.
  if (iCatalogue.application == ZORApplication::Raceway) instance.push_back({"V_RcwSpecification"});
  types.push_back({uInstance, "PLMExtension", instance});
  ZORApplicationExtension::RegisterDiscipline(uInstance, iCatalogue.extension);
  ZORComponent::RegisterInstanceExtension(iCatalogue.TypeName("Part"), uInstance);
  for (const ZORUnicodeString& uRoute : iCatalogue.routeTypes)
    ZORComponent::RegisterInstanceExtension(uRoute, uInstance);
  // Where an instance keeps a specification of its own.
  types.push_back({iCatalogue.TypeName("OutSpec"), "PLMExtension", {{"V_OutSpecification"}}});
  ZORApplicationExtension::RegisterDiscipline(iCatalogue.TypeName("OutSpec"), iCatalogue.extension);
  // Comes last because it gives the list away; nothing may read types afterwards.
  ZORKnowledgeType::Register(iCatalogue.baseType + "Physical", std::move(types));
}

/// The occurrences of pipes, as the route-end rules take them.
void InstallPipeOccurrences()
{
  constexpr const char* pipeOccurrence = "Piping_Pipe_Occurrence";
  ZORKnowledgeType::Register("PipeTube_Physical", {{pipeOccurrence, "ProductOccurrence"}});
  for (const char* pPipe : {"Piping_Rigid_Pipe", "Piping_Flexible_Pipe"})
    ZORRegisterOccurrenceType(pPipe, pipeOccurrence);
}

bool InstallAll()
{
  for (const ZORCatalogue& catalogue : catalogues) Install(catalogue);
  InstallPipeOccurrences();
  return true;
}

ZOR_AT_LOAD(InstallAll());

} // namespace

// Looks for the exact name and gives null for an unknown one. The pointer leads into the constant
// table, so the caller must not delete it.
const ZORCatalogue* ZORCatalogue::Find(const ZORUnicodeString& iuName)
{
  const auto found = cataloguesByName.find(iuName);
  return found == cataloguesByName.end() ? nullptr : found->second;
}
