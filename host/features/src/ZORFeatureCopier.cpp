#include "ZORBasicFeatures.h"
#include "ZORHostMessages.h"

/// Copies features of one container into another, each once.
class ZORFeatureCopier {
public:
  ZORFeatureCopier(const ZORFeatureContainer& iSource, ZORFeatureContainer& ioTarget)
      : m_source(iSource), m_target(ioTarget)
  {}

  /// Copies a feature and its children, as yet without attributes.
  ZORFeature* CopyTree(const ZORFeature& iOriginal, ZORFeature* ipFather)
  {
    if (const auto found = m_copies.find(&iOriginal); found != m_copies.end()) return found->second;
    const ZOROmxSR<ZORFeature> srCopy = ZORAdopt(iOriginal.m_pClone(iOriginal));
    m_target.m_Adopt(*srCopy, ipFather);
    m_copies.emplace(&iOriginal, srCopy);
    m_pending.push_back(&iOriginal);
    for (const auto& srChild : iOriginal.Children()) CopyTree(*srChild, srCopy);
    return srCopy;
  }

  void CopyAttributes()
  {
    while (!m_pending.empty()) {
      const ZORFeature* pOriginal = m_pending.back();
      m_pending.pop_back();
      for (const ZORAttribute& attribute : pOriginal->m_attributes) m_Copy(attribute, *m_copies.at(pOriginal));
    }
  }

private:
  void m_Copy(const ZORAttribute& iAttribute, ZORFeature& ioCopy)
  {
    ioCopy.Declare(iAttribute.name, iAttribute.kind, iAttribute.flags);
    if (const auto* pParameter = dynamic_cast<const ZORKpxParameter*>(iAttribute.parameter.Get())) {
      ZORIKpxParm_var& spClone = m_parameters[pParameter];
      if (!spClone) spClone = pParameter->Clone();
      ioCopy.SetParameter(iAttribute.name, spClone);
    }
    if (!iAttribute.externals.empty()) ioCopy.SetExternals(iAttribute.name, iAttribute.externals);

    int position = 0;
    for (const auto& srInput : iAttribute.inputs) {
      ZORFeature* pInput = m_InputFor(ZORFeature::Of(srInput));
      if (pInput || iAttribute.flags & ZORAttribute::List) ioCopy.InsertInput(iAttribute.name, ++position, pInput);
    }
  }

  ZORFeature* m_InputFor(ZORFeature* ipInput)
  {
    if (!ipInput || ipInput->Container() != &m_source) return ipInput;
    // What stands in no set (a direction, an extension) belongs to whatever uses it.
    if (m_copies.contains(ipInput) || !ipInput->Father()) return CopyTree(*ipInput, nullptr);
    return m_copies[ipInput] = ZORCreateDatum(m_target, nullptr, ipInput->Result());
  }

  const ZORFeatureContainer& m_source;
  ZORFeatureContainer& m_target;
  std::unordered_map<const ZORFeature*, ZORFeature*> m_copies;
  std::unordered_map<const ZORKpxParameter*, ZORIKpxParm_var> m_parameters;
  std::vector<const ZORFeature*> m_pending;
};

void CopyPaste(const ZORBaseUnknown* ipSourceContainer, const ZORString& iFormat,
               const ZORListValZORISpecObject_var& ilFeatures, const ZORBaseUnknown* ipTargetContainer,
               const ZORBaseUnknown* ipTarget, ZORListValZORISpecObject_var& iolCopies)
{
  const ZORFeatureContainer* pSource = ZORFeatureContainer::Of(ipSourceContainer);
  ZORFeature* pFather = ZORFeature::Of(ipTarget);
  if (!pSource || iFormat != ZORPartContainerType || !pFather ||
      pFather->Container() != ZORFeatureContainer::Of(ipTargetContainer))
    throw ZORError(ZORHostMessages::CopyBadArgument);
  for (const ZORISpecObject_var& spFeature : ilFeatures) {
    const ZORFeature* pFeature = ZORFeature::Of(spFeature);
    if (!pFeature || pFeature->Container() != pSource || pFeature == &pSource->Part())
      throw ZORError(ZORHostMessages::CopyBadArgument);
    for (const ZORFeature* pAncestor = pFather; pAncestor; pAncestor = pAncestor->Father())
      if (pAncestor == pFeature) throw ZORError(ZORHostMessages::CopyIntoItself);
  }

  ZORFeatureCopier copier(*pSource, *pFather->Container());
  for (const ZORISpecObject_var& spFeature : ilFeatures)
    iolCopies.Append(copier.CopyTree(*ZORFeature::Of(spFeature), pFather));
  copier.CopyAttributes();
}
