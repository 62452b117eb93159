#include "ZOREFluLPMapPhysBranch.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREFluLogicalPhysicalMap.h"
#include "ZORIFluNavigation.h"
#include "ZORIL3dConnection.h"
#include "ZORIPLMPort.h"
#include "ZORISpecObject.h"
#include "ZORIYraRoute.h"
#include "ZORKelvoTool.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_CLASS(ZOREFluLPMapPhysBranch, ZORBaseUnknown)

namespace {

ZORBaseUnknown_var OwnerOf(const ZORIFluNavConnector* ipConnector)
{
  ZORBaseUnknown_var spOwner;
  ipConnector->GetOwner(spOwner);
  return spOwner;
}

/// The object that a descriptor designates.
ZORBaseUnknown_var Designated(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  ZORBaseUnknown_var spObject;
  ipDescriptor->GetDesignatedObject(ZORBaseUnknown::ClassId(), spObject.VoidOut());
  return spObject;
}

} // namespace

bool ZOREFluLPMapPhysBranch::IsPhysicalBranch(const ZORBaseUnknown_var& ispObject)
{
  return ispObject && ispObject->IsAKindOf("ZOREFluLPMapPhysBranch");
}

ZORUnicodeString ZOREFluLPMapPhysBranch::s_GetBranchKey(const ZOREFluLogicalPhysicalMap* ipMap) const
{
  const ZORBaseUnknown_var spHold(this);
  return s_GetBranchKey(spHold, ipMap);
}

ZORUnicodeString ZOREFluLPMapPhysBranch::s_GetBranchKey(const ZORBaseUnknown_var& ispBranch,
                                                        const ZOREFluLogicalPhysicalMap* ipMap)
{
  // The class test comes before the static cast, so null or an object of another class ends in an
  // empty key instead of a bad cast.
  const auto* pBranch =
      IsPhysicalBranch(ispBranch) ? static_cast<const ZOREFluLPMapPhysBranch*>(ispBranch.Get()) : nullptr;
  ZOR_RETURN_IF_TEXT(!(pBranch && ipMap), "pBranch && ipMap", ZORUnicodeString());
  const ZORUnicodeString uPointName = pBranch->m_GetPointName();
  // With branching route R7 and rigid port P1 the key is R7RigidBranchP1. If that name is found at
  // both ends of R7 and the main route is R2, it becomes R7RigidBranchP1R2.
  ZORUnicodeString uKey = ipMap->_GetPhysInstanceIdentifier(pBranch->m_spBranchRoute) + uPointName;
  // A route whose two ends sit on points of one name (two headers each with their first branch port) would give
  // one key for both: then the main route tells them apart.
  if (pBranch->m_SharesNameAtBothEnds(uPointName)) uKey += ipMap->_GetPhysInstanceIdentifier(pBranch->m_spMainRoute);
  return uKey;
}

ZORUnicodeString ZOREFluLPMapPhysBranch::m_GetPointName() const
{
  ZORUnicodeString uName;
  // The port name is tried first. A point that is no port, or whose name cannot be read, falls
  // through to the flexible case below.
  if (const ZORIPLMPort_var spPort = m_spBranchPoint.Get(); spPort && SUCCEEDED(spPort->GetName(uName)))
    return "RigidBranch" + uName;
  const ZORISpecObject_var spSpecPoint(m_spBranchPoint.Get());
  ZOR_RETURN_IF_TEXT(!spSpecPoint, "(static_cast<ZORBaseUnknown*>(nullptr)) != spSpecPoint", ZORUnicodeString());
  return "FlexBranch" + spSpecPoint->GetName();
}

