#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZORAEbmControlPointAdapters.h"
#include "ZORBasicFeatures.h"
#include "ZOREbmConstants.h"
#include "ZOREbmCredentials.h"
#include "ZOREbmModel.h"
#include "ZOREbmProxy.h"
#include "ZORFlexCurveSolver.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIEbmProfile.h"
#include "ZORIEbmSegment.h"
#include "ZORUndo.h"

#include <unordered_map>

// The objects of the host's branch model. Branch sets, branches, routing elements, control points and the axis
// systems of the extremities are features; segments, extremities and profiles are views of their branch.

class ZOREbmBranchFeature;
class ZOREbmRoutingElementFeature;
class ZOREbmControlPointFeature;
class ZOREbmDirectionalPointFeature;

/// Hands an object out through an interface that it answers; E_FAIL when it is null or does not.
template <class T> HRESULT ZOREbmGive(const ZORBaseUnknown* ipObject, ZOROmxSR<T>& osrOutput)
{
  osrOutput = ZOROmxQIPtr<T>(ipObject);
  return osrOutput ? S_OK : E_FAIL;
}

/// The same through an identifier, for the operations that take one.
HRESULT ZOREbmGive(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppOutput);

/// The product of the positions along a descriptor's path, outermost first; the identity for null.
ZORMathTransformation ZOREbmPlacementOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor);

/// A new volatile parameter of one of the model's enumerations, valued with its first member; null for an unknown name.
ZORIKpxParm_var ZOREbmNewEnumParm(const ZORUnicodeString& iuTypeName);

/// The branches of one shape, and what they avoid.
class ZOREbmBranchSetFeature : public ZORGeometricalSet, public ZORAEbmBranchSetAdapter {
public:
  explicit ZOREbmBranchSetFeature(const ZOREbmCredentials& iCredentials);
  ZOREbmBranchSetFeature(const ZOREbmBranchSetFeature& iOriginal);

  /// True when the credentials are those that made this set.
  bool IsOf(const ZOREbmCredentials& iCredentials) const;
  /// A new empty branch at the end of the set.
  ZOREbmBranchFeature& NewBranch(const ZORUnicodeString& iuBranchType, const ZORUnicodeString& iuProfileType);
  std::vector<ZOREbmBranchFeature*> Branches() const;
  const ZORString& GetExtremityType() const { return m_extremityType; }
  const ZORString& GetSegmentType() const { return m_segmentType; }
  const ZORString& GetAxisSystemType() const { return m_axisSystemType; }

  HRESULT AddBranch(const ZOREbmCredentials& iCredentials, ZOROmxSR<ZORIEbmBranch>& osrBranch) override;
  HRESULT GetBranches(ZOROmxList<ZORIEbmBranch>& olBranches) const override;
  HRESULT RemoveBranches(const ZOREbmCredentials& iCredentials, const ZOROmxList<ZORIEbmBranch>& ilBranches) override;
  HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles) const override;
  HRESULT SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles) override;
  HRESULT ResetObstacles() override;
  HRESULT AddObstacle(PLMIOmbVirtualObjectDescriptor* ipObstacle) override;
  HRESULT GetVolatilEnumParm(const ZORUnicodeString& iuTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const override;
  HRESULT GetFirstBranch(ZOROmxSR<ZORIEbmBranch>& osrBranch) const override;
  HRESULT GetLastBranch(ZOROmxSR<ZORIEbmBranch>& osrBranch) const override;

private:
  // From its credentials, fixed when it is made.
  ZORString m_modeler;
  ZORString m_branchType;
  ZORString m_segmentType;
  ZORString m_extremityType;
  ZORString m_axisSystemType;
  ZORStoredList<ZOROmxSR<PLMIOmbVirtualObjectDescriptor>> m_obstacles{this, "obstacles"};
};

/// The axis system at one end of a branch: at the end of its curve, its first axis pointing out of the branch.
/// Without a curve it stands at the end control point, or at the origin.
class ZOREbmAxisSystemFeature : public ZORAxisSystem, public ZORAEbmAxisSystemAdapter {
public:
  ZOREbmAxisSystemFeature(const ZORString& iLateType, bool ibAtEnd);

