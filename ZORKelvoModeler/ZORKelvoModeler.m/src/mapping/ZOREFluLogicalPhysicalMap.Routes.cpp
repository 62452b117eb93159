/*
 * Finds the physical path that stands for a logical route. _IdentifyRoute starts from a connected
 * item that has exactly one physical counterpart, and _GetPhysicalRoute chooses the port to leave
 * it by, using a rule set by the difficulty: port name, elimination, elimination with size and
 * direction, or a check of the far end. _NavigateThroughRoutables then fills in the path and the
 * object at its end, which _CheckFarEnd compares with the route's other logical item. Results are
 * recorded as statuses on both the logical and the physical side. The connected items need their
 * counterparts first, because a route with no mapped item gives no starting point.
 */
#include "ZOREFluLogicalPhysicalMap.h"

#include "ZOREFluLPMapPhysBranch.h"
#include "ZORIAlias.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoTool.h"
#include "ZORTrace.h"

namespace {

/// The physical object as the branch-point class, or null.
ZOREFluLPMapPhysBranch* AsBranch(const ZORBaseUnknown* ipObject)
{
  // The cast is valid only after the class test. Constness is dropped because callers use the
  // result through a non-const pointer, for instance to call ListThreeSides.
  return ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipObject)
             ? static_cast<ZOREFluLPMapPhysBranch*>(const_cast<ZORBaseUnknown*>(ipObject))
             : nullptr;
}

bool Identical(const ZORUnicodeString& iuFirst, const ZORUnicodeString& iuSecond)
{
  // Only the value 2 counts as equal here. The port name match in _GetPhysicalRoute is looser and
  // accepts any result above 0, so the two tests are not interchangeable.
  return iuFirst.Compare(iuSecond) == 2;
}

} // namespace

// The success code alone decides, so a successful lookup with an empty list still counts as
// mapped. opCounterparts may be null; when given, it is overwritten even if the lookup fails.
bool ZOREFluLogicalPhysicalMap::_IsMappedLogical(const ZORBaseUnknown* ipObject, List* opCounterparts)
{
  ZORBaseUnknown_var spInstance;
  ZORUnicodeString uIdentifier;
  _GetLogicalIdentifier(ipObject, spInstance, uIdentifier);
  List lPhysicals;
  const bool bMapped = SUCCEEDED(GetCorrespondingPhysicals(uIdentifier, lPhysicals));
  if (opCounterparts) *opCounterparts = lPhysicals;
  return bMapped;
}

