/*
 * Makes features that show the geometry of another part's feature and follow it as the source or
 * the products move. ZORCreateImport chooses the feature class from the source's shape, sets the
 * source as input and enters the import in weak indexes on the instances and occurrences
 * concerned. A moved instance marks its followers stale, and their next Build carries the source's
 * shape into the target's frame again. Link queries read the occurrence indexes and drop what is
 * broken or gone. Breaking a link freezes the shape.
 */
#include "ZORImport.h"

#include "ZORBasicFeatures.h"
#include "ZORIMmiImport.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORStored.h"

// An import is a mechanical feature of its part, whatever it shows; what it shows comes first.
ZOR_REGISTER_LATE_TYPE("ImportedPoint", "GSMPoint", "MechanicalFeature");
ZOR_REGISTER_LATE_TYPE("ImportedAxisSystem", "AxisSystem", "MechanicalFeature");
ZOR_REGISTER_LATE_TYPE("ImportedShape", "MechanicalFeature");

namespace {

// The name under which the source is set as input. ZORCreateImport, Build and GetSourceFeature
// must all use the same one.
constexpr const char* sourceInput = "Source";

// Indexes of the imports by the products they link. An import's occurrences never change, and whether it is still
// there and still follows its source is read from the import itself, so the indexes follow no undo; they hold the
// imports weakly, the removed ones too, in order of creation.

/// Kept on an instance: the imports that its placement bears on.
struct Followers : std::vector<ZORSysWeakRef> {};

/// Kept on an occurrence: the imports that it holds, and those that show its features.
struct ImportsFrom : std::vector<ZORSysWeakRef> {};
struct ImportsTo : std::vector<ZORSysWeakRef> {};

/// What every import tells of its link.
class ImportLink {
public:
  virtual ~ImportLink() = default;
  virtual const ZORImportContext& GetContext() const = 0;
  virtual bool IsBroken() const = 0;
  virtual void Break() = 0;
};

const ImportLink* LinkOf(const ZORBaseUnknown* ipImport)
{
  // A cross-cast between unrelated bases of Import, resolved at run time; it gives null for a
  // feature that is not an import.
  return dynamic_cast<const ImportLink*>(ZORFeature::Of(ipImport));
}

// Visitor that applies one motion to whichever kind of shape the variant holds. An empty shape
// stays empty.
struct Mover {
  ZORShape operator()(std::monostate) const { return {}; }
  ZORShape operator()(const ZORLineShape& iLine) const
  {
    // Only the line is moved; start and end pass through unchanged.
    return ZORLineShape{motion * iLine.line, iLine.start, iLine.end};
  }
  ZORShape operator()(const ZOROmxSR<ZORBody>& isrBody) const
  {
    // A null body is returned as it is, since there is nothing to transform.
    return isrBody ? isrBody->Transformed(motion) : isrBody;
  }
  // Takes the alternatives without an overload of their own. A new kind of shape lands here too,
  // and then needs a product with ZORMathTransformation or an overload above.
  template <class Value> ZORShape operator()(const Value& iValue) const { return motion * iValue; }

  ZORMathTransformation motion;
};

// Base decides what the import is to the rest of the model, an axis system, a point or a plain
// feature, while the link behaviour is written once here.
template <class Base>
class Import : public Base, public ZORIMmiContextualImport, public ZORIMechanicalImportInternal, public ImportLink {
public:
  Import(const char* iLateType, ZORImportContext iContext)
      : Base(iLateType), m_context(this, "imports", std::move(iContext))
  {}
  // ZORBaseUnknown is a virtual base, so the most derived class must copy it itself. The stored
  // members are rebuilt on the new object with the original's values, so that later changes are
  // recorded against the copy.
  Import(const Import& iOriginal)
      : ZORBaseUnknown(iOriginal), Base(iOriginal), ZORIMmiContextualImport(), ZORIMechanicalImportInternal(),
        ImportLink(), m_context(this, iOriginal.m_context), m_bBroken(this, iOriginal.m_bBroken)
  {}

  const ZORImportContext& GetContext() const override { return m_context; }
  bool IsBroken() const override { return m_bBroken; }
  void Break() override
  {
    // Marking stale is handed to Set as part of the change, not called after it, so the two cannot
    // be separated.
    m_bBroken.Set(true, [this] { this->MarkStale(); });
  }

