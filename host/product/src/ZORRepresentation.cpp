#include "ZORRepresentation.h"

#include "ZORFeatureContainer.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORStored.h"

ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORPackageRepresentations",
                                       {{"3DShape", "PLMEntity", {{"V_usage"}, {"V_Scale"}}}}));

namespace {

/// Kept on a reference: its representations, in order of creation.
struct Representations {
  explicit Representations(const ZORBaseUnknown* ipOwner) : list(ipOwner, "representations") {}
  ZORStoredList<ZOROmxSR<ZORRepresentation>> list;
};

class RepInstance : public ZORComponent, public ZORIPLMNavRepInstance, public ZORIPrdRepInstance {
public:
  RepInstance(const ZORReference& iOwner, const ZORRepresentation& iRepresentation)
      : ZORComponent("ZORRepInstance", ZORKnowledgeType::Find("PLMEntity")), m_owner(&iOwner),
        m_representation(&iRepresentation)
  {}

  ZORBaseUnknown_var GetFather() const override { return m_owner.GetComponent(); }

  ZOROmxSR<ZORIPsiRepresentationReference> GetRepresentation() const override
  {
    return m_representation.As<ZORIPsiRepresentationReference>();
  }

  HRESULT GetRepReferenceInstanceOf(ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation) const override
  {
    osrRepresentation = m_representation.As<ZORIPLMNavRepReference>();
    return osrRepresentation ? S_OK : E_FAIL;
  }

private:
  ZORSysWeakRef m_owner;
  ZORSysWeakRef m_representation;
};

/// A representation's instance, whose type and attributes are stored facts of its own, lies in the model while its
/// representation does, and is known by it.
ZOR_AT_LOAD(ZORModelDescription::RegisterKind<RepInstance>(
    "Representation instance",
    [](const RepInstance& iInstance, const ZORModelDescription::Writer& iWriter) {
      return iWriter.IsPart(iInstance.GetRepresentation());
    },
    {},
    [](const ZORBaseUnknown& iInstance, const ZORModelDescription::Writer& iWriter) {
      return iWriter.Name(dynamic_cast<const RepInstance&>(iInstance).GetRepresentation()) + " instance";
    }));

/// The representations of any product's reference.
class ZOREAggregatedRepresentations : public PLMIAggregatedRepresentations, public ZORIPLMRepInstances {
  ZOR_DECLARE_CLASS(ZOREAggregatedRepresentations);

  HRESULT AddRepresentation(ZORIType* ipType, const ZORListValZORIKpxParm_var& ilAttributes, const ZORString& iFormat,
                            ZOROmxSR<ZORIPrdRepInstance>& osrInstance) override
  {
    const auto qiOwner = ZORReference::Of(this);
    const ZOROmxQIPtr<ZORKnowledgeType> qiType(ipType);
    if (!qiOwner || !qiType || !qiType->IsaSortOf("3DShape") || iFormat != "ZORPart") return E_INVALIDARG;

    const auto srRepresentation = ZORNew<ZORRepresentation>(*qiOwner, qiType);
    for (const ZORIKpxParm* pValue : ilAttributes)
      ZOR_TRY(pValue ? srRepresentation->SetValue(pValue->Name(), pValue->Content()) : E_INVALIDARG);
    qiOwner->Data<Representations>().list.PushBack(srRepresentation);
    osrInstance = ZOROmxQIPtr<ZORIPrdRepInstance>(srRepresentation->GetInstance());
    return S_OK;
  }

