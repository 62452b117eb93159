/*
 * Adds warnings and errors to logical and physical objects once a mapping has been computed. The
 * recorded logical objects are handled first, then the physical ones. A logical route is checked
 * for its connections and its size, any other logical object for the flow direction of its ports
 * against its one physical counterpart, and a physical object for its link to a line or a logical
 * object. Problems that concern both sides are reported on both, so the logical pass adds physical
 * statuses too.
 */
#include "ZOREFluLogicalPhysicalMap.h"

#include "ZOREFluLPMapPhysBranch.h"
#include "ZORIYraPhysical.h"
#include "ZORTrace.h"

namespace {

bool IsInOut(const ZORUnicodeString& iuDirection)
{
  return iuDirection.Compare("InOut") > 0;
}

/// The texts, each once, in order.
ZORListValZORUnicodeString Distinct(const ZORListValZORUnicodeString& ilTexts)
{
  ZORListValZORUnicodeString lDistinct;
  std::unordered_set<ZORUnicodeString> seen;
  for (const ZORUnicodeString& uText : ilTexts)
    if (seen.insert(uText).second) lDistinct.Append(uText);
  return lDistinct;
}

} // namespace

void ZOREFluLogicalPhysicalMap::_AddPostTreatmentStatuses()
{
  // The loop runs over a copy, so statuses added on the way cannot shift its positions. Without
  // compute data the list is empty and nothing is checked.
  const List lLogical = _pDataDuringCompute ? _pDataDuringCompute->m_lLogStatusObjects : List();
  for (int i = lLogical.Size(); i >= 1; --i) {
    ZORUnicodeString uIdentifier;
    p_GetPLMInstanceIdentifier(lLogical[i], uIdentifier);
    _AddLogPostTreatmentStatuses(uIdentifier, lLogical[i]);
  }
  // This list is read after the logical pass, which may itself have added statuses to physical
  // objects.
  const List lPhysical = _pDataDuringCompute ? _pDataDuringCompute->m_lPhysStatusObjects : List();
  for (int i = lPhysical.Size(); i >= 1; --i) {
    if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(lPhysical[i])) continue;
    ZORUnicodeString uIdentifier;
    p_GetPLMInstanceIdentifier(lPhysical[i], uIdentifier);
    _AddPhysPostTreatmentStatuses(uIdentifier, lPhysical[i]);
  }
}

