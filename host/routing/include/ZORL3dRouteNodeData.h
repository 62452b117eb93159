#pragma once

#include "ZORIPrdObject.h"
#include "ZORList.h"

/// What a node of a route is: the element on the route's side and on the other side, with their products, the
/// positions (from 1) of the route points that make it up and of the directional points that belong to it. A support
/// node names no element on either side. Made with new; whoever receives it releases it.
class ZOR_HOST_API ZORL3dRouteNodeData : public virtual ZORBaseUnknown {
public:
  ZORL3dRouteNodeData(const ZORBaseUnknown_var& ispRouteElement, const ZORIPrdObject_var& ispRouteProduct,
                      const ZORBaseUnknown_var& ispOtherElement, const ZORIPrdObject_var& ispOtherProduct,
                      const ZORRawCollint& ilRelatedPoints, const ZORRawCollint& ilRelatedDirectionalPoints);

  const ZORBaseUnknown_var& GetRouteElement() const { return m_spRouteElement; }
  const ZORIPrdObject_var& GetRouteProduct() const { return m_spRouteProduct; }
  const ZORBaseUnknown_var& GetOtherElement() const { return m_spOtherElement; }
  const ZORIPrdObject_var& GetOtherProduct() const { return m_spOtherProduct; }
  const ZORRawCollint& GetRelatedPoints() const { return m_lRelatedPoints; }
  const ZORRawCollint& GetRelatedDirectionalPoints() const { return m_lRelatedDirectionalPoints; }

private:
  ZORBaseUnknown_var m_spRouteElement;
  ZORIPrdObject_var m_spRouteProduct;
  ZORBaseUnknown_var m_spOtherElement;
  ZORIPrdObject_var m_spOtherProduct;
  ZORRawCollint m_lRelatedPoints;
  ZORRawCollint m_lRelatedDirectionalPoints;
};
