/*
 * Gives flexible pipe and duct references the integration interface by pairing an extension class
 * with its tie. The extension is declared for four type names, and at load a creation function is
 * entered in the dictionary, which builds both objects on demand.
 */
#include "TIEZORIFluFlexibleRouteIntegration.h"
#include "ZORAFluFlexibleRouteIntegration.h"
#include "ZORRegistration.h"

namespace {

/// The points and the material of a flexible pipe or duct reference, as the product's adapter gives them.
class ZORERouteIntegration : public ZORAFluFlexibleRouteIntegration {
  ZOR_DECLARE_CLASS(ZORERouteIntegration);
};

using ZORERouteIntegrationTie = TIEZORIFluFlexibleRouteIntegration<ZORERouteIntegration>;

IUnknown* CreateRouteIntegration(ZORBaseUnknown* ipObject, ZORBaseUnknown*)
{
  // Both the tie and the extension behind it need a creator here, since this call makes the pair.
  return Tie_Construct(ipObject, ZORERouteIntegrationTie::MetaObject(), &vqy::internal::Create<ZORERouteIntegrationTie>,
                       ZORERouteIntegration::MetaObject(), &ZORERouteIntegration::CreateItself);
}

} // namespace

ZOR_IMPLEMENT_EXTENSION(ZORERouteIntegration, ZORAFluFlexibleRouteIntegration, CodeExtension, "PCCMemPipFlexiblePipe",
                        "PCCMemPiping_Flexible_Pipe", "PCCMemHVAC_Flexible_Duct", "PCCMemHVACFlexibleDuct")
ZOR_AT_LOAD(ZORFillDictionary::Register(ZORERouteIntegration::MetaObject(),
                                        ZORIFluFlexibleRouteIntegration::MetaObject(), &CreateRouteIntegration));
