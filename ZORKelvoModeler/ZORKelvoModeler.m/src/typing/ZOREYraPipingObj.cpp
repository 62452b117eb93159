#include "ZORIYraDisciplineObj.h"
#include "ZORKelvoModule.h"
#include "ZORReferenceType.h"

class ZOREYraPipingObj : public ZORIYraPipingObj {
  ZOR_DECLARE_CLASS(ZOREYraPipingObj);

  ZORBoolean IsPart() override { return ZORIsReferenceOfType(this, "Piping_Part"); }
  ZORBoolean IsInsulation() override { return ZORIsReferenceOfType(this, "Piping_Insulation"); }
  ZORBoolean IsRigidPipe() override { return ZORIsReferenceOfType(this, "Piping_Rigid_Pipe"); }
  ZORBoolean IsFlexiblePipe() override { return ZORIsReferenceOfType(this, "Piping_Flexible_Pipe"); }
  ZORBoolean IsSpool() override { return ZORIsReferenceOfType(this, "Piping_Spool"); }
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraPipingObj, ZORIYraPipingObj, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREYraPipingObj, ZORIYraPipingObj)
