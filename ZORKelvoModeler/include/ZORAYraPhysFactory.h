#pragma once

#include "ZORIL3gGeomRoute.h"
#include "ZORIYraPhysFactory.h"

class ZORIPLMComponent;
class ZORIPrtPart;
class ZORIPsiRepresentationReference;
class ZORISpecObject;

/// The creation procedure that every discipline's factory shares. A derived factory classifies types, names the
/// types to use and completes new references; the adapter does the rest.
class ZOR_EXPORT ZORAYraPhysFactory : public ZORIYraPhysFactory {
public:
  ZORAYraPhysFactory();
  ~ZORAYraPhysFactory() override;

  /// E_INVALIDARG without a type name and an instance; E_FAIL when nothing is made or handed back.
  HRESULT CreateFluPartReference(ZORIInstance_var ispInstance, ZORIKpxObject_var ispExisting,
                                 const ZORUnicodeString& iuName, const ZORUnicodeString& iuTypeName,
                                 ZORIType_var ispType, const unsigned char& iMode,
                                 ZORListValZORIKpxParm_var ilParameters, const unsigned char& iUse3DPartFactory,
                                 ZORUnicodeString& iuRepresentationType, ZORIKpxObject_var& ospObject,
                                 unsigned char* iopGeometryFlag) override;
  /// Copies type, scale, representation kind, extensions, raw material, attributes, geometrical sets and the links
  /// of geometry to attributes. The new reference is handed back once it exists, also when a later step fails.
  HRESULT CreateFluPartReferenceFromRefrence(ZORIPLMProducts* ipSource, ZORIPrdObject* ipSourceObject,
                                             ZORIPLMProducts*& opNewReference) override;
  HRESULT CreateRouteReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                               const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospRoute,
                               const unsigned char& iRouteFlag, const ZORListValZORIKpxParm_var* ipParameters) override;
  HRESULT CreateInsulationReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                    const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospObject) override;
  HRESULT CreateMiscellaneousPartReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                           const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospObject) override;
  HRESULT CreateMiscellaneousLegacyPartReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                 const ZORBaseUnknown_var& ispContext,
                                                 ZORIKpxObject_var& ospObject) override;

  /// Whether the type makes a part or route, or a spool, and which part type name the new reference gets.
  virtual HRESULT GetPartTypeInfo(ZORIType_var ispType, unsigned char& oIsPartOrRoute, unsigned char& oIsSpool,
                                  unsigned char& oUseSecondName, ZORUnicodeString& ouPartTypeName,
                                  ZORUnicodeString& ouSecondName) = 0;
  /// Finishes a new reference and gives the knowledge object that the creation hands back.
  virtual HRESULT CompletePartReference(ZORIPLMProducts* ipProduct, ZORIKpxObject_var& ospObject) = 0;
  /// The geometry of a part that is no branch-model flexible part; appends (attribute, parameter) pairs to link.
  virtual HRESULT CreatePartGeometry(ZORIPLMProducts* ipProduct, ZORUnicodeString& iuPartTypeName,
                                     unsigned char iNoDefaultRouting, ZORListValZORUnicodeString& iolNames,
                                     ZORListValZORIKpxParm_var& iolParameters, unsigned char* iopGeometryFlag) = 0;
  /// The geometric route of a product and the (attribute, parameter) pairs that drive it.
  virtual HRESULT GetGeometryToLinkWithPLMAttr(ZORIPLMProducts* ipProduct, ZORIL3gGeomRoute_var& ospRoute,
                                               ZORListValZORUnicodeString& olNames,
                                               ZORListValZORIKpxParm_var& olParameters) = 0;
  /// The port type and the names of the two ports of a flexible part.
  virtual HRESULT GetFlexiblePortInfo(ZORUnicodeString& ouPortType, ZORUnicodeString& ouPort1Id,
                                      ZORUnicodeString& ouPort2Id) = 0;
  // The types of the references that the route, insulation and miscellaneous creations make.
  virtual HRESULT GetRouteTypeName(const unsigned char& iRouteFlag, ZORUnicodeString& ouTypeName) = 0;
  virtual HRESULT GetInsulationTypeName(ZORUnicodeString& ouTypeName) = 0;
  virtual HRESULT GetMiscellaneousPartTypeName(ZORUnicodeString& ouTypeName) = 0;
  virtual HRESULT GetMiscellaneousLegacyPartTypeName(ZORUnicodeString& ouTypeName) = 0;

