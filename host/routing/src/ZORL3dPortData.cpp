#include "ZORL3dPortData.h"

HRESULT ZORL3dPartPositionData::Connect() const
{
  if (!m_srRouteSide || !m_srOtherSide) return E_INVALIDARG;
  return ZORConnectionStore::Connect(m_srRouteSide->GetEnd(), m_srOtherSide->GetEnd());
}
