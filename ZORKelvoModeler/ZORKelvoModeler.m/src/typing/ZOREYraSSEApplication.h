#pragma once

#include "ZORISSEApplication.h"

/// Tells the spreadsheet editor that the fluidic configurations cover the products of the fluidic applications.
class ZOREYraSSEApplication : public ZORESSEApplicationAdapter {
  ZOR_DECLARE_CLASS(ZOREYraSSEApplication);

  HRESULT ListLateTypes(ZORListValZORString*& oplLateTypes) override;
  HRESULT ListApplications(ZORListValZORString*& oplApplications) override;
};
