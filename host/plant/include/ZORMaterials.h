#pragma once

#include "ZORIKpxParm.h"
#include "ZORIType.h"
#include "ZORModelDescription.h"

#include <optional>

// Core materials with their domains. A simulation domain (content "TVWMaterialDomain" of a domain of the knowledge
// type "MaterialDomain") lists the items that give its properties, each as numbered parameters.

class ZOR_HOST_API ZORIMaterialDomain : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMaterialDomain);

  virtual bool IsOfType(const ZORIType* ipType) const = 0;
  /// E_FAIL when the domain has no content of that name.
  virtual HRESULT GetContent(const ZORUnicodeString& iuName, ZORBaseUnknown_var& ospContent) const = 0;
};

using ZORIMaterialDomain_var = ZOROmxQIPtr<ZORIMaterialDomain>;

/// What a domain holds.
class ZOR_HOST_API ZORIMaterialDomainContent : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMaterialDomainContent);
};

using ZORIMaterialDomainContent_var = ZOROmxQIPtr<ZORIMaterialDomainContent>;

class ZOR_HOST_API ZORIMaterialReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMaterialReference);

  virtual const ZORUnicodeString& GetName() const = 0;
  /// The domains, each with its knowledge type, in the same order.
  virtual HRESULT ListDomains(ZORListValZORBaseUnknown_var& olDomains, ZORList<ZORIType_var>& olTypes) const = 0;
};

using ZORIMaterialReference_var = ZOROmxQIPtr<ZORIMaterialReference>;

/// A material as the model's description writes it: its name, then each domain's type and the parameters of its items.
/// A material does not change once it is made.
ZOR_HOST_API std::string ZORDescribe(const ZOROmxSR<ZORIMaterialReference>& isrMaterial,
                                     const ZORModelDescription::Writer& iWriter);

/// A simulation domain's content.
class ZOR_HOST_API TVWIMatMaterialDomain : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(TVWIMatMaterialDomain);

  virtual HRESULT ListItems(ZORListValZORBaseUnknown_var& olItems) const = 0;
};

/// The items of a simulation domain. A parameter that the item does not have is null.
class ZOR_HOST_API TVWIIsotropicElasticityAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(TVWIIsotropicElasticityAccess);

  /// 1 Young's modulus, 2 Poisson's ratio.
  virtual ZORIKpxParm_var GetParameter(int iNumber) const = 0;
};

class ZOR_HOST_API TVWIMatDensity : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(TVWIMatDensity);

  virtual ZORIKpxParm_var GetParameter(int iNumber) const = 0;
};

class ZOR_HOST_API TVWIMatExpansion : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(TVWIMatExpansion);

  virtual ZORIKpxParm_var GetParameter(int iNumber) const = 0;
};

/// The properties of an isotropic simulation material; an unset one gives no item.
struct ZORSimulationMaterial {
  std::optional<double> youngModulus, poissonRatio, density, expansion;
};

/// The materials that are applied to references.
class ZOR_HOST_API ZORMatAppliedAccess {
public:
  /// A new core material; with simulation properties it has a simulation domain, else only a plain one. Null for a
  /// property that is not finite.
  static ZOROmxSR<ZORIMaterialReference> CreateMaterial(const ZORUnicodeString& iuName,
                                                        const std::optional<ZORSimulationMaterial>& iSimulation);
  /// Applies the material to the reference of the object.
  static HRESULT ApplyMaterialCore(const ZORBaseUnknown* ipObject, const ZORIMaterialReference* ipMaterial);
  /// The material applied to the reference of an object in context, as the class named. E_FAIL when there is none.
  static HRESULT GetMaterialCore(const ZORBaseUnknown* ipObject, const char* iClassName, ZORBaseUnknown_var& ospCore);
};
