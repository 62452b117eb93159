#pragma once

#include "ZOREbmFwd.h"

/// The branches of one shape, and the obstacles that they avoid.
class ZOR_HOST_API ZORIEbmBranchSet : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmBranchSet);

  virtual HRESULT CreateBranchSetHelper(ZOROmxSR<ZORBaseUnknown>& osrHelper) = 0;
  virtual HRESULT AddBranch(const ZOREbmCredentials& iCredentials, ZOROmxSR<ZORIEbmBranch>& osrBranch) = 0;
  virtual HRESULT GetBranches(ZOROmxList<ZORIEbmBranch>& olBranches) const = 0;
  virtual HRESULT RemoveBranches(const ZOREbmCredentials& iCredentials,
                                 const ZOROmxList<ZORIEbmBranch>& ilBranches) = 0;
  virtual HRESULT SplitBranch(ZORIEbmBranch* ipBranch, const ZORMathPoint& iPoint,
                              ZOROmxSR<ZORIEbmBranch>& osrNewBranch) = 0;
  virtual HRESULT MergeBranch(ZORIEbmBranch* ipKept, ZORIEbmBranch* ipMerged) = 0;

  virtual HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles) const = 0;
  virtual HRESULT SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles) = 0;
  virtual HRESULT ResetObstacles() = 0;
  virtual HRESULT AddObstacle(PLMIOmbVirtualObjectDescriptor* ipObstacle) = 0;

  /// A new volatile parameter of one of the enumerations in `ZOREbm::Enumere::Type`.
  virtual HRESULT GetVolatilEnumParm(const ZORUnicodeString& iuTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT MechanicalImport(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                   PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                   ZOROmxSR<ZORBaseUnknown>& osrImport) = 0;
  virtual HRESULT GetFirstBranch(ZOROmxSR<ZORIEbmBranch>& osrEbmBranch) const = 0;
  virtual HRESULT GetLastBranch(ZOROmxSR<ZORIEbmBranch>& osrEbmBranch) const = 0;
};

/// The way into the branch model, answered by shape representations.
class ZOR_HOST_API ZORIEbm3DShapeBranch : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbm3DShapeBranch);

  /// The branch set of the type that the credentials name. S_FALSE and null when the shape has none.
  virtual HRESULT GetBranchSet(const ZOREbmCredentials& iCredentials,
                               ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const = 0;
  /// A new branch set with one empty branch. The credentials must be native.
  virtual HRESULT CreateBranchSet(const ZOREbmCredentials& iCredentials, ZORIKpxParm* ipBranchType,
                                  ZORIKpxParm* ipProfileType, ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) = 0;
  /// A new volatile parameter of one of the enumerations in `ZOREbm::Enumere::Type`.
  virtual HRESULT GetVolatilEnumParm(const ZORUnicodeString& iuTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
};

/// An axis system that stands at the extremity of a segment.
class ZOR_HOST_API ZORIEbmAxisSystem : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmAxisSystem);

  virtual HRESULT GetParent(const IID& iIID, void** oppParent) const = 0;
};
