/*
 * Follows physical connections from a start object through parts and routes until it meets an
 * extremity, and collects what it passes in a path. Each step either ends or is replaced by the
 * next one, while parts and routes with more to follow wait on a stack and are resumed innermost
 * first with the outcome of the step they asked for. A set of objects already met is shared by the
 * whole walk and stops it from going round a ring. The line size travels with the steps, and a
 * route of another size ends the walk.
 */
#include "ZOREFluLogicalPhysicalMap.h"

#include "ZOREFluLPMapPhysBranch.h"
#include "ZORISptSupport.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoTool.h"
#include "ZORTrace.h"

#include <algorithm>

/// An in-line part, or a route being walked along, whose further connections are still to be followed, and what it
/// found so far. The navigation keeps these on a list of its own rather than on the call stack, so that a long chain
/// of parts is no deep call.
struct ZOREFluLogicalPhysicalMap::NavigationStep {
  ZORBaseUnknown_var start, next; ///< the step under way; for a route, the item it was entered from and the next
  ZORUnicodeString size;
  ZORBaseUnknown_var part; ///< the part or the route
  List objects;            ///< a part's: what is still to be followed, in order; a route's: its items in walk order
  std::vector<bool> exits; ///< a part's, parallel: reached through the part's other port
  int followed = 0;        ///< a part's: how many were followed; a route's: the position walked, from the end down
  bool bRoute = false;
  HRESULT result = S_OK; ///< a route's: that of the last step it made
  ZORBaseUnknown_var far;
};

HRESULT ZOREFluLogicalPhysicalMap::_NavigateThroughRoutables(const ZORBaseUnknown* ipStart,
                                                             const ZORBaseUnknown* ipPort, List& iolPath,
                                                             ZORBaseUnknown_var& ospFar)
{
  // The path is only appended to, never cleared, and may already hold entries when a failure is
  // returned.
  if (!ipStart || !ipPort) return E_FAIL;
  HRESULT hr = S_OK;
  if (!ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipStart)) {
    List lPorts, lObjects;
    _ListPhysicalConnected(ipStart, lPorts, lObjects);
    const int position = lPorts.Locate(ipPort);
    // The port and object lists are parallel and counted from 1, with 0 for a port not found. An
    // unknown port or one with nothing connected gives S_FALSE, not a failure.
    if (!position || !lObjects[position]) return S_FALSE;
    ZORBaseUnknown_var spConnectedInst;
    _GetPhysicalObjectInContext(lObjects[position], spConnectedInst);
    ZOR_RETURN_IF_TEXT(!spConnectedInst, "(static_cast<ZORBaseUnknown*>(nullptr)) != spConnectedInst", E_FAIL);
    hr = _Recurse_NavigatePhysical(ipStart, spConnectedInst, iolPath, ospFar, {});
  } else {
    // The const is cast away because ListThreeSides stores its result in the object.
    auto* pPhysBranch = static_cast<ZOREFluLPMapPhysBranch*>(const_cast<ZORBaseUnknown*>(ipStart));
    List lRoutes, lEnds;
    pPhysBranch->ListThreeSides(lRoutes, lEnds);
    ZORPrintf("ListThreeSides returns:\n");
    for (int i = lRoutes.Size(); i >= 1; --i)
      ZORPrintf("%s       %s\n", s_Trace(lRoutes[i]).c_str(), s_Trace(lEnds[i]).c_str());
    // For a branch start, ipPort is not a port but the extremity of the side to follow. If
    // ListThreeSides failed, the list is empty, nothing is located and E_FAIL follows.
    const int iLoc = lEnds.Locate(ipPort);
    ZOR_RETURN_IF_TEXT(!(iLoc > 0), "iLoc > 0", E_FAIL);
    ZORBaseUnknown_var spRouteInContext, spEnd;
    _GetPhysicalObjectInContext(lRoutes[iLoc], spRouteInContext);
    ZOR_RETURN_IF_TEXT(!spRouteInContext, "(static_cast<ZORBaseUnknown*>(nullptr)) != spRouteInContext", E_FAIL);
    _GetPhysicalObjectInContext(lEnds[iLoc], spEnd);
    // The side's route goes into the path here because the walk below begins beyond it, with the
    // route as its start item.
    iolPath.Append(spRouteInContext);
    // A side that ends free ends the route there, with nothing beyond it.
    if (!spEnd || ZOREFluLPMapPhysBranch::IsPhysicalBranch(spEnd))
      ospFar = spEnd;
    else
      hr = _Recurse_NavigatePhysical(spRouteInContext, spEnd, iolPath, ospFar, {});
  }
  if (FAILED(hr)) return hr;
  for (const ZORBaseUnknown_var& spObject : iolPath) ZORPrintf("%s=>", s_Trace(spObject).c_str());
  ZORPrintf("%s\n", s_Trace(ospFar).c_str());
  return hr;
}

