#include "ZORIYraDisciplineObj.h"
#include "ZORKelvoModule.h"
#include "ZORReferenceType.h"

class ZOREYraRwyObj : public ZORIYraRwyObj {
  ZOR_DECLARE_CLASS(ZOREYraRwyObj);

  ZORBoolean IsPart() override { return ZORIsReferenceOfType(this, "Raceway_Part"); }
  ZORBoolean IsTray() override { return ZORIsReferenceOfType(this, "Raceway_Tray"); }
  ZORBoolean IsSpool() override { return ZORIsReferenceOfType(this, "Raceway_Spool"); }
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraRwyObj, ZORIYraRwyObj, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREYraRwyObj, ZORIYraRwyObj)
