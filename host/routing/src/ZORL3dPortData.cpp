/*
 * Turns both sides of a connection into ends and joins them; a route point stands for its node, or
 * for its port when no node is found.
 */
#include "ZORL3dPortData.h"

#include "ZORIL3dRoute.h"

ZORConnectionEnd ZORL3dPortDataRoutePoint::GetEnd() const
{
  const ZORIL3dRoute_var spRoute(m_spOccurrence);
  ZORISpecObject_var spNode;
  if (spRoute && m_node >= 1) spRoute->GetNode(m_node, spNode);
  return {m_spOccurrence, spNode ? ZORBaseUnknown_var(spNode) : m_spPort};
}

HRESULT ZORL3dPartPositionData::Connect() const
{
  if (!m_srRouteSide || !m_srOtherSide) return E_INVALIDARG;
  return ZORConnectionStore::Connect(m_srRouteSide->GetEnd(), m_srOtherSide->GetEnd());
}