// Gives S_OK once the route is mapped and E_FAIL when it has no instance under the logical root.
// Otherwise the result is that of the last _GetPhysicalRoute attempt, or S_FALSE if no connected
// item could serve as a start.
HRESULT ZOREFluLogicalPhysicalMap::_IdentifyRoute(const int& iDifficulty, const ZORBaseUnknown* ipRoute)
{
  ZORBaseUnknown_var spRoute;
  ZORUnicodeString uRoute;
  if (FAILED(p_GetInstanceFromRoot(ipRoute, _spLogRootOcc, spRoute)) || !spRoute) return E_FAIL;
  p_GetPLMInstanceIdentifier(spRoute, uRoute);
  HRESULT hr = S_FALSE;
  List lPorts, lItems, lItemPorts;
  _ListLogicalConnected(ZORIYraConnectable_var(spRoute), lPorts, lItems, lItemPorts);

  // Returns -1 for an unmapped item, otherwise the number of counterparts. ospPhysical is set only
  // when that number is 1: with three counterparts the result is 3 and ospPhysical stays null.
  // Positions start at 1.
  const auto singleCounterpart = [&](int iPosition, ZORBaseUnknown_var& ospItem, ZORBaseUnknown_var& ospPhysical) {
    ZORUnicodeString uItem;
    _GetLogicalIdentifier(lItems[iPosition], ospItem, uItem);
    List lPhysicals;
    if (FAILED(GetCorrespondingPhysicals(uItem, lPhysicals))) return -1;
    if (lPhysicals.Size() == 1) ospPhysical = lPhysicals.First();
    return lPhysicals.Size();
  };

  for (int k = lItems.Size(); k >= 1; --k) {
    ZORBaseUnknown_var spItem, spPhysical;
    const int count = singleCounterpart(k, spItem, spPhysical);
    if (count < 0) continue;
    // A start must be unambiguous, so an item with several counterparts is passed over, as is one
    // whose lookup succeeds with an empty list.
    if (count != 1) {
      ZORPrintf("ZOREFluLogicalPhysicalMap::_IdentifyRoute there's %d physical associated to only one Logical\n",
                count);
      continue;
    }
    hr = S_OK;

    // The pair is examined only from position 2. Both items must be mapped branch points, so
    // repeating the test from position 1 could add nothing.
    if (lItems.Size() == 2 && k == 2) {
      // A route between two mapped branch points is the physical route that both share.
      ZORBaseUnknown_var spFirst, spFirstPhysical;
      ZOREFluLPMapPhysBranch* pHere = AsBranch(spPhysical);
      // The search needs exactly one counterpart on each side, and both must be branch points.
      // Otherwise control falls through to the port-based search below.
      if (singleCounterpart(1, spFirst, spFirstPhysical) == 1 && pHere && AsBranch(spFirstPhysical)) {
        List lHereRoutes, lHereEnds, lThereRoutes, lThereEnds;
        pHere->ListThreeSides(lHereRoutes, lHereEnds);
        AsBranch(spFirstPhysical)->ListThreeSides(lThereRoutes, lThereEnds);
        for (int i = lHereRoutes.Size(); i >= 1; --i) {
          // A zero position means that the route is not among the other branch point's sides. The
          // first common route found from the end of the list is taken.
          if (!lThereRoutes.Locate(lHereRoutes[i])) continue;
          ZORBaseUnknown_var spCommon;
          ZORUnicodeString uCommon;
          _GetPhysicalIdentifier(lHereRoutes[i], spCommon, uCommon);
          const ZORUnicodeString uMessage = s_Message(Messages::MappedWithAlgo);
          _AddLogStatus(ZORIYraLPMappingStatus::Mapped, spRoute, uRoute, "LPMapped", uMessage, {spCommon});
          _AddPhysStatus(ZORIYraLPMappingStatus::Mapped, spCommon, uCommon, "LPMapped", uMessage, {spRoute});
          return S_OK;
        }
      }
    }

    List lPath;
    ZORBaseUnknown_var spFar;
    hr = _GetPhysicalRoute(iDifficulty, spItem, lItemPorts[k], spRoute, spPhysical, lPath, spFar);
    // S_FALSE is also a failed attempt here, so a plain success test would accept a route without
    // a path. The loop then tries the route's other end.
    if (hr != S_OK) continue;

    ZORPrintf("ZOREFluLogicalPhysicalMap::_IdentifyRoute difficulty %d, Log route %s with physical extremity %s\n",
              iDifficulty, s_Trace(spRoute).c_str(), s_Trace(spFar).c_str());
    const ZORUnicodeString uMessage = s_Message(Messages::MappedWithAlgo);
    List lCounterparts;
    // Every object on the path gets its own physical status, while the route gets a single logical
    // status listing them all. Walking backwards reverses the list: a path A, B, C is recorded as
    // C, B, A.
    for (int i = lPath.Size(); i >= 1; --i) {
      ZORBaseUnknown_var spInContext;
      ZORUnicodeString uPhysical;
      _GetPhysicalIdentifier(lPath[i], spInContext, uPhysical);
      lCounterparts.Append(spInContext);
      _AddPhysStatus(ZORIYraLPMappingStatus::Mapped, spInContext, uPhysical, "LPMapped", uMessage, {spRoute});
    }
    _AddLogStatus(ZORIYraLPMappingStatus::Mapped, spRoute, uRoute, "LPMapped", uMessage, lCounterparts);

    // With one connected item the logical route has an open end, so any object found at the end of
    // the physical path is a connection that the logical side does not have.
    if (lItems.Size() == 1) {
      if (spFar) {
        ZORBaseUnknown_var spInContext;
        ZORUnicodeString uFar;
        _GetPhysicalIdentifier(spFar, spInContext, uFar);
        _AddPhysStatus(ZORIYraLPMappingStatus::Warning, spInContext, uFar, "LPShouldNotBeConnected",
                       s_Message(Messages::ShouldNotBeConnected));
      }
    } else {
      // For a route with two items this selects the end where the walk did not start: k = 2 gives
      // item 1 and k = 1 gives item 2.
      _CheckFarEnd(spRoute, lItems[k == 2 ? 1 : 2], spFar);
    }
    return S_OK;
  }
  return hr;
}

