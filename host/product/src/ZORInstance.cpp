#include "ZORImport.h"
#include "ZORProductModel.h"

ZOROmxQIPtr<ZORInstance> ZORInstance::Of(const ZORBaseUnknown* ipProduct)
{
  if (const ZOROmxQIPtr<ZOROccurrence> qiOccurrence = ipProduct) return qiOccurrence->GetInstance();
  return ipProduct;
}

ZORInstance::ZORInstance(const ZORReference& iFather, ZORReference& ioReference)
    : ZORComponent(LateTypeOf(ioReference.GetPrimaryType(), &LateTypes::instance, "PCCMemQLMInstance"),
                   ZORKnowledgeType::Find("QLMInstance")),
      m_father(&iFather), m_srReference(&ioReference), m_use(ioReference.m_uses.insert(ioReference.m_uses.end(), this))
{}

ZORInstance::~ZORInstance()
{
  m_srReference->m_uses.erase(m_use);
}

HRESULT ZORInstance::GetReferenceInstanceOf(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  osrReference = m_srReference;
  return S_OK;
}

HRESULT ZORInstance::GetFather(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  osrReference = m_father.As<ZORIPLMNavReference>();
  return osrReference ? S_OK : E_FAIL;
}

HRESULT ZORInstance::ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const
{
  return ZOROccurrence::Select({m_occurrences.begin(), m_occurrences.end()}, ipUnder, olFound);
}

HRESULT ZORInstance::SetPosition(const ZORMathTransformation& iPosition)
{
  if (!ZORIsStorable(iPosition)) return E_INVALIDARG;
  m_position = iPosition;
  ZORInvalidateImports(*this);
  return S_OK;
}
