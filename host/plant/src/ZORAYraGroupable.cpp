/*
 * Turns the logical lines of an object into descriptors or typed line pointers. Both list methods
 * start from the same plain ListLogicalLines overload and differ only in how they convert each
 * line.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIKpxParm.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"

namespace {

ZOROmxSR<PLMIOmbVirtualObjectDescriptor> DescriptorOf(const ZORBaseUnknown* ipLine)
{
  // An occurrence is described directly; any other line goes in as a one-element path.
  if (ZORAnswers<ZORIPLMNavOccurrence>(ipLine)) return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipLine);
  return PLMIOmbVirtualObjectDescriptor::MakeDescriptor({ipLine}, nullptr, nullptr);
}

} // namespace

HRESULT ZORAYraGroupable::ListLogicalLines(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olLines, LineIDOption iOption)
{
  olLines.RemoveAll();
  ZOROwningList<> lLines;
  // Picks the overload that fills a plain list, not this method; if it fails, olLines is already
  // empty.
  ZOR_TRY(ListLogicalLines(lLines, iOption));
  for (const ZORBaseUnknown* pLine : lLines)
    if (pLine) olLines.Append(DescriptorOf(pLine));
  return S_OK;
}

HRESULT ZORAYraGroupable::ListLogicalGroups(ZOROmxList<ZORIYraLogicalLineSegment>& olSegments,
                                            ZOROmxList<ZORIYraLogicalLine>& olLines, LineIDOption iOption)
{
  olSegments.RemoveAll();
  olLines.RemoveAll();
  ZOROwningList<> lLines;
  ZOR_TRY(ListLogicalLines(lLines, iOption));
  // Lines that do not answer to ZORIYraLogicalLine are skipped, and olSegments stays empty.
  for (const ZORBaseUnknown* pLine : lLines)
    if (const ZORIYraLogicalLine_var spLine = pLine) olLines.Append(spLine);
  return S_OK;
}

HRESULT ZORAYraGroupable::GetDerivedAttrValue(const ZORUnicodeString&, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  osrValue = nullptr;
  return E_NOTIMPL;
}

HRESULT ZORAYraGroupable::ListExtremities(ZORListPtrZORBaseUnknown& olObjects, ZORListPtrZORBaseUnknown& olPorts,
                                          ZORListPtrZORBaseUnknown& olConnected, ZORRawCollint& olSides)
{
  // Emptied even though nothing is computed, so no caller reads stale entries.
  olObjects.RemoveAll();
  olPorts.RemoveAll();
  olConnected.RemoveAll();
  olSides.RemoveAll();
  return E_NOTIMPL;
}
