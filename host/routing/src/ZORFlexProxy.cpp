/*
 * Small data carriers that describe how a slice is affected when a routing element or directional
 * point is added or removed. The common base holds the slice as start point, mode and value; the
 * split and merge classes expose it through SetData and GetData, and the four concrete classes add
 * the object that the operation is about. Texts for reporting the outcome of a split or merge
 * stand at the end.
 */
#include "ZORFlexProxy.h"

#include "ZORIEbmControlPointKinds.h"
#include "ZORRegistration.h"
#include "ZORSplitMergeNotifications.h"

ZOR_IMPLEMENT_CLASS(ZORFlexProxyCommon, ZORBaseUnknown)
ZOR_IMPLEMENT_CLASS(ZORFlexProxySplit, ZORFlexProxyCommon)
ZOR_IMPLEMENT_CLASS(ZORFlexProxyMerge, ZORFlexProxyCommon)
ZOR_IMPLEMENT_CLASS(ZORFlexProxyAddRE, ZORFlexProxySplit)
ZOR_IMPLEMENT_CLASS(ZORFlexProxyAddDP, ZORFlexProxySplit)
ZOR_IMPLEMENT_CLASS(ZORFlexProxyRemoveRE, ZORFlexProxyMerge)
ZOR_IMPLEMENT_CLASS(ZORFlexProxyRemoveDP, ZORFlexProxyMerge)

namespace {

// The output is overwritten in both cases, so after E_FAIL it is null and holds no earlier object.
template <class T> HRESULT HandOut(const ZOROmxSR<T>& isrHeld, ZOROmxSR<T>& osrOutput)
{
  osrOutput = isrHeld;
  return isrHeld ? S_OK : E_FAIL;
}

} // namespace

// Empties only the slice; the element or point given to a derived class's constructor stays.
void ZORFlexProxyCommon::Reset()
{
  m_srStartCP.Reset();
  m_uMode.Clear();
  m_dValue = 0.0;
}

// Needs a start point and a mode, and on refusal leaves the earlier slice untouched. The value is
// stored unchecked, whatever its sign.
HRESULT ZORFlexProxyCommon::SetSlice(ZORIEbmControlPoint* ipStartCP, const ZORUnicodeString& iuMode, double idValue)
{
  if (!ipStartCP || iuMode.IsEmpty()) return E_INVALIDARG;
  m_srStartCP = ipStartCP;
  m_uMode = iuMode;
  m_dValue = idValue;
  return S_OK;
}

// Success depends on the start point alone. Mode and value are written even on failure: after
// Reset() the caller gets an empty mode, 0 and E_FAIL.
HRESULT ZORFlexProxyCommon::GetSlice(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode,
                                     double& odValue) const
{
  ouMode = m_uMode;
  odValue = m_dValue;
  return HandOut(m_srStartCP, osrStartCP);
}

HRESULT ZORFlexProxySplit::SetData(ZORIEbmControlPoint* ipStartCP, const ZORUnicodeString& iuMode, double idValue)
{
  return SetSlice(ipStartCP, iuMode, idValue);
}

HRESULT ZORFlexProxySplit::GetData(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode,
                                   double& odValue) const
{
  return GetSlice(osrStartCP, ouMode, odValue);
}

// Takes the start point as a smart reference where the split variant takes a pointer; an empty one
// is refused by SetSlice just the same.
HRESULT ZORFlexProxyMerge::SetData(const ZOROmxSR<ZORIEbmControlPoint>& isrStartCP, const ZORUnicodeString& iuMode,
                                   double idValue)
{
  return SetSlice(isrStartCP, iuMode, idValue);
}

HRESULT ZORFlexProxyMerge::GetData(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode,
                                   double& odValue) const
{
  return GetSlice(osrStartCP, ouMode, odValue);
}

// A null reference is accepted here and shows up only as E_FAIL from GetReferenceRE.
ZORFlexProxyAddRE::ZORFlexProxyAddRE(ZORIEbmRoutingElement* ipReferenceRE, AddMode iMode)
    : m_srReferenceRE(ipReferenceRE), m_mode(iMode)
{}

HRESULT ZORFlexProxyAddRE::GetReferenceRE(ZOROmxSR<ZORIEbmRoutingElement>& osrReferenceRE) const
{
  return HandOut(m_srReferenceRE, osrReferenceRE);
}

ZORFlexProxyAddDP::ZORFlexProxyAddDP(ZORIEbmControlPoint* ipRefCP) : m_srRefCP(ipRefCP) {}

HRESULT ZORFlexProxyAddDP::GetRefCP(ZOROmxSR<ZORIEbmControlPoint>& osrRefCP) const
{
  return HandOut(m_srRefCP, osrRefCP);
}

ZORFlexProxyRemoveRE::ZORFlexProxyRemoveRE(ZORIEbmRoutingElement* ipREToRemove) : m_srREToRemove(ipREToRemove) {}

HRESULT ZORFlexProxyRemoveRE::GetREToRemove(ZOROmxSR<ZORIEbmRoutingElement>& osrREToRemove) const
{
  return HandOut(m_srREToRemove, osrREToRemove);
}

// Keeps the object as given, without checking its kind.
ZORFlexProxyRemoveDP::ZORFlexProxyRemoveDP(const ZORBaseUnknown* ipDPToRemove) : m_spDPToRemove(ipDPToRemove) {}

HRESULT ZORFlexProxyRemoveDP::GetDPToRemove(ZOROmxSR<ZORIEbmCPFlexDirectionalPoint>& osrDPToRemove) const
{
  // The interface is queried only now, so an object that is not a directional point gives E_FAIL
  // here, just as a null one does.
  return HandOut(ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint>(m_spDPToRemove), osrDPToRemove);
}

namespace ZORSplitMergeNotifications {

namespace {

constexpr const char* catalog = "ZORYraSplitMergeNotifications";

} // namespace

// The keys keep the platform's spelling: catalogs that it ships look them up as they are.
const ZORMsgKey<> StraightSlice{catalog, "AddRE.StraightSlice",
                                "The straight slice was split: both new slices follow the global slack."};
const ZORMsgKey<> AdditionalLengthSplit{catalog, "AddRE.AddtionalLengthSplit",
                                        "The additional length was shared equally between the two new slices."};
// Counterpart of LocalLengthLost: this one applies while the imposed length can still be shared
// out, the other when it has become too short.
const ZORMsgKey<> LocalLengthSplit{catalog, "AddRE.LocalLengthSplit",
                                   "The imposed length was shared between the two new slices."};
const ZORMsgKey<> LocalLengthLost{catalog, "AddRE.LocalLengthLost",
                                  "The imposed length has become too short: the global slack applies instead."};
const ZORMsgKey<> AdditionalLengthMerge{catalog, "Remove.AddtionalLengthMerge",
                                        "The additional lengths of the two slices were added up."};

} // namespace ZORSplitMergeNotifications