HRESULT ZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical(const ZORBaseUnknown* ipStart,
                                                             const ZORBaseUnknown* ipNext, List& iolPath,
                                                             ZORBaseUnknown_var& ospFar, const ZORUnicodeString& iuSize)
{
  // Objects already met end a branch of the walk, so that a closed ring of parts is walked once.
  std::unordered_set<const ZORBaseUnknown*> visited;
  // The start counts as met, so a ring that leads back to it ends there.
  if (ipStart) visited.insert(ipStart->GetImpl());
  std::vector<NavigationStep> pending;
  NavigationStep step{ipStart, ipNext, iuSize};
  HRESULT hr = S_OK;
  ZORBaseUnknown_var spFar;
  for (;;) {
    // True means that the step was replaced by the next one. False means that it ended, or that a
    // part was just put on the stack and has to be started by the loop below.
    if (_NavigationStep(step, iolPath, hr, spFar, pending, visited)) continue;
    // The step ended: hand its outcome to the parts that wait for it, innermost first.
    bool bResumed = false;
    while (!pending.empty() && !bResumed) {
      NavigationStep& waiting = pending.back();
      if (waiting.bRoute ? _ResumeRoute(waiting, hr, spFar) : _ResumePart(waiting, iolPath, hr, spFar)) {
        // The step gets its own copies, because the next push may move the stack's elements and
        // leave the reference to the waiting entry dangling.
        step = {waiting.part, waiting.next, waiting.size};
        bResumed = true;
        break;
      }
      if (waiting.bRoute) {
        // A finished route passes on the result of its last step, whereas a finished part reports
        // S_OK whatever its connections returned. A dead end behind a part therefore does not fail
        // the whole walk.
        hr = waiting.result;
      } else {
        if (!waiting.far) ZORPrintf("Extremity not set on by-pass end for part %s\n", s_Trace(waiting.part).c_str());
        hr = S_OK;
      }
      spFar = waiting.far;
      pending.pop_back();
    }
    if (!bResumed) break;
  }
  ospFar = spFar;
  return hr;
}

bool ZOREFluLogicalPhysicalMap::_ResumePart(NavigationStep& ioPart, List& iolPath, HRESULT ihr,
                                            const ZORBaseUnknown* ipFar)
{
  ZOR_TRACE_AS("ZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical");
  // On the first call nothing has been followed yet, so there is no outcome to take in. Later, a
  // failed step or one without an extremity leaves the part as it was.
  if (ioPart.followed > 0 && SUCCEEDED(ihr) && ipFar) {
    // The vector counts from 0 and the list from 1, so the object followed first, objects[1], has
    // its flag in exits[0].
    const bool bExit = ioPart.exits[ioPart.followed - 1];
    if (!bExit) {
      // What lies behind the entry port is recorded in the path but cannot become the far
      // extremity, which must be reached through the other port.
      iolPath.Append(ipFar);
    } else if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipFar)) {
      ioPart.far = ipFar;
    } else if (const ZOROmxQIPtr<ZORIYraPorts> spPorts = p_GetOccurrenceFromInst(ipFar, _spPhysRootOcc)) {
      ZORListPtrZORBaseUnknown lPointers;
      spPorts->ListPorts(_usApplication, lPointers);
      ZORBaseUnknown_var spInContext;
      ZORUnicodeString uFar;
      List lLogicals;
      _GetPhysicalIdentifier(ipFar, spInContext, uFar);
      // A cap closes the path; a mapped one-port item stays the extremity that the route reaches.
      if (ZORKelvoTool::ConvertToListVAndClean(lPointers).Size() == 1 &&
          FAILED(GetCorrespondingLogicals(uFar, lLogicals)))
        iolPath.Append(ipFar);
      else
        ioPart.far = ipFar;
    } else {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spPorts");
    }
  }
  if (ioPart.followed >= ioPart.objects.Size()) return false;
  // The counter moves on before the step runs, so when the outcome comes back it points at the
  // object just followed.
  ioPart.next = ioPart.objects[++ioPart.followed];
  return true;
}

bool ZOREFluLogicalPhysicalMap::_ResumeRoute(NavigationStep& ioRoute, HRESULT ihr, const ZORBaseUnknown* ipFar)
{
  ioRoute.result = ihr;
  // The first item that yields an extremity ends the walk along the route, and the items after it
  // are not visited.
  if (ipFar) {
    ioRoute.far = ipFar;
    return false;
  }
  return _WalkRoute(ioRoute);
}

