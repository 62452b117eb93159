/*
 * Tells flexible pipes and ducts from other occurrences by the discipline of the reference behind
 * the occurrence.
 */
#include "ZORIsFlexibleRouteOcc.h"

#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"

// An object that is no occurrence, or whose reference or discipline cannot be read, gives 0, the
// same answer as any other discipline.
int ZORIsFlexibleRouteOcc(ZORBaseUnknown* iObject)
{
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (const ZORIPLMNavOccurrence_var qiOccurrence = iObject) qiOccurrence->GetRelatedReference(srReference);
  const ZORIYraObject_var qiReference(srReference);
  ZORUnicodeString uDiscipline;
  if (!qiReference || FAILED(qiReference->GetDiscipline(uDiscipline))) return 0;
  return uDiscipline == "Piping_Flexible_Pipe" || uDiscipline == "HVAC_Flexible_Duct";
}
