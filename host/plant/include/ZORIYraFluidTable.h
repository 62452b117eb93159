#pragma once

#include "ZORIKpxParm.h"
#include "ZORIYraLogical.h"

/// The fluids of an application and their densities, a resource that its specification resource names by the key
/// "Fluid".
class ZOR_HOST_API ZORIYraFluidTable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraFluidTable);

  /// The density of the fluid, kg/m³; null for a fluid that the table does not know.
  virtual ZORIKpxParm_var GetFluidParameter(const ZORUnicodeString& iuFluid) const = 0;
  /// Adds a fluid or gives it another density. E_INVALIDARG for an empty name or a density that is not positive and
  /// finite.
  virtual HRESULT SetFluid(const ZORUnicodeString& iuFluid, double idDensity) = 0;
};

/// What a resource is looked up for.
class ZOR_HOST_API ZORYraApplicativeOperationContext {
public:
  void SetApplicationName(const ZORUnicodeString& iuApplication) { m_uApplication = iuApplication; }
  void SetSearchedType(const ZORUnicodeString& iuType) { m_uType = iuType; }
  const ZORUnicodeString& GetApplicationName() const { return m_uApplication; }
  const ZORUnicodeString& GetSearchedType() const { return m_uType; }

private:
  ZORUnicodeString m_uApplication;
  ZORUnicodeString m_uType;
};

class ZOR_HOST_API ZORYraResourceServices {
public:
  /// The session's resource of the searched type for the application: the fluid table is the only one. The
  /// specifications narrow nothing here; the working lists are emptied. E_FAIL when there is none.
  static HRESULT FindResource(const ZORYraApplicativeOperationContext& iContext,
                              const ZORListValZORYraPRMSpecification& ilSpecifications,
                              ZORListValZORBaseUnknown_var& iolFound, ZORListValZORBaseUnknown_var& iolVisited,
                              int iFlag, ZORBaseUnknown_var& ospResource);
};