  bool IsAtEnd() const { return m_bAtEnd; }
  HRESULT GetParent(const IID& iIID, void** oppParent) const override;

protected:
  ZORShape Build() override;

private:
  bool m_bAtEnd;
};

/// One end of a branch's single segment.
class ZOREbmExtremity : public ZORObject, public ZORAEbmSegmentExtremityAdapter {
public:
  ZOREbmExtremity(ZOREbmBranchFeature& iBranch, bool ibAtEnd);

  HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const override;
  HRESULT IsBranchExtremity(bool& obBranchExtremity) const override;
  HRESULT RemoveDistantLink() override;
  HRESULT DisconnectAll() override;
  HRESULT ConnectToExtremity(ZORIEbmSegmentExtremity* ipOther) override;
  HRESULT ConnectByDistantLink(PLMIOmbVirtualObjectDescriptor* ipOther) override;
  HRESULT GetRepresentation(ZOROmxSR<ZORBaseUnknown>& osrRepresentation) const override;
  HRESULT AddAxisSystem(const ZOREbmCredentials& iCredentials) override;
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;

  /// Its branch; null once the branch is deleted.
  ZOREbmBranchFeature* Branch() const { return m_Branch(); }
  bool IsAtEnd() const { return m_bAtEnd; }

private:
  ZOREbmBranchFeature* m_Branch() const;

  ZORSysWeakRef m_branch;
  bool m_bAtEnd;
};

/// The one segment of a branch.
class ZOREbmSegment : public ZORObject, public ZORIEbmSegment {
public:
  explicit ZOREbmSegment(ZOREbmBranchFeature& iBranch);
  HRESULT GetLength(ZOROmxSR<ZORIKpxParm>& osrLength) const override;

private:
  ZORSysWeakRef m_branch;
};

/// The circular section of a branch, whose parameters are the branch's.
class ZOREbmCircularProfile : public ZORObject, public ZORIEbmReferenceProfile, public ZORIEbmPRCircle {
public:
  explicit ZOREbmCircularProfile(ZOREbmBranchFeature& iBranch);
  HRESULT GetThicknessMode(ZOROmxSR<ZORIKpxParm>& osrMode) const override;
  HRESULT GetThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const override;
  HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const override;

private:
  HRESULT m_Give(const char* iName, ZOROmxSR<ZORIKpxParm>& osrParm) const;
  ZORSysWeakRef m_branch;
};

/// What an end of a branch is linked to: other branches' ends, ports, or objects elsewhere by their descriptors.
struct ZOREbmEndLinks : std::vector<ZORBaseUnknown_var> {};
std::string ZORDescribe(const ZOREbmEndLinks& ilLinks, const ZORModelDescription::Writer& iWriter);

/// A curve through routing elements, computed by the flexible-curve solver. Its branch interfaces are those of
/// `ZOREbmBranch`, an extension, since a feature's own update has another signature.
class ZOREbmBranchFeature : public ZORFeature {
public:
  ZOREbmBranchFeature(const ZORString& iLateType, ZORUnicodeString iuBranchType, ZORUnicodeString iuProfileType);
  ZOREbmBranchFeature(const ZOREbmBranchFeature& iOriginal);

  ZOREbmBranchSetFeature* Set() const;
  std::vector<ZOREbmRoutingElementFeature*> RoutingElements() const;
  /// Its points along it, made again once the model changes.
  const std::vector<ZOROmxSR<ZOREbmControlPointFeature>>& ControlPoints() const;
  /// From 1 along the branch; 0 for another's.
  int PositionOf(const ZOREbmRoutingElementFeature* ipElement) const;
  int PositionOf(const ZOREbmControlPointFeature* ipPoint) const;
  ZOREbmAxisSystemFeature* Axis(bool ibAtEnd) const;
  ZOREbmExtremity& Extremity(bool ibAtEnd) const;
  ZOREbmSegment& Segment() const;
  ZOREbmCircularProfile& Profile() const;
  /// The curve as of the last update; null without one.
  const ZORWire* Wire() const;
  /// What an end is connected to.
  const std::vector<ZORBaseUnknown_var>& GetConnections(bool ibAtEnd) const;
  void SetConnections(bool ibAtEnd, std::vector<ZORBaseUnknown_var> iLinks);
  /// Hands one of its parameters out.
  HRESULT GiveParm(const char* iName, ZOROmxSR<ZORIKpxParm>& osrParm) const;
  bool IsOfType(const char* iBranchType) const;

