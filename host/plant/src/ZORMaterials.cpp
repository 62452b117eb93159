/*
 * Builds materials with optional simulation values, keeps the one applied to a reference and
 * writes a material out as text. CreateMaterial makes a material with one domain, whose content
 * holds an item for each group of values that was given. ApplyMaterialCore stores a material on
 * the reference of an object and GetMaterialCore reads it from there, so objects with the same
 * reference share it. ZORDescribe walks the same structure from material to domain, item and
 * parameter.
 */
#include "ZORMaterials.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORKnowledgeType.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORStored.h"
#include "ZORYraPLMServices.h"

#include <algorithm>

namespace {

// Used twice and has to agree: the type is registered under this name at load, and CreateMaterial
// retrieves it by the same name.
constexpr const char* domainType = "MaterialDomain";
constexpr const char* simulationContent = "TVWMaterialDomain";

ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORMaterials", {{domainType, "PLMEntity"}}));

/// An item of a simulation domain: numbered parameters, of which it answers one interface.
template <class Itf> class ZORMaterialItem : public Itf {
public:
  // A position is a parameter's number, so a value that was not given is a null entry and not a
  // shorter list.
  ZORListValZORIKpxParm_var parameters;

  ZORIKpxParm_var GetParameter(int iNumber) const override
  {
    // Null means either a number outside the list or a parameter that has no value.
    return parameters.HasPosition(iNumber) ? parameters[iNumber] : nullptr;
  }
};

class ZORElasticityItem : public ZORMaterialItem<TVWIIsotropicElasticityAccess> {
  ZOR_DECLARE_CLASS(ZORElasticityItem);
};
class ZORDensityItem : public ZORMaterialItem<TVWIMatDensity> {
  ZOR_DECLARE_CLASS(ZORDensityItem);
};
class ZORExpansionItem : public ZORMaterialItem<TVWIMatExpansion> {
  ZOR_DECLARE_CLASS(ZORExpansionItem);
};
ZOR_IMPLEMENT_CLASS(ZORElasticityItem, TVWIIsotropicElasticityAccess)
ZOR_IMPLEMENT_CLASS(ZORDensityItem, TVWIMatDensity)
ZOR_IMPLEMENT_CLASS(ZORExpansionItem, TVWIMatExpansion)

class ZORSimulationDomainContent : public ZORIMaterialDomainContent, public TVWIMatMaterialDomain {
  ZOR_DECLARE_CLASS(ZORSimulationDomainContent);

public:
  ZORListValZORBaseUnknown_var items;

