#include "ZORImport.h"

#include "ZORBasicFeatures.h"
#include "ZORIMmiImport.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

ZOR_REGISTER_LATE_TYPE("ImportedPoint", "GSMPoint");
ZOR_REGISTER_LATE_TYPE("ImportedAxisSystem", "AxisSystem");

namespace {

constexpr const char* sourceInput = "Source";

/// Kept on an instance: the imports that its placement bears on.
struct Followers : std::vector<ZORSysWeakRef> {};

struct Mover {
  ZORShape operator()(std::monostate) const { return {}; }
  ZORShape operator()(const ZORLineShape& iLine) const
  {
    return ZORLineShape{motion * iLine.line, iLine.start, iLine.end};
  }
  ZORShape operator()(const ZOROmxSR<ZORBody>& isrBody) const
  {
    return isrBody ? isrBody->Transformed(motion) : isrBody;
  }
  template <class Value> ZORShape operator()(const Value& iValue) const { return motion * iValue; }

  ZORMathTransformation motion;
};

/// What every import has, whatever it shows.
class ImportOfAny {
public:
  virtual ~ImportOfAny() = default;
  virtual const ZORImportContext& GetContext() const = 0;
};

template <class Base>
class Import : public Base, public ImportOfAny, public ZORIMmiContextualImport, public ZORIMechanicalImportInternal {
public:
  Import(const char* iLateType, ZORImportContext iContext) : Base(iLateType), m_context(std::move(iContext)) {}

  const ZORImportContext& GetContext() const override { return m_context; }

  HRESULT GetSourceDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrSource) const override
  {
    const ZORBaseUnknown_var spFeature = GetSourceFeature();
    osrSource = spFeature ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m_context.source.GetComponent(), spFeature)
                          : nullptr;
    return osrSource ? S_OK : E_FAIL;
  }

  ZORBaseUnknown_var GetSourceFeature() const override { return this->Input(sourceInput); }

  HRESULT ReleaseSharedImport() override
  {
    if (this->IsNull()) return E_INVALIDARG;
    this->TryUpdate();
    return S_OK;
  }

protected:
  ZORShape Build() override
  {
    std::optional<ZORShape> shape = m_context.Carry(this->Required(sourceInput).Result());
    if (!shape) this->Fail("WrongInput");
    return *std::move(shape);
  }

private:
  ZORImportContext m_context;
};

void Follow(const ZORSysWeakRef& iOccurrence, const ZORFeature* ipImport)
{
  for (auto qiStep = iOccurrence.As<ZOROccurrence>(); qiStep && qiStep->GetInstance(); qiStep = qiStep->GetFather())
    qiStep->GetInstance()->Data<Followers>().emplace_back(ipImport);
}

} // namespace

std::optional<ZORShape> ZORImportContext::Carry(const ZORShape& iShape) const
{
  if (!bInContext) return iShape;
  const auto qiSource = source.As<ZORIFluMovable>();
  const auto qiTarget = target.As<ZORIFluMovable>();
  if (!qiSource || !qiTarget) return std::nullopt;

  ZORMathTransformation from, to;
  qiSource->GetPosition(from, true);
  qiTarget->GetPosition(to, true);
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

  srImport->SetInput(sourceInput, &iSource);
  Follow(iContext.source, srImport);
  Follow(iContext.target, srImport);
  srImport->TryUpdate();
  return srImport;
}

const ZORImportContext* ZORImportContextOf(const ZORBaseUnknown* ipFeature)
{
  const auto* pImport = dynamic_cast<const ImportOfAny*>(ZORFeature::Of(ipFeature));
  return pImport ? &pImport->GetContext() : nullptr;
}

void ZORInvalidateImports(const ZORBaseUnknown& iInstance)
{
  if (const Followers* pFollowers = iInstance.FindData<Followers>())
    for (const ZORSysWeakRef& follower : *pFollowers)
      if (ZORFeature* pImport = ZORFeature::Of(follower.GetComponent())) pImport->MarkStale();
}
