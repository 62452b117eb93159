#pragma once

#include "ZORIGSMShapes.h"

/// A curve through points, counted from 1. Each point may have an imposed direction and a sense, which travel with
/// it. A position outside the spline, or a null argument, is E_INVALIDARG.
class ZOR_HOST_API ZORIGSMSpline : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMSpline);

  virtual HRESULT GetSize(int& oSize) const = 0;
  virtual HRESULT GetPoint(int iPosition, ZORISpecObject_var& ospPoint) const = 0;
  /// The first position of a point, in constant time; 0 and E_FAIL when the spline does not hold it.
  virtual HRESULT GetPosition(const ZORISpecObject* ipPoint, int& oPosition) const = 0;

  /// Appends a point.
  virtual HRESULT Add(const ZORISpecObject* ipPoint) = 0;
  /// 0 inserts at the front.
  virtual HRESULT AddAfter(const ZORISpecObject* ipPoint, int iPosition) = 0;
  /// The point takes that position, 1 to size + 1.
  virtual HRESULT AddBefore(const ZORISpecObject* ipPoint, int iPosition) = 0;
  /// The direction and the sense at that position stay.
  virtual HRESULT Replace(const ZORISpecObject* ipPoint, int iPosition) = 0;
  virtual HRESULT Remove(int iPosition) = 0;

  /// S_OK and null when none is imposed.
  virtual HRESULT GetDirection(int iPosition, ZORIGSMDirection_var& ospDirection) const = 0;
  /// Resets the sense to 1.
  virtual HRESULT SetDirection(int iPosition, const ZORIGSMDirection* ipDirection) = 0;
  virtual HRESULT RemoveDirection(int iPosition) = 0;
  /// 1 along the direction, -1 against it.
  virtual HRESULT GetSense(int iPosition, int& oSense) const = 0;
  virtual HRESULT InvertDirection(int iPosition) = 0;
};

using ZORIGSMSpline_var = ZOROmxQIPtr<ZORIGSMSpline>;
