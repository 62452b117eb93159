#pragma once

#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderLogical.h"
#include "ZORBuilderRoutes.h"
#include "ZORIAlias.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORMsgCatalog.h"
#include "ZORObject.h"
#include "ZORSwitches.h"

#include <string>

/// A schematic and a design beside it, and the engine that maps them, with the navigation switch on.
class MappingFixture : public HostTest {
public:
  MappingFixture()
  {
    ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA", true);
    ZORInstantiateComponent("ZORPiping_LP", map);
  }

  static std::string Name(const ZORBaseUnknown* ipObject)
  {
    const ZORIAlias_var spAlias(ipObject);
    return spAlias ? spAlias->GetAlias().Text() : "-";
  }

  template <class List> static std::string Names(const List& ilObjects)
  {
    std::string names;
    for (const auto& object : ilObjects) names += (names.empty() ? "" : " ") + Name(object);
    return names;
  }

  static ZORUnicodeString Message(const char* iKey, const ZORListValZORUnicodeString& ilParameters = {})
  {
    return ZORMsgCatalog::BuildMessage("ZOREFluLogicalPhysicalMap", iKey, ilParameters);
  }

  /// A part of the design with ports of these names, each with its functional name.
  ZORBaseUnknown_var Part(const char* iName, std::initializer_list<const char*> iPorts)
  {
    builder::Occurrence part = builder::Product(root, base + "_Part", iName);
    double x = 0;
    for (const char* pPort : iPorts) {
      const ZORBaseUnknown_var spPort =
          builder::LayoutPort(part, base + "_Part_Port", pPort, ZORMathAxis({x, 0, 0}, {1, 0, 0}, {0, 1, 0}));
      x += 10;
      builder::SetAttribute(spPort, "V_FunctionalName", ZORUnicodeString(pPort));
    }
    return part;
  }

  /// A rigid pipe of a size, with its end ports.
  ZORBaseUnknown_var Pipe(const char* iName, const char* iSize = "2in")
  {
    builder::Occurrence pipe = builder::RigidRoute(root, base == "HVAC" ? "HVAC_Rigid_Duct" : "Piping_Rigid_Pipe",
                                                   iName, {{0, 0, 0}, {1000, 0, 0}});
    builder::SetAttribute(pipe, "V_NominalSize", ZORUnicodeString(iSize));
    return pipe;
  }

  static void Join(const ZORBaseUnknown* ipFirst, const char* iFirstPort, const ZORBaseUnknown* ipSecond,
                   const char* iSecondPort)
  {
    builder::Connect(ipFirst, builder::PortOf(ipFirst, iFirstPort), ipSecond, builder::PortOf(ipSecond, iSecondPort));
  }

  /// A logical item with ports "InOut" unless given as name:direction.
  /// A logical item of a kind ("Part", "Equipment", "Route"...).
  ZORBaseUnknown_var Item(const char* iKind, const char* iName, std::initializer_list<const char*> iPorts)
  {
    const ZORUnicodeString uKind = std::string(iKind) == "Route" ? (base == "HVAC" ? "Duct" : "Pipe") : iKind;
    builder::Occurrence item = builder::Product(schematic, base + "_Logical_" + uKind, iName);
    for (const char* pPort : iPorts) {
      std::string port = pPort, direction = "InOut";
      if (const auto colon = port.find(':'); colon != std::string::npos) {
        direction = port.substr(colon + 1);
        port.resize(colon);
      }
      const ZORBaseUnknown_var spPort = builder::LogicalPort(item, port, direction);
      builder::SetAttribute(spPort, "PLM_ExternalID", ZORUnicodeString(port));
    }
    return item;
  }

  /// The latest status of a physical or logical object.
  ZOROmxSR<ZORIYraLPMappingStatus> PhysStatus(const ZORBaseUnknown* ipObject) { return StatusOf(ipObject, false); }
  ZOROmxSR<ZORIYraLPMappingStatus> LogStatus(const ZORBaseUnknown* ipObject) { return StatusOf(ipObject, true); }