  HRESULT ListItems(ZORListValZORBaseUnknown_var& olItems) const override
  {
    // Appends, so entries that the caller already has in the list stay.
    olItems.AppendAll(items);
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(ZORSimulationDomainContent, ZORIMaterialDomainContent)

class ZORMaterialDomain : public ZORIMaterialDomain {
  ZOR_DECLARE_CLASS(ZORMaterialDomain);

public:
  ZORIType_var spType;
  ZORUnicodeString uContentName;
  ZORBaseUnknown_var spContent;

  // A null type matches no domain, not even one that has no type itself.
  bool IsOfType(const ZORIType* ipType) const override { return ipType && ZORComCmp(spType, ipType); }
  HRESULT GetContent(const ZORUnicodeString& iuName, ZORBaseUnknown_var& ospContent) const override
  {
    // A domain without content fails for any name. The output is left untouched on failure.
    if (!spContent || iuName != uContentName) return E_FAIL;
    ospContent = spContent;
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(ZORMaterialDomain, ZORIMaterialDomain)

class ZORMaterialReference : public ZORIMaterialReference {
  ZOR_DECLARE_CLASS(ZORMaterialReference);

public:
  ZORUnicodeString uName;
  ZORList<ZOROmxSR<ZORMaterialDomain>> domains;

  const ZORUnicodeString& GetName() const override { return uName; }
  HRESULT ListDomains(ZORListValZORBaseUnknown_var& olDomains, ZORList<ZORIType_var>& olTypes) const override
  {
    // Both lists grow by one entry per domain, also when a type is null, so that equal positions
    // belong together.
    for (const ZOROmxSR<ZORMaterialDomain>& srDomain : domains) {
      olDomains.Append(srDomain.Get());
      olTypes.Append(srDomain->spType);
    }
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(ZORMaterialReference, ZORIMaterialReference)

/// The core material applied to a reference, kept on it.
struct AppliedMaterialCore {
  explicit AppliedMaterialCore(const ZORBaseUnknown* ipReference) : srMaterial(ipReference, "material core") {}
  ZORStored<ZOROmxSR<ZORIMaterialReference>> srMaterial;
};

/// The parameters of an item of a simulation domain.
ZORListValZORIKpxParm_var ParametersOf(const ZORBaseUnknown* ipItem)
{
  // The item classes derive from different instances of the template and share no base that holds
  // the parameters, so each is tried in turn. A new item class needs a line here, or ZORDescribe
  // writes it without parameters.
  if (const auto* pElasticity = dynamic_cast<const ZORElasticityItem*>(ipItem)) return pElasticity->parameters;
  if (const auto* pDensity = dynamic_cast<const ZORDensityItem*>(ipItem)) return pDensity->parameters;
  if (const auto* pExpansion = dynamic_cast<const ZORExpansionItem*>(ipItem)) return pExpansion->parameters;
  return {};
}

template <class Item>
void AddItem(ZORSimulationDomainContent& ioContent,
             std::initializer_list<std::pair<const char*, std::optional<double>>> iValues)
{
  // With none of its values given, the item is left out altogether.
  if (std::none_of(iValues.begin(), iValues.end(), [](const auto& iValue) { return iValue.second.has_value(); }))
    return;
  auto srItem = ZORNew<Item>();
  // A missing value is appended as null to keep the numbers of the others. Given only a
  // PoissonRatio of 0.3, the elasticity item has null first and 0.3 second.
  for (const auto& [pName, value] : iValues)
    srItem->parameters.Append(value ? ZORKpxGlobalFunctions::GetVolatileFactory()->CreateReal(pName, *value) : nullptr);
  ioContent.items.Append(srItem.Get());
}

} // namespace

std::string ZORDescribe(const ZOROmxSR<ZORIMaterialReference>& isrMaterial, const ZORModelDescription::Writer& iWriter)
{
  const auto* pMaterial = dynamic_cast<const ZORMaterialReference*>(isrMaterial.Get());
  // A material of another class can't be looked into from here, so only its name is written.
  if (!pMaterial) return iWriter.Name(isrMaterial);
  std::string text = ZORModelDescription::Writer::Quoted(pMaterial->uName.Text());
  for (const ZORMaterialDomain* pDomain : pMaterial->domains) {
    text += ", domain " + (pDomain->spType ? pDomain->spType->Name().Text() : std::string("none")) + " " +
            ZORModelDescription::Writer::Quoted(pDomain->uContentName.Text());
    const auto* pContent = dynamic_cast<const ZORSimulationDomainContent*>(pDomain->spContent.Get());
    // A domain without simulation content is still described by its type and content name.
    if (!pContent) continue;
    for (const ZORBaseUnknown* pItem : pContent->items) {
      text += std::string(" [") + pItem->IsA();
      // A null parameter is written too, just without a name, so the text shows the place of the
      // missing value.
      for (const ZORIKpxParm* pParameter : ParametersOf(pItem))
        text += " " + (pParameter ? pParameter->Name().Text() + " " : "") +
                ZORKpx::Describe(static_cast<const ZORIValue*>(pParameter), iWriter);
      text += "]";
    }
  }
  return text;
}

ZOROmxSR<ZORIMaterialReference>
ZORMatAppliedAccess::CreateMaterial(const ZORUnicodeString& iuName,
                                    const std::optional<ZORSimulationMaterial>& iSimulation)
{
  // Checked before anything is built: one given value that cannot be stored makes the whole call
  // return null. Values that are absent pass.
  if (iSimulation)
    for (const std::optional<double>& value :
         {iSimulation->youngModulus, iSimulation->poissonRatio, iSimulation->density, iSimulation->expansion})
      if (value && !ZORIsStorable(*value)) return nullptr;

  auto srMaterial = ZORNew<ZORMaterialReference>();
  srMaterial->uName = iuName;
  auto srDomain = ZORNew<ZORMaterialDomain>();
  ZOROmxSR<ZORIType> srType;
  ZORYraPLMServices::RetrieveKnowledgeType(domainType, srType);
  // ZORDescribe allows for a domain without a type and writes "none" for it.
  srDomain->spType = srType;
  if (iSimulation) {
    auto srContent = ZORNew<ZORSimulationDomainContent>();
    // The order of the pairs sets the parameter numbers: YoungModulus comes before PoissonRatio.
    AddItem<ZORElasticityItem>(
        *srContent, {{"YoungModulus", iSimulation->youngModulus}, {"PoissonRatio", iSimulation->poissonRatio}});
    AddItem<ZORDensityItem>(*srContent, {{"Density", iSimulation->density}});
    AddItem<ZORExpansionItem>(*srContent, {{"ThermalExpansion", iSimulation->expansion}});
    // Set only together with the content. Without simulation values the material still gets its
    // domain, but GetContent on it fails; with a simulation whose four values are all absent, the
    // content exists and has no items.
    srDomain->uContentName = simulationContent;
    srDomain->spContent = srContent.Get();
  }
  srMaterial->domains.Append(srDomain);
  return ZOROmxSR<ZORIMaterialReference>(srMaterial.Get());
}

HRESULT ZORMatAppliedAccess::ApplyMaterialCore(const ZORBaseUnknown* ipObject, const ZORIMaterialReference* ipMaterial)
{
  const ZORBaseUnknown_var spReference = ZORReferenceOf(ipObject);
  // A null material is refused, so this method cannot be used to take a material off.
  if (!spReference || !ipMaterial) return E_INVALIDARG;
  // Kept on the reference and not on the object passed in, so it holds for whatever else has that
  // reference. The cast is needed because the stored reference is to a non-const material.
  spReference->GetImpl()->Data<AppliedMaterialCore>().srMaterial.Set(const_cast<ZORIMaterialReference*>(ipMaterial));
  return S_OK;
}

HRESULT ZORMatAppliedAccess::GetMaterialCore(const ZORBaseUnknown* ipObject, const char* iClassName,
                                             ZORBaseUnknown_var& ospCore)
{
  if (!ipObject || !iClassName) return E_INVALIDARG;
  ZORBaseUnknown_var spDesignated(ipObject);
  // An object in context stands for its target, whose reference carries the material. Without a
  // target the object itself is used.
  if (const ZOROmxQIPtr<ZOROmbObjectInContext> qiInContext = ipObject)
    if (ZORBaseUnknown_var spTarget = qiInContext->GetTarget()) spDesignated = spTarget;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(spDesignated);
  // Only looks for the data, so a reference with no material applied gives null here and E_FAIL
  // below.
  const AppliedMaterialCore* pApplied = spReference ? spReference->GetImpl()->FindData<AppliedMaterialCore>() : nullptr;
  const ZORIMaterialReference* pMaterial = pApplied ? pApplied->srMaterial->Get() : nullptr;
  // The class name acts as a filter: a material that is applied but not of that kind is reported
  // like none at all.
  if (!pMaterial || !pMaterial->IsAKindOf(iClassName)) return E_FAIL;
  ospCore = pMaterial;
  return S_OK;
}
