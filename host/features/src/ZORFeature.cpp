#include "ZORFeatureContainer.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORRegistration.h"

#include <algorithm>
#include <unordered_set>

namespace {

/// A feature is part of the model while it is not deleted and its container is: one without an owner stands alone.
/// One that the host made on demand is not.
bool IsFeatureInModel(const ZORFeature& iFeature, const ZORModelDescription::Writer& iWriter)
{
  const ZORFeatureContainer* pContainer = iFeature.Container();
  if (iFeature.IsNull() || iFeature.IsImplicit() || !pContainer) return false;
  const ZORBaseUnknown_var spOwner = pContainer->GetOwner();
  return !spOwner || iWriter.IsPart(spOwner);
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORFeature>("Feature", &IsFeatureInModel, &ZORFeature::Describe));

ZORFeature::ZORFeature(const ZORUnicodeString& iuLateType) : ZORObject(iuLateType) {}

ZORFeature::ZORFeature(const ZORUnicodeString& iuLateType, Lasting)
    : ZORObject(iuLateType), m_bDeleted(this, "deleted", false)
{}

ZORFeature::ZORFeature(const ZORFeature& iOriginal)
    : ZORBaseUnknown(iOriginal), ZORObject(iOriginal), ZORISpecObject(), ZORISpecAttrAccess(), ZORIAlias(),
      ZORILinkableObject(), ZORIObjectToContainer(), ZORINewDescendants(), ZORIStructureAnalyse(),
      ZORIGeometricalElement(), ZORIMechanicalFeature(), ZORIGSMProceduralView(), ZORIGraphicProperties(),
      ZORIModelEvents(), ZORIUpdateError(), ZORIParmPublisher(), m_pClone(iOriginal.m_pClone),
      m_uName(this, iOriginal.m_uName), m_bHidden(this, iOriginal.m_bHidden), m_given(this, iOriginal.m_given),
      m_result(iOriginal.m_result)
{}

ZORFeature::~ZORFeature()
{
  if (m_pContainer) m_pContainer->m_features.erase(m_number);
  if (m_pFather) m_pFather->m_children.erase({m_filedRank, m_number});
  for (const auto& [key, pChild] : m_children) pChild->m_pFather = nullptr;
  m_DropLinks();
}

ZORFeature* ZORFeature::Of(const ZORBaseUnknown* ipObject)
{
  auto* pFeature = ZORLayoutCast<ZORFeature>(ipObject);
  return pFeature && !pFeature->IsNull() ? pFeature : nullptr;
}

ZORUnicodeString ZORFeature::GetName() const
{
  return m_uName->IsEmpty() ? GetType() + "." + ZORUnicodeString::FromNumber(m_number) : m_uName.Get();
}

void ZORFeature::SetName(const ZORUnicodeString& iuName)
{
  if (iuName == m_uName.Get()) return;
  m_uName.Set(iuName, [this] {
    if (m_pContainer) m_pContainer->m_Index(*this);
  });
}

void ZORFeature::SetShowAttr(ZORShowAttribut iShow)
{
  const bool bHidden = iShow == ZORNoShowAttr;
  if (bHidden != m_bHidden) m_bHidden.Set(bHidden);
}

void ZORFeature::Dispatch(const ZORNotification& iNotification)
{
  if (auto* pManager = FindData<ZORCallbackManager>()) pManager->DispatchCallbacks(iNotification, this);
}

ZORIContainer_var ZORFeature::GetFeatContainer() const
{
  return m_pContainer;
}

ZORISpecObject_var ZORFeature::GetPart() const
{
  return m_pContainer ? m_pContainer->GetPart() : nullptr;
}

bool ZORFeature::IsOfType(const ZORString& iType) const
{
  if (iType == "ZORBaseUnknown" || IsAKindOf(iType.Text())) return true;
  const ZORMetaClass* pInterface = vqy::internal::fct_FindMetaObject(iType.Text());
  void* pFace = nullptr;
  if (!pInterface || FAILED(QueryInterface(pInterface->GetClassId(), &pFace))) return false;
  ReleaseInterface(pInterface->GetClassId(), pFace);
  return true;
}

ZORFeatures ZORFeature::Children() const
{
  ZORFeatures children;
  for (const auto& [key, pChild] : m_children)
    if (!pChild->IsNull()) children.emplace_back(pChild);
  return children;
}

ZORListValZORISpecObject_var ZORFeature::GetDirectChildren(const ZORString& iType) const
{
  ZORListValZORISpecObject_var lChildren;
  m_AppendChildren(iType, false, lChildren);
  return lChildren;
}

ZORListValZORISpecObject_var ZORFeature::GetAllChildren(const ZORString& iType) const
{
  ZORListValZORISpecObject_var lChildren;
  m_AppendChildren(iType, true, lChildren);
  return lChildren;
}

void ZORFeature::m_AppendChildren(const ZORString& iType, bool ibDeep, ZORListValZORISpecObject_var& iolChildren) const
{
  for (const auto& srChild : Children()) {
    if (srChild->IsOfType(iType)) iolChildren.Append(srChild);
    if (ibDeep) srChild->m_AppendChildren(iType, true, iolChildren);
  }
}

ZORFeatures ZORFeature::Dependents() const
{
  // Most features have a few users, whose list is searched faster than a set is built.
  constexpr std::size_t searchedUpTo = 16;
  const bool bSearch = m_dependents.size() <= searchedUpTo;
  ZORFeatures dependents;
  std::unordered_set<const ZORFeature*> seen;
  for (ZORFeature* pDependent : m_dependents) {
    if (pDependent->IsNull()) continue;
    const bool bNew = bSearch
                          ? std::ranges::find(dependents, pDependent, &ZOROmxSR<ZORFeature>::Get) == dependents.end()
                          : seen.insert(pDependent).second;
    if (bNew) dependents.emplace_back(pDependent);
  }
  return dependents;
}

void ZORFeature::ListUsers(const ZORString& iType, ZORListValZORBaseUnknown_var& iolUsers) const
{
  for (const auto& srUser : Dependents()) {
    const bool bOwn = srUser.Get() == m_pFather || As<ZORIMfBRep>(srUser);
    if (!bOwn && srUser->m_pContainer == m_pContainer && srUser->IsOfType(iType)) iolUsers.Append(srUser);
  }
}

HRESULT ZORFeature::InsertInProceduralView(const ZORIDescendants* ipFather)
{
  if (IsNull()) return E_FAIL;
  if (!ipFather && m_pFather) return S_OK;

  ZORFeature* pFather = ipFather ? Of(ipFather) : Of(As<ZORIPrtPart>(&m_pContainer->Part())->GetCurrentTool());
  if (!pFather || pFather->m_pContainer != m_pContainer) return E_INVALIDARG;
  for (const ZORFeature* pAncestor = pFather; pAncestor; pAncestor = pAncestor->m_pFather)
    if (pAncestor == this) return E_INVALIDARG;
  SetFather(pFather);
  return S_OK;
}

void ZORFeature::SetFather(ZORFeature* ipFather)
{
  if (ipFather == m_pFather && (ipFather || m_place->empty())) return;
  m_place.Set({ipFather, ipFather ? ipFather->m_NextRank() : 0}, [this] { m_File(); });
}

std::uint64_t ZORFeature::m_NextRank() const
{
  return m_children.empty() ? 1 : m_children.rbegin()->first.first + 1;
}

// A deleted father files its children as a live one does, so that they are in place once undo brings it back; one
// that is gone files nothing.
void ZORFeature::m_File()
{
  ZORFeature* pFather = ZORLayoutCast<ZORFeature>(m_place->father.Target());
  const std::uint64_t rank = pFather ? m_place->rank : 0;
  if (pFather == m_pFather && rank == m_filedRank) return;
  if (m_pFather) m_pFather->m_children.erase({m_filedRank, m_number});
  m_pFather = pFather;
  m_filedRank = rank;
  if (m_pFather) m_pFather->m_children.emplace(ChildKey{rank, m_number}, this);
}

void ZORFeature::Delete()
{
  if (IsNull()) return;
  const ZOROmxSR<ZORFeature> srSelf = this;
  for (const auto& srChild : Children()) srChild->Delete();
  m_bDeleted.Set(true, [this] { m_Hold(); });
}

void ZORFeature::Restore()
{
  if (!m_bDeleted || !m_pContainer) return;
  m_bDeleted.Set(false, [this] { m_Hold(); });
}

// The container holds a reference on each of its live features; a replay only ever finds the feature held by the
// journal.
void ZORFeature::m_Hold()
{
  const bool bHeld = m_pContainer && !m_bDeleted;
  if (bHeld == m_bHeld) return;
  m_bHeld = bHeld;
  // Users may have been updated without this feature, so they are marked even when it is stale already.
  m_bStale = false;
  MarkStale();
  if (bHeld)
    AddRef();
  else
    Release();
}

// The attributes are slots named at run time by a catalog, not members: each change journals only what it changed, a
// splice of a list of inputs of any length, and its replay keeps the inputs' users in step. Outputs are left out of
// the description, being what an update computes.
void ZORFeature::m_Record(const std::function<void()>& iUndo, const std::function<void()>& iRedo)
{
  if (!ZORUndoJournal::IsRecording()) return;
  const auto held = [this](const std::function<void()>& iStep) {
    return [container = ZORBaseUnknown_var(m_pContainer), self = ZORBaseUnknown_var(this), iStep] { iStep(); };
  };
  ZORUndoJournal::Record(held(iUndo), held(iRedo));
}

void ZORFeature::Describe(ZORModelDescription::Writer& ioWriter) const
{
  ioWriter.Line() << IsA();
  const ZORBaseUnknown_var spOwner = m_pContainer->GetOwner();
  ioWriter.Line() << "in " << (spOwner ? ioWriter.Name(spOwner) : "a container of its own");

  std::vector<const ZORAttribute*> shown;
  for (const ZORAttribute& attribute : m_attributes)
    if (!(attribute.flags & ZORAttribute::Output) &&
        (attribute.parameter || !attribute.inputs.empty() || !attribute.externals.empty()))
      shown.push_back(&attribute);
  std::ranges::sort(shown, {}, [](const ZORAttribute* ipAttribute) { return ipAttribute->name.Text(); });

  const auto list = [&](const auto& iObjects) {
    std::string text = "[";
    for (const auto& spObject : iObjects) text += (text.size() > 1 ? ", " : "") + ioWriter.Name(spObject);
    return text + "]";
  };
  for (const ZORAttribute* pAttribute : shown) {
    std::ostream& line = ioWriter.Line() << pAttribute->name.Text() << " =";
    if (pAttribute->parameter)
      line << " " << ZORKpx::Describe(static_cast<const ZORIValue*>(pAttribute->parameter), ioWriter);
    if (!pAttribute->inputs.empty())
      line << " "
           << (pAttribute->flags & ZORAttribute::List || pAttribute->inputs.size() > 1
                   ? list(pAttribute->inputs)
                   : ioWriter.Name(pAttribute->inputs.front()));
    if (!pAttribute->externals.empty()) line << " external " << list(pAttribute->externals);
  }
}