bool ZOREFluLogicalPhysicalMap::_WalkRoute(NavigationStep& ioRoute)
{
  // The position is lowered before use, so it must start at one more than the number of items. It
  // is kept between calls, and a resumed walk goes on with the next lower item.
  while (--ioRoute.followed >= 1) {
    const ZORBaseUnknown_var& spEntry = ioRoute.objects[ioRoute.followed];
    ZORPrintf(" index %d --> %s\n", ioRoute.followed, s_Trace(spEntry).c_str());
    ZORBaseUnknown_var spItem;
    _GetPhysicalObjectInContext(spEntry, spItem);
    // Support definitions carry no connection to follow here, and the item the route was entered
    // from would only lead back.
    if (ZORAnswers<ZORISptSupportDefinitionOcc>(p_GetOccurrenceFromInst(spItem, _spPhysRootOcc)) ||
        ZORComCmp(spItem, ioRoute.start))
      continue;
    if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(spItem)) {
      ioRoute.far = spItem;
      ZORPrintf("Navigation ends because route %s is branched on another route, new extremity is %s\n",
                s_Trace(ioRoute.part).c_str(), s_Trace(spItem).c_str());
      return false;
    }
    ZORPrintf("_Recurse_NavigatePhysical item to add next is %s\n", s_Trace(spItem).c_str());
    ioRoute.next = spItem;
    return true;
  }
  return false;
}

