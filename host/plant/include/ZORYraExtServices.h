#pragma once

#include "ZORList.h"

/// The application extensions of a reference, an instance or a port. An extension has a name, which is its
/// application's ("PLMPiping"), and a knowledge type. An empty name stands for any. A miss is E_FAIL.
class ZOR_HOST_API ZORYraExtServices {
public:
  /// Adds the extension, or hands back the one of that name and type that is there.
  static HRESULT AddApplExtension(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                  const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension);
  /// The same, but an empty name is taken from the type.
  static HRESULT AddApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                          const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension);
  static HRESULT GetApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                          const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension);
  static HRESULT HasAnyExtension(const ZORBaseUnknown* ipObject, ZORBoolean& obHasExtension);

  /// The interface of the first extension of that name that answers it.
  static HRESULT QueryApplExtension(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, const IID& iIID,
                                    void** oppInterface);
  static HRESULT QueryApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                            const ZORUnicodeString& iuType, const IID& iIID, void** oppInterface);
  /// An interface of the application extension of an instance, or of an occurrence's instance.
  static HRESULT GetAppInstInterfaces(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppInterface);
  /// An interface of the object under an extension; any other object answers for itself.
  static HRESULT QueryBaseObject(const ZORBaseUnknown* ipExtension, const IID& iIID, void** oppInterface);

  /// Writes an attribute through an extension or its base object.
  static HRESULT SetExtAttrStringValue(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuAttribute,
                                       const ZORUnicodeString& iuValue);
  /// Whether the object was typed in the older scheme, by an extension of that name and type.
  static bool IsV1TypeObject(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                             const ZORUnicodeString& iuType);
};
