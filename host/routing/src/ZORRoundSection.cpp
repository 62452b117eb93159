/*
 * Gives a main sweep a round section for as long as it has the diameter parameter, which the
 * condition and the getter both look up under the same name.
 */
#include "ZORIL3gRoundSection.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

namespace {

/// The section of a main sweep that has a diameter.
class ZOREL3gRoundSection : public ZORIL3gRoundSection {
  ZOR_DECLARE_CLASS(ZOREL3gRoundSection);

  HRESULT GetDiameter(double& odDiameter) const override
  {
    const ZORFeature* pSweep = ZORFeature::Of(this);
    // Without the parameter odDiameter is left as it was; otherwise it is given in millimetres.
    if (!pSweep || !pSweep->Parameter(ZORRoundSectionDiameter)) return E_FAIL;
    odDiameter = pSweep->Millimetres(ZORRoundSectionDiameter);
    return S_OK;
  }
};

int HasDiameter(ZORBaseUnknown* ipObject, const IID&)
{
  const ZORFeature* pSweep = ZORFeature::Of(ipObject);
  return pSweep && pSweep->Parameter(ZORRoundSectionDiameter) ? 1 : 0;
}

} // namespace

ZOR_REGISTER_EXTENSION(ZOREL3gRoundSection, ZORIL3gRoundSection, ZORMainSweepType);
ZOR_REGISTER_CONDITION(ZORMainSweepType, ZORIL3gRoundSection, &HasDiameter);
