/*
 * Tells the platform which type names and flags belong to a piping, HVAC or raceway product, and
 * finds the route and the attribute-driven parameters in a product's shape. One base class does
 * the work and reads its names from a catalogue entry that it looks up by application when it is
 * built. Three small subclasses pass in the application, and the registrations at the end tie them
 * to it. The catalogue reference is the sole state, so the calls need no order among themselves.
 */
#include "ZORAYraPhysFactory.h"
#include "ZORCatalogue.h"
#include "ZORFeature.h"
#include "ZORFeatureContainer.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIYraObject.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

namespace {

/// The part type that each kind of route records, and the name of plain parts.
const std::unordered_map<ZORUnicodeString, ZORUnicodeString> partTypeNames = {
    {"Piping_Rigid_Pipe", "PipRigidPipe"}, {"Piping_Flexible_Pipe", "PipFlexiblePipe"},
    {"HVAC_Rigid_Duct", "HVACRigidDuct"},  {"HVAC_Flexible_Duct", "HVACFlexibleDuct"},
    {"Raceway_Tray", "RwyTray"},
};

/// The features of a product's shape, each before its children.
std::vector<ZORFeature*> FeaturesOf(const ZORBaseUnknown* ipProduct)
{
  std::vector<ZORFeature*> features;
  for (const ZORRepresentation* pShape : ZORRepresentation::ListOf(ipProduct))
    for (const ZORISpecObject* pFeature : pShape->GetContainer().Part().GetAllChildren(ZORISpecObject::ClassName()))
      features.push_back(ZORFeature::Of(pFeature));
  return features;
}

/// What the three disciplines' factories share; each knows its application's catalogue.
class ZOREPhysFactory : public ZORAYraPhysFactory {
public:
  // The result of Find is dereferenced at once, so the application must already have its catalogue
  // when a factory is built.
  explicit ZOREPhysFactory(const char* iApplication) : m_catalogue(*ZORCatalogue::Find(iApplication)) {}

  HRESULT GetPartTypeInfo(ZORIType_var ispType, unsigned char& oIsPartOrRoute, unsigned char& oIsSpool,
                          unsigned char& oUseSecondName, ZORUnicodeString& ouPartTypeName,
                          ZORUnicodeString& ouSecondName) override
  {
    // Cleared before the null test, so a caller finds zeros and empty names even after
    // E_INVALIDARG.
    oIsPartOrRoute = oIsSpool = oUseSecondName = 0;
    ouPartTypeName = ouSecondName = {};
    if (!ispType) return E_INVALIDARG;
    // Routes are tried before the plain part, so a type that is a sort of both gets its route's
    // name. A sort of Piping_Rigid_Pipe, for example, answers PipRigidPipe with the part flag set.
    for (const ZORUnicodeString& uRoute : m_catalogue.routeTypes)
      if (ispType->IsaSortOf(uRoute)) {
        oIsPartOrRoute = 1;
        // A route type without a row in partTypeNames makes at throw std::out_of_range, so a new
        // route type in a catalogue needs a row there too.
        ouPartTypeName = partTypeNames.at(uRoute);
        return S_OK;
      }
    if (ispType->IsaSortOf(m_catalogue.TypeName("Part"))) {
      oIsPartOrRoute = 1;
      ouPartTypeName = m_catalogue.legacyPartType;
    } else if (ispType->IsaSortOf(m_catalogue.TypeName("Spool"))) {
      oIsSpool = 1;
    }
    // A type that is neither route, part nor spool also succeeds, with all flags zero, so callers
    // have to read the flags.
    return S_OK;
  }

  HRESULT CompletePartReference(ZORIPLMProducts* ipProduct, ZORIKpxObject_var& ospObject) override
  {
    ospObject = ipProduct;
    return ospObject ? S_OK : E_FAIL;
  }

  /// Parts that take no branch-model geometry start with an empty shape: routes get theirs when they are routed.
  HRESULT CreatePartGeometry(ZORIPLMProducts*, ZORUnicodeString&, unsigned char, ZORListValZORUnicodeString&,
                             ZORListValZORIKpxParm_var&, unsigned char*) override
  {
    return S_OK;
  }

