#pragma once

#include "ZORIFluSupport.h"

/// The sections of a support's reference, as its support definition gives them.
class ZOR_EXPORT ZOREFluSupportReference : public ZORIFluSupportReference {
  ZOR_DECLARE_CLASS(ZOREFluSupportReference);

  /// Leaves the output as it is when the sub-type cannot be read.
  HRESULT GetSubType(ZORUnicodeString& ouSubType) override;
  /// E_FAIL, with the count read, when there is no section.
  HRESULT GetNumberOfSections(int& oCount) override;
  /// Leaves the base plane as it is for a section without one.
  HRESULT GetSectionData(int iSection, ZORMathPoint& oCentre, ZORMathPlane& oEntryPlane, ZORMathPlane& oExitPlane,
                         ZORMathPlane& oBasePlane) override;
};