  /// Puts the routing element at that place (from 1) and hands it out.
  HRESULT Place(ZOREbmRoutingElementFeature& iElement, int iPosition, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded);
  /// Takes it out of the branch and deletes it with its points.
  void Withdraw(ZOREbmRoutingElementFeature& iElement);
  /// A new routing element that the record describes, not yet placed; null for a record that this model can't place.
  /// A support is met exit first when its record's order is that of the edit, after or not.
  ZOREbmRoutingElementFeature* NewRoutingElement(const ZOREbmProxyCommon* ipRecord, bool ibAfter = true);
  /// The end that an object stands for, the extremity or its axis system; nothing for another object.
  std::optional<bool> EndOf(const ZORBaseUnknown* ipObject) const;

  /// The curve through the control points, some of them moved or left out; the model is left as it is.
  using Moves = std::unordered_map<const ZORBaseUnknown*, std::pair<ZORMathPoint, ZORMathVector>>;
  ZORFlexCurve Simulate(const ZORUnicodeString& iuBuildMode, double idValue, const Moves& iMoved,
                        const ZOROmxBaseSet& iSkipped) const;

protected:
  void Initialize() override;
  ZORShape Build() override;

private:
  void m_Index() const;
  ZOREbmRoutingElementFeature* m_NewSupport(const ZOREbmProxyRESupport& iRecord, bool ibAfter);

  ZORUnicodeString m_uInitialType;    ///< of its parameter, when it is made
  ZORUnicodeString m_uInitialProfile; ///< likewise
  ZORStored<ZOREbmEndLinks> m_startLinks{this, "start links"};
  ZORStored<ZOREbmEndLinks> m_endLinks{this, "end links"};
  // Views, made on demand; a copy makes its own.
  mutable ZOROmxSR<ZOREbmExtremity> m_srStart;
  mutable ZOROmxSR<ZOREbmExtremity> m_srEnd;
  mutable ZOROmxSR<ZOREbmSegment> m_srSegment;
  mutable ZOROmxSR<ZOREbmCircularProfile> m_srProfile;
  // Places along the branch, made again whenever the model changed, an undo or a redo included: the points are held,
  // so that the list never names a freed one.
  mutable ZORChangeStamp m_indexStamp;
  mutable std::unordered_map<const ZORFeature*, int> m_elementPlaces; ///< keys compared, never followed
  mutable std::unordered_map<const ZORFeature*, int> m_pointPlaces;
  mutable std::vector<ZOROmxSR<ZOREbmControlPointFeature>> m_points;
};

/// The branch interfaces of a branch feature.
class ZOREbmBranch : public ZORAEbmBranchAdapter, public ZORIEbmProfileManager {
  ZOR_DECLARE_CLASS(ZOREbmBranch);