protected:
  /// Whether the object's first representation is a single-representation part, and otherwise its type name.
  virtual HRESULT RetrievePartType(ZORIPrdObject* ipObject, unsigned char& oIs3DPart, ZORUnicodeString& ouTypeName);

private:
  HRESULT CreatePartAndRouteReference(const ZORIInstance_var& ispInstance, const ZORUnicodeString& iuTypeName,
                                      ZORIType_var ispType, unsigned char iNoDefaultRouting,
                                      ZORIKpxObject_var& ospObject, ZORListValZORUnicodeString& iolNames,
                                      ZORListValZORIKpxParm_var& iolParameters, unsigned char iUse3DPartFactory,
                                      const ZORUnicodeString& iuRepresentationType, unsigned char* iopGeometryFlag);
  /// What the copy from a reference gives the new reference once it is made: extensions, raw material, attributes,
  /// geometry and its links to attributes.
  HRESULT CopyIntoNewReference(ZORIPLMProducts* ipSource, ZORIPrdObject* ipSourceObject,
                               ZORIPsiRepresentationReference* ipSourceRepresentation, ZORIPLMProducts* ipNew,
                               bool ibCopyAttributes, bool ibNewLink);
  HRESULT CreateSpoolReference(const ZORIInstance_var& ispInstance, const ZORIType_var& ispType,
                               ZORIKpxObject_var& ospObject);
  HRESULT CreateMultiRepPartWith3DShapeFromProxy(const ZORIInstance_var& ispInstance,
                                                 const ZORUnicodeString& iuTypeName,
                                                 const ZORUnicodeString& iuRepresentationType,
                                                 ZOROmxSR<ZORIPLMProducts>& osrProduct);
  HRESULT CreateGeometryAndPLMAttrLink(ZOROmxQIPtr<ZORIPLMComponent> ispComponent, ZORListValZORUnicodeString ilNames,
                                       ZORListValZORIKpxParm_var ilParameters);
  HRESULT m_CreateEbmGeometry(ZORIPLMProducts* ipProduct, ZORUnicodeString& iuPartTypeName,
                              unsigned char iNoDefaultRouting, ZORListValZORUnicodeString& iolNames,
                              ZORListValZORIKpxParm_var& iolParameters, unsigned char* iopGeometryFlag);
  HRESULT CreatePartRepWith3DShapeFromType(ZORIType_var ispType, ZORUnicodeString& iuRepresentationType,
                                           ZORListValZORIKpxParm_var ilParameters, ZORIPLMProducts*& opProduct);
  HRESULT DeleteAndCreateGeometryAndPLMAttrLink(ZORIPLMProducts* ipProduct, ZORIL3gGeomRoute_var ispRoute,
                                                ZORListValZORUnicodeString ilNames,
                                                ZORListValZORIKpxParm_var ilParameters);
  HRESULT CopyFeaturesFromOrgRepToNewRep(const ZOROmxQIPtr<ZORIPrtPart>& ispSourcePart,
                                         const ZOROmxQIPtr<ZORIPrtPart>& ispNewPart,
                                         const ZORList<ZOROmxQIPtr<ZORISpecObject>>& ilFeatures,
                                         ZORList<ZOROmxQIPtr<ZORISpecObject>>& olCopies);
  HRESULT GetAttributeKpxParm(ZORIKpxObject_var& ispObject, const ZORUnicodeString& iuAttribute,
                              ZORIKpxParm_var& ospParameter);
  HRESULT RetriveKnowledgeType(ZORIKpxObject_var ispObject, ZORIType_var& ospType);
};
