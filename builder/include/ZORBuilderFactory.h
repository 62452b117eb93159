#pragma once

#include "ZORBuilder.h"
#include "ZORIL3gFactory.h"
#include "ZORISpecObject.h"
#include "ZORIYraFluidTable.h"
#include "ZORIYraPhysFactory.h"

namespace builder {

/// The physical factory of an application: "ZORPiping", "ZORHVAC", "ZORRaceway".
ZOR_EXPORT ZORIYraPhysFactory_var Factory(const ZORUnicodeString& iuApplication);
/// A new part or route reference of a type, made by its application's factory (mode 1), with a "3DShape".
ZOR_EXPORT ZORIPLMNavReference_var FactoryReference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName);
/// Places a new reference made by the factory.
ZOR_EXPORT Occurrence FactoryProduct(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                                     const ZORUnicodeString& iuName, const ZORMathTransformation& iPosition = {});
/// A named geometrical set in the part of a product's first representation.
ZOR_EXPORT ZORISpecObject_var GeometricalSet(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName);

/// Applies a core material of a density, kg/m³, to a product's reference.
ZOR_EXPORT void ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName, double idDensity);

/// The fluid table of an application.
ZOR_EXPORT ZOROmxQIPtr<ZORIYraFluidTable> FluidTableOf(const ZORUnicodeString& iuApplication);
/// Gives a fluid of the application's fluid table a density, kg/m³.
ZOR_EXPORT void Fluid(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuFluid, double idDensity);

/// Gives a layout route a round section, or a sketched one; millimetres.
ZOR_EXPORT void RoundSection(const ZORBaseUnknown* ipRoute, double idDiameter, double idThickness);
ZOR_EXPORT void SketchSection(const ZORBaseUnknown* ipRoute, const ZORL3gProfile& iProfile);

} // namespace builder