// Compares the logical item at the other end with the physical object that the path reached. If a
// far object exists and the item is unmapped, the two are mapped to each other; if it is already a
// counterpart, nothing is recorded; if it is a different object, both sides are flagged. Without a
// far object, the item is reported as lacking a physical or its counterpart as lacking a
// connection.
void ZOREFluLogicalPhysicalMap::_CheckFarEnd(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipOther,
                                             const ZORBaseUnknown* ipFar)
{
  ZOR_TRACE_AS("ZOREFluLogicalPhysicalMap::_IdentifyRoute");
  ZORBaseUnknown_var spOther;
  ZORUnicodeString uOther;
  _GetLogicalIdentifier(ipOther, spOther, uOther);
  List lOtherPhysicals;
  const bool bMapped = SUCCEEDED(GetCorrespondingPhysicals(uOther, lOtherPhysicals));
  if (ipFar) {
    ZORBaseUnknown_var spFar;
    ZORUnicodeString uFar;
    _GetPhysicalIdentifier(ipFar, spFar, uFar);
    if (!bMapped) {
      const ZORUnicodeString uMessage = s_Message(Messages::MappedWithAlgo);
      _AddPhysStatus(ZORIYraLPMappingStatus::Mapped, spFar, uFar, "LPMapped", uMessage, {spOther});
      _AddLogStatus(ZORIYraLPMappingStatus::Mapped, spOther, uOther, "LPMapped", uMessage, {spFar});
      return;
    }
    // One matching identifier among the counterparts is enough. The far object is then where it
    // belongs, and no further status is needed.
    for (const ZORBaseUnknown_var& spPhysical : lOtherPhysicals) {
      ZORUnicodeString uPhysical;
      GetPhysObjectIdentifier(spPhysical, uPhysical);
      if (uPhysical == uFar) return;
    }
    const ZORUnicodeString uMessage = s_Message(Messages::BadPhysicalOnNavigation);
    List lLogicals;
    GetCorrespondingLogicals(uFar, lLogicals);
    // Logicals already recorded for the far object are warned too, since their physical sits at
    // the end of a route that leads to another item. An empty list adds nothing.
    for (int i = lLogicals.Size(); i >= 1; --i) {
      ZORUnicodeString uLogical;
      p_GetPLMInstanceIdentifier(lLogicals[i], uLogical);
      _AddLogStatus(ZORIYraLPMappingStatus::Warning, lLogicals[i], uLogical, "LPLogBadPhysicalOnNavig", uMessage);
    }
    _AddLogStatus(ZORIYraLPMappingStatus::Warning, spOther, uOther, "LPLogBadPhysicalOnNavig", uMessage, {spFar});
    _AddPhysStatus(ZORIYraLPMappingStatus::Error, spFar, uFar, "LPPhysBadlyPlaced",
                   s_Message(Messages::PhysicalBadlyPlaced), {spOther});
    return;
  }
  if (!bMapped) {
    _AddLogStatus(ZORIYraLPMappingStatus::Error, spOther, uOther, "LPNotMapped", s_Message(Messages::MissingPhysical));
    return;
  }
  // The lookup can succeed with an empty list, and First() below needs at least one entry.
  if (lOtherPhysicals.IsEmpty()) return;
  ZORBaseUnknown_var spCounterpart;
  ZORUnicodeString uCounterpart;
  _GetPhysicalIdentifier(lOtherPhysicals.First(), spCounterpart, uCounterpart);
  ZORUnicodeString uName;
  const ZORIAlias_var spAlias(p_GetOccurrenceFromInst(ipRoute, _spLogRootOcc));
  // A missing alias does not hold back the warning; it is then recorded with an empty route name.
  if (!spAlias)
    ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spAlias");
  else
    uName = spAlias->GetAlias();
  _AddPhysStatus(ZORIYraLPMappingStatus::Warning, spCounterpart, uCounterpart, "LPShouldBeConnected",
                 s_Message(Messages::ShouldBeConnected, {uName}));
}