bool ZOREFluLogicalPhysicalMap::_NavigationStep(NavigationStep& ioStep, List& iolPath, HRESULT& ohr,
                                                ZORBaseUnknown_var& ospFar, std::vector<NavigationStep>& iolPending,
                                                std::unordered_set<const ZORBaseUnknown*>& iolVisited)
{
  ZOR_TRACE_AS("ZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical");
  ospFar = nullptr;
  const ZORBaseUnknown_var ispStartItem = ioStep.start, ispNextItem = ioStep.next;
  if (!ispStartItem || !ispNextItem) {
    ohr = E_FAIL;
    return false;
  }
  ZORPrintf("\nZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical---------------------------------\n  ispStartItem "
            "%s,\n  ispNextItem %s\n",
            s_Trace(ispStartItem).c_str(), s_Trace(ispNextItem).c_str());
  ZORBaseUnknown_var spNext;
  ZORUnicodeString uNext;
  _GetPhysicalIdentifier(ispNextItem, spNext, uNext);
  ohr = S_OK;
  // An object that cannot be resolved or was met before ends the step with S_OK and no extremity.
  // The insertion doubles as the test, so the object is marked in the same move.
  if (!spNext || !iolVisited.insert(spNext->GetImpl()).second) return false;
  const ZOROmxQIPtr<ZORIPLMNavOccurrence> spOccurrence = p_GetOccurrenceFromInst(spNext, _spPhysRootOcc);
  const bool bRoute = _IsPhysicalRoute(spOccurrence);
  List lLogicals;
  // A mapped part is an extremity, but a mapped route is still walked through.
  if (SUCCEEDED(GetCorrespondingLogicals(uNext, lLogicals)) && !bRoute) {
    ospFar = spNext;
    ZORPrintf("ZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical extremity mapped: %s\n", s_Trace(spNext).c_str());
    return false;
  }

  if (!bRoute) {
    if (_IsLogicalEquipment(spOccurrence)) {
      ZORPrintf("Navigation ends because Equipment Found\n");
      ospFar = spNext;
      return false;
    }
    if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(spNext)) {
      ZORPrintf("Navigation ends because Branch Found\n");
      ospFar = spNext;
      return false;
    }
    List lPorts, lConnectableList;
    _ListPhysicalConnected(spNext, lPorts, lConnectableList);
    if (!(lConnectableList.Size() > 0)) {
      ZOR_TRACE("lConnectableList.Size() > 0");
      ohr = E_FAIL;
      return false;
    }
    // A port is listed once for each object connected to it, so distinct ports are counted: P1,
    // P1, P2 makes two.
    const int ports = ZOROmxBaseSet(lPorts).Size();
    if (ports == 1) {
      ZORPrintf("Navigation ends because only one port\n");
      ospFar = spNext;
      return false;
    }
    // Both connections lead back to the same object, so there is nothing beyond the part. S_FALSE
    // is returned without an extremity, and the part stays out of the path.
    if (ZOROmxBaseSet(lConnectableList).Size() == 1 && lConnectableList.Size() == 2) {
      ZORPrintf("Navigation ends because part is conneted to only one route\n");
      ohr = S_FALSE;
      return false;
    }
    // With more than two ports there is no single way on, so the part itself becomes the
    // extremity.
    if (ports != 2) {
      ZORPrintf("Navigation ends because more than 2 ports found : %d on item %s\n", ports, s_Trace(spNext).c_str());
      ospFar = spNext;
      return false;
    }
    iolPath.Append(spNext);
    List lInContext;
    for (const ZORBaseUnknown_var& spConnected : lConnectableList) {
      ZORPrintf("List of objects connected to Part--------------- %s\n", s_Trace(spConnected).c_str());
      ZORBaseUnknown_var spObject;
      _GetPhysicalObjectInContext(spConnected, spObject);
      lInContext.Append(spObject);
    }
    int entry = 0;
    for (int i = lInContext.Size(); i >= 1 && !entry; --i)
      if (ZORComCmp(lInContext[i], ispStartItem)) entry = i;
    const ZORBaseUnknown_var spEntryPort = entry ? lPorts[entry] : nullptr;
    NavigationStep part{nullptr, nullptr, ioStep.size, spNext};
    // The entry is left out and the rest is queued from last to first. With ports P1, P1, P2
    // leading to R, X, Y and entry from R, Y comes first as an exit, then X, which shares the
    // entry port and is none.
    for (int i = lInContext.Size(); i >= 1; --i) {
      if (i == entry) continue;
      part.objects.Append(lInContext[i]);
      part.exits.push_back(!ZORComCmp(lPorts[i], spEntryPort));
    }
    iolPending.push_back(std::move(part));
    // Returning false sends the main loop to the stack, where the part just pushed is resumed at
    // once and hands out its first object.
    return false;
  }

  ZORUnicodeString& uSize = ioStep.size;
  // If the walk began without a size, the first route sets it. This writes into the step itself,
  // so the items reached from this route are held to the same size.
  if (uSize.IsEmpty()) uSize = _GetPhysicalSize(spOccurrence);
  const ZORUnicodeString uRouteSize = _GetPhysicalSize(spOccurrence);
  // Compare gives 2 for equal texts. A route of another size becomes the extremity and is not
  // added to the path.
  if (uRouteSize.Compare(uSize) != 2) {
    ospFar = spNext;
    ZORPrintf("Navigation ended because size is of %s is %s and not %s\n", s_Trace(spNext).c_str(),
              uRouteSize.Text().c_str(), uSize.Text().c_str());
    return false;
  }
  const List lConnectedToRoute = ZOREFluLPMapPhysBranch::ListBranchFromRoute(spOccurrence);
  if (!(lConnectedToRoute.Size() > 0)) {
    ZOR_TRACE("lConnectedToRoute.Size() > 0");
    return false;
  }
  // The one item is the one the route was entered from, so the route belongs to the path but leads
  // to no extremity.
  if (lConnectedToRoute.Size() == 1) {
    iolPath.Append(spOccurrence);
    ZORPrintf("Navigation ends because route %s is not connected on both sides\n", s_Trace(spNext).c_str());
    return false;
  }
  ZORPrintf("Returned Branch from route in reverse order:\n");
  for (int i = lConnectedToRoute.Size(); i >= 1; --i) ZORPrintf("%s\n", s_Trace(lConnectedToRoute[i]).c_str());
  std::vector<ZORBaseUnknown_var> items(lConnectedToRoute.begin(), lConnectedToRoute.end());
  ZORBaseUnknown_var spFirst;
  _GetPhysicalObjectInContext(items.front(), spFirst);
  // The walk runs from the end of the list down, so the start item has to be last. Entered from S,
  // the list S, A, B becomes B, A, S and is walked as S, which is skipped, then A, then B.
  if (ZORComCmp(spFirst, ispStartItem)) {
    ZORPrintf(" List Reversed--------------------->>>>>\n");
    std::reverse(items.begin(), items.end());
  }
  iolPath.Append(spOccurrence);
  // The walk along the route stops at the first item that sets the far extremity; until then it goes on from the
  // start item's end, item after item.
  NavigationStep walk{ispStartItem, nullptr, ioStep.size, spNext};
  walk.bRoute = true;
  for (const ZORBaseUnknown_var& spItem : items) walk.objects.Append(spItem);
  walk.followed = walk.objects.Size() + 1;
  // No item to step to means that the walk met a branch point, which is then in far, or ran out of
  // items, which leaves far null.
  if (!_WalkRoute(walk)) {
    ospFar = walk.far;
    return false;
  }
  // The next step is taken from the walk before the walk is moved onto the stack, since a
  // moved-from object must not be read.
  ioStep = {spNext, walk.next, ioStep.size};
  iolPending.push_back(std::move(walk));
  return true;
}
