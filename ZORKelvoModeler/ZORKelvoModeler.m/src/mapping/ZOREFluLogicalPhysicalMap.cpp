/*
 * Maps schematic lines to 3D objects and records a status for the items on both sides.
 * AddToComputedMap drives a run: it gathers the working items, preloads the 3D side, pairs items
 * through their links, then tries the remaining routes at rising difficulty and reports what
 * stayed unmapped. The helpers of a run share one compute-data block, which exists only while a
 * ComputeSpan is open, so code that can run outside it has to test the pointer first. The
 * identifier methods turn objects into the text keys under which the map is searched, and the
 * status methods send each message to the logical or the physical side.
 */
#include "ZOREFluLogicalPhysicalMap.h"

#include "ZOREFluLPMapPhysBranch.h"
#include "ZORIFluNavigation.h"
#include "ZORKelvoModule.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraPLMObjServices.h"

#include <chrono>

ZOR_IMPLEMENT_CLASS(ZOREFluLogicalPhysicalMap, ZORIYraLogicalPhysicalMap)
ZOR_ROW_BOA(ZOREFluLogicalPhysicalMap, ZORIYraLogicalPhysicalMap)
ZOR_ROW_NAMED(ZOREFluLogicalPhysicalMap, "ZORPiping_LP")

namespace {

constexpr const char* catalogName = "ZOREFluLogicalPhysicalMap";

// When this switch is active, a run preloads through one navigation object; otherwise it changes
// the load mode of the physical routes.
constexpr const char* navigationSwitch = "LA_3DF_NavPerformance_NA";

/// Gives the engine a fresh compute-data block for the time of one run, and takes it away however the run ends: a
/// service that throws must leave it neither to the queries outside a run nor to the next run.
class ComputeSpan {
public:
  // The span keeps a reference, so the pointer must outlive it. Spans must not nest on one
  // pointer: the inner one would replace the outer block and leave null behind when it ends.
  explicit ComputeSpan(std::unique_ptr<ZORFluLPMapComputeData>& iopBlock) : m_block(iopBlock)
  {
    m_block = std::make_unique<ZORFluLPMapComputeData>();
  }
  ~ComputeSpan() { m_block.reset(); }
  // A copy would reset the same block a second time, possibly while the run still uses it.
  ComputeSpan(const ComputeSpan&) = delete;
  ComputeSpan& operator=(const ComputeSpan&) = delete;

private:
  std::unique_ptr<ZORFluLPMapComputeData>& m_block;
};

} // namespace