// Chooses a start port on ipPhysical by a rule that depends on iDifficulty, then navigates from
// it. S_OK means that olPath and ospFar come from an accepted walk; S_FALSE covers cases the rule
// cannot settle, such as two candidate ports. Level 0 matches port names for equipment and uses
// elimination for other items, levels 1 and 2 add size and then direction, and level 3 tries each
// free port and lets the far end decide.
HRESULT ZOREFluLogicalPhysicalMap::_GetPhysicalRoute(const int& iDifficulty, const ZORBaseUnknown* ipItem,
                                                     const ZORBaseUnknown* ipPort, const ZORBaseUnknown* ipRoute,
                                                     const ZORBaseUnknown* ipPhysical, List& olPath,
                                                     ZORBaseUnknown_var& ospFar)
{
  if (!ipItem || !ipPort || !ipPhysical) return E_INVALIDARG;
  ZORBaseUnknown_var spPhysical;
  ZORUnicodeString uPhysical;
  _GetPhysicalIdentifier(ipPhysical, spPhysical, uPhysical);
  HRESULT hr = S_FALSE;

  // This block returns on every path, so equipment does not reach the elimination rule at level 0,
  // only at levels 1 and 2.
  if (iDifficulty == 0 && _IsLogicalEquipment(ipItem)) {
    const ZORUnicodeString uExternal = _GetItemName(ipPort, true);
    if (uExternal.IsEmpty()) return E_FAIL;
    const ZOROmxQIPtr<ZORIYraPorts> spPorts(p_GetOccurrenceFromInst(spPhysical, _spPhysRootOcc));
    ZORBaseUnknown_var spMatch;
    if (!spPorts) {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spPorts");
      hr = E_FAIL;
    } else {
      ZORListPtrZORBaseUnknown lPointers;
      spPorts->ListPorts(_usApplication, lPointers);
      const List lPorts = ZORKelvoTool::ConvertToListVAndClean(lPointers);
      for (int i = lPorts.Size(); i >= 1 && !spMatch; --i) {
        const ZORUnicodeString uFunctional = _GetItemName(lPorts[i], false);
        ZORUnicodeString uShort = uFunctional;
        // Runs until no "Port" is left, so a functional name "Port1" is also compared as "1". An
        // external ID without the word can then still match.
        while (uShort.ReplaceSubString("Port", "")) {
        }
        if (uExternal.Compare(uFunctional) > 0 || uExternal.Compare(uShort) > 0) spMatch = lPorts[i];
      }
    }
    if (spMatch) {
      hr = _NavigateThroughRoutables(spPhysical, spMatch, olPath, ospFar);
      if (hr == S_OK)
        ZORPrintf("ZOREFluLogicalPhysicalMap::_GetPhysicalRoute identified route with difficulty %d\n", iDifficulty);
      return hr;
    }
    // Reached when no port name matched. hr is still S_FALSE then, or E_FAIL if the physical gave
    // no port interface.
    _AddPortNotFoundStatuses(ipItem, spPhysical, uPhysical, uExternal);
    return hr;
  }

  if (iDifficulty <= 2) {
    // An empty text switches a filter off. At level 1 a route without a size value is therefore
    // handled with the same filters as at level 0.
    const ZORUnicodeString uSize = iDifficulty >= 1 ? _GetLogicalSize(ipRoute) : ZORUnicodeString();
    const ZORUnicodeString uDirection = iDifficulty == 2 ? _GetPortDirection(ipPort) : ZORUnicodeString();
    // Elimination needs one candidate on each side. If two unmapped logical routes of the same
    // size leave this item, a single free physical port could belong to either, so nothing is
    // concluded.
    if (_HasOtherUnMappedLogicalRoutes(ipItem, ipPort, ipRoute, uSize, uDirection)) return S_FALSE;
    List lFree;
    _GetUnMappedPhysicalPorts(spPhysical, ipItem, lFree, uSize, uDirection);
    // No candidate port is a finding worth a status, whereas several are merely undecided and
    // return S_FALSE silently. A stricter filter at a higher level may reduce them to one.
    if (lFree.IsEmpty()) {
      _AddPortNotFoundStatuses(ipItem, spPhysical, uPhysical, _GetItemName(ipPort, true));
      return S_FALSE;
    }
    if (lFree.Size() > 1) return S_FALSE;
    hr = _NavigateThroughRoutables(spPhysical, lFree.First(), olPath, ospFar);
    if (hr == S_OK)
      ZORPrintf(iDifficulty == 0 ? "ZOREFluLogicalPhysicalMap::_GetPhysicalRoute identified route with difficulty %d \n"
                                 : "ZOREFluLogicalPhysicalMap::_GetPhysicalRoute identified route with difficulty %d\n",
                iDifficulty);
    return hr;
  }

  if (iDifficulty != 3) return S_FALSE;
  List lPorts, lItems, lItemPorts;
  _ListLogicalConnected(ZORIYraConnectable_var(ipRoute), lPorts, lItems, lItemPorts);
  // This level proves a path by the object it ends at, so the route needs exactly one item besides
  // the start.
  if (lItems.Size() != 2) {
    ZORPrintf("------Object %s not accepted with difficulty 3. There's %d connected item\n", s_Trace(ipRoute).c_str(),
              lItems.Size());
    return S_FALSE;
  }
  ZORBaseUnknown_var spOtherMappedPhysical;
  for (int position : {2, 1}) {
    ZORBaseUnknown_var spOther;
    ZORUnicodeString uOther;
    _GetLogicalIdentifier(lItems[position], spOther, uOther);
    // ipItem has to be the instance under the logical root, as _IdentifyRoute passes it, or the
    // start item would be taken for the other end.
    if (ZORComCmp(spOther, ipItem)) continue;
    List lPhysicals;
    if (FAILED(GetCorrespondingPhysicals(uOther, lPhysicals)) || lPhysicals.IsEmpty()) return S_FALSE;
    // Set already only if neither item was recognised as ipItem. The counterpart found at position
    // 2 is then kept.
    if (spOtherMappedPhysical)
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) == spOtherMappedPhysical");
    else
      spOtherMappedPhysical = lPhysicals.First();
  }
  if (!spOtherMappedPhysical) return S_FALSE;
  List lFree;
  // No size or direction is passed, since the far end decides between the candidates.
  _GetUnMappedPhysicalPorts(spPhysical, ipItem, lFree, {}, {});
  for (int i = lFree.Size(); i >= 1; --i) {
    // Each port gets its own path and far end, so a walk that ends at the wrong object leaves
    // nothing in olPath.
    List lPath;
    ZORBaseUnknown_var spFar;
    if (FAILED(_NavigateThroughRoutables(spPhysical, lFree[i], lPath, spFar))) continue;
    if (ZORComCmp(spFar, spOtherMappedPhysical)) {
      olPath.AppendAll(lPath);
      ospFar = spFar;
      return S_OK;
    }
    ZORPrintf("Other mapping found is not the extremity : Mapping is %s and other extremity is %s\n",
              s_Trace(spOtherMappedPhysical).c_str(), s_Trace(spFar).c_str());
  }
  return S_FALSE;
}

