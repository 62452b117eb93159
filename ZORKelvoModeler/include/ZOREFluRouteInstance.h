#pragma once

#include "ZORIFluRouteInstance.h"

/// The connections of a route's occurrence: at its end ports, its branch ports and its nodes.
class ZOR_EXPORT ZOREFluRouteInstance : public ZORIFluRouteInstance {
  ZOR_DECLARE_CLASS(ZOREFluRouteInstance);

  HRESULT GetReference(ZORBaseUnknown*& opReference) override;
  HRESULT GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                             ZORIFluPortRef* ipPort) override;
  HRESULT GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects) override;
  HRESULT ListGeometricalBranch(ZORListPtrZORBaseUnknown*& oplBranches, ZORRawColldouble& olPositions) override;
  HRESULT GetLogicalLine(ZORIYraLogicalLine*& opLine) override;
  HRESULT GetLinkedSupports(ZOROmxList<ZORIFluSupportInstance>& olSupports, ZORRawCollint* oplNodes = nullptr,
                            ZORRawCollint* oplSections = nullptr) override;
  HRESULT GetSpool(ZORIYraSpool*& opSpool) override;
  /// Only a port or a node of this route can be connected.
  HRESULT IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* const& ipPort, ZORBaseUnknown* const& ipOther,
                        ZORIFluPortRef* const& ipOtherPort) override;
  HRESULT Connect(ZORIFluPortRef* const& ipPort, ZORBaseUnknown* const& ipOther,
                  ZORIFluPortRef* const& ipOtherPort) override;
  /// Ends the connection between the end of this route at that port and the other occurrence, seen from both sides;
  /// what else joins the two stays. S_FALSE when that end is not connected to it; E_INVALIDARG for a port that is
  /// not an end port of this route.
  HRESULT Disconnect(ZORIPLMNavOccurrence* const& ipOther, ZORIFluPortRef* const& ipPort) override;
  HRESULT GetBranchPortConnectedToEnds(ZORIFluPortRef*& opStart, ZORIFluPortRef*& opEnd) override;

private:
  HRESULT m_ChooseElement(ZORIFluPortRef* ipPort, ZORBaseUnknown_var& ospElement, bool& obInterior);
  HRESULT m_GetObjectAtInteriorNode(ZORIFluPortRef* ipPort, ZORIFluPortRef*& opConnectedPort,
                                    ZORBaseUnknown*& opObject);
  HRESULT m_EndNodeIndex(ZORIFluPortRef* ipPort, int& oIndex);
  HRESULT m_NodeIndex(int iCount, ZORIFluPortRef* ipPort, ZORFluGeomPortTypeEnum iType, int& oIndex) const;
};
