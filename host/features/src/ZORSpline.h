#pragma once

#include "ZORFeature.h"
#include "ZORIGSMSpline.h"

/// The points, directions and senses of a curve. A derived class computes the curve.
class ZORSpline : public ZORFeature, public ZORIGSMSpline {
public:
  using ZORFeature::ZORFeature;
  /// A copy builds an index of its own.
  ZORSpline(const ZORSpline& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORFeature(iOriginal), ZORIGSMSpline(), m_reversed(this, iOriginal.m_reversed)
  {}

  HRESULT GetSize(int& oSize) const override;
  HRESULT GetPoint(int iPosition, ZORISpecObject_var& ospPoint) const override;
  HRESULT GetPosition(const ZORISpecObject* ipPoint, int& oPosition) const override;
  HRESULT Add(const ZORISpecObject* ipPoint) override { return AddAfter(ipPoint, Size()); }
  HRESULT AddAfter(const ZORISpecObject* ipPoint, int iPosition) override;
  HRESULT AddBefore(const ZORISpecObject* ipPoint, int iPosition) override;
  HRESULT Replace(const ZORISpecObject* ipPoint, int iPosition) override;
  HRESULT Remove(int iPosition) override;
  HRESULT GetDirection(int iPosition, ZORIGSMDirection_var& ospDirection) const override;
  HRESULT SetDirection(int iPosition, const ZORIGSMDirection* ipDirection) override;
  HRESULT RemoveDirection(int iPosition) override;
  HRESULT GetSense(int iPosition, int& oSense) const override;
  HRESULT InvertDirection(int iPosition) override;

protected:
  int Size() const { return static_cast<int>(Inputs(s_points).size()); }
  /// For a `Build`, which fails when the point or its direction was deleted.
  const ZORFeature& RequiredPointAt(int iPosition) const;
  std::optional<ZORMathDirection> TangentAt(int iPosition) const;

private:
  static constexpr const char* s_points = "Points";
  static constexpr const char* s_directions = "Directions";

  bool m_Has(int iPosition) const { return iPosition >= 1 && iPosition <= Size(); }
  void m_SetReversed(int iPosition, bool ibReversed);

  /// Whether each point's direction is taken against itself, one for each point.
  ZORStored<std::vector<bool>> m_reversed{this, "reversed directions"};
  /// The positions of the points, from 1, rebuilt once the model changed. The keys are only compared.
  mutable std::unordered_map<const ZORFeature*, int> m_positions;
  mutable ZORChangeStamp m_positionsStamp;
};
