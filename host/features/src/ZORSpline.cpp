#include "ZORSpline.h"

#include "ZORFault.h"

HRESULT ZORSpline::GetSize(int& oSize) const
{
  oSize = Size();
  return S_OK;
}

HRESULT ZORSpline::GetPoint(int iPosition, ZORISpecObject_var& ospPoint) const
{
  ospPoint = nullptr;
  return m_Has(iPosition) ? ZORGive(Inputs(s_points)[iPosition - 1].Get(), ospPoint) : E_INVALIDARG;
}

HRESULT ZORSpline::GetPosition(const ZORISpecObject* ipPoint, int& oPosition) const
{
  oPosition = 0;
  if (!ipPoint) return E_INVALIDARG;
  if (m_positionsStamp.Renew()) {
    m_positions.clear();
    int position = 0;
    for (const auto& srPoint : Inputs(s_points)) m_positions.emplace(srPoint.Get(), ++position);
  }
  const auto found = m_positions.find(dynamic_cast<const ZORFeature*>(ipPoint));
  if (found == m_positions.end()) return E_FAIL;
  oPosition = found->second;
  return S_OK;
}

HRESULT ZORSpline::AddAfter(const ZORISpecObject* ipPoint, int iPosition)
{
  ZOR_FAULT_POINT("ZORIGSMSpline::AddAfter");
  return iPosition > Size() ? E_INVALIDARG : AddBefore(ipPoint, iPosition + 1);
}

HRESULT ZORSpline::AddBefore(const ZORISpecObject* ipPoint, int iPosition)
{
  ZOR_FAULT_POINT("ZORSpline::AddBefore");
  if (IsNull() || !Of(ipPoint) || !InsertInput(s_points, iPosition, ipPoint)) return E_INVALIDARG;
  InsertInput(s_directions, iPosition, nullptr);
  std::vector<bool> reversed = m_reversed;
  reversed.insert(reversed.begin() + (iPosition - 1), false);
  Store(m_reversed, std::move(reversed));
  return S_OK;
}

HRESULT ZORSpline::Replace(const ZORISpecObject* ipPoint, int iPosition)
{
  return Of(ipPoint) && ReplaceInput(s_points, iPosition, ipPoint) ? S_OK : E_INVALIDARG;
}

HRESULT ZORSpline::Remove(int iPosition)
{
  ZOR_FAULT_POINT("ZORIGSMSpline::Remove");
  if (!RemoveInput(s_points, iPosition)) return E_INVALIDARG;
  RemoveInput(s_directions, iPosition);
  std::vector<bool> reversed = m_reversed;
  reversed.erase(reversed.begin() + (iPosition - 1));
  Store(m_reversed, std::move(reversed));
  return S_OK;
}

HRESULT ZORSpline::GetDirection(int iPosition, ZORIGSMDirection_var& ospDirection) const
{
  ospDirection = m_Has(iPosition) ? As<ZORIGSMDirection>(Inputs(s_directions)[iPosition - 1]) : nullptr;
  return m_Has(iPosition) ? S_OK : E_INVALIDARG;
}

HRESULT ZORSpline::SetDirection(int iPosition, const ZORIGSMDirection* ipDirection)
{
  ZOR_FAULT_POINT("ZORIGSMSpline::SetDirection");
  if (!Of(ipDirection) || !ReplaceInput(s_directions, iPosition, ipDirection)) return E_INVALIDARG;
  m_SetReversed(iPosition, false);
  return S_OK;
}

HRESULT ZORSpline::RemoveDirection(int iPosition)
{
  if (!ReplaceInput(s_directions, iPosition, nullptr)) return E_INVALIDARG;
  m_SetReversed(iPosition, false);
  return S_OK;
}

HRESULT ZORSpline::GetSense(int iPosition, int& oSense) const
{
  if (!m_Has(iPosition)) return E_INVALIDARG;
  oSense = m_reversed->at(iPosition - 1) ? -1 : 1;
  return S_OK;
}

HRESULT ZORSpline::InvertDirection(int iPosition)
{
  if (!m_Has(iPosition)) return E_INVALIDARG;
  m_SetReversed(iPosition, !m_reversed->at(iPosition - 1));
  return S_OK;
}

void ZORSpline::m_SetReversed(int iPosition, bool ibReversed)
{
  std::vector<bool> reversed = m_reversed;
  reversed.at(iPosition - 1) = ibReversed;
  if (reversed != m_reversed.Get()) Store(m_reversed, std::move(reversed));
}

const ZORFeature& ZORSpline::RequiredPointAt(int iPosition) const
{
  const ZORFeature* pPoint = Inputs(s_points)[iPosition - 1];
  if (!pPoint || pPoint->IsNull()) Fail(ZORMfErrUpdate::MissingInput);
  return *pPoint;
}

std::optional<ZORMathDirection> ZORSpline::TangentAt(int iPosition) const
{
  const ZORFeature* pDirection = Inputs(s_directions)[iPosition - 1];
  if (!pDirection) return std::nullopt;
  const auto direction = ZORDirectionOf(pDirection->Result());
  if (!direction || pDirection->IsNull()) Fail(ZORMfErrUpdate::MissingInput);
  return m_reversed->at(iPosition - 1) ? ZORMathDirection(-*direction) : *direction;
}
