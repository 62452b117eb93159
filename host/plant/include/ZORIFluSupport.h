#pragma once

#include "ZORMath.h"

class ZORIFluRouteInstance;

// Sections count from 1; any other number is E_INVALIDARG. Pointer outputs must be null on entry and carry a reference
// for the caller. Every reference and every occurrence answers these interfaces, so they are no test of its kind.

class ZOR_HOST_API ZORIFluSupportReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluSupportReference);

  virtual HRESULT GetSubType(ZORUnicodeString& ouSubType) = 0;
  /// E_FAIL when there is none.
  virtual HRESULT GetNumberOfSections(int& oCount) = 0;
  /// The planes where a route enters and leaves, and the one on which the section rests, if it has one.
  virtual HRESULT GetSectionData(int iSection, ZORMathPoint& oCentre, ZORMathPlane& oEntryPlane,
                                 ZORMathPlane& oExitPlane, ZORMathPlane& oBasePlane) = 0;
};

class ZOR_HOST_API ZORIFluSupportInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluSupportInstance);

  virtual HRESULT GetReference(ZORIFluSupportReference*& opReference) = 0;
  /// S_OK and null when no route passes through.
  virtual HRESULT GetPipeThroughSection(int iSection, ZORIFluRouteInstance*& opRoute) = 0;
};

using ZORIFluSupportReference_var = ZOROmxQIPtr<ZORIFluSupportReference>;
using ZORIFluSupportInstance_var = ZOROmxQIPtr<ZORIFluSupportInstance>;
