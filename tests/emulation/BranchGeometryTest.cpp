/*
 * Checks that simulating a curve body on a flexible curve, through either of two geometry
 * interfaces, returns E_UNEXPECTED and traces the failed condition when the curve's algorithm
 * cannot be queried.
 */
#include "HostTest.h"
#include "ZORBody.h"
#include "ZORFault.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIKpxParm.h"
#include "ZORObject.h"

namespace {

class BranchGeometry : public HostTest {
protected:
  template <class Geometry> void ExpectRefusalWithoutAlgorithm(const char* iMethod)
  {
    const ZOROmxQIPtr<Geometry> qiGeometry(ZORNew<ZORObject>("ZORPspFlexCurve"));
    ASSERT_TRUE(qiGeometry);
    ZOROmxSR<ZORBody> srBody;
    ZORTopData* pTopData = nullptr;
    // Armed after the geometry interface is obtained, so the refusal falls on the simulation;
    // HasFired() proves that it did.
    ZORFault::RefuseQuery(vqy::internal::fct_FindMetaObject("ZORIPspBranchAlgorithm"));
    EXPECT_HR(qiGeometry->CreateSimulatedCurveBody({}, {}, {}, srBody, pTopData), E_UNEXPECTED);
    EXPECT_TRUE(ZORFault::HasFired());
    EXPECT_TRUE(Traced("!qiPspAlgorithm", iMethod));
  }
};

TEST_F(BranchGeometry, SimulationNeedsTheAlgorithmOfTheCurve)
{
  ExpectRefusalWithoutAlgorithm<ZORIEbmBranchGeoFlexibleSTD>("ZOREPspBranchGeoFlexibleSTD::CreateSimulatedCurveBody");
  ExpectRefusalWithoutAlgorithm<ZORIEbmBranchGeoFlexibleBNX>("ZOREPspBranchGeoFlexibleBNX::CreateSimulatedCurveBody");
}

} // namespace