// Tells whether ipItem has another logical route, of the given size and direction, that is still
// unmapped. Empty filters accept any value. ipPort serves only the trace; the route to exclude is
// found through ipRoute.
bool ZOREFluLogicalPhysicalMap::_HasOtherUnMappedLogicalRoutes(const ZORBaseUnknown* ipItem,
                                                               const ZORBaseUnknown* ipPort,
                                                               const ZORBaseUnknown* ipRoute,
                                                               const ZORUnicodeString& iuSize,
                                                               const ZORUnicodeString& iuDirection)
{
  List lPorts, lItems, lItemPorts;
  _ListLogicalConnected(ZORIYraConnectable_var(ipItem), lPorts, lItems, lItemPorts);
  const auto instanceOf = [&](const ZORBaseUnknown* ipObject) {
    ZORBaseUnknown_var spInstance;
    p_GetInstanceFromRoot(ipObject, _spLogRootOcc, spInstance);
    return spInstance;
  };
  int iLocation = 0;
  for (int i = lItems.Size(); i >= 1 && !iLocation; --i)
    if (ZORComCmp(instanceOf(lItems[i]), ipRoute)) iLocation = i;
  // When the route is not among the item's connections, the search goes the other way: the route's
  // own connections give the item's port, and that port's position in lPorts is used. This relies
  // on lPorts and lItems being parallel.
  if (!iLocation) {
    List lRoutePorts, lRouteItems, lRouteItemPorts;
    _ListLogicalConnected(ZORIYraConnectable_var(ipRoute), lRoutePorts, lRouteItems, lRouteItemPorts);
    ZORBaseUnknown_var spItemPort;
    for (int i = 1; i <= lRouteItems.Size() && !spItemPort; ++i)
      if (ZORComCmp(instanceOf(lRouteItems[i]), ipItem)) spItemPort = lRouteItemPorts[i];
    for (int i = lPorts.Size(); i >= 1 && !iLocation; --i)
      if (spItemPort && ZORComCmp(lPorts[i], spItemPort)) iLocation = i;
    ZORPrintf("use by-pass because %s has not been located\n", s_Trace(ipRoute).c_str());
    for (int i = lItems.Size(); i >= 1; --i) ZORPrintf("Connected object %d is %s\n", i, s_Trace(lItems[i]).c_str());
    ZORPrintf("Found location is %d\n", iLocation);
  }
  bool bOther = false;
  // Without a position the current route cannot be excluded, so the search is skipped and the
  // answer is false.
  if (!(iLocation > 0)) {
    ZOR_TRACE("iLocation > 0");
  } else {
    for (int i = lItems.Size(); i >= 1 && !bOther; --i) {
      if (i == iLocation) continue;
      const ZORBaseUnknown_var spObject = instanceOf(lItems[i]);
      if (!_IsLogicalRoute(spObject)) continue;
      if (!iuSize.IsEmpty() && !Identical(_GetLogicalSize(spObject), iuSize)) continue;
      // The direction is read from the item's own port at this position. This is the same side as
      // the direction that _GetPhysicalRoute passes in, so the two can be compared.
      if (!iuDirection.IsEmpty() && !Identical(_GetPortDirection(lPorts[i]), iuDirection)) continue;
      bOther = !_IsMappedLogical(spObject);
    }
  }
  ZORPrintf("ZOREFluLogicalPhysicalMap::_HasOtherUnMappedLogicalRoutes object %s has %d connected objects\n",
            s_Trace(ipItem).c_str(), lItems.Size());
  ZORPrintf("ZOREFluLogicalPhysicalMap::_HasOtherUnMappedLogicalRoutes when excluding port %s and route %s, there are "
            "%s other unmapped routes\n",
            s_Trace(ipPort).c_str(), s_Trace(ipRoute).c_str(), bOther ? "" : "NO");
  return bOther;
}