  HRESULT GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const override;
  HRESULT GetSegments(ZOROmxList<ZORIEbmSegment>& olSegments) const override;
  HRESULT GetTypeValue(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  HRESULT SetTypeValue(ZORIKpxParm* ipType) override;
  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                  ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;
  HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                 ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements) override;
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                ZOREbmProxyCommon* ipInfo) override;
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const override;
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements) override;
  HRESULT IsUpToDate() const override;
  HRESULT Update() override;
  HRESULT GetBody(ZOROmxSR<ZORBody>& osrCurveBody) const override;
  HRESULT GetConnected(PLMIOmbVirtualObjectDescriptor* ipContext, ZOROmxArray<ZOREbmConnectionInfo>& olConnections,
                       ZOROmxArray<unsigned char>& olAtStart) const override;
  HRESULT InitializeLegacy() override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  HRESULT GetFirstSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const override;
  HRESULT GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>& olAllSegmentExtremities) const override;
  HRESULT GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>& osrFirstBranchExtremity,
                               ZOROmxSR<ZORIEbmSegmentExtremity>& osrLastBranchExtremity) const override;
  HRESULT GetSegmentFromPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmSegment>& osrSegment) const override;
  HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                   ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT GetClosestControlPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmControlPoint>& osrPreviousControlPoint,
                                 ZOROmxSR<ZORIEbmControlPoint>& osrNextControlPoint, double& odRatio,
                                 ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor* ipSource,
                                  ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const override;
  HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement) override;
  /// An import of the curve, as of its last update, into the part of the target's occurrence.
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                  PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                  ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) override;
  /// A port's routing element at the end that the record's context designates, in place of none.
  HRESULT AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;

  HRESULT GetGlobalReferenceProfile(ZOROmxSR<ZORIEbmReferenceProfile>& osrProfile) const override;

private:
  /// Null once the feature is deleted.
  ZOREbmBranchFeature* m_Feature() const;
  HRESULT m_Add(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference, int iShift,
                ZOROmxSR<ZORIEbmRoutingElement>& osrAdded);
};

/// One placed item of a branch with its run of control points.
class ZOREbmRoutingElementFeature : public ZORFeature, public ZORAEbmRoutingElementAdapter {
public:
  explicit ZOREbmRoutingElementFeature(ZORUnicodeString iuType);
  ZOREbmRoutingElementFeature(const ZOREbmRoutingElementFeature& iOriginal);

  ZOREbmBranchFeature* Branch() const;
  std::vector<ZOREbmControlPointFeature*> Points() const;
  /// Appends a control point of that class below the element.
  template <class Point, class... Arguments> Point& NewPoint(int iPosition, Arguments&&... iArguments)
  {
    ZOROmxSR<Point> srPoint = Container()->Create<Point>(this, std::forward<Arguments>(iArguments)...);
    InsertInput(ZOREbmModel::ControlPointType, iPosition == 0 ? Size() + 1 : iPosition, srPoint);
    return *srPoint;
  }
  int Size() const { return static_cast<int>(Inputs(ZOREbmModel::ControlPointType).size()); }
  void SetSource(ZOROmxSR<PLMIOmbVirtualObjectDescriptor> isrSource) { Store(m_srSource, std::move(isrSource)); }

  HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  HRESULT GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrPLMSourceObject) const override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  HRESULT GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const override;
  HRESULT AddDirectionalPoint(ZORIEbmCPManagerOfDP* ipControlPoint, ZORIKpxParm* ipZadDirlen) override;
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint) override;
  HRESULT GetSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const override;
  HRESULT GetBranch(const IID& iIID, void** oppBranch) const override;
  HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const override;
  HRESULT ReverseSense() override;
  HRESULT IsReversed(bool& obReversed) const override;
  HRESULT IsBroken(bool& obBroken) const override;

protected:
  void Initialize() override;

private:
  HRESULT m_Neighbour(int iStep, ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const;

  ZORUnicodeString m_uType; ///< of its parameter, when it is made
  ZORStored<bool> m_bReversed{this, "reversed"};
  ZORStored<ZOROmxSR<PLMIOmbVirtualObjectDescriptor>> m_srSource{this, "source"};
};

