#pragma once

#include "ZORIKpxObject.h"

class PLMIOmbVirtualObjectDescriptor;

/// What `GetLogical` gives.
namespace ZORLogicalLookUp {
inline constexpr int ItemsOnly = 0;
inline constexpr int LinesToo = 1;
} // namespace ZORLogicalLookUp

/// Services of the equipment-and-systems applications: creation of products below others, implement links and
/// connections.
class ZOR_HOST_API ZORYraTechServices {
public:
  /// A new reference of the type, placed below the owner reference; the new instance is handed back. A type that
  /// extends a reference in the older scheme gives a plain reference with that extension. The flag is not read.
  static HRESULT AddNew(const unsigned char& iFlag, const ZORUnicodeString& iuType, const ZORUnicodeString& iuName,
                        const ZORBaseUnknown* ipOwner, ZORIKpxObject_var& ospInstance,
                        const ZORListValZORIKpxParm_var* ipParameters);

  /// The target of the physical's first implement link, skipping lines unless the mode is `LinesToo`. S_OK and null
  /// when there is none; the second output is always null.
  static HRESULT GetLogical(const ZORBaseUnknown* ipPhysical, ZORBaseUnknown*& opLogical, ZORBaseUnknown*& opSecond,
                            const void* ipUnused, int iMode);
  /// Makes an implement link from the physical to a logical item or line, after those it has. E_INVALIDARG for a
  /// null or a logical object that is no logical entity; S_FALSE and the link there for one that exists.
  static HRESULT AssociatePhysicalLogical(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipLogical,
                                          ZORBaseUnknown_var& ospLink);
  /// Line identifiers have no occurrences in this host: S_OK and null.
  static HRESULT GetLineIDOccInRootContext(const ZORBaseUnknown* ipLogical, const ZORBaseUnknown* ipRoot,
                                           ZORBaseUnknown_var& ospOccurrence);
  /// The root occurrence of a logical object, or of a physical's logical object. E_FAIL and null when there is none.
  static HRESULT GetLogicalRoot(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot);
  /// The root references of the logical objects that physicals below this root implement, in order of linking.
  static HRESULT ListAssociatedLogicals(const ZORBaseUnknown* ipRoot, ZORListValZORBaseUnknown_var& olLogicals);
  /// The root of the physical objects that implement the logical one, or null. For the root of a schematic, that of
  /// the first item below it that is implemented.
  static HRESULT GetPhysicalRoot(const ZORBaseUnknown* ipLogical, ZORBaseUnknown_var& ospRoot);
  static HRESULT CreateVODsConsideringContext(const ZORBaseUnknown* ipObject,
                                              ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor);

  /// The connections in which the object plays a role: implement links, grouping connections. Unknown roles find
  /// nothing.
  static HRESULT ListCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                               ZORListPtrZORBaseUnknown& olConnections);
  /// The first of them; S_OK and null when there is none.
  static HRESULT GetCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                              ZORBaseUnknown_var& ospConnection);
};