ZORListValZORBaseUnknown_var ZOREFluLPMapPhysBranch::ListBranchFromRoute(const ZORBaseUnknown_var& ispRoute)
{
  ZORListValZORBaseUnknown_var lItems;
  if (!ZOREscVariablesManager::IsActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA")) return lItems;
  const ZORIFluNavRoute_var qiNavRoute(ispRoute);
  ZOR_RETURN_IF(!qiNavRoute, lItems);

  ZORFluNavConnectors connectors;
  qiNavRoute->ListConnectors(connectors);
  for (const ZOROmxSR<ZORIFluNavConnector>& srConnector : connectors) {
    ZORFluNavConnectors lConnectedConnectors;
    srConnector->ListConnectedConnectors(lConnectedConnectors);
    // Only a connector with exactly one partner gives an item: an open one is passed over
    // silently, one with several partners is traced and passed over. The list can therefore be
    // shorter than the list of connectors.
    if (lConnectedConnectors.empty()) continue;
    if (lConnectedConnectors.size() >= 2) {
      ZOR_TRACE("lConnectedConnectors.Size() < 2");
      continue;
    }
    const ZOROmxSR<ZORIFluNavConnector>& srJoined = lConnectedConnectors.front();
    const ZORBaseUnknown_var spOwner = OwnerOf(srJoined);
    const bool bThisEnd = srConnector->GetKind() == ZORFluNavConnectorKind::RouteEnd;
    if (!ZORAnswers<ZORIFluNavRoute>(spOwner) ||
        (bThisEnd && srJoined->GetKind() == ZORFluNavConnectorKind::RouteEnd)) {
      lItems.Append(spOwner);
      continue;
    }
    const ZORIFluNavConnector* pPoint = bThisEnd ? srJoined.Get() : srConnector.Get();
    const ZORIFluNavConnector* pEnd = bThisEnd ? srConnector.Get() : srJoined.Get();
    const auto srBranch = ZORNew<ZOREFluLPMapPhysBranch>();
    ZORFluNavConnectorRep representation;
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srVOD;
    // A curve point is reached through the geometry in the representation of the end that meets
    // it, any other point through its own port.
    if (pPoint->GetKind() == ZORFluNavConnectorKind::CurvePoint) {
      pEnd->GetRepresentation(true, representation);
      representation.GetGeometryVOD(srVOD);
    } else {
      pPoint->GetRepresentation(false, representation);
      representation.GetPortVOD(srVOD);
    }
    if (!srVOD) {
      ZOR_TRACE("srVOD");
    } else {
      srBranch->m_spBranchPoint = Designated(srVOD);
      // The route whose end meets the point is the branching one and the other is the main one,
      // whichever of the two is being listed.
      srBranch->m_spMainRoute = bThisEnd ? spOwner : ispRoute;
      srBranch->m_spBranchRoute = bThisEnd ? ispRoute : spOwner;
    }
    lItems.Append(srBranch);
  }
  return lItems;
}

bool ZOREFluLPMapPhysBranch::m_SharesNameAtBothEnds(const ZORUnicodeString& iuPointName) const
{
  // The answer is kept without the name it was asked for, so callers must pass this object's own
  // point name, as s_GetBranchKey does.
  if (!m_bSharedNameKnown) {
    const ZORListValZORBaseUnknown_var lItems = ListBranchFromRoute(m_spBranchRoute);
    const auto nameOf = [](const ZORBaseUnknown_var& ispItem) {
      return IsPhysicalBranch(ispItem) ? static_cast<const ZOREFluLPMapPhysBranch*>(ispItem.Get())->m_GetPointName()
                                       : ZORUnicodeString();
    };
    // At least two items are required, since with one item First and Last are the same and would
    // match trivially. Compare gives 2 for equal texts.
    m_bSharedName = lItems.Size() >= 2 && nameOf(lItems.First()).Compare(iuPointName) == 2 &&
                    nameOf(lItems.Last()).Compare(iuPointName) == 2;
    m_bSharedNameKnown = true;
  }
  return m_bSharedName;
}

HRESULT ZOREFluLPMapPhysBranch::ListThreeSides(ZORListValZORBaseUnknown_var& olRoutes,
                                               ZORListValZORBaseUnknown_var& olExtremities)
{
  // The same point: its name, on the same two routes.
  const auto isThis = [this](const ZORBaseUnknown_var& ispItem, const ZORUnicodeString& iuKey) {
    if (!IsPhysicalBranch(ispItem)) return false;
    const auto* pOther = static_cast<const ZOREFluLPMapPhysBranch*>(ispItem.Get());
    return pOther->m_GetPointName().Compare(iuKey) == 2 && ZORComCmp(pOther->m_spMainRoute, m_spMainRoute) &&
           ZORComCmp(pOther->m_spBranchRoute, m_spBranchRoute);
  };
  const auto setSides = [&](const ZORBaseUnknown_var& ispBefore, const ZORBaseUnknown_var& ispBranchSide,
                            const ZORBaseUnknown_var& ispAfter) {
    // The two lists are parallel. The main route appears twice, so only the extremity at the same
    // index tells its two sides apart.
    m_lThreeSidesRoutes = {m_spMainRoute, m_spBranchRoute, m_spMainRoute};
    m_lThreeSidesExtremities = {ispBefore, ispBranchSide, ispAfter};
  };
  const auto computeSides = [&]() -> HRESULT {
    // Filled lists mean an earlier call succeeded. After a failure they are still empty, so the
    // next call computes again.
    if (!m_lThreeSidesRoutes.IsEmpty()) return S_OK;
    const ZORListValZORBaseUnknown_var lBranches = ListBranchFromRoute(m_spMainRoute);
    const ZORUnicodeString usThisKey = m_GetPointName();
    int iThisLoc = 0;
    for (int i = lBranches.Size(); i >= 1 && !iThisLoc; --i)
      if (isThis(lBranches[i], usThisKey)) iThisLoc = i;
    // The point needs a neighbour on both sides along the main route: with three items only
    // position 2 qualifies, and its sides are items 1 and 3.
    ZOR_RETURN_IF_TEXT(!(iThisLoc > 0 && iThisLoc > 1 && iThisLoc < lBranches.Size()),
                       "iThisLoc > 0 && iThisLoc > 1 && iThisLoc < lBranches.Size()", S_OK);

    const ZORListValZORBaseUnknown_var lBranchesOnBranch = ListBranchFromRoute(m_spBranchRoute);
    ZOR_RETURN_IF(0 == lBranchesOnBranch.Size(), E_FAIL);
    // A single item means that the branching route is joined to nothing else, so its third side is
    // its free end point.
    if (lBranchesOnBranch.Size() == 1) {
      ZORListPtrZORBaseUnknown lPoints;
      if (const ZOROmxQIPtr<ZORIYraRoute> spRoute = m_spBranchRoute.Get()) spRoute->ListEndPoints(lPoints);
      const ZORListValZORBaseUnknown_var lEndPoints = ZORKelvoTool::ConvertToListVAndClean(lPoints);
      ZOROmxSR<ZORIL3dConnection> pIL3dConnection;
      ZORInstantiateComponent("ZOREL3dConnection", pIL3dConnection);
      ZOR_RETURN_IF_TEXT(!pIL3dConnection, "pIL3dConnection", S_OK);
      ZORBaseUnknown_var spUnconnectedExtremity;
      for (int i = lEndPoints.Size(); i >= 1; --i) {
        ZORBaseUnknown_var spElement, spObject;
        int state = 0, kind = 0;
        pIL3dConnection->GetConnectedElement(m_spBranchRoute, lEndPoints[i], spElement, spObject, state, kind);
        // An end point for which no connected object comes back is free. The loop runs downwards,
        // so if several are free the one with the lowest index is kept.
        if (!spObject) spUnconnectedExtremity = lEndPoints[i];
      }
      ZOR_RETURN_IF_TEXT(!spUnconnectedExtremity, "!!spUnconnectedExtremity", S_OK);
      setSides(lBranches[iThisLoc - 1], spUnconnectedExtremity, lBranches[iThisLoc + 1]);
      return S_OK;
    }
    int iIndexInBranchesOfBranch = 1, step = 1;
    // The branching route ends at this point, so the point must be first or last in that route's
    // list. The neighbour is then the item one step inwards: 2 from the front or, with four items,
    // 3 from the back.
    if (!isThis(lBranchesOnBranch.First(), usThisKey)) {
      const ZORBaseUnknown_var& pBranch = lBranchesOnBranch.Last();
      ZOR_RETURN_IF_TEXT(!IsPhysicalBranch(pBranch), "pBranch", S_OK);
      ZOR_RETURN_IF_TEXT(!isThis(pBranch, usThisKey), "2 == usThisKey.Compare(pBranch->m_GetPointName())", S_OK);
      iIndexInBranchesOfBranch = lBranchesOnBranch.Size();
      step = -1;
    }
    setSides(lBranches[iThisLoc - 1], lBranchesOnBranch[iIndexInBranchesOfBranch + step], lBranches[iThisLoc + 1]);
    return S_OK;
  };
  if (computeSides() == E_FAIL) return E_FAIL;
  // The traced exits above return S_OK without setting any side, and this test turns them into a
  // failure for the caller.
  ZOR_RETURN_IF_TEXT(!(m_lThreeSidesRoutes.Size() > 0), "m_lThreeSidesRoutes.Size() > 0", E_FAIL);
  olRoutes = m_lThreeSidesRoutes;
  olExtremities = m_lThreeSidesExtremities;
  return S_OK;
}