  HRESULT GetSourceDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrSource) const override
  {
    const ZORBaseUnknown_var spFeature = GetSourceFeature();
    osrSource = spFeature ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m_context->source.GetComponent(), spFeature)
                          : nullptr;
    return osrSource ? S_OK : E_FAIL;
  }

  ZORBaseUnknown_var GetSourceFeature() const override
  {
    // Breaking leaves the input in place, so the broken flag must be tested before the input is
    // offered as a source.
    return m_bBroken ? nullptr : ZORBaseUnknown_var(this->Input(sourceInput));
  }

  HRESULT ReleaseSharedImport() override
  {
    if (this->IsNull()) return E_INVALIDARG;
    // The outcome of the update is not passed on: S_OK means only that the import is still there.
    this->TryUpdate();
    return S_OK;
  }

protected:
  ZORShape Build() override
  {
    // A broken import returns the shape it already has, which is how it stays as it was whatever
    // happens to its former source.
    if (m_bBroken) return this->Result();
    std::optional<ZORShape> shape = m_context->Carry(this->Required(sourceInput).Result());
    // Carry gives nothing when an occurrence cannot be placed. Fail must not return, because the
    // next line reads the shape.
    if (!shape) this->Fail(ZORMfErrUpdate::WrongInput);
    return *std::move(shape);
  }

private:
  ZORStored<ZORImportContext> m_context; ///< written once, when it is made
  ZORStored<bool> m_bBroken{this, "broken"};
};

void Follow(const ZORSysWeakRef& iOccurrence, const ZORFeature* ipImport)
{
  // An absolute position depends on each instance along the path, so all of them are followed, up
  // to the root, which has no instance. For a source at /A/B and a target at /A/C, A lists the
  // import twice, which only marks it stale twice.
  for (auto qiStep = iOccurrence.As<ZOROccurrence>(); qiStep && qiStep->GetInstance(); qiStep = qiStep->GetFather())
    qiStep->GetInstance()->Data<Followers>().emplace_back(ipImport);
}

} // namespace

std::string ZORDescribe(const ZORImportContext& iContext, const ZORModelDescription::Writer& iWriter)
{
  return "from " + iWriter.Name(iContext.source.GetComponent()) + " into " +
         iWriter.Name(iContext.target.GetComponent()) + (iContext.bInContext ? "" : ", out of context");
}

std::optional<ZORShape> ZORImportContext::Carry(const ZORShape& iShape) const
{
  // Out of context, the shape keeps its own coordinates and neither occurrence is consulted, so
  // this works even if they are gone.
  if (!bInContext) return iShape;
  const auto qiSource = source.As<ZORIFluMovable>();
  const auto qiTarget = target.As<ZORIFluMovable>();
  if (!qiSource || !qiTarget) return std::nullopt;

  ZORMathTransformation from, to;
  qiSource->GetPosition(from, true);
  qiTarget->GetPosition(to, true);
  // Goes from source coordinates to absolute ones, then into the target's. With the source placed
  // at x = 100 and the target at x = 30, a point at x = 5 is at 105 absolutely and at 75 in the
  // target.
  return std::visit(Mover{to.Inverse() * from}, iShape);
}

ZOROmxSR<ZORFeature> ZORCreateImport(ZORFeatureContainer& ioContainer, ZORFeature* ipFather, const ZORFeature& iSource,
                                     const ZORImportContext& iContext)
{
  ZOROmxSR<ZORFeature> srImport;
  if (std::holds_alternative<ZORMathAxis>(iSource.Result()))
    srImport = ioContainer.Create<Import<ZORAxisSystem>>(ipFather, "ImportedAxisSystem", iContext);
  else if (std::holds_alternative<ZORMathPoint>(iSource.Result()))
    srImport = ioContainer.Create<Import<ZORPointFeature>>(ipFather, "ImportedPoint", iContext);
  else
    srImport = ioContainer.Create<Import<ZORFeature>>(ipFather, "ImportedShape", iContext);

  // The input has to be set before the update at the end, since Build requires it.
  srImport->SetInput(sourceInput, &iSource);
  Follow(iContext.source, srImport);
  Follow(iContext.target, srImport);
  if (const ZORBaseUnknown_var spTarget = iContext.target.GetComponent())
    spTarget->Data<ImportsFrom>().emplace_back(srImport);
  if (const ZORBaseUnknown_var spSource = iContext.source.GetComponent())
    spSource->Data<ImportsTo>().emplace_back(srImport);
  // The result is not checked: an import that could not be updated is still created, indexed and
  // returned.
  srImport->TryUpdate();
  return srImport;
}