// Appends the possible start points on ipPhysical to olFree without clearing it. A branch point
// contributes the ends of its sides, other objects contribute ports. An empty size or direction
// filters nothing.
HRESULT ZOREFluLogicalPhysicalMap::_GetUnMappedPhysicalPorts(const ZORBaseUnknown* ipPhysical,
                                                             const ZORBaseUnknown* ipItem, List& olFree,
                                                             const ZORUnicodeString& iuSize,
                                                             const ZORUnicodeString& iuDirection)
{
  // A side counts as taken only when both its route and its end have a logical. If the route is
  // mapped but an identified end is not, the side is still offered.
  const auto mappedBoth = [&](const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond) {
    List lLogicals;
    ZORBaseUnknown_var spFirst, spSecond;
    ZORUnicodeString uFirst, uSecond;
    _GetPhysicalIdentifier(ipFirst, spFirst, uFirst);
    _GetPhysicalIdentifier(ipSecond, spSecond, uSecond);
    // A free end is no object of the design: its side is taken once its route is mapped.
    return SUCCEEDED(GetCorrespondingLogicals(uFirst, lLogicals)) &&
           (uSecond.IsEmpty() || SUCCEEDED(GetCorrespondingLogicals(uSecond, lLogicals)));
  };
  if (ZOREFluLPMapPhysBranch* pPhysBranch = AsBranch(ipPhysical)) {
    List lRoutes, lEnds;
    pPhysBranch->ListThreeSides(lRoutes, lEnds);
    ZORPrintf("_GetUnMappedPhysicalPorts call to ListThreeSides for %s\n", s_Trace(ipPhysical).c_str());
    for (int i = lRoutes.Size(); i >= 1; --i)
      ZORPrintf("Side %d : Route: %s Extremity: %s\n", i, s_Trace(lRoutes[i]).c_str(), s_Trace(lEnds[i]).c_str());
    for (int i = 1; i <= lRoutes.Size(); ++i) {
      // Only the size narrows the sides of a branch point; iuDirection has no effect in this case.
      if (!iuSize.IsEmpty() && !Identical(_GetPhysicalSize(lRoutes[i]), iuSize)) continue;
      if (mappedBoth(lRoutes[i], lEnds[i])) continue;
      olFree.Append(lEnds[i]);
    }
    return S_OK;
  }
  ZOR_RETURN_IF_TEXT(!ipPhysical, "pPhysBranch", E_FAIL);

  List lPorts, lObjects;
  _ListPhysicalConnected(ipPhysical, lPorts, lObjects);
  // A port can be listed once for each object joined to it. The set keeps it from entering olFree
  // twice, which would make a single candidate look like two.
  const ZOROmxBaseSet distinct(lPorts);
  for (int i = distinct.Size(); i >= 1; --i) {
    const ZORBaseUnknown_var& spPort = distinct.List()[i];
    if (!iuSize.IsEmpty() && !Identical(_GetPhysicalSize(spPort), iuSize)) continue;
    if (!iuDirection.IsEmpty() && !Identical(_GetPortDirection(spPort), iuDirection)) continue;
    // Leads from the distinct port back to its position in lPorts, which is also the position of
    // the connected object in lObjects.
    const int iCurrentPortLoc = lPorts.Locate(spPort);
    if (!(iCurrentPortLoc > 0)) {
      ZOR_TRACE("iCurrentPortLoc > 0");
      continue;
    }
    const ZORBaseUnknown_var spConnected = lObjects[iCurrentPortLoc];
    if (!spConnected) {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spConnected");
      continue;
    }
    ZORBaseUnknown_var spInContext;
    ZORUnicodeString uConnected;
    _GetPhysicalIdentifier(spConnected, spInContext, uConnected);
    List lLogicals;
    bool bFree = FAILED(GetCorrespondingLogicals(uConnected, lLogicals));
    // A mapped physical route does not by itself occupy the port. The port is taken only if one of
    // the route's logical routes connects to ipItem; a route mapped elsewhere leaves it free. Any
    // other mapped neighbour occupies the port.
    if (!bFree && _IsPhysicalRoute(p_GetOccurrenceFromInst(spInContext, _spPhysRootOcc))) {
      bFree = true;
      for (const ZORBaseUnknown_var& spLogical : lLogicals) {
        if (!_IsLogicalRoute(spLogical)) continue;
        List lLogPorts, lLogItems, lLogItemPorts;
        _ListLogicalConnected(ZORIYraConnectable_var(spLogical), lLogPorts, lLogItems, lLogItemPorts);
        for (const ZORBaseUnknown_var& spLogItem : lLogItems) {
          ZORBaseUnknown_var spLogInst;
          p_GetInstanceFromRoot(spLogItem, _spLogRootOcc, spLogInst);
          if (!spLogInst) {
            ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spLogInst");
            continue;
          }
          if (ZORComCmp(spLogInst, ipItem)) bFree = false;
        }
      }
    }
    if (bFree) olFree.Append(spPort);
  }
  return S_OK;
}
