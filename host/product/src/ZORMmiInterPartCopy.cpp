/*
 * Copies a feature from one product into the part of another, with or without a link to its
 * source. A client sets source and target first, then the settings, then calls Run and fetches the
 * copy with GetResult. The calls share one job, which Clean resets. Run places the shape through
 * the import context, then creates either an import that follows the source or a datum with the
 * shape as it stands.
 */
#include "ZORBasicFeatures.h"
#include "ZORIMmiImport.h"
#include "ZORImport.h"
#include "ZORRepresentation.h"

namespace {

class InterPartCopy : public ZORIMmiInterPartCopy, public ZORIMmiInterPartCopyPro {
public:
  HRESULT SetSourceAndTarget(ZOROmbObjectInContext* ipSource, ZOROmbObjectInContext* ipTarget,
                             const ZORBaseUnknown* ipPart) override
  {
    if (!ipSource || !ipTarget || !ZORFeature::Of(ipPart)) return E_INVALIDARG;
    ZOROmxSR<ZORIPLMNavOccurrence> srSource, srTarget;
    ZOR_TRY(ipSource->GetOccurrence(srSource));
    ZOR_TRY(ipTarget->GetOccurrence(srTarget));

    // A publication stands for its geometry.
    ZORBaseUnknown_var spFeature = ipSource->GetTarget();
    if (const ZOROmxQIPtr<PLMIPublication> qiPublication = spFeature) spFeature = qiPublication->GetPublishedObject();
    // The job is written only after this last test, so a refused call leaves the earlier source
    // and target in force.
    if (!ZORFeature::Of(spFeature)) return E_INVALIDARG;

    // Only the source, the target, the feature and the part are replaced; link mode and the other
    // settings carry over from earlier calls until Clean.
    m_job.context.source = srSource;
    m_job.context.target = srTarget;
    m_job.feature = spFeature;
    m_job.part = ipPart;
    return S_OK;
  }

  HRESULT SetLinkMode(bool ibKeepLink) override { return m_Set(m_job.bKeepLink, ibKeepLink); }
  HRESULT SetInContext(bool ibInContext) override { return m_Set(m_job.context.bInContext, ibInContext); }
  HRESULT UseExternalReferences() override { return m_Set(m_job.bExternalReferences, true); }

  HRESULT Run() override
  {
    ZORFeature* pSource = ZORFeature::Of(m_job.feature.GetComponent());
    const auto qiShape = ZORRepresentation::Of(m_job.part.GetComponent());
    if (!pSource || !qiShape) return E_FAIL;
    int mode = 0;
    ZOR_TRY(qiShape->GetLoadMode(mode));
    // The target part must be loaded for editing; any other mode is refused before the source is
    // updated or anything is created.
    if (mode != ZORLoadMode::Edit) return E_ACCESSDENIED;

    // The source may be stale, and its result is read on the next line.
    pSource->Update();
    const std::optional<ZORShape> shape = m_job.context.Carry(pSource->Result());
    // Tested for linked copies too, although an import computes its own shape: occurrences that
    // cannot be placed are refused before a feature or a set is created.
    if (!shape) return E_FAIL;

    ZORFeatureContainer& container = qiShape->GetContainer();
    ZORFeature* pFather = m_job.bExternalReferences ? &ZORExternalReferencesOf(container) : &container.Part();
    // The import receives the source and the context so that it can rebuild; the datum receives
    // only the shape already carried into the target.
    m_job.result = m_job.bKeepLink ? ZORCreateImport(container, pFather, *pSource, m_job.context)
                                   : ZORCreateDatum(container, pFather, *shape);
    return S_OK;
  }

  HRESULT GetResult(ZORBaseUnknown_var& ospCopy) const override
  {
    // The copy is held weakly, so this fails before a Run, after Clean, and once the copy itself
    // is gone.
    ospCopy = m_job.result.GetComponent();
    return ospCopy ? S_OK : E_FAIL;
  }

  HRESULT Clean() override
  {
    m_job = {};
    return S_OK;
  }

private:
  /// All weak: a client may keep the service on one of the features concerned.
  struct Job {
    ZORImportContext context;
    ZORSysWeakRef feature;
    ZORSysWeakRef part;
    ZORSysWeakRef result;
    bool bKeepLink = false;
    bool bExternalReferences = false;
  };

  /// Settings follow the source and the target.
  HRESULT m_Set(bool& oSetting, bool ibValue) const
  {
    // Settings are refused until SetSourceAndTarget has succeeded, and again after Clean.
    if (!m_job.feature) return E_UNEXPECTED;
    oSetting = ibValue;
    return S_OK;
  }

  Job m_job;
};

} // namespace

HRESULT ZORMmiPubServicesAccess::CreateMmiInterPartCopy(ZOROmxSR<ZORIMmiInterPartCopy>& osrCopy)
{
  osrCopy = ZORNew<InterPartCopy>();
  return S_OK;
}
