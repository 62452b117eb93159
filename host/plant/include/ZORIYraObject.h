#pragma once

#include "ZORList.h"

/// What a product, an occurrence, a reference or a port is in the fluidic world.
class ZOR_HOST_API ZORIYraObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraObject);

  /// "Piping", "HVAC"... A discipline without catalogue comes back as the text, together with a failure.
  virtual HRESULT GetBaseType(ZORUnicodeString& ouBaseType) = 0;
  /// "ZORPiping", "ZORHVAC", "ZORRaceway"...
  virtual HRESULT GetApplication(ZORUnicodeString& ouApplication) = 0;
  virtual HRESULT HasAnyExtension(ZORBoolean& obHasExtension) = 0;
  /// The type within the application, else the discipline.
  virtual HRESULT GetAppType(ZORUnicodeString& ouAppType) = 0;
  /// The knowledge type recorded for the reference: "Piping_Rigid_Pipe"...
  virtual HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) = 0;
  /// An interface of the reference's extension for an application, or for any when the name is empty.
  virtual HRESULT QueryApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID, void** oppInterface) = 0;
  /// Takes the values of the source's application attributes.
  virtual HRESULT CopyAppData(ZORIYraObject* ipSource) = 0;
  /// The same for the instance of an occurrence; E_INVALIDARG for any other object.
  virtual HRESULT QueryInstanceApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID,
                                             void** oppInterface) = 0;
  virtual HRESULT GetMaturity(ZORUnicodeString& ouMaturity) = 0;
};

using ZORIYraObject_var = ZOROmxQIPtr<ZORIYraObject>;

class ZOR_HOST_API ZORAYraObject : public ZORIYraObject {
public:
  HRESULT CopyAppData(ZORIYraObject* ipSource) override;
};

/// The names of the physical applications.
namespace ZORApplication {
inline constexpr const char* Piping = "ZORPiping";
inline constexpr const char* Hvac = "ZORHVAC";
inline constexpr const char* Raceway = "ZORRaceway";
} // namespace ZORApplication

/// The application of any object; empty when it has none.
inline ZORUnicodeString ZORApplicationOf(const ZORBaseUnknown* ipObject)
{
  ZORUnicodeString uApplication;
  if (const ZORIYraObject_var spObject = ipObject) spObject->GetApplication(uApplication);
  return uApplication;
}

/// An interface of the object's extension for an application; null when there is none.
template <class T> ZOROmxSR<T> ZORApplExtensionOf(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuApplication)
{
  ZOROmxSR<T> srInterface;
  if (const ZORIYraObject_var spObject = ipObject)
    spObject->QueryApplExtension(iuApplication, T::ClassId(), srInterface.VoidOut());
  return srInterface;
}

/// The same for the object's own application.
template <class T> ZOROmxSR<T> ZORApplExtensionOf(const ZORBaseUnknown* ipObject)
{
  const ZORUnicodeString uApplication = ZORApplicationOf(ipObject);
  return uApplication.IsEmpty() ? nullptr : ZORApplExtensionOf<T>(ipObject, uApplication);
}