/// A point of a branch. Its local information lives in two parameters, kept once they exist.
class ZOREbmControlPointFeature : public ZORPointFeature,
                                  public ZORAEbmControlPointAdapter,
                                  public ZORIEbmPoint,
                                  public ZORAEbmCPLocalInfoFlexibleAdapter {
public:
  ZOREbmControlPointFeature(const char* iKind, const ZORMathPoint& iPosition);
  ZOREbmControlPointFeature(const ZOREbmControlPointFeature& iOriginal);

  ZOREbmRoutingElementFeature* Element() const;
  ZOREbmBranchFeature* Branch() const;
  virtual ZORMathPoint Position() const { return m_position; }
  /// The directional point that stands beside this one; else null.
  ZOREbmDirectionalPointFeature* Directional() const;
  /// Gives this point's local information to another, and makes its own slice straight.
  void HandSliceTo(ZOREbmControlPointFeature& ioOther);
  void SetSlice(const ZORUnicodeString& iuMode, double idMetres);
  /// The slice that starts here, for the solver.
  void ReadSlice(ZORFlexPoint& ioPoint) const;
  /// The tangent that the point imposes on the curve, in the sense of travel.
  virtual std::optional<ZORMathDirection> ImposedTangent() const { return std::nullopt; }
  /// The way along the branch through the point: imposed, or of the curve, or of the chord to its neighbours.
  ZORMathDirection Travel() const;
  void Move(const ZORMathPoint& iPosition) { Store(m_position, iPosition); }

  HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  HRESULT GetMathPosition(ZORMathPoint& oPoint) const override;
  HRESULT GetMathPositionForBend(ZORMathPoint& oPoint) const override { return GetMathPosition(oPoint); }
  HRESULT GetBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const override;
  HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const override;
  HRESULT GetBranch(const IID& iIID, void** oppBranch) const override;
  HRESULT GetPreviousNextCP(const IID& iIID, void** oppControlPointPrevious, void** oppControlPointNext) const override;
  HRESULT GetCPBody(ZOROmxSR<ZORBody>& osrCPBody) const override;
  HRESULT GetDirection(ZORMathDirection& oDirection) const override;

  HRESULT IsLocalInformation(bool& obIsLocal) override;
  HRESULT AddLocalInformation() override;
  HRESULT RemoveLocalInformation() override;
  HRESULT GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrMode) override;
  HRESULT GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrLength) override;
  HRESULT GetProjectedLengthForModeChange(const ZORUnicodeString& iuMode, ZOROmxSR<ZORIKpxParm>& osrLength,
                                          bool& obMeasured) const override;
  HRESULT GetSliceLength(ZOROmxSR<ZORIKpxParm>& osrLength) const override;

protected:
  void Initialize() override;
  ZORShape Build() override { return Position(); }
  /// Millimetres along the curve to the next control point; nothing at the end or without a curve.
  std::optional<double> m_SliceLength() const;

private:
  const char* m_kind; ///< of its parameter, when it is made
  ZORStored<ZORMathPoint> m_position;
  ZORStored<bool> m_bLocal{this, "local information"};
};

/// A point that any of the others may be given a directional point beside.
class ZOREbmManagerOfDP : public ZORAEbmCPManagerOfDPAdapter {
public:
  HRESULT HasDirectionalPoint(bool& obHasDirectionalPoint) const override;
  HRESULT GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const override;
  HRESULT GetDirection(ZORMathVector& oDirection) const override;
};

/// A free point, which may impose a tangent.
class ZOREbmPassingPointFeature : public ZOREbmControlPointFeature,
                                  public ZOREbmManagerOfDP,
                                  public ZORAEbmCPPassingPointAdapter {
public:
  explicit ZOREbmPassingPointFeature(const ZORMathPoint& iPosition);
  ZOREbmPassingPointFeature(const ZOREbmPassingPointFeature& iOriginal);

  std::optional<ZORMathDirection> ImposedTangent() const override;

  HRESULT GetTangentDirection(ZORMathVector& oDirection) const override;
  HRESULT SetTangentDirection(const ZORMathVector& iDirection) override;
  HRESULT SetTangentFeature(ZORBaseUnknown* ipTangencyFeature) override;
  HRESULT GetTangentFeature(ZOROmxSR<ZORBaseUnknown>& osrTangencyFeature) const override;
  HRESULT ReverseTangency() override;
  HRESULT RemoveTangency() override;
  HRESULT GetRelativeReference(ZOROmxSR<ZORBaseUnknown>& osrReference) const override;
  HRESULT GetRelativePosition(ZORMathVector& oCoordinates) const override;
  HRESULT SetRelativePosition(const ZORMathVector& iCoordinates) override;

private:
  ZORStored<std::optional<ZORMathDirection>> m_tangent{this, "tangent"};
};

