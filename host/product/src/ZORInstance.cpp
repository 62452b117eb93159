/*
 * Represents one use of a reference inside a father reference, with its own position. An instance
 * enters itself in the reference's list of uses when constructed and leaves it when destroyed. Its
 * occurrences are listed through ZOROccurrence::Select, and a change of position invalidates the
 * imports that depend on it.
 */
#include "ZORImport.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// An instance lies in the model while its father does and it has not been removed from it.
bool IsInstanceInModel(const ZORInstance& iInstance, const ZORModelDescription::Writer& iWriter)
{
  return !iInstance.IsNull() && iWriter.IsPart(iInstance.GetFather());
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORInstance>("Instance", &IsInstanceInModel));

ZOROmxQIPtr<ZORInstance> ZORInstance::Of(const ZORBaseUnknown* ipProduct)
{
  // A root occurrence has no instance, so it gives null here. Anything else is simply queried for
  // ZORInstance.
  if (const ZOROmxQIPtr<ZOROccurrence> qiOccurrence = ipProduct) return qiOccurrence->GetInstance();
  return ipProduct;
}

ZORInstance::ZORInstance(ZORReference& ioReference)
    : ZORComponent(LateTypeOf(ioReference.GetPrimaryType(), &LateTypes::instance, "PCCMemQLMInstance"),
                   ZORKnowledgeType::Find("QLMInstance")),
      m_srReference(this, "reference", ZOROmxSR(&ioReference)),
      m_use(ioReference.m_uses.insert(ioReference.m_uses.end(), this))
{}

ZORInstance::~ZORInstance()
{
  // Runs before the members are destroyed, so the reference is still held and m_use still marks
  // this instance's place in its list.
  m_Reference().m_uses.erase(m_use);
}

HRESULT ZORInstance::GetReferenceInstanceOf(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  osrReference = m_srReference.Get();
  return S_OK;
}

HRESULT ZORInstance::GetFather(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  osrReference = m_father->As<ZORIPLMNavReference>();
  // E_FAIL means that the instance has no father at present.
  return osrReference ? S_OK : E_FAIL;
}

HRESULT ZORInstance::ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const
{
  return ZOROccurrence::Select({m_occurrences.begin(), m_occurrences.end()}, ipUnder, olFound);
}

HRESULT ZORInstance::SetPosition(const ZORMathTransformation& iPosition)
{
  if (!ZORIsStorable(iPosition)) return E_INVALIDARG;
  // The position belongs to the instance, so every occurrence of it moves at once. Invalidating
  // the imports travels with the change itself.
  m_position.Set(iPosition, [this] { ZORInvalidateImports(*this); });
  return S_OK;
}