// The number in ZORMsgKey<N> is the count of /p placeholders in the text, and s_Message takes
// exactly that many parameters. Changing a text's placeholders means changing N here, in the
// header and at the callers.
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::MappedWithImplLink{
    catalogName, "LPMapped.WithImplLink.Status",
    "Mapped through the link between the schematic item and its 3D object."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::MappedWithAlgo{catalogName, "LPMapped.WithAlgo.Status",
                                                                      "Mapped by following the 3D connections."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::MissingImplLink{
    catalogName, "LPNotMapped.MissingImplLink.Status", "Not mapped: the schematic item is linked to no 3D object."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::MissingPhysical{
    catalogName, "LPNotMapped.MissingPhysical.Status", "Not mapped: no 3D object stands where this item should be."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::NoPhysicalFound{
    catalogName, "LPNotMapped.NoPhysicalFound.Status", "Not mapped: no 3D route was found for this schematic item."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::NoLogicalFound{
    catalogName, "LPNotMapped.NoLogicalFound.Status", "Not mapped: no schematic item was found for this 3D object."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::ShouldNotBeConnected{
    catalogName, "LPShouldNotBeConnected.Status", "This 3D object is connected where the schematic route ends free."};
const ZORMsgKey<1> ZOREFluLogicalPhysicalMap::Messages::ShouldBeConnected{
    catalogName, "LPShouldBeConnected.Status", "This 3D object should be connected to the route /p1."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::BadPhysicalOnNavigation{
    catalogName, "LPLogBadPhysicalOnNavig.Status",
    "The 3D route reaches another object than the one mapped to this item."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::PhysicalBadlyPlaced{
    catalogName, "LPPhysBadlyPlaced.Status", "This 3D object stands where another schematic item is expected."};
const ZORMsgKey<1> ZOREFluLogicalPhysicalMap::Messages::RouteNotConnected{
    catalogName, "LPLogRouteNotConnected.Status", "The schematic route is connected at /p1 port(s) only."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::RouteConnectedToNonMapped{
    catalogName, "LPLogRouteConnectedToNonMapped.Status",
    "The schematic route is connected to an item that is not mapped."};
const ZORMsgKey<2> ZOREFluLogicalPhysicalMap::Messages::DifferentSizesOnPhysical{
    catalogName, "LPDifferentSizes.OnPhysical.Status", "The size /p2 differs from the schematic size /p1."};
// The parameter order differs from the physical-side text above: here /p1 is a count of 3D routes
// and the schematic size is /p2, while there the schematic size is /p1.
const ZORMsgKey<2> ZOREFluLogicalPhysicalMap::Messages::DifferentSizesOnLogical{
    catalogName, "LPDifferentSizes.OnLogical.Status", "/p1 3D route(s) differ from the schematic size /p2."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::BadOrientation{
    catalogName, "LPBadOrientation.Status", "The flow direction differs between the schematic and the 3D design."};
// The parameters go in pairs of port and direction, the 3D pair first and the schematic pair
// second.
const ZORMsgKey<4> ZOREFluLogicalPhysicalMap::Messages::BadOrientationDetailed{
    catalogName, "LPBadOrientation.Detailed.Status",
    "The 3D port /p1 flows /p2 where the schematic port /p3 flows /p4."};
const ZORMsgKey<> ZOREFluLogicalPhysicalMap::Messages::PhysicalNotInLine{
    catalogName, "LPPhysNotInLineID.Status", "This 3D object belongs to no schematic line."};
const ZORMsgKey<1> ZOREFluLogicalPhysicalMap::Messages::PortNotFound{
    catalogName, "LPPortNotFound.Status", "No 3D port was found for the schematic port /p1."};

ZOREFluLogicalPhysicalMap::~ZOREFluLogicalPhysicalMap() = default;

HRESULT ZOREFluLogicalPhysicalMap::GetPhysObjectIdentifier(const ZORBaseUnknown_var& ispObject,
                                                           ZORUnicodeString& ousIdentifier)
{
  // A branch is identified by its branch key rather than by an instance under the physical root,
  // so it returns before the instance lookup.
  if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(ispObject)) {
    ousIdentifier = ZOREFluLPMapPhysBranch::s_GetBranchKey(ispObject, this);
    return S_OK;
  }
  ZORBaseUnknown_var spInstance;
  HRESULT hr = p_GetInstanceFromRoot(ispObject, _spPhysRootOcc, spInstance);
  if (SUCCEEDED(hr)) hr = p_GetPLMInstanceIdentifier(spInstance, ousIdentifier);
  // An empty identifier is only traced; the result code stays that of the lookups. If the instance
  // lookup fails, the identifier is not written at all and keeps the text the caller passed in.
  if (!(ousIdentifier.GetLengthInChar() > 0)) ZOR_TRACE("ousIdentifier.GetLengthInChar() > 0");
  return hr;
}

HRESULT ZOREFluLogicalPhysicalMap::GetLogObjectIdentifier(const ZORBaseUnknown_var& ispObject,
                                                          ZORUnicodeString& ouIdentifier)
{
  ZORBaseUnknown_var spInstance;
  HRESULT hr = p_GetInstanceFromRoot(ispObject, _spLogRootOcc, spInstance);
  if (SUCCEEDED(hr)) hr = p_GetPLMInstanceIdentifier(spInstance, ouIdentifier);
  return hr;
}

HRESULT ZOREFluLogicalPhysicalMap::GetRootObjects(ZORBaseUnknown_var& ospPhysical, ZORBaseUnknown_var& ospLogical)
{
  // Before both roots are known this still succeeds and leaves both outputs untouched, so callers
  // must test the objects and not just the result code.
  if (!_spPhysRootOcc || !_spLogRootOcc) return S_OK;
  ZOROmxSR<ZORIPLMNavReference> srPhysical, srLogical;
  _spPhysRootOcc->GetRelatedReference(srPhysical);
  const HRESULT hr = _spLogRootOcc->GetRelatedReference(srLogical);
  if (srPhysical) ospPhysical = srPhysical;
  if (srLogical) ospLogical = srLogical;
  return hr;
}

// Unlike GetPhysObjectIdentifier, this makes no branch keys and drops the result codes, so an
// empty text is the only sign of failure.
ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetPhysInstanceIdentifier(const ZORBaseUnknown* ipObject) const
{
  ZORBaseUnknown_var spInstance;
  ZORUnicodeString uIdentifier;
  p_GetInstanceFromRoot(ipObject, _spPhysRootOcc, spInstance);
  p_GetPLMInstanceIdentifier(spInstance, uIdentifier);
  return uIdentifier;
}

HRESULT ZOREFluLogicalPhysicalMap::AddToComputedMap(const ZORListValZORBaseUnknown_var& ilLogicalLines,
                                                    ZORIPLMNavOccurrence* ipPhysicalRoot)
{
  // The steady clock keeps the measured duration right even if the system time is changed during
  // the run.
  const auto start = std::chrono::steady_clock::now();
  List lLogicalItems, lPhysicalItems;
  const HRESULT hrInit = _InitAndComputeWorkingObjects(ilLogicalLines, lLogicalItems, lPhysicalItems, ipPhysicalRoot);
  ZORPrintf("There %d logical items and %d physical items\n", lLogicalItems.Size(), lPhysicalItems.Size());
  HRESULT hrLinks = S_OK;
  if (SUCCEEDED(hrInit)) {
    // Preload: the routes in one call, or every occurrence handed to one navigation object for the run.
    ZOROmxSR<ZORIFluNavigation> srNavigation;
    // Both ways of preloading come before the compute block is opened. The navigation object is
    // declared outside the branches so that it lives until the run is over, not just until the
    // preload ends.
    if (!ZOREscVariablesManager::IsActive(ZORFluidicDomain, navigationSwitch)) {
      List lRoutes;
      for (int i = lPhysicalItems.Size(); i >= 1; --i)
        if (_IsPhysicalRoute(lPhysicalItems[i])) lRoutes.Append(lPhysicalItems[i]);
      if (!lRoutes.IsEmpty()) ZORYraPLMObjServices::ChangeLoadMode(lRoutes, 3);
    } else {
      std::vector<ZOROmxSR<ZORIPLMNavOccurrence>> occurrences;
      for (int i = lPhysicalItems.Size(); i >= 1; --i) {
        const ZORIPLMNavOccurrence_var spOccurrence(lPhysicalItems[i]);
        if (!spOccurrence) continue;
        // The first occurrence that yields a navigation object supplies the one used for the whole
        // list; later ones are only collected. If none yields one, the preload is skipped and the
        // run goes on.
        if (!srNavigation)
          if (const ZORIFluNavPart_var spNavPart = spOccurrence) spNavPart->GetNavigation(srNavigation);
        occurrences.push_back(spOccurrence);
      }
      if (srNavigation) srNavigation->Navigate(occurrences);
    }

    // Everything from here to the closing brace may use the block, including the post-treatment
    // and the cache-hit trace, so those steps have to stay inside this scope.
    const ComputeSpan block(_pDataDuringCompute);
    List lBranches, lRoutes;
    // Items without a usable link come back in the two lists: routes go on to the search below,
    // while branches are only checked for an entry at the end.
    hrLinks = _IdentifyItemsWithImplLinks(lLogicalItems, lBranches, lRoutes);
    ZORPrintf("Identified %d routes and %d branches\n", lRoutes.Size(), lBranches.Size());

    if (SUCCEEDED(hrLinks)) {
      int difficulty = 0;
      // Each pass either removes at least one route or raises the difficulty, so the loop ends:
      // when no route is left, or after a pass at level 3 maps nothing. Level 0 is repeated for as
      // long as it maps something.
      while (!lRoutes.IsEmpty() && difficulty < 4) {
        bool bSuccess = false;
        // Going from the last position down lets RemovePosition drop the current route without
        // shifting those still to be tried.
        for (int i = lRoutes.Size(); i >= 1; --i) {
          // The test is against S_OK and not FAILED, so another success code such as S_FALSE also
          // leaves the route in the list for a later try.
          if (_IdentifyRoute(difficulty, lRoutes[i]) != S_OK) continue;
          lRoutes.RemovePosition(i);
          bSuccess = true;
          // A success above level 0 sends the rest back to level 0. Say A and B both fail at 0 and
          // B, tried first, maps at 1: the pass stops there, and A is tried at 0 again before it
          // is tried at 1.
          if (difficulty > 0) {
            difficulty = 0;
            break;
          }
        }
        if (!bSuccess) ++difficulty;
      }
    }

    // With the flag set, an item whose identifier already has physical counterparts in the map is
    // skipped; without it, each item in the list gets the error.
    const auto markUnmapped = [&](const List& ilLogicals, bool ibOnlyWithoutEntry) {
      for (int i = ilLogicals.Size(); i >= 1; --i) {
        ZORBaseUnknown_var spInstance;
        ZORUnicodeString uIdentifier;
        _GetLogicalIdentifier(ilLogicals[i], spInstance, uIdentifier);
        List lPhysicals;
        if (ibOnlyWithoutEntry && SUCCEEDED(GetCorrespondingPhysicals(uIdentifier, lPhysicals))) continue;
        _AddLogStatus(ZORIYraLPMappingStatus::Error, spInstance, uIdentifier, "LPNotMapped",
                      s_Message(Messages::NoPhysicalFound));
      }
    };
    // Routes still in the list were never mapped, so they are reported without a lookup. Branches
    // were not removed as they were mapped, so the map has to be asked. Both calls also run when
    // the link step failed.
    markUnmapped(lRoutes, false);
    markUnmapped(lBranches, true);
    for (int i = lPhysicalItems.Size(); i >= 1; --i) {
      ZORBaseUnknown_var spInstance;
      ZORUnicodeString uIdentifier;
      p_GetInstanceFromRoot(lPhysicalItems[i], _spPhysRootOcc, spInstance);
      p_GetPLMInstanceIdentifier(spInstance, uIdentifier);
      List lLogicals;
      // A failed lookup is read as having no logical counterpart. This must come after the route
      // search, or objects mapped there would be reported as unmapped.
      if (FAILED(GetCorrespondingLogicals(uIdentifier, lLogicals)))
        _AddPhysStatus(ZORIYraLPMappingStatus::Error, spInstance, uIdentifier, "LPNotMapped",
                       s_Message(Messages::NoLogicalFound));
    }

    // This comes last because the statuses added above also list their objects in the compute
    // block for the post-treatment.
    _AddPostTreatmentStatuses();
    ZORPrintf("ZOREFluLogicalPhysicalMap : cache on connected objects used %d times\n",
              _pDataDuringCompute->m_iCacheHits);
    // The block goes as the span ends, before the navigation object.
  }
  // The cast cuts off fractions, so a run of 1.9 seconds is traced as 1.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  ZORPrintf("ZOREFluLogicalPhysicalMap::AddToComputedMap took %d seconds\n", static_cast<int>(seconds.count()));
  // A failed initialisation takes precedence; otherwise the result is that of the link step.
  // Routes that could not be mapped show up as statuses, not as a failure code.
  return FAILED(hrInit) ? hrInit : hrLinks;
}

void ZOREFluLogicalPhysicalMap::_AddLogStatus(Criticity iCriticity, const ZORBaseUnknown* ipObject,
                                              const ZORUnicodeString& iuIdentifier, const char* iName,
                                              const ZORUnicodeString& iuMessage, const List& ilCounterparts)
{
  _AddStatus(true, iCriticity, ipObject, iuIdentifier, iName, iuMessage, ilCounterparts);
}

void ZOREFluLogicalPhysicalMap::_AddPhysStatus(Criticity iCriticity, const ZORBaseUnknown* ipObject,
                                               const ZORUnicodeString& iuIdentifier, const char* iName,
                                               const ZORUnicodeString& iuMessage, const List& ilCounterparts)
{
  _AddStatus(false, iCriticity, ipObject, iuIdentifier, iName, iuMessage, ilCounterparts);
}

void ZOREFluLogicalPhysicalMap::_AddStatus(bool ibLogical, Criticity iCriticity, const ZORBaseUnknown* ipObject,
                                           const ZORUnicodeString& iuIdentifier, const char* iName,
                                           const ZORUnicodeString& iuMessage, const List& ilCounterparts)
{
  ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
  p_GetBasicStatus(iCriticity, ipObject, iuIdentifier, iName, iuMessage, srStatus);
  // Outside a run there is no block: the status is still recorded in the map, but its object is
  // not listed for post-treatment.
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get())
    (ibLogical ? pData->m_lLogStatusObjects : pData->m_lPhysStatusObjects).Append(ipObject);
  if (ibLogical)
    p_AddLogicalStatus(srStatus, ilCounterparts);
  else
    p_AddPhysicalStatus(srStatus, ilCounterparts);
}

void ZOREFluLogicalPhysicalMap::_AddPortNotFoundStatuses(const ZORBaseUnknown* ipLogical,
                                                         const ZORBaseUnknown* ipPhysical,
                                                         const ZORUnicodeString& iuIdentifier,
                                                         const ZORUnicodeString& iuPortName)
{
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get()) {
    // Within a run, each pair of identifier and port name is reported once, and a repeat returns
    // before either side gets a status, even if it names another logical item. The zero byte keeps
    // pairs apart: "A1" with "2" and "A" with "12" would otherwise both give "A12".
    if (!pData->m_portNotFoundIndex.insert(iuIdentifier.Text() + '\0' + iuPortName.Text()).second) return;
    pData->m_lPortNotFoundIds.Append(iuIdentifier);
    pData->m_lPortNotFoundPorts.Append(iuPortName);
  }
  const ZORUnicodeString uMessage = s_Message(Messages::PortNotFound, {iuPortName});
  _AddPhysStatus(ZORIYraLPMappingStatus::Error, ipPhysical, iuIdentifier, "LPPortNotFound", uMessage);
  // Without a logical item, the physical status already added is the only one.
  if (!ipLogical) return;
  ZORUnicodeString uLogical;
  p_GetPLMInstanceIdentifier(ipLogical, uLogical);
  _AddLogStatus(ZORIYraLPMappingStatus::Error, ipLogical, uLogical, "LPPortNotFound", uMessage);
}
