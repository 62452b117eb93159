#pragma once

#include "ZORIRepresentation.h"
#include "ZORProductModel.h"

class ZORFeatureContainer;

/// A shape of a reference, together with its one instance there. The reference keeps its representations as
/// attached data, and a representation owns its container of features.
class ZOR_HOST_API ZORRepresentation : public ZORKnowledgeObject,
                                       public ZORIPLMComponent,
                                       public ZORIPLMNavRepReference,
                                       public ZORIPsiRepresentationReference,
                                       public PLMIRepresentationLoadMode,
                                       public PLMIRepReferenceApplicativeDataAccess {
  ZOR_INTERFACE(ZORRepresentation);

  using List = std::vector<ZOROmxSR<ZORRepresentation>>;

  /// Adds an empty representation in edit mode.
  static ZORRepresentation& Add(const ZORReference& iOwner, ZORKnowledgeType* ipType);
  /// The representations of a product's reference, in order of creation.
  static List ListOf(const ZORBaseUnknown* ipProduct);
  /// The same, as the reference holds them, for a caller that only reads them while it holds the reference.
  static const List& ListOf(const ZORReference& iReference);
  /// The representation that an object is, instantiates or lies in; else null.
  static ZOROmxQIPtr<ZORRepresentation> Of(const ZORBaseUnknown* ipObject);

  ZORRepresentation(const ZORReference& iOwner, ZORKnowledgeType* ipType);
  ~ZORRepresentation() override;

  ZORBaseUnknown_var GetOwner() const;
  ZORComponent* GetInstance() const { return m_srInstance; }
  ZORFeatureContainer& GetContainer() const { return *m_srContainer; }

  std::uint64_t GetPhysicalId() const override { return m_id; }
  HRESULT ListInstances(ZOROmxList<ZORIPLMNavRepInstance>& olInstances) const override;
  HRESULT ListInstances(ZOROmxList<ZORIPrdRepInstance>& olInstances) const override;
  HRESULT GetLoadMode(int& oMode) const override;
  HRESULT SetLoadMode(int iMode) override;
  HRESULT GetApplicativeContainer(const ZORString& iName, const IID& iIID, void** oppContainer) const override;

private:
  std::uint64_t m_id = ZORComponent::NextPhysicalId();
  ZOROmxSR<ZORComponent> m_srInstance;
  ZOROmxSR<ZORFeatureContainer> m_srContainer;
  int m_loadMode = ZORLoadMode::Edit;
};
