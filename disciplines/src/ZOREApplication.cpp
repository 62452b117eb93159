/*
 * Answers, for an object of a physical application, which attributes hold its material, weight,
 * size and specifications, and which resource types it uses. Attribute names are fixed, while type
 * names are built from the base type of the object's catalogue. The conditions registered at the
 * end limit both interfaces to objects that have a catalogue.
 */
#include "ZORCatalogue.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraLogical.h"
#include "ZORRegistration.h"

namespace {

// T is deduced from the output alone, so a plain literal converts to the output's string type.
template <class T> HRESULT Give(T& oOutput, std::type_identity_t<T> iValue)
{
  oOutput = std::move(iValue);
  return S_OK;
}

int HasCatalogue(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORCatalogue::Find(ipObject->IsA()) != nullptr;
}

/// The object of a physical application: the names of its attributes and its specification types.
class ZOREApplication : public ZORIYraApplication, public ZORIYraSpecResource {
  ZOR_DECLARE_CLASS(ZOREApplication);

  HRESULT GetMaterialAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_MaterialName"); }
  HRESULT GetLinearWeightAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_Linearweight"); }
  HRESULT GetSizeAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_NominalSize"); }
  HRESULT GetOutSpecAttr(ZORUnicodeString& ouExtensionType, ZORUnicodeString& ouName) override
  {
    // For piping this gives "Piping_OutSpec", the extension type that Install declares with this
    // attribute.
    ouExtensionType = m_Catalogue().baseType + "_OutSpec";
    return Give(ouName, "V_OutSpecification");
  }
  HRESULT GetLineSpecAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_Specification"); }
  HRESULT GetLineInsulationSpecAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_InsulationSpec"); }

  HRESULT GetResourceName(const ZORUnicodeString& iuKey, ZORUnicodeString& ouType) override
  {
    // Cleared first, so that an unknown key leaves it empty and ends in E_FAIL. "Fluid" for piping
    // gives "PipingFluidTable", without an underscore.
    ouType.Clear();
    const ZORUnicodeString uBase = m_Catalogue().baseType;
    if (iuKey == "MainSpecification") ouType = uBase + "Specification";
    if (iuKey == "InsulationSpec") ouType = uBase + "InsulationSpecification";
    if (iuKey == "Fluid") ouType = uBase + "FluidTable";
    return ouType.IsEmpty() ? E_FAIL : S_OK;
  }

private:
  // Dereferences without a test and so depends on HasCatalogue having accepted the object.
  const ZORCatalogue& m_Catalogue() const { return *ZORCatalogue::Find(GetImpl()->IsA()); }
};

ZOR_REGISTER_EXTENSION(ZOREApplication, ZORIYraApplication, "ZORPhysicalApplication");
ZOR_REGISTER_INTERFACE(ZORIYraSpecResource, ZOREApplication);
ZOR_REGISTER_CONDITION("ZORPhysicalApplication", ZORIYraApplication, HasCatalogue);
ZOR_REGISTER_CONDITION("ZORPhysicalApplication", ZORIYraSpecResource, HasCatalogue);

} // namespace
