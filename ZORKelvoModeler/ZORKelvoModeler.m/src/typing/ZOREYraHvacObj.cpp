/*
 * Answers what kind of HVAC object this is by handing the object and a fixed type name to
 * ZORIsReferenceOfType.
 */
#include "ZORIYraDisciplineObj.h"
#include "ZORKelvoModule.h"
#include "ZORReferenceType.h"

class ZOREYraHvacObj : public ZORIYraHvacObj {
  ZOR_DECLARE_CLASS(ZOREYraHvacObj);

  ZORBoolean IsPart() override { return ZORIsReferenceOfType(this, "HVAC_Part"); }
  ZORBoolean IsInsulation() override { return ZORIsReferenceOfType(this, "HVAC_Insulation"); }
  ZORBoolean IsRigidDuct() override { return ZORIsReferenceOfType(this, "HVAC_Rigid_Duct"); }
  ZORBoolean IsFlexibleDuct() override { return ZORIsReferenceOfType(this, "HVAC_Flexible_Duct"); }
  ZORBoolean IsSpool() override { return ZORIsReferenceOfType(this, "HVAC_Spool"); }
  // The name is passed on as it is, without a prefix: "HVAC_Spool" asks the same question as
  // IsSpool.
  ZORBoolean IsOfType(const ZORUnicodeString& iuType) override { return ZORIsReferenceOfType(this, iuType); }
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraHvacObj, ZORIYraHvacObj, CodeExtension, "QLMOccurrence", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraHvacObj, ZORIYraHvacObj)
