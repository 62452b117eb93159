#pragma once

#include "ZORIPrdObject.h"
#include "ZORIRepresentation.h"

class ZORIType;

/// Products, their representations and their contexts. A miss is a failure.
class ZOR_HOST_API ZORYraProdServices {
public:
  static HRESULT CreateProductReference(const ZORUnicodeString& iuName, ZORIType* ipType,
                                        ZOROmxSR<ZORIPLMProducts>& osrReference);
  static HRESULT GetMaturityOfPart(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouMaturity);
  static HRESULT PutInEditMode(const ZORBaseUnknown* ipProduct);

  /// S_OK when the product lies at or below the context: an occurrence, or a reference that is in the product's path
  /// (for an instance, the reference that aggregates it); else E_FAIL.
  static HRESULT IsObjInContext(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipContext);

  /// The first occurrence of a product at or below a context.
  static HRESULT GetInstanceInContext(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipContext,
                                      ZORBaseUnknown_var& ospOccurrence);
  /// The occurrence of an instance directly below a father occurrence.
  static HRESULT GetInstanceInCorrespondingContext(const ZORBaseUnknown* ipInstance, const ZORBaseUnknown* ipFather,
                                                   ZORBaseUnknown_var& ospOccurrence);
  /// The occurrence of a product in the tree of another occurrence, the nearest to it first.
  static HRESULT GetPrdObjOccInRootContext(const ZORBaseUnknown* ipNeighbour, const ZORBaseUnknown* ipProduct,
                                           ZORBaseUnknown_var& ospOccurrence);

  /// A product's representation by name; its first for an empty name.
  static HRESULT GetProdRefRepByName(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                                     ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation,
                                     ZOROmxSR<ZORIPrdRepInstance>& osrInstance);
  static HRESULT ListProdRefReps(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olRepresentations);
  /// The part feature of each representation.
  static HRESULT ListPartsFromProduct(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olParts);
  static HRESULT GetRepRefByGeometry(const ZORBaseUnknown* ipFeature,
                                     ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation);
  static HRESULT GetRefPrdByRepRef(const ZORBaseUnknown* ipRepresentation, ZOROmxSR<ZORIPLMProducts>& osrReference);
  /// Brings a feature of the source occurrence's part into the target occurrence's part, in the target's frame
  /// unless the source's is kept. Without the link, the copy keeps the shape that the source has now. Mode 2 takes
  /// the live import of that feature between those occurrences when there is one; mode 1 always makes a new one.
  static HRESULT Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget,
                        ZORBaseUnknown_var& ospImport, bool ibKeepLink, bool ibExternalReferences, bool ibHidden,
                        bool ibSourceFrame, int iMode);
  /// The reference that holds a feature or a port.
  static HRESULT GetProductFromElement(const ZORBaseUnknown* ipElement, ZORBaseUnknown_var& ospReference);

  /// S_OK for one product, however it is given: an instance stands for its first occurrence. E_FAIL otherwise.
  static HRESULT IsEqual(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond);

  // Imports. A feature of one occurrence is shown in the part of another; the products are occurrences.

  /// Brings a feature of the source into the part of the target, or into the part given: mode 2 keeps it following
  /// the source, mode 1 makes a copy of its present shape. The options say whether it is moved into the target's frame,
  /// whether an import of the same feature there is given again, whether it is hidden and whether it goes into the set
  /// "External References". E_INVALIDARG for a missing argument or another mode, E_ACCESSDENIED for a new one
  /// in a part that is not loaded for editing.
  static HRESULT Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipPart, int iMode,
                        const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget, bool ibInContext, bool ibReuse,
                        bool ibHidden, bool ibExternalReferences, ZORBaseUnknown_var& ospImported);
  /// The feature that an import shows, the reference that holds it and its occurrence. The two flags are the
  /// platform's and change nothing here; the context is the occurrence that asks. E_FAIL for no live import.
  static HRESULT GetImportFeatureSourceShallow(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospProduct,
                                               ZORBaseUnknown_var& ospSource, ZORBaseUnknown_var& ospContextProduct,
                                               int iFirstFlag, int iSecondFlag, const ZORBaseUnknown* ipContext);
  /// The same through imports of imports, down to the first feature that is none.
  static HRESULT GetImportFeatureSourceDeep(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospProduct,
                                            ZORBaseUnknown_var& ospSource, ZORBaseUnknown_var& ospContextProduct,
                                            int iFirstFlag, int iSecondFlag, const ZORBaseUnknown* ipContext);
  /// The live imports of a part that concern a product, on either side, in four parallel lists: the product that
  /// holds the import, the import, the product whose feature it shows, that feature. S_OK when there is none.
  static HRESULT ListCtxLinkObjects(const ZORBaseUnknown* ipPart, const ZORBaseUnknown* ipProduct,
                                    ZORListValZORBaseUnknown_var& olPointingProducts,
                                    ZORListValZORBaseUnknown_var& olPointingElements,
                                    ZORListValZORBaseUnknown_var& olPointedProducts,
                                    ZORListValZORBaseUnknown_var& olPointedElements);
};

/// Which copies `ZORYraProdServices::Import` makes.
namespace ZORImportMode {
inline constexpr int Copy = 1;
inline constexpr int Linked = 2;
} // namespace ZORImportMode
