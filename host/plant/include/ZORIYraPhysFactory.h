#pragma once

#include "ZORIKpxObject.h"
#include "ZORIPrdObject.h"
#include "ZORYraTechServices.h"

class ZORIL3gGeomRoute;

/// Makes the physical products of one application: parts, spools, routes, insulations and miscellaneous parts.
/// The type object of the application (`ZORTypeObject("ZORPiping")`) answers it.
class ZOR_HOST_API ZORIYraPhysFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPhysFactory);

  /// A part or spool reference from a knowledge instance or, without one, from a type name. With mode 0 an existing
  /// object is handed back instead.
  virtual HRESULT CreateFluPartReference(ZORIInstance_var ispInstance, ZORIKpxObject_var ispExisting,
                                         const ZORUnicodeString& iuName, const ZORUnicodeString& iuTypeName,
                                         ZORIType_var ispType, const unsigned char& iMode,
                                         ZORListValZORIKpxParm_var ilParameters, const unsigned char& iUse3DPartFactory,
                                         ZORUnicodeString& iuRepresentationType, ZORIKpxObject_var& ospObject,
                                         unsigned char* iopGeometryFlag) = 0;
  /// A new part reference made from an existing one and its instance or occurrence.
  virtual HRESULT CreateFluPartReferenceFromRefrence(ZORIPLMProducts* ipSource, ZORIPrdObject* ipSourceObject,
                                                     ZORIPLMProducts*& opNewReference) = 0;
  /// A new route instance below the context's reference.
  virtual HRESULT CreateRouteReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                       const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospRoute,
                                       const unsigned char& iRouteFlag,
                                       const ZORListValZORIKpxParm_var* ipParameters) = 0;
  virtual HRESULT CreateInsulationReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                            const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospObject) = 0;
  virtual HRESULT CreateMiscellaneousPartReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                   const ZORBaseUnknown_var& ispContext,
                                                   ZORIKpxObject_var& ospObject) = 0;
  virtual HRESULT CreateMiscellaneousLegacyPartReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                         const ZORBaseUnknown_var& ispContext,
                                                         ZORIKpxObject_var& ospObject) = 0;
};

using ZORIYraPhysFactory_var = ZOROmxQIPtr<ZORIYraPhysFactory>;
