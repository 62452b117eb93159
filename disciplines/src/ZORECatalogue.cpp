/*
 * Makes the catalogues available through type objects: one class describes a discipline, the other
 * lists the types of an application. Both find their catalogue from the name of their own type,
 * which works because HasCatalogue is the condition on each interface. The conditions at the end
 * concern occurrences instead, and keep them from answering for the wrong discipline.
 */
#include "ZORCatalogue.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraDisciplineObj.h"
#include "ZORIYraObject.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"

#include <algorithm>

namespace {

// Since the second parameter takes no part in deduction, a braced list can be passed too, as the
// list methods below do.
template <class T> HRESULT Give(T& oOutput, std::type_identity_t<T> iValue)
{
  oOutput = std::move(iValue);
  return S_OK;
}

// Needs a type object that HasCatalogue accepts, since the result of Find is dereferenced
// directly.
const ZORCatalogue& CatalogueOf(const ZORBaseUnknown& iTypeObject)
{
  return *ZORCatalogue::Find(iTypeObject.GetImpl()->IsA());
}

/// Type objects are made from any name, so one may be of the right lineage and still have no catalogue.
int HasCatalogue(ZORBaseUnknown* ipTypeObject, const IID&)
{
  return ZORCatalogue::Find(ipTypeObject->IsA()) != nullptr;
}

/// The type object of a discipline.
class ZOREDisciplineType : public ZORAYraBaseType {
  ZOR_DECLARE_CLASS(ZOREDisciplineType);

  HRESULT GetBaseType(ZORUnicodeString& ouBaseType) override
  {
    const ZORCatalogue& catalogue = CatalogueOf(*this);
    // Insulation answers with its own word instead of the application's: "Piping_Insulation" gives
    // "Insulation", while "Piping_Rigid_Pipe" gives "Piping".
    return Give(ouBaseType, catalogue.TypeName("Insulation") == GetImpl()->IsA() ? "Insulation" : catalogue.baseType);
  }
  HRESULT GetApplication(ZORUnicodeString& ouName) override { return Give(ouName, CatalogueOf(*this).application); }
  HRESULT IsARouteObject(ZORBoolean& obRoute) override
  {
    // Only the names listed as route types count: "Raceway_Tray" is a route, "Raceway_Part" is
    // not. Insulation is not one either, although it is declared with the attributes of a route.
    return Give(obRoute, std::ranges::count(CatalogueOf(*this).routeTypes, ZORUnicodeString(GetImpl()->IsA())) != 0);
  }
};

ZOR_REGISTER_EXTENSION(ZOREDisciplineType, ZORIYraBaseType, "ZORPhysicalDiscipline");
ZOR_REGISTER_CONDITION("ZORPhysicalDiscipline", ZORIYraBaseType, HasCatalogue);

/// The type object of an application.
class ZOREApplicationTypes : public ZORAYraAppTypes {
  ZOR_DECLARE_CLASS(ZOREApplicationTypes);

  HRESULT GetExtensionName(ZORUnicodeString& ouName) override { return Give(ouName, CatalogueOf(*this).extension); }
  HRESULT ListReferencePartTypes(ZORListValZORUnicodeString& olTypes) override
  {
    // Names the current and the older part type together, for piping "Piping_Part" and "PipPart".
    return Give(olTypes, {m_Type("Part"), CatalogueOf(*this).legacyPartType});
  }
  HRESULT ListPortTypes(ZORListValZORUnicodeString& olTypes) override
  {
    return Give(olTypes, {m_Type("Part_Port"), m_Type("Extremity_Port")});
  }
  HRESULT ListSpoolTypes(ZORListValZORUnicodeString& olTypes) override { return Give(olTypes, {m_Type("Spool")}); }
  HRESULT GetExtremityPortType(ZORUnicodeString& ouType) override { return Give(ouType, m_Type("Extremity_Port")); }
  HRESULT GetPartAndHolePortType(ZORUnicodeString& ouType) override { return Give(ouType, m_Type("Part_Port")); }

private:
  ZORUnicodeString m_Type(const char* iKind) const { return CatalogueOf(*this).TypeName(iKind); }
};

ZOR_REGISTER_EXTENSION(ZOREApplicationTypes, ZORIYraAppTypes, "ZORPhysicalApplication");
ZOR_REGISTER_CONDITION("ZORPhysicalApplication", ZORIYraAppTypes, HasCatalogue);

// Callers take the first discipline interface that an occurrence answers as its discipline.

bool BelongsTo(const ZORBaseUnknown* ipObject, const char* iApplication)
{
  // An occurrence whose discipline has no catalogue belongs to no application, so both negative
  // tests below accept it.
  const ZORCatalogue* pCatalogue = ZORCatalogue::Find(ZORDisciplineOf(ipObject));
  return pCatalogue && pCatalogue->application == iApplication;
}

int IsNoRaceway(ZORBaseUnknown* ipObject, const IID&)
{
  return !BelongsTo(ipObject, ZORApplication::Raceway);
}

int IsNoHvac(ZORBaseUnknown* ipObject, const IID&)
{
  return !BelongsTo(ipObject, ZORApplication::Hvac);
}

// For a tray, IsNoRaceway gives 0 for the piping and HVAC interfaces, while IsNoHvac gives 1 for
// the raceway one. A duct is turned away from piping and raceway in the same way.
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraPipingObj, IsNoHvac);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraPipingObj, IsNoRaceway);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraHvacObj, IsNoRaceway);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraRwyObj, IsNoHvac);

} // namespace
