#pragma once

#include "ZOREbmFwd.h"

/// A point that the curve of a branch passes through. It also answers the interface of its kind.
class ZOR_HOST_API ZORIEbmControlPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmControlPoint);

  /// A member of `ZOREbm::Enumere::ControlPointTypeEnum`.
  virtual HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const = 0;
  virtual HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  virtual HRESULT GetMathPosition(ZORMathPoint& oPoint) const = 0;
  virtual HRESULT GetMathPositionForBend(ZORMathPoint& oPoint) const = 0;
  virtual HRESULT GetBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const = 0;
  /// The point feature that it stands for.
  virtual HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const = 0;
  virtual HRESULT GetBranch(const IID& iIID, void** oppBranch) const = 0;
  /// Its neighbours along the branch. An output stays null at an end.
  virtual HRESULT GetPreviousNextCP(const IID& iIID, void** oppControlPointPrevious,
                                    void** oppControlPointNext) const = 0;
  virtual HRESULT GetCPBody(ZOROmxSR<ZORBody>& osrCPBody) const = 0;
};

/// A control point that knows the direction of the curve through it.
class ZOR_HOST_API ZORIEbmPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmPoint);

  virtual HRESULT GetDirection(ZORMathDirection& oDirection) const = 0;
};

/// How the slice that starts at a control point departs from the slack of its branch.
/// The parameters are live: valuate them to change the slice.
class ZOR_HOST_API ZORIEbmCPLocalInfoFlexible : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPLocalInfoFlexible);

  virtual HRESULT IsLocalInformation(bool& obIsLocal) = 0;
  /// Starts in global slack. S_FALSE when there is some already.
  virtual HRESULT AddLocalInformation() = 0;
  /// S_FALSE when there is none.
  virtual HRESULT RemoveLocalInformation() = 0;
  /// A member of `ZOREbm::Enumere::LocalInfoModeEnum`. S_FALSE without local information.
  virtual HRESULT GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalInfoMode) = 0;
  /// The imposed or the additional length. S_FALSE without local information.
  virtual HRESULT GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalLengthValue) = 0;
  virtual HRESULT GetProjectedLengthForModeChange(const ZORUnicodeString& iuMode, ZOROmxSR<ZORIKpxParm>& osrLength,
                                                  bool& obMeasured) const = 0;
  virtual HRESULT GetSliceLength(ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
};
