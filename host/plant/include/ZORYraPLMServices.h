#pragma once

#include "ZORIKpxParm.h"

/// Types and relatives of product objects. Each answers a miss with a failure and an empty output.
class ZOR_HOST_API ZORYraPLMServices {
public:
  /// The reference of an instance, an occurrence or an application extension; a reference or a port gives itself.
  static HRESULT GetReference(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospReference);
  /// The instance of an occurrence, or an instance itself, when it answers the interface.
  static HRESULT GetRelatedInstance(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppInstance);
  static HRESULT GetRootFatherNew(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot);

  /// The discipline of the object's reference: S_OK and an empty text when it has none.
  static HRESULT GetDiscipline(const ZORBaseUnknown* ipObject, ZORUnicodeString& ouDiscipline);
  static HRESULT SetDiscipline(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuDiscipline);

  /// Sorts by ascending external identifier ("PLM_ExternalID"), keeping the order of equal ones. The other two
  /// arguments are unused.
  static HRESULT TQR_OrderInAscendingByPLMExtId(ZORListPtrZORBaseUnknown& iolObjects, const void* ipUnused,
                                                const void* ipUnusedToo);
  static HRESULT RetrieveKnowledgeType(const ZORUnicodeString& iuName, ZOROmxSR<ZORIType>& osrType);
  /// Whether the object, its instance or its reference is of that type or has an extension of it.
  static HRESULT DoesObjectSupportType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuType,
                                       ZORBoolean& obSupports);

  /// A customer's specialisation of a delivered type, by name; E_FAIL for any other name.
  static HRESULT RetrieveCustoType(const ZORUnicodeString& iuName, ZOROmxSR<ZORIType>& osrType);
  /// Makes each attribute of the component's reference drive the parameter at the same position. E_INVALIDARG for
  /// lists of different sizes; the first refused link is returned, and the links before it stay.
  static HRESULT LinkGeoParmsToPLMAttributes(const ZORBaseUnknown* ipComponent,
                                             const ZORListValZORUnicodeString& ilNames,
                                             const ZORList<ZOROmxQIPtr<ZORIKpxParm>>& ilParameters);
  /// Gives the target the source's application extensions that it lacks, and its discipline when it has none. The
  /// values come with the attributes.
  static HRESULT CopyExtensions(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget);
  /// Writes the source's set values on the target's writable attributes of the same name, but for those left out.
  static HRESULT CopyAttributesFromReference(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget,
                                             const ZORListValZORUnicodeString& ilLeftOut);
  /// The attributes of an object, its extensions' included. No mask value filters any out.
  static HRESULT ListAllFilteredAttributesObject(const ZORBaseUnknown* ipObject, int iMask,
                                                 ZORListValZORAttributeInfos& olAttributes);
};

/// The reference of any product object, as an interface; null when there is none.
template <class T = ZORBaseUnknown> ZOROmxQIPtr<T> ZORReferenceOf(const ZORBaseUnknown* ipObject)
{
  ZORBaseUnknown_var spReference;
  ZORYraPLMServices::GetReference(ipObject, spReference);
  return spReference;
}

/// Whether an element lies in a shape of the product's reference, where that product's own features lie.
ZOR_HOST_API bool ZORLiesInShapeOf(const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipProduct);

/// The discipline of any product object; empty when it has none.
inline ZORUnicodeString ZORDisciplineOf(const ZORBaseUnknown* ipObject)
{
  ZORUnicodeString uDiscipline;
  ZORYraPLMServices::GetDiscipline(ipObject, uDiscipline);
  return uDiscipline;
}