  /// The geometric route of the product's shape, and every parameter of its features that an attribute drives.
  HRESULT GetGeometryToLinkWithPLMAttr(ZORIPLMProducts* ipProduct, ZORIL3gGeomRoute_var& ospRoute,
                                       ZORListValZORUnicodeString& olNames,
                                       ZORListValZORIKpxParm_var& olParameters) override
  {
    ospRoute = nullptr;
    olNames.RemoveAll();
    olParameters.RemoveAll();
    for (ZORFeature* pFeature : FeaturesOf(ipProduct)) {
      // The first feature that answers as a geometric route is kept; later ones are not asked.
      if (!ospRoute) ospRoute = ZORIL3gGeomRoute_var(pFeature);
      for (const ZORUnicodeString& uName : pFeature->ListAttrNames()) {
        ZORIKpxParm* pParameter = pFeature->Parameter(uName.ConvertToChar());
        const ZORIKpxRelation* pRelation = pParameter ? pParameter->Relation() : nullptr;
        if (!pRelation || !pRelation->GetDrivenParameter()) continue;
        // Name and parameter are appended together, so the same index in both lists means the same
        // link.
        olNames.Append(pRelation->GetAttributeName());
        olParameters.Append(pParameter);
      }
    }
    // A missing route alone means failure; the lists may still be filled then.
    return ospRoute ? S_OK : E_FAIL;
  }

  HRESULT GetFlexiblePortInfo(ZORUnicodeString& ouPortType, ZORUnicodeString& ouPort1Id,
                              ZORUnicodeString& ouPort2Id) override
  {
    ouPortType = m_catalogue.TypeName("Extremity_Port");
    ouPort1Id = "ExtremityPort1";
    ouPort2Id = "ExtremityPort2";
    return S_OK;
  }

  /// The flag asks for a flexible route, where the discipline has one.
  HRESULT GetRouteTypeName(const unsigned char& iRouteFlag, ZORUnicodeString& ouTypeName) override
  {
    const auto& routes = m_catalogue.routeTypes;
    // Relies on the catalogue's order, with the flexible type second. Where there is one route
    // type, flag 1 falls back to it instead of reading past the end.
    ouTypeName = iRouteFlag == 1 && routes.size() > 1 ? routes[1] : routes.front();
    return S_OK;
  }

  HRESULT GetInsulationTypeName(ZORUnicodeString& ouTypeName) override
  {
    ouTypeName = m_catalogue.TypeName("Insulation");
    return S_OK;
  }

  HRESULT GetMiscellaneousPartTypeName(ZORUnicodeString& ouTypeName) override
  {
    ouTypeName = m_catalogue.TypeName("Part");
    return S_OK;
  }

  HRESULT GetMiscellaneousLegacyPartTypeName(ZORUnicodeString& ouTypeName) override
  {
    ouTypeName = m_catalogue.legacyPartType;
    return S_OK;
  }

private:
  const ZORCatalogue& m_catalogue;
};

class ZOREPipingFactory : public ZOREPhysFactory {
  ZOR_DECLARE_CLASS(ZOREPipingFactory);

public:
  ZOREPipingFactory() : ZOREPhysFactory(ZORApplication::Piping) {}
};

class ZOREHvacFactory : public ZOREPhysFactory {
  ZOR_DECLARE_CLASS(ZOREHvacFactory);

public:
  ZOREHvacFactory() : ZOREPhysFactory(ZORApplication::Hvac) {}
};

class ZORERacewayFactory : public ZOREPhysFactory {
  ZOR_DECLARE_CLASS(ZORERacewayFactory);

public:
  ZORERacewayFactory() : ZOREPhysFactory(ZORApplication::Raceway) {}
};

ZOR_REGISTER_EXTENSION(ZOREPipingFactory, ZORIYraPhysFactory, ZORApplication::Piping);
ZOR_REGISTER_EXTENSION(ZOREHvacFactory, ZORIYraPhysFactory, ZORApplication::Hvac);
ZOR_REGISTER_EXTENSION(ZORERacewayFactory, ZORIYraPhysFactory, ZORApplication::Raceway);

} // namespace