  HRESULT ListRepInstances(ZOROmxList<ZORIPrdRepInstance>& olInstances) const override
  {
    olInstances.RemoveAll();
    for (const ZORRepresentation* pRepresentation : ZORRepresentation::ListOf(this))
      olInstances.Append(ZOROmxQIPtr<ZORIPrdRepInstance>(pRepresentation->GetInstance()));
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZOREAggregatedRepresentations, PLMIAggregatedRepresentations, "ASMPRODUCT");
ZOR_REGISTER_INTERFACE(ZORIPLMRepInstances, ZOREAggregatedRepresentations);

class ZORPLMComponentServicesImpl : public ZORIPLMComponentServices {
public:
  HRESULT GetPLMComponentOf(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospComponent) const override
  {
    ospComponent = ZORAnswers<ZORIPLMComponent>(ipObject) ? ZORBaseUnknown_var(ipObject)
                                                          : ZORBaseUnknown_var(ZORRepresentation::Of(ipObject));
    return ospComponent ? S_OK : E_FAIL;
  }
};

ZOR_REGISTER_NAME("ZORPLMComponentServicesImpl", ZORPLMComponentServicesImpl);

bool IsRepresentationInModel(const ZORRepresentation& iRepresentation, const ZORModelDescription::Writer& iWriter)
{
  const ZORBaseUnknown_var spOwner = iRepresentation.GetOwner();
  return iWriter.IsPart(spOwner) && std::ranges::count(ZORRepresentation::ListOf(spOwner), &iRepresentation);
}

// How a representation is loaded is a state of the session, not of the model: its load mode is no stored fact.
ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORRepresentation>("Representation", &IsRepresentationInModel));

} // namespace

ZORRepresentation& ZORRepresentation::Add(const ZORReference& iOwner, ZORKnowledgeType* ipType)
{
  const ZOROmxSR<ZORRepresentation> srRepresentation = ZORNew<ZORRepresentation>(iOwner, ipType);
  iOwner.Data<Representations>().list.PushBack(srRepresentation);
  return *srRepresentation;
}

ZORRepresentation::List ZORRepresentation::ListOf(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  return qiReference ? ListOf(*qiReference) : List();
}

const ZORRepresentation::List& ZORRepresentation::ListOf(const ZORReference& iReference)
{
  static const List none;
  const Representations* pList = iReference.FindData<Representations>();
  return pList ? pList->list.Get() : none;
}

ZOROmxQIPtr<ZORRepresentation> ZORRepresentation::Of(const ZORBaseUnknown* ipObject)
{
  if (const ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ipObject)) return pContainer->GetOwner();
  if (const ZOROmxQIPtr<ZORIPrdRepInstance> qiInstance = ipObject) return qiInstance->GetRepresentation();
  return ipObject;
}

ZORRepresentation::ZORRepresentation(const ZORReference& iOwner, ZORKnowledgeType* ipType)
    : ZORKnowledgeObject("ZORRepresentation", ipType), m_srInstance(ZORNew<RepInstance>(iOwner, *this)),
      m_srContainer(ZORNew<ZORFeatureContainer>(this))
{}

ZORRepresentation::~ZORRepresentation() = default;

ZORBaseUnknown_var ZORRepresentation::GetOwner() const
{
  return m_srInstance->GetFather();
}

HRESULT ZORRepresentation::ListInstances(ZOROmxList<ZORIPLMNavRepInstance>& olInstances) const
{
  olInstances = {ZOROmxQIPtr<ZORIPLMNavRepInstance>(m_srInstance)};
  return S_OK;
}

HRESULT ZORRepresentation::ListInstances(ZOROmxList<ZORIPrdRepInstance>& olInstances) const
{
  olInstances = {ZOROmxQIPtr<ZORIPrdRepInstance>(m_srInstance)};
  return S_OK;
}

HRESULT ZORRepresentation::GetLoadMode(int& oMode) const
{
  oMode = m_loadMode;
  return S_OK;
}

HRESULT ZORRepresentation::SetLoadMode(int iMode)
{
  if (iMode < ZORLoadMode::Index || iMode > ZORLoadMode::Edit) return E_INVALIDARG;
  m_loadMode = iMode;
  return S_OK;
}

HRESULT ZORRepresentation::GetApplicativeContainer(const ZORString& iName, const IID& iIID, void** oppContainer) const
{
  return ZORQuery(iName == ZORPartContainerType ? m_srContainer.Get() : nullptr, iIID, oppContainer);
}