void ZOREFluLogicalPhysicalMap::_AddLogPostTreatmentStatuses(const ZORUnicodeString& iuIdentifier,
                                                             const ZORBaseUnknown* ipObject)
{
  const auto isMapped = [&](const ZORUnicodeString& iuId) {
    ZOROmxSR<ZORIYraLPMappingStatus> srStatus;
    // Mapped means that a status exists and has exactly that criticity, so an object with no
    // status counts as not mapped.
    return SUCCEEDED(GetLogStatus(iuId, srStatus)) && srStatus &&
           srStatus->GetCriticity() == ZORIYraLPMappingStatus::Mapped;
  };
  List lPhysicals;
  if (!_IsLogicalRoute(ipObject)) {
    // Directions can be compared only one to one. An object with several physical counterparts, or
    // whose counterpart is a branch point, is left without an orientation check.
    if (!isMapped(iuIdentifier) || FAILED(GetCorrespondingPhysicals(iuIdentifier, lPhysicals)) ||
        lPhysicals.Size() != 1 || ZOREFluLPMapPhysBranch::IsPhysicalBranch(lPhysicals.First()))
      return;
    _CheckOrientation(iuIdentifier, ipObject, lPhysicals.First());
    return;
  }

  List lPorts, lItems, lItemPorts;
  _ListLogicalConnected(ZORIYraConnectable_var(ipObject), lPorts, lItems, lItemPorts);
  // A route needs something at both ends. With fewer than two entries the warning carries the
  // number found, 0 or 1, and the check of the neighbours is skipped.
  if (lPorts.Size() < 2) {
    _AddLogStatus(ZORIYraLPMappingStatus::Warning, ipObject, iuIdentifier, "LPLogRouteNotConnected",
                  s_Message(Messages::RouteNotConnected, {ZORUnicodeString::FromNumber(lPorts.Size())}));
  } else if (lItems.Size() == 2 && isMapped(iuIdentifier)) {
    // The route itself is mapped, so each of its two neighbours should be as well. A single
    // neighbour without a physical counterpart or without the mapped status is enough for the
    // warning.
    bool bBoth = true;
    for (const ZORBaseUnknown_var& spItem : lItems) {
      ZORBaseUnknown_var spInstance;
      ZORUnicodeString uItem;
      _GetLogicalIdentifier(spItem, spInstance, uItem);
      List lItemPhysicals;
      GetCorrespondingPhysicals(uItem, lItemPhysicals);
      if (lItemPhysicals.IsEmpty() || !isMapped(uItem)) bBoth = false;
    }
    if (!bBoth)
      _AddLogStatus(ZORIYraLPMappingStatus::Warning, ipObject, iuIdentifier, "LPLogRouteConnectedToNonMapped",
                    s_Message(Messages::RouteConnectedToNonMapped));
  }

  // The size check below runs for every logical route, also for one that has just received a
  // connection warning. Without counterparts the list is empty and the count stays 0.
  GetCorrespondingPhysicals(iuIdentifier, lPhysicals);
  const ZORUnicodeString uLogicalSize = _GetLogicalSize(p_GetOccurrenceFromInst(ipObject, _spLogRootOcc));
  int count = 0;
  for (int i = lPhysicals.Size(); i >= 1; --i) {
    const ZOROmxQIPtr<ZORIPLMNavOccurrence> spOccurrence = p_GetOccurrenceFromInst(lPhysicals[i], _spPhysRootOcc);
    // Parts among the counterparts are passed over, since only a route's size is compared with
    // that of the logical route.
    if (!lPhysicals[i] || !spOccurrence || !_IsPhysicalRoute(spOccurrence)) continue;
    const ZORUnicodeString uPhysicalSize = _GetAttributeText(spOccurrence, _usApplication, _usSizeAttrName);
    // Compare gives 2 for equal texts, so the sizes must match as text: the same size written in
    // two ways counts as different.
    if (uPhysicalSize.Compare(uLogicalSize) == 2) continue;
    ++count;
    ZORUnicodeString uPhysical;
    p_GetPLMInstanceIdentifier(lPhysicals[i], uPhysical);
    _AddPhysStatus(ZORIYraLPMappingStatus::Warning, lPhysicals[i], uPhysical, "LPDifferentSizes",
                   s_Message(Messages::DifferentSizesOnPhysical, {uLogicalSize, uPhysicalSize}));
  }
  // Each differing physical route got its own warning above, while the logical route gets a single
  // one with the count. Three counterparts of which two differ give two physical warnings and one
  // logical warning that says 2.
  if (count > 0)
    _AddLogStatus(ZORIYraLPMappingStatus::Warning, ipObject, iuIdentifier, "LPDifferentSizes",
                  s_Message(Messages::DifferentSizesOnLogical, {ZORUnicodeString::FromNumber(count), uLogicalSize}));
}

