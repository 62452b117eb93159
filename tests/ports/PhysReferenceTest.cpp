/*
 * Exercises the physical reference of a product: geometry objects found by name, port pairs made
 * with their set, the equivalent model and the material. The tests work mostly on an HVAC damper
 * and use the fixture's part, or a pipe, where another product is needed. Creation calls hand back
 * the set they made, and the ports are then checked through the product's port list, whose index
 * starts at 1. A failed creation is not necessarily undone, so the tests also look at what is left
 * behind.
 */
#include "PortsFixture.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORFeature.h"
#include "ZORIEngSweep.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gFactory.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPorts.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

namespace {

class PhysReference : public PortsFixture {
protected:
  std::string PortNames(const ZORBaseUnknown* ipProduct)
  {
    ZORListValZORBaseUnknown_var lPorts;
    // The result code is not checked, so a product without ports simply reads as an empty string.
    ZORYraPortServices::ListPorts(ipProduct, lPorts);
    return Names(lPorts);
  }

  builder::Occurrence duct = builder::Product(root, "HVAC_Part", "Damper");
  ZORBaseUnknown_var shape = builder::ContainerOf(duct);
  ZORIYraPhysReference_var physical = duct;
};

TEST_F(PhysReference, GeometryIsMadeAndFoundByName)
{
  const builder::Occurrence pipe = builder::Product(root, "Piping_Rigid_Pipe", "Pipe");
  builder::FlexCurve(builder::ContainerOf(pipe), {{0, 0, 0}, {100, 0, 0}});
  ZOROmxSR<ZORISpecObject> srSweep;
  // The second argument selects the object: here the main sweep's type, further down an alias.
  ASSERT_OK(ZORIYraPhysReference_var(pipe)->GetGeomObjectByName("", ZORMainSweepType, srSweep));
  EXPECT_TRUE(ZORAnswers<ZORIEngSweep>(srSweep));

  ZOROmxSR<ZORISpecObject> srObject, srFound;
  EXPECT_HR(physical->CreateHvacGeomObject("", srObject), E_FAIL);
  EXPECT_HR(physical->GetGeomObjectByName("", "", srFound), E_FAIL);
  ASSERT_OK(physical->CreateHvacGeomObject("Body", srObject));
  ASSERT_OK(physical->GetGeomObjectByName("", "Body", srFound));
  EXPECT_TRUE(srFound == srObject);
  EXPECT_EQ(ZORFeature::Of(srObject)->Parameter("Application")->AsString(), "ZORHVAC");
  // Emptied first, so that the null check below speaks of the failed search and not of the object
  // found before.
  srFound.Reset();
  EXPECT_HR(physical->GetGeomObjectByName("", "Elsewhere", srFound), E_FAIL);
  EXPECT_FALSE(srFound);

  // A renamed object is found by its new name only.
  ZORIAlias_var(srObject)->SetAlias("Shell");
  EXPECT_HR(physical->GetGeomObjectByName("", "Body", srFound), E_FAIL);
  ASSERT_OK(physical->GetGeomObjectByName("", "Shell", srFound));
  EXPECT_TRUE(srFound == srObject);
}

TEST_F(PhysReference, AnAppPortFeatureIsPipingsWhateverTheProduct)
{
  ZOROmxSR<ZORISpecObject> srSet;
  for (const char* empty : {"Set", "Geometry", "Piping_Part_Port", "In", "Out"}) {
    ZORUnicodeString names[] = {"Set", "Geometry", "Piping_Part_Port", "In", "Out"};
    // The array is filled anew on each pass and one entry blanked, which shows that every one of
    // the five names is required on its own.
    for (ZORUnicodeString& uName : names)
      if (uName == empty) uName.Clear();
    EXPECT_HR(physical->CreateAppPortFeature(names[0], names[1], names[2], names[3], names[4], srSet), E_FAIL);
  }
  // None of the five refusals handed out a set: the names are checked before anything is returned.
  EXPECT_FALSE(srSet);

  ASSERT_OK(physical->CreateAppPortFeature("Set", "Geometry", "Piping_Part_Port", "In", "Out", srSet));
  EXPECT_EQ(ZORIAlias_var(srSet)->GetAlias(), "Set");
  ZORListValZORBaseUnknown_var lPorts;
  ASSERT_OK(ZORYraPortServices::ListPorts(duct, lPorts));
  ASSERT_EQ(Names(lPorts), "InOut");
  // The port is Piping although the damper is an HVAC product; the application does not follow the
  // product.
  EXPECT_EQ(ZORApplicationOf(lPorts[1]), ZORApplication::Piping);
  // The second port, Out, lies 100 along X, though the caller passes no distance.
  EXPECT_EQ(builder::PortPositionOf(duct, lPorts[2]), ZORMathPoint(100, 0, 0));
}

TEST_F(PhysReference, APortThatGetsNoApplicationObjectFailsTheFeature)
{
  // A plain port type gives the port no application extension, so the second one is not made.
  ZOROmxSR<ZORISpecObject> srSet;
  EXPECT_HR(physical->CreateAppPortFeature("Set", "Geometry", "QLMPort", "In", "Out", srSet), E_FAIL);
  // The set and the first port outlive the failure, so a caller that gets E_FAIL may still hold a
  // set and find the port In on the product.
  EXPECT_TRUE(srSet);
  EXPECT_EQ(PortNames(duct), "In");

  srSet.Reset();
  EXPECT_HR(physical->CreateAppPortFeature("Other", "Geometry", "NoSuchType", "A", "B", srSet), E_FAIL);
  EXPECT_TRUE(srSet);
  // With an unknown type not even the first port is made; the In listed here is from the call
  // before.
  EXPECT_EQ(PortNames(duct), "In");
}

TEST_F(PhysReference, APortPairIsMadeFromATypedProfile)
{
  ZORL3gProfile profile;
  ZOROmxSR<ZORISpecObject> srSet;
  // The profile has no type yet. Both creation methods refuse it, but with different codes:
  // E_INVALIDARG here, E_FAIL from CreateGeomObjectFromType.
  EXPECT_HR(physical->CreatePortFromProfile(&profile, 200, 0, ZORApplication::Hvac, "Duct", "HVAC_Part_Port", "A", "B",
                                            srSet),
            E_INVALIDARG);
  EXPECT_HR(physical->CreateGeomObjectFromType(&profile, 200, 0, ZORApplication::Hvac, "Duct", "HVAC_Part_Port", "A",
                                               "B", srSet),
            E_FAIL);
  EXPECT_HR(
      physical->CreatePortFromProfile(nullptr, 200, 0, ZORApplication::Hvac, "Duct", "HVAC_Part_Port", "A", "B", srSet),
      E_INVALIDARG);
  // Unlike the failures of CreateAppPortFeature, these leave no port on the product.
  EXPECT_EQ(PortNames(duct), "");

  profile.SetType(1);
  ASSERT_OK(physical->CreateGeomObjectFromType(&profile, 200, 50, ZORApplication::Hvac, "Duct", "HVAC_Part_Port", "A",
                                               "B", srSet));
  EXPECT_TRUE(srSet);
  ZORListValZORBaseUnknown_var lPorts;
  ASSERT_OK(ZORYraPortServices::ListPorts(duct, lPorts));
  ASSERT_EQ(Names(lPorts), "AB");
  EXPECT_EQ(ZORApplicationOf(lPorts[2]), ZORApplication::Hvac);
  // The two numbers passed with the profile place the second port: 200 along X and 50 along Z,
  // which gives (200, 0, 50).
  EXPECT_EQ(builder::PortPositionOf(duct, lPorts[2]), ZORMathPoint(200, 0, 50));
}

TEST_F(PhysReference, TheEquivalentModelIsMadeForAnUpdateOrByDeclaration)
{
  const ZORIYraPhysReference_var spValve = part;
  // Asking for the proxy does not create it; GetEquivalentProxyForUpdate does.
  EXPECT_FALSE(physical->GetEquivalentProxy());
  ASSERT_OK(physical->GetEquivalentProxyForUpdate());
  EXPECT_TRUE(physical->GetEquivalentProxy());
  // Made through the occurrence, the model is found through its reference too.
  EXPECT_TRUE(ZORIYraPhysReference_var(ZORReferenceOf(duct))->GetEquivalentProxy());

  EXPECT_FALSE(spValve->GetEquivalentProxy());
  EXPECT_OK(spValve->GetDeclaredEquivalentFactory());
  // The first call made the model; a repeat changes nothing and says so with S_FALSE.
  EXPECT_HR(spValve->GetDeclaredEquivalentFactory(), S_FALSE);
  EXPECT_TRUE(spValve->GetEquivalentProxy());
}

TEST_F(PhysReference, AMaterialIsAnAttributeOrAnAppliedOne)
{
  // Attributes are the reference's.
  const ZORIYraPhysReference_var spDamper = ZORReferenceOf(duct);
  EXPECT_FALSE(spDamper->GetApplicationMaterial());
  builder::SetAttribute(duct, "V_MaterialName", "Steel");
  EXPECT_TRUE(spDamper->GetApplicationMaterial());

  const ZORIYraPhysReference_var spValve = ZORReferenceOf(part);
  EXPECT_FALSE(spValve->GetApplicationMaterial());
  // No V_MaterialName is set on this part, so the applied material alone turns the answer to true.
  builder::ApplyMaterial(part, "Bronze");
  EXPECT_TRUE(spValve->GetApplicationMaterial());
}

} // namespace
