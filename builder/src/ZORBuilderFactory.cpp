/*
 * Makes parts through an application's physical factory, and gives products geometrical sets,
 * materials, fluid densities and route sections. The application's name is the key: its type
 * object is queried for the factory, or for the name of the resource type that leads to the fluid
 * table. FactoryReference works that name out from the part's type, so its callers need not know
 * it. Placement is left to Place, and sections are set on the geometrical route behind a layout
 * route.
 */
#include "ZORBuilderFactory.h"

#include "ZORBasicFeatures.h"
#include "ZORFeatureContainer.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gSections.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraFluidTable.h"
#include "ZORMaterial.h"
#include "ZORObject.h"
#include "ZORProductModel.h"

namespace builder {

ZORIYraPhysFactory_var Factory(const ZORUnicodeString& iuApplication)
{
  const ZORIYraPhysFactory_var spFactory(ZORTypeObject(iuApplication));
  // An application whose type object does not offer the factory interface is reported by its name.
  Check(spFactory ? S_OK : E_FAIL, iuApplication.ConvertToChar());
  return spFactory;
}

ZORIPLMNavReference_var FactoryReference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName)
{
  // The path runs from the part's type to its discipline, from there to the application's name,
  // and then to the factory. A missing discipline travels on as null and becomes E_FAIL in the one
  // check below, which names the part's type.
  const ZORKnowledgeType* pDiscipline = ZORApplicationExtension::FindDiscipline(ZORKnowledgeType::Find(iuType));
  const ZOROmxQIPtr<ZORIYraBaseType> qiDiscipline(pDiscipline ? ZORTypeObject(pDiscipline->Name()) : nullptr);
  ZORUnicodeString uApplication;
  Check(qiDiscipline ? qiDiscipline->GetApplication(uApplication) : E_FAIL, iuType.ConvertToChar());
  ZORUnicodeString uRepresentation = "3DShape";
  ZORIKpxObject_var spObject;
  // Name and type are neighbouring texts, so swapping them would compile. The type goes in twice,
  // as text and as the knowledge type found from it, and the two must agree.
  Check(Factory(uApplication)
            ->CreateFluPartReference(nullptr, nullptr, iuName, iuType, ZORKnowledgeType::Find(iuType), 1, {}, 0,
                                     uRepresentation, spObject, nullptr),
        iuType.ConvertToChar());
  return ZORIPLMNavReference_var(spObject);
}

Occurrence FactoryProduct(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                          const ZORUnicodeString& iuName, const ZORMathTransformation& iPosition)
{
  // Uses the same Place as Product does, so alias and position are handled alike; only the making
  // of the reference differs.
  return Place(ipFather, FactoryReference(iuType, iuName), iPosition);
}

ZORISpecObject_var GeometricalSet(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName)
{
  // ContainerOf adds a representation when there is none, so this also works on a product that has
  // no shape yet.
  ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ContainerOf(ipProduct));
  Check(pContainer ? S_OK : E_FAIL, "a container");
  // The set is created directly under the part. Each call makes a new one, even when the name is
  // already used.
  const ZORISpecObject_var spSet(pContainer->Create<ZORGeometricalSet>(&pContainer->Part()));
  spSet->SetName(iuName);
  return spSet;
}

void ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName, double idDensity)
{
  // The density given is applied as it is, without reading the material already there, unlike the
  // overload that takes a name alone.
  Check(ZORAppliedMaterial::Apply(ipProduct, {iuName, idDensity}), "a material");
}

namespace {

ZORBaseUnknown_var GeomRouteOf(const ZORBaseUnknown* ipRoute)
{
  const ZORIL3dRoute_var spRoute(ipRoute);
  ZORBaseUnknown_var spGeomRoute;
  // An object that is no layout route becomes E_FAIL, so one check covers both that case and a
  // failed read.
  Check(spRoute ? spRoute->GetGeomRoute(spGeomRoute) : E_FAIL, "a layout route");
  return spGeomRoute;
}

} // namespace

ZOROmxQIPtr<ZORIYraFluidTable> FluidTableOf(const ZORUnicodeString& iuApplication)
{
  const ZORIYraSpecResource_var spResource(ZORTypeObject(iuApplication));
  ZORYraApplicativeOperationContext context;
  ZORUnicodeString uType;
  // The application first tells which type its "Fluid" resource has; the search below needs that
  // type and the application's name in its context.
  Check(spResource ? spResource->GetResourceName("Fluid", uType) : E_FAIL, "a fluid table");
  context.SetApplicationName(iuApplication);
  context.SetSearchedType(uType);
  ZORListValZORBaseUnknown_var lFound, lVisited;
  ZORBaseUnknown_var spTable;
  Check(ZORYraResourceServices::FindResource(context, {}, lFound, lVisited, 1, spTable), "a fluid table");
  // The search gives a plain object, so the table interface is still queried and tested.
  const ZOROmxQIPtr<ZORIYraFluidTable> qiTable(spTable);
  Check(qiTable ? S_OK : E_NOINTERFACE, "a fluid table");
  return qiTable;
}

void Fluid(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuFluid, double idDensity)
{
  // The table is found by application, not by product, so the density counts wherever that table's
  // fluid is used.
  Check(FluidTableOf(iuApplication)->SetFluid(iuFluid, idDensity), iuFluid.ConvertToChar());
}

void RoundSection(const ZORBaseUnknown* ipRoute, double idDiameter, double idThickness)
{
  // Both values pass through unconverted in millimetres, while attribute lengths are metres: a 100
  // mm diameter is 100 here and 0.1 there.
  Check(ZORL3gSetRoundSection(GeomRouteOf(ipRoute), idDiameter, idThickness), "a round section");
}

void SketchSection(const ZORBaseUnknown* ipRoute, const ZORL3gProfile& iProfile)
{
  Check(ZORL3gSetSketchSection(GeomRouteOf(ipRoute), iProfile), "a sketched section");
}

} // namespace builder
