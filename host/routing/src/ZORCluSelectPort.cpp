/*
 * Finds the published port at one end of a route by way of its geometry. The occurrence leads to
 * its reference, whose representations are searched for a branch set; the axis system at the
 * wanted end of its first branch is then compared with the object behind each publication. The
 * match yields two results: the axis system as the layout port and the publication as the PLM
 * port.
 */
#include "ZORICluSelectPort.h"

#include "ZOREbmModel.h"
#include "ZOREbmObjects.h"
#include "ZORIEbmSegment.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

namespace {

/// Finds an end of a route of the newer model among its reference's published ports.
class ZORCluSelectPort : public ZORICluSelectPort {
  ZOR_DECLARE_CLASS(ZORCluSelectPort);

  HRESULT GetSelectedPort(int iIndex, ZOROmxSR<ZORIL3dPort>& osrL3dPort,
                          ZOROmxSR<ZORIPLMPort>& osrPLMPort) const override
  {
    // 1 is the first extremity of the branch, 2 the last.
    if (iIndex != 1 && iIndex != 2) return E_INVALIDARG;
    const auto qiReference = ZORReference::Of(GetImpl());
    if (!qiReference) return E_FAIL;
    const ZORBaseUnknown_var spAxis = m_EndAxis(qiReference, iIndex == 2);
    const ZOROmxQIPtr<PLMIPublications> qiPublications(qiReference);
    if (!spAxis || !qiPublications) return E_FAIL;

    ZORListValZORBaseUnknown_var lPorts;
    if (FAILED(qiPublications->ListPorts(lPorts))) return E_FAIL;
    for (const ZORBaseUnknown_var& spPort : lPorts) {
      const ZOROmxQIPtr<PLMIPublication> qiPublication(spPort);
      const ZORBaseUnknown_var spPublished = qiPublication ? qiPublication->GetPublishedObject() : nullptr;
      // Objects are compared by IsEqual, not by pointer, and only S_OK counts as equal.
      if (!spPublished || S_OK != spPublished->IsEqual(spAxis)) continue;
      osrL3dPort = ZOROmxQIPtr<ZORIL3dPort>(spAxis).Get();
      osrPLMPort = ZOROmxQIPtr<ZORIPLMPort>(spPort).Get();
      // The first publication of the axis decides: if either interface is lacking, the search ends
      // with E_FAIL.
      return osrL3dPort && osrPLMPort ? S_OK : E_FAIL;
    }
    return E_FAIL;
  }

  /// The axis system at one end of the first branch of the reference's shape.
  static ZORBaseUnknown_var m_EndAxis(const ZORReference* ipReference, bool ibEnd)
  {
    for (const auto& srRepresentation : ZORRepresentation::ListOf(ipReference))
      for (const auto& spMember : srRepresentation->GetContainer().ListMembers(ZOREbmModel::BranchSetType)) {
        const auto* pSet = ZORFeature::As<ZOREbmBranchSetFeature>(spMember);
        ZOROmxSR<ZORIEbmBranch> srBranch;
        // A set without a usable branch, extremities or axis is passed over, and the search goes
        // on to the next.
        if (!pSet || FAILED(pSet->GetFirstBranch(srBranch)) || !srBranch) continue;
        ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
        if (FAILED(srBranch->GetBranchExtremities(srFirst, srLast))) continue;
        ZOROmxSR<ZORBaseUnknown> srAxis;
        if (SUCCEEDED((ibEnd ? srLast : srFirst)->GetRepresentation(srAxis)) && srAxis) return srAxis.Get();
      }
    return nullptr;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZORCluSelectPort, ZORICluSelectPort, "QLMOccurrence");
