#pragma once

#include "ZORMath.h"

/// Makes branch ports on the rigid route of an occurrence. Millimetres, in the route's part.
class ZOR_HOST_API ZORIYraBranchRoutingAlgo : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraBranchRoutingAlgo);

  /// The route that the branches are made on. E_INVALIDARG for an occurrence without a route.
  virtual HRESULT Initialize(const ZORBaseUnknown* ipOccurrence) = 0;
  /// Where the curve offset runs (forwards from the segment's start node when 1), whether branches leave square
  /// to the route rather than along their direction, and whether the part is updated after each (1).
  virtual HRESULT SetOptions(const int& iSense, const bool& ibSquare, const int& iUpdate) = 0;
  /// A branch from a base point by a segment, from 1, towards an end point, with its port at the offset length and
  /// published under the name. A base point off the segment's line makes a lateral offset across it. With 1 for
  /// hidden, the branch's geometry is not shown. E_INVALIDARG for a point that no segment carries.
  virtual HRESULT CreateBranchPort(const ZORMathPoint& iEnd, const int& iSegment, const ZORMathPoint& iBase,
                                   const double& idOffsetLength, const ZORUnicodeString& iuName, int iHidden,
                                   ZORBaseUnknown_var& ospPort) = 0;
  /// Gives the port the route's size and end style; empty texts and a diameter of 0 leave the port's own.
  virtual HRESULT SetPortAttributes(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuNominalSize,
                                    double idOutsideDiameter, const ZORUnicodeString& iuEndStyle) = 0;
};

class ZOR_HOST_API ZORYraFluidicAlgoFactory {
public:
  /// A new algorithm, which answers `ZORIYraBranchRoutingAlgo`.
  static HRESULT GetBranchRouteAlgorithm(ZORBaseUnknown_var& ospAlgorithm);
};