const ZORImportContext* ZORImportContextOf(const ZORBaseUnknown* ipFeature)
{
  const ImportLink* pImport = LinkOf(ipFeature);
  return pImport ? &pImport->GetContext() : nullptr;
}

void ZORInvalidateImports(const ZORBaseUnknown& iInstance)
{
  // Imports are only marked here, not rebuilt, so moving an instance several times costs no
  // geometry. An import that no longer exists is skipped.
  if (const Followers* pFollowers = iInstance.FindData<Followers>())
    for (const ZORSysWeakRef& follower : *pFollowers)
      if (ZORFeature* pImport = ZORFeature::Of(follower.GetComponent())) pImport->MarkStale();
}

ZORFeature& ZORExternalReferencesOf(ZORFeatureContainer& ioContainer)
{
  // The set is recognised by name among the part's direct children, so it is made on first use and
  // shared by later imports. Once renamed, it is no longer found and another is made.
  for (ZORFeature* pChild : ioContainer.Part().Children())
    if (pChild->GetName() == ZORExternalReferencesSet) return *pChild;
  const auto srSet = ioContainer.Create<ZORGeometricalSet>(&ioContainer.Part());
  srSet->SetName(ZORExternalReferencesSet);
  return *srSet;
}

ZORBaseUnknown_var ZOROccurrenceOf(const ZORBaseUnknown* ipProduct)
{
  // Null and occurrences come back unchanged. An instance or a reference is replaced by its first
  // occurrence, or by null if it has none.
  if (!ipProduct || ZORAnswers<ZORIPLMNavOccurrence>(ipProduct)) return ipProduct;
  ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
  if (const ZORIPLMNavInstance_var spInstance = ipProduct)
    spInstance->ListOccurrences(nullptr, lOccurrences);
  else if (const ZORIPLMNavReference_var spReference = ipProduct)
    spReference->ListOccurrences(nullptr, lOccurrences);
  return lOccurrences.IsEmpty() ? nullptr : ZORBaseUnknown_var(lOccurrences.First());
}

namespace {

template <class Index> std::vector<ZORContextualLink> ListLinks(const ZORBaseUnknown* ipProduct)
{
  // Index chooses the direction, from the product or to it. Given a reference with several
  // occurrences, only the links of the first are listed.
  std::vector<ZORContextualLink> links;
  const ZORBaseUnknown_var spOccurrence = ZOROccurrenceOf(ipProduct);
  if (const Index* pImports = spOccurrence ? spOccurrence->FindData<Index>() : nullptr)
    for (const ZORSysWeakRef& import : *pImports)
      if (std::optional<ZORContextualLink> link = ZORLinkOf(import.GetComponent())) links.push_back(*std::move(link));
  return links;
}

} // namespace

std::optional<ZORContextualLink> ZORLinkOf(const ZORBaseUnknown* ipImport)
{
  const ImportLink* pLink = LinkOf(ipImport);
  // The indexes keep broken and removed imports, so this test is what hides them from the lists.
  if (!pLink || pLink->IsBroken() || ipImport->IsNull()) return std::nullopt;
  ZORContextualLink link{pLink->GetContext().target.GetComponent(), ipImport->GetImpl(),
                         pLink->GetContext().source.GetComponent(),
                         ZOROmxQIPtr<ZORIMechanicalImportInternal>(ipImport)->GetSourceFeature()};
  // A link is whole or not reported: both products and the source feature must still exist.
  if (!link.pointingProduct || !link.pointedProduct || !link.source) return std::nullopt;
  return link;
}

std::vector<ZORContextualLink> ZORListLinksFrom(const ZORBaseUnknown* ipProduct)
{
  return ListLinks<ImportsFrom>(ipProduct);
}

std::vector<ZORContextualLink> ZORListLinksTo(const ZORBaseUnknown* ipProduct)
{
  return ListLinks<ImportsTo>(ipProduct);
}

HRESULT ZORBreakLink(const ZORBaseUnknown* ipImport)
{
  // This also proves that LinkOf is not null below. Breaking an import twice gives E_INVALIDARG
  // the second time.
  if (!ZORLinkOf(ipImport)) return E_INVALIDARG;
  const_cast<ImportLink*>(LinkOf(ipImport))->Break();
  return S_OK;
}
