/*
 * Keeps a route element and another element, each with its product, and two lists of integers for
 * related points; the constructor stores its arguments unchecked, so null or empty ones stay as
 * they are.
 */
#include "ZORL3dRouteNodeData.h"

ZORL3dRouteNodeData::ZORL3dRouteNodeData(const ZORBaseUnknown_var& ispRouteElement,
                                         const ZORIPrdObject_var& ispRouteProduct,
                                         const ZORBaseUnknown_var& ispOtherElement,
                                         const ZORIPrdObject_var& ispOtherProduct, const ZORRawCollint& ilRelatedPoints,
                                         const ZORRawCollint& ilRelatedDirectionalPoints)
    : m_spRouteElement(ispRouteElement), m_spRouteProduct(ispRouteProduct), m_spOtherElement(ispOtherElement),
      m_spOtherProduct(ispOtherProduct), m_lRelatedPoints(ilRelatedPoints),
      m_lRelatedDirectionalPoints(ilRelatedDirectionalPoints)
{}