/// Keeps the curve straight over a length beside its reference point, the way that point was travelled when it was
/// added.
class ZOREbmDirectionalPointFeature : public ZOREbmControlPointFeature, public ZORAEbmCPFlexDirectionalPointAdapter {
public:
  ZOREbmDirectionalPointFeature(const ZORMathVector& iWay, double idMetres);
  ZOREbmDirectionalPointFeature(const ZOREbmDirectionalPointFeature& iOriginal);

  ZOREbmControlPointFeature* Reference() const;
  std::optional<ZORMathDirection> ImposedTangent() const override;
  ZORMathPoint Position() const override;
  /// True when it comes after its reference point along the branch.
  bool IsAfter() const;

  HRESULT GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrReferencePoint) const override;
  HRESULT GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrZadParmDirLength) override;

protected:
  void Initialize() override;

private:
  ZORStored<ZORMathVector> m_way; ///< from the reference point; a unit vector
  double m_initialMetres;         ///< of its parameter, when it is made
};

/// Where a branch ends on a port: the port's frame as it was when the connection was made, in the branch's part.
class ZOREbmPortPointFeature : public ZOREbmControlPointFeature,
                               public ZOREbmManagerOfDP,
                               public ZORAEbmCPPortPointAdapter {
public:
  ZOREbmPortPointFeature(const ZORMathAxis& iFrame, bool ibAtEnd, ZORBaseUnknown_var ispPortGeometry);
  ZOREbmPortPointFeature(const ZOREbmPortPointFeature& iOriginal);

  std::optional<ZORMathDirection> ImposedTangent() const override;

  HRESULT GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const override;
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const override;
  HRESULT GetPortAlignment(ZORMathVector& oAlignment) const override;
  HRESULT GetPortOrientation(ZORMathVector& oOrientation) const override;

private:
  ZORStored<ZORMathAxis> m_frame;
  ZORStored<bool> m_bAtEnd;
  ZORStored<ZORSysWeakRef> m_portGeometry;
};

/// Where a branch enters or leaves a support: the section's place as it was when the support was added.
class ZOREbmSupportPointFeature : public ZOREbmControlPointFeature {
public:
  ZOREbmSupportPointFeature(const char* iKind, const ZORMathPoint& iPosition, const ZORMathDirection& iThrough,
                            ZORBaseUnknown_var ispSection, ZORBaseUnknown_var ispBasePlane);
  ZOREbmSupportPointFeature(const ZOREbmSupportPointFeature& iOriginal);

  std::optional<ZORMathDirection> ImposedTangent() const override { return m_through.Get(); }

protected:
  /// The other point of its support, the one before or after it in its element.
  HRESULT m_GivePartner(ZOROmxSR<ZORIEbmControlPoint>& osrPartner) const;
  HRESULT m_GiveSection(ZOROmxSR<ZORBaseUnknown>& osrSection) const;
  HRESULT m_GiveBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const;

private:
  ZORStored<ZORMathDirection> m_through; ///< from the entry towards the exit
  ZORStored<ZORSysWeakRef> m_section;
  ZORStored<ZORSysWeakRef> m_basePlane;
};

class ZOREbmSupportEntryFeature : public ZOREbmSupportPointFeature, public ZORAEbmCPSupportEntryPointAdapter {
public:
  ZOREbmSupportEntryFeature(const ZORMathPoint& iPosition, const ZORMathDirection& iThrough,
                            ZORBaseUnknown_var ispSection, ZORBaseUnknown_var ispBasePlane);

  HRESULT GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportExitPoint) const override;
  HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const override;
  HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const override;
  HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const override;
};

class ZOREbmSupportExitFeature : public ZOREbmSupportPointFeature, public ZORAEbmCPSupportExitPointAdapter {
public:
  ZOREbmSupportExitFeature(const ZORMathPoint& iPosition, const ZORMathDirection& iThrough,
                           ZORBaseUnknown_var ispSection, ZORBaseUnknown_var ispBasePlane);

  HRESULT GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportEntryPoint) const override;
  HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const override;
  HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const override;
  HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const override;
};
