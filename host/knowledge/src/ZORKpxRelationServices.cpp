/*
 * Makes a parameter follow an attribute of a knowledge object. LinkToAttribute creates a link,
 * gives it to the parameter as its relation and evaluates it once. From then on the link listens
 * on the source's callback manager and copies the attribute again when it changes or when
 * EvaluateRelationsOf asks for it.
 */
#include "ZORKnowledgeObject.h"
#include "ZORKpxParameter.h"
#include "ZORUndo.h"

namespace {

/// Asks the relations that read an object to evaluate.
constexpr const char* EvaluationEvent = "EvaluateRelations";

// Both ends are held weakly: the parameter holds its relation, so a counted handle back would keep
// the two alive for ever. Each use must therefore cope with an end that is gone.
class AttributeLink : public ZORIKpxRelation {
public:
  AttributeLink(const ZORKpxParameter& iParameter, const ZORKnowledgeObject& iSource, ZORUnicodeString iuAttribute)
      : m_parameter(&iParameter), m_source(&iSource), m_uAttribute(std::move(iuAttribute))
  {
    ZORCallbackManager& callbacks = GetDefaultCallbackManager(&iSource);
    m_onEvaluation = callbacks.AddCallback(this, EvaluationEvent, [this](auto*, auto&) { Evaluate(); });
    m_onChange = callbacks.AddCallback(this, ZORAttributeNotification::Event, [this](auto*, auto& iChange) {
      m_Follow(static_cast<const ZORAttributeNotification&>(iChange));
    });
  }

  ~AttributeLink() override
  {
    // The callbacks capture a bare this, so they must be removed before the link dies, or the
    // source's manager would call into a destroyed object. Without a source or manager there is
    // nothing to remove.
    const ZORBaseUnknown_var spSource = m_source.GetComponent();
    auto* pCallbacks = spSource ? spSource->FindData<ZORCallbackManager>() : nullptr;
    if (!pCallbacks) return;
    pCallbacks->RemoveCallback(m_onEvaluation);
    pCallbacks->RemoveCallback(m_onChange);
  }

  ZORBaseUnknown_var GetSource() const override { return m_source.GetComponent(); }
  const ZORUnicodeString& GetAttributeName() const override { return m_uAttribute; }

  ZORIKpxParm_var GetDrivenParameter() const override
  {
    const auto qiParameter = m_parameter.As<ZORKpxParameter>();
    // A link that has been replaced may still be alive and still receive events. This test makes
    // it drive nothing, so it cannot overwrite what the newer relation sets.
    return qiParameter && qiParameter->Relation() == this ? qiParameter : nullptr;
  }

  HRESULT Evaluate() override
  {
    const ZORIKpxParm_var spParameter = GetDrivenParameter();
    const auto qiSource = m_source.As<ZORKnowledgeObject>();
    const ZORKpxValue* pValue = qiSource ? qiSource->FindValue(m_uAttribute) : nullptr;
    if (!spParameter || !pValue) return E_FAIL;
    // An unset source leaves the parameter's content as it is and reports S_FALSE; a missing
    // attribute is E_FAIL.
    return ZORKpx::IsSet(*pValue) ? spParameter->SetContent(*pValue) : S_FALSE;
  }

private:
  // A replay restores the parameter by a step of its own.
  void m_Follow(const ZORAttributeNotification& iChange)
  {
    if (iChange.GetAttributeName() == m_uAttribute && !ZORUndoJournal::IsReplaying()) Evaluate();
  }

  ZORSysWeakRef m_parameter;
  ZORSysWeakRef m_source;
  ZORUnicodeString m_uAttribute;
  ZORCallback m_onEvaluation = 0;
  ZORCallback m_onChange = 0;
};

} // namespace

HRESULT ZORKpxRelationServices::LinkToAttribute(ZORIKpxParm* ipParameter, const ZORBaseUnknown* ipSource,
                                                const ZORUnicodeString& iuAttribute)
{
  const ZOROmxQIPtr<ZORKpxParameter> qiParameter(ipParameter);
  const ZOROmxQIPtr<ZORKnowledgeObject> qiSource(ipSource);
  if (!qiParameter || !qiSource) return E_INVALIDARG;
  // Checked before the link is made, so an unknown attribute leaves the parameter's present
  // relation in place.
  if (!qiSource->FindValue(iuAttribute)) return E_FAIL;

  const auto srLink = ZORNew<AttributeLink>(*qiParameter, *qiSource, iuAttribute);
  // Must come before Evaluate, which fails as long as the parameter does not name this link as its
  // relation.
  qiParameter->SetRelation(srLink);
  ZOR_TRY(srLink->Evaluate());
  return S_OK;
}

void ZORKpxRelationServices::EvaluateRelationsOf(const ZORBaseUnknown* ipSource)
{
  // A null source, or one without a callback manager, has no links to reach, and the call does
  // nothing.
  if (auto* pCallbacks = ipSource ? ipSource->FindData<ZORCallbackManager>() : nullptr)
    pCallbacks->DispatchCallbacks(ZORNotification(EvaluationEvent), ipSource);
}
