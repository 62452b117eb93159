#pragma once

#include "ZORISpecObject.h"
#include "ZORMath.h"

#include <memory>

class ZORL3dPartPositionData;

/// A route of the layout model: a chain of nodes from its first to its last, which are its ends. The nodes are the
/// points of the route's curve, counted from 1 in route order, and a node keeps its handle while others come and go.
/// Segment k runs from node k to node k + 1, for k from 1 to n - 1.
///
/// A reference whose shape holds a route answers it, and so do its occurrences and its application extensions: all
/// read the one route. Lengths are millimetres. Positions are in the frame of the context given: the root's for an
/// occurrence, else that of the route's part.
class ZOR_HOST_API ZORIL3dRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dRoute);

  virtual HRESULT GetNumberOfNodes(int& oCount) const = 0;
  /// The node features in route order, replacing what the list held.
  virtual HRESULT ListNodes(ZORListValZORISpecObject_var& olNodes) const = 0;
  /// E_INVALIDARG outside 1 to n.
  virtual HRESULT GetNode(const int& iIndex, ZORISpecObject_var& ospNode) const = 0;
  /// The first position of the node; 0 and E_FAIL when the route does not pass through it.
  virtual HRESULT LocateNode(const ZORBaseUnknown* ipNode, int& oIndex) const = 0;

  /// The feature that holds the route's curve and answers `ZORIL3gGeomRoute`.
  virtual HRESULT GetGeomRoute(ZORBaseUnknown_var& ospGeomRoute) const = 0;
  /// True, with the curve, for a route along a flexible curve; false and null for a rigid one.
  virtual HRESULT IsFlexible(bool& obFlexible, ZORISpecObject_var& ospFlexCurve) const = 0;

  /// What a node without a radius of its own bends with.
  virtual HRESULT GetGlobalBendRadius(double& odRadius) const = 0;
  /// E_FAIL for a node that has no radius of its own, E_INVALIDARG for no node.
  virtual HRESULT GetBendRadius(const int& iIndex, double& odRadius) const = 0;

  /// The point becomes node p, from 1 to n + 1; -1 appends. E_INVALIDARG for another position, for what is no point
  /// and for a point of another part.
  virtual HRESULT AddPoint(const ZORISpecObject* ipPoint, int iPosition) = 0;
  /// The node leaves the route; its feature stays in the part. E_INVALIDARG for no node.
  virtual HRESULT RemovePoint(const int& iIndex) = 0;

  /// Makes the connection that the record describes, from a place on this route. The collection is emptied: a
  /// connection moves no node. The integers and the flag say how a part would be placed, which a connection leaves
  /// where it is, so they are not read, nor are the empty arguments; callers pass them all the same. E_INVALIDARG for
  /// no record or a record with a side missing, S_FALSE for a connection that exists.
  virtual HRESULT ConnectPart(const ZORL3dPartPositionData* ipPosition, ZORRawCollint& olMovedNodes,
                              const ZORBaseUnknown* ipUnused, int iFirst, int iSecond, int iThird,
                              const ZORBaseUnknown* ipUnusedToo, bool ibFlag, int iFourth,
                              const ZORBaseUnknown* ipUnusedLast) = 0;
  /// What is connected at the nodes of this route as that occurrence of it holds it, in node order and then in order
  /// of connection: for each connection the object, the node's number and the object's port or node. A connection at
  /// the port of an end counts at that end's node; one at a branch port is at no node. The object list is made new;
  /// the others are replaced. The flags and the empty argument are kept for callers and not read. E_INVALIDARG for
  /// no occurrence.
  virtual HRESULT ListNodeConnections(bool ibFirst, bool ibSecond, bool ibThird,
                                      std::unique_ptr<ZORListValZORBaseUnknown_var>& oplObjects, ZORRawCollint& olNodes,
                                      const ZORBaseUnknown* ipUnused, ZORListValZORBaseUnknown_var& olPorts,
                                      const ZORBaseUnknown* ipOccurrence) const = 0;

  /// E_INVALIDARG for no segment.
  virtual HRESULT GetSegmentEnds(const ZORBaseUnknown* ipContext, const int& iSegment, ZORMathPoint& oStart,
                                 ZORMathPoint& oEnd) const = 0;
  /// A unit vector across the segment, along which the section's height lies: the route's up direction, turned to
  /// stand square to the segment. Z is up; a segment along Z has the X axis.
  virtual HRESULT GetSegmentSectionVector(const ZORBaseUnknown* ipContext, const int& iSegment,
                                          ZORMathVector& oVector) const = 0;
  /// The first segment that passes within the resolution of the point; E_FAIL when none does.
  virtual HRESULT GetSegmentIndex(const ZORBaseUnknown* ipContext, const ZORMathPoint& iPoint, int& oSegment) const = 0;
  /// The segment that holds the point, and the ends of its straight part: where the bends at its two nodes end.
  virtual HRESULT GetStraightPart(const ZORBaseUnknown* ipContext, const ZORMathPoint& iPoint, int& oSegment,
                                  ZORMathPoint& oStart, ZORMathPoint& oEnd) const = 0;
};

using ZORIL3dRoute_var = ZOROmxQIPtr<ZORIL3dRoute>;

/// Cuts a route in two, with a second route made from the first, which is placed where the first is and has the same
/// nodes: the first keeps its nodes up to the cut, the second those from the cut on, and the connections at the far
/// end move to the second, which is given end ports like the first's when it has none. The cut is at a node, or inside
/// the segment that leaves a node, where both routes gain a new node. The first's new end is joined to the second's
/// start, as two route ends that meet are. The cut is made whole or not at all.
class ZOR_HOST_API ZORIL3dSplit : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dSplit);

  /// (i, 0) cuts at interior node i; (i, d) cuts inside segment i, d millimetres from node i, when that leaves some of
  /// the segment on both sides. E_INVALIDARG for no second route, one with other nodes, or any other node and
  /// distance. Any failure, or error raised, on the way is answered with a failure and leaves both routes, their
  /// features, ports and connections as they were.
  virtual HRESULT Split(const ZORBaseUnknown* ipSecond, int iNode, int iDistance) = 0;
};

using ZORIL3dSplit_var = ZOROmxQIPtr<ZORIL3dSplit>;