void ZOREFluLogicalPhysicalMap::_CheckOrientation(const ZORUnicodeString& iuIdentifier, const ZORBaseUnknown* ipObject,
                                                  const ZORBaseUnknown* ipPhysical)
{
  ZOR_TRACE_AS("ZOREFluLogicalPhysicalMap::_AddLogPostTreatmentStatuses");
  List lPorts, lItems, lItemPorts, lPhysPorts, lPhysObjects;
  _ListLogicalConnected(ZORIYraConnectable_var(ipObject), lPorts, lItems, lItemPorts);
  _ListPhysicalConnected(ipPhysical, lPhysPorts, lPhysObjects);
  ZORListValZORUnicodeString lLogDirections, lPhysDirections;
  // The directions stay parallel to the ports, repeats included, because the search further down
  // uses one index for both.
  for (const ZORBaseUnknown_var& spPort : lPorts) lLogDirections.Append(_GetPortDirection(spPort));
  for (const ZORBaseUnknown_var& spPort : lPhysPorts) lPhysDirections.Append(_GetPortDirection(spPort));
  ZORUnicodeString uPhysical;
  p_GetPLMInstanceIdentifier(ipPhysical, uPhysical);

  const ZORListValZORUnicodeString lLogOne = Distinct(lLogDirections), lPhysOne = Distinct(lPhysDirections);
  // When each side has just one direction over all its ports, the two can be compared without
  // pairing any ports. Otherwise, or when a side has no ports, the check goes on port by port.
  if (lLogOne.Size() == 1 && lPhysOne.Size() == 1) {
    if (lLogOne.First().Compare(lPhysOne.First()) == 2 || IsInOut(lLogOne.First())) return;
    ZORPrintf("_AddLogPostTreatmentStatuses logical direction is %s and physical direction is %s\n",
              lLogOne.First().Text().c_str(), lPhysOne.First().Text().c_str());
    const ZORUnicodeString uMessage = s_Message(Messages::BadOrientation);
    _AddLogStatus(ZORIYraLPMappingStatus::Warning, ipObject, iuIdentifier, "LPBadOrientation", uMessage);
    _AddPhysStatus(ZORIYraLPMappingStatus::Warning, ipPhysical, uPhysical, "LPBadOrientation", uMessage);
    return;
  }

  ZORPrintf("_AddLogPostTreatmentStatuses Logical object %s \n", s_Trace(ipObject).c_str());
  for (int i = 1; i <= lPorts.Size(); ++i)
    ZORPrintf("Port %s direction : %s\n", _GetItemName(lPorts[i], true).Text().c_str(),
              lLogDirections[i].Text().c_str());
  ZORPrintf("_AddLogPostTreatmentStatuses Physical object %s \n", s_Trace(ipPhysical).c_str());
  for (int i = 1; i <= lPhysPorts.Size(); ++i)
    ZORPrintf("Port %s direction : %s\n", _GetItemName(lPhysPorts[i], false).Text().c_str(),
              lPhysDirections[i].Text().c_str());

  // The logical item mapped to what each physical port meets; indexed for the search below.
  std::unordered_map<ZORUnicodeString, int> mappedAt;
  for (int i = 1; i <= lPhysObjects.Size(); ++i) {
    ZORBaseUnknown_var spInContext;
    ZORUnicodeString uConnected;
    _GetPhysicalIdentifier(lPhysObjects[i], spInContext, uConnected);
    List lLogicals;
    // A neighbour mapped to no logical object, or to several, gives no clear pairing, so its port
    // is left out.
    if (FAILED(GetCorrespondingLogicals(uConnected, lLogicals)) || lLogicals.Size() != 1) continue;
    ZORBaseUnknown_var spInstance;
    ZORUnicodeString uLogical;
    _GetLogicalIdentifier(lLogicals.First(), spInstance, uLogical);
    // The first entry is kept on a repeat: if ports 1 and 3 both meet counterparts of L1, L1 stays
    // at 1. Empty identifiers are left out, so a logical port whose neighbour has none is paired
    // with nothing.
    if (!uLogical.IsEmpty()) mappedAt.emplace(uLogical, i);
  }
  for (int i = lPorts.Size(); i >= 1; --i) {
    if (IsInOut(lLogDirections[i])) continue;
    ZORBaseUnknown_var spInstance;
    ZORUnicodeString uConnected;
    _GetLogicalIdentifier(lItems[i], spInstance, uConnected);
    const auto found = mappedAt.find(uConnected);
    // An unpaired port says nothing about orientation and is passed over, as is a pair whose
    // directions are equal.
    if (found == mappedAt.end() || lPhysDirections[found->second].Compare(lLogDirections[i]) == 2) continue;
    const int k = found->second;
    const ZORUnicodeString uMessage =
        s_Message(Messages::BadOrientationDetailed, {_GetItemName(lPhysPorts[k], false), lPhysDirections[k],
                                                     _GetItemName(lPorts[i], true), lLogDirections[i]});
    // The same text goes to both objects, and the return below stops at the first differing pair.
    // Ports are tried from the last down, so the one reported is the differing port with the
    // highest index.
    _AddLogStatus(ZORIYraLPMappingStatus::Warning, ipObject, iuIdentifier, "LPBadOrientation", uMessage);
    _AddPhysStatus(ZORIYraLPMappingStatus::Warning, ipPhysical, uPhysical, "LPBadOrientation", uMessage);
    return;
  }
}

void ZOREFluLogicalPhysicalMap::_AddPhysPostTreatmentStatuses(const ZORUnicodeString& iuIdentifier,
                                                              const ZORBaseUnknown* ipObject)
{
  if (!_pDataDuringCompute) return;
  const ZOROmxQIPtr<ZORIYraPhysical> spPhysical(p_GetOccurrenceFromInst(ipObject, _spPhysRootOcc));
  // An object whose occurrence does not offer the physical interface cannot be asked for its line
  // and gets no status.
  if (!spPhysical) return;
  ZORBaseUnknown* pLine = nullptr;
  spPhysical->GetLogicalLine(pLine);
  const ZORBaseUnknown_var spLine = ZORAdopt(pLine);
  // Either link is enough. The error is added only when the object has neither a logical line nor
  // a logical object, and the second is asked for only if the first is missing.
  if (spLine) return;
  ZORBaseUnknown* pLogical = nullptr;
  spPhysical->GetLogicalObject(pLogical);
  if (ZORAdopt(pLogical)) return;
  _AddPhysStatus(ZORIYraLPMappingStatus::Error, ipObject, iuIdentifier, "LPPhysNotInLineID",
                 s_Message(Messages::PhysicalNotInLine));
}