  ZOROmxSR<ZORIYraLPMappingStatus> StatusOf(const ZORBaseUnknown* ipObject, bool ibLogical)
  {
    ZORUnicodeString uIdentifier;
    ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
    if (ibLogical) {
      map->GetLogObjectIdentifier(ipObject, uIdentifier);
      map->GetLogStatus(uIdentifier, srStatus);
    } else {
      map->GetPhysObjectIdentifier(ipObject, uIdentifier);
      map->GetPhysStatus(uIdentifier, srStatus);
    }
    return srStatus;
  }

  /// The statuses recorded on one physical object, as "name/criticity", in order.
  std::string PhysHistory(const ZORBaseUnknown* ipPhysical)
  {
    ZORUnicodeString uIdentifier;
    map->GetPhysObjectIdentifier(ipPhysical, uIdentifier);
    ZORListValZORBaseUnknown_var lStatuses;
    map->ListPhysicalComputedStatus(lStatuses);
    return History(lStatuses, uIdentifier);
  }

  static std::string History(const ZORListValZORBaseUnknown_var& ilStatuses, const ZORUnicodeString& iuIdentifier)
  {
    std::string names;
    for (const ZORBaseUnknown_var& spStatus : ilStatuses)
      if (const ZORIYraLPMappingStatus_var s(spStatus); s->GetIdentifier() == iuIdentifier)
        names += (names.empty() ? "" : " ") + Brief(s);
    return names;
  }

  /// "name/criticity" of the latest status, or "none".
  static std::string Brief(const ZOROmxSR<ZORIYraLPMappingStatus>& isrStatus)
  {
    if (!isrStatus) return "none";
    return isrStatus->GetStatusName().Text() + "/" + std::to_string(isrStatus->GetCriticity());
  }

  /// The first physical mapped to the logical item of that name.
  ZORBaseUnknown_var MappedTo(const char* iName)
  {
    ZORListValZORBaseUnknown_var lStatuses;
    map->ListLogicalComputedStatus(lStatuses);
    for (const ZORBaseUnknown_var& spStatus : lStatuses) {
      const ZORIYraLPMappingStatus_var s(spStatus);
      ZORListValZORBaseUnknown_var lPhysicals;
      if (Name(s->GetObject()) == iName && SUCCEEDED(map->GetCorrespondingPhysicals(s->GetIdentifier(), lPhysicals)) &&
          !lPhysicals.IsEmpty())
        return lPhysicals.First();
    }
    return nullptr;
  }

  std::string LogStatusMessage(const ZORBaseUnknown* ipLogical)
  {
    const ZOROmxSR<ZORIYraLPMappingStatus> srStatus = LogStatus(ipLogical);
    return srStatus ? srStatus->GetMessage().Text() : "none";
  }

  std::string Physicals(const ZORBaseUnknown* ipLogical)
  {
    ZORUnicodeString uIdentifier;
    map->GetLogObjectIdentifier(ipLogical, uIdentifier);
    ZORListValZORBaseUnknown_var lPhysicals;
    if (FAILED(map->GetCorrespondingPhysicals(uIdentifier, lPhysicals))) return "<none>";
    return Names(lPhysicals);
  }

  /// The statuses recorded on one logical object, as "name/criticity", in order.
  std::string LogHistory(const ZORBaseUnknown* ipLogical)
  {
    ZORUnicodeString uIdentifier;
    map->GetLogObjectIdentifier(ipLogical, uIdentifier);
    ZORListValZORBaseUnknown_var lStatuses;
    map->ListLogicalComputedStatus(lStatuses);
    return History(lStatuses, uIdentifier);
  }

  HRESULT Run(std::initializer_list<const ZORBaseUnknown*> iLines)
  {
    ZORListValZORBaseUnknown_var lLines;
    for (const ZORBaseUnknown* pLine : iLines) lLines.Append(pLine);
    return map->AddToComputedMap(lLines, ZORIPLMNavOccurrence_var(root));
  }

  ZORUnicodeString base = "Piping"; ///< the discipline of what the helpers make
  builder::Occurrence schematic = builder::LogicalRoot();
  builder::Occurrence line = builder::Product(schematic, "Piping_Logical_Line", "L");
  builder::Occurrence root = builder::Root();
  ZOROmxSR<ZORIYraLogicalPhysicalMap> map;
};
