/*
 * Tests how the type name of an object decides its application, base type and discipline, which
 * typed interfaces it answers, and how extensions, materials and identifiers are reached from it.
 * Each test builds its objects from type names through the builder, mostly as products under the
 * shared root, and queries them through interface handles. Results are checked twice where it
 * matters, by the returned HRESULT and by the text or object handed out, because some calls fill
 * in a text and still fail.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORIAlias.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraDisciplineObj.h"
#include "ZORIYraObject.h"
#include "ZORIYraPart.h"
#include "ZORKnowledgeType.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

namespace {

struct Typing : HostTest {
  // The type name is passed twice, so the product carries it as its PLM_ExternalID too.
  builder::Occurrence Make(const char* iType) const { return builder::Product(root, iType, iType); }

  builder::Occurrence root = builder::Root();
  // Starts with a text that no test expects, so a call that leaves it untouched is noticed. Later
  // calls in a test find the result of the one before.
  ZORUnicodeString uText = "stale";
};

TEST_F(Typing, OccurrencesInstancesAndReferencesSayWhatTheyAre)
{
  const struct {
    const char *type, *application, *baseType;
  } cases[] = {{"Piping_Part", "ZORPiping", "Piping"},
               {"Piping_Insulation", "ZORPiping", "Insulation"},
               {"HVAC_Rigid_Duct", "ZORHVAC", "HVAC"},
               {"Raceway_Tray", "ZORRaceway", "Raceway"}};
  for (const auto& expected : cases) {
    const builder::Occurrence product = Make(expected.type);
    ZOROmxSR<ZORIPLMNavInstance> srInstance;
    ASSERT_OK(product->GetRelatedInstance(srInstance));
    // Occurrence, instance and reference of one product must give the same three answers.
    for (const ZORIYraObject_var& spObject :
         std::array<ZORIYraObject_var, 3>{product, srInstance, ZORReferenceOf(product)}) {
      EXPECT_OK(spObject->GetApplication(uText));
      EXPECT_EQ(uText, expected.application);
      EXPECT_OK(spObject->GetBaseType(uText));
      EXPECT_EQ(uText, expected.baseType);
      EXPECT_OK(spObject->GetDiscipline(uText));
      EXPECT_EQ(uText, expected.type);
    }
  }
}

TEST_F(Typing, APortIsTypedByItselfAndNotByItsOwner)
{
  const builder::Occurrence valve = Make("Piping_Part");
  const auto srGeometry = ZORNew<ZORObject>("TestGeometry");
  // The valve that owns the port is a piping part, yet the port answers with the application of
  // its own type.
  EXPECT_EQ(ZORApplicationOf(builder::Port(valve, "HVAC_Part_Port", "Vent", srGeometry)), "ZORHVAC");
  EXPECT_EQ(ZORApplicationOf(builder::Port(valve, "QLMPort", "Plain", srGeometry)), "");
}

TEST_F(Typing, ADisciplineWithoutCatalogueComesBackAsTextWithAFailure)
{
  const ZORIYraObject_var spObject(Make("QLMReference"));
  EXPECT_HR(spObject->GetAppType(uText), E_FAIL);
  EXPECT_EQ(uText, "");

  // For a discipline that is not in the catalogue, GetBaseType and GetAppType hand back "Foo"
  // along with a failure code. A filled text is therefore no sign of success; the HRESULT has to
  // be tested.
  ASSERT_OK(ZORYraPLMServices::SetDiscipline(spObject, "Foo"));
  EXPECT_HR(spObject->GetBaseType(uText), E_FAIL);
  EXPECT_EQ(uText, "Foo");
  EXPECT_HR(spObject->GetApplication(uText), E_FAIL);
  EXPECT_EQ(uText, "");
  EXPECT_HR(spObject->GetAppType(uText), E_NOINTERFACE);
  EXPECT_EQ(uText, "Foo");

  ASSERT_OK(ZORYraPLMServices::SetDiscipline(spObject, "ZORPhysicalDiscipline"));
  EXPECT_HR(spObject->GetApplication(uText), E_FAIL);
  EXPECT_FALSE(ZORApplExtensionOf<ZORBaseUnknown>(spObject, "ZORPhysicalApplication"));
}

TEST_F(Typing, TheApplicationTypeIsThePartTypeOrElseTheDiscipline)
{
  const ZORIYraObject_var spValve(Make("Piping_Part"));
  EXPECT_OK(spValve->GetAppType(uText));
  EXPECT_EQ(uText, "Piping_Part");
  // The same object answered "Piping_Part", its discipline, a moment ago; the part type takes
  // precedence as soon as it has a value.
  builder::SetAttribute(spValve, "V_PartType", "Valve");
  EXPECT_OK(spValve->GetAppType(uText));
  EXPECT_EQ(uText, "Valve");
}

TEST_F(Typing, KindQuestionsFollowTypeInheritanceAndStayWithinADiscipline)
{
  // Declares BallValve as a kind of Piping_Part. This has to come before the product is made, and
  // it is what lets the valve answer as a piping part below.
  ASSERT_TRUE(ZORKnowledgeType::Declare({"BallValve", "Piping_Part"}));
  const builder::Occurrence valve = Make("BallValve");
  EXPECT_EQ(ZORApplicationOf(valve), "ZORPiping");
  EXPECT_TRUE(ZOROmxQIPtr<ZORIYraPipingObj>(valve)->IsPart());
  EXPECT_FALSE(ZOROmxQIPtr<ZORIYraPipingObj>(valve)->IsRigidPipe());
  // The piping part does answer the HVAC interface, but with false. The duct and the tray further
  // down do not answer the foreign interfaces at all.
  EXPECT_FALSE(ZOROmxQIPtr<ZORIYraHvacObj>(valve)->IsPart());
  EXPECT_FALSE(ZORAnswers<ZORIYraPipingObj>(ZORReferenceOf(valve)));

  const builder::Occurrence duct = Make("HVAC_Flexible_Duct");
  EXPECT_TRUE(ZORReferenceOf<ZORIYraHvacObj>(duct)->IsFlexibleDuct());
  EXPECT_TRUE(ZOROmxQIPtr<ZORIYraHvacObj>(duct)->IsOfType("HVAC_Flexible_Duct"));
  EXPECT_FALSE(ZORAnswers<ZORIYraPipingObj>(duct) || ZORAnswers<ZORIYraRwyObj>(duct));

  const builder::Occurrence tray = Make("Raceway_Tray");
  EXPECT_TRUE(ZOROmxQIPtr<ZORIYraRwyObj>(tray)->IsTray());
  EXPECT_FALSE(ZORAnswers<ZORIYraPipingObj>(tray) || ZORAnswers<ZORIYraHvacObj>(tray));
}

TEST_F(Typing, AnApplicationExtensionHoldsAttributesAndLeadsBackToItsBase)
{
  const builder::Occurrence pipe = Make("Piping_Rigid_Pipe");
  const auto srExtension = ZORApplExtensionOf<ZORIYraAppObject>(pipe);
  ASSERT_TRUE(srExtension);
  EXPECT_STREQ(srExtension->GetImpl()->IsA(), "PCCMemPiping_Rigid_Pipe");
  // The extension found from the occurrence belongs to its reference, so converting it leads to
  // the reference and not back to the occurrence.
  EXPECT_TRUE(ZORIPLMNavReference_var(srExtension) == ZORReferenceOf(pipe));
  EXPECT_TRUE(ZORApplExtensionOf<ZORIYraAppObject>(pipe, "") == srExtension);
  EXPECT_FALSE(ZORApplExtensionOf<ZORIYraAppObject>(pipe, "ZORHVAC"));

  EXPECT_OK(ZOROmxQIPtr<ZORIYraExtAttribute>(srExtension)->SetAttrText("V_NominalSize", "2in"));
  // Reloading before the read shows that the attribute written through the extension was stored
  // and is not just held in memory.
  ZORSession::Reload();
  EXPECT_EQ(builder::AttributeText(pipe, "V_NominalSize"), "2in");

  const builder::Occurrence other = Make("Piping_Rigid_Pipe");
  // The receiver is the object written to and the argument is the one read: the nominal size goes
  // from pipe to other.
  EXPECT_OK(ZORIYraObject_var(other)->CopyAppData(ZORIYraObject_var(pipe)));
  EXPECT_EQ(builder::AttributeText(other, "V_NominalSize"), "2in");
  EXPECT_EQ(builder::AttributeText(other, "PLM_ExternalID"), "Piping_Rigid_Pipe");
}

TEST_F(Typing, OnlyAReferencesExtensionFallsBackToTheGenericOne)
{
  const ZORIYraObject_var spProduct(Make("QLMReference"));
  ZORBaseUnknown_var spGeneric, spFound;
  ASSERT_OK(ZORYraExtServices::AddApplExtension(ZORReferenceOf(spProduct), "PLMYraPhysical", "PipPart", spGeneric));
  // No extension was added for "Unknown", so the reference hands out its PLMYraPhysical one
  // instead.
  EXPECT_TRUE(ZORApplExtensionOf<ZORIYraAlreadyExtended>(spProduct, "Unknown") == spGeneric);

  ASSERT_OK(ZORYraExtServices::AddApplExtension(spProduct, "PLMYraPhysical", "PipPart", spGeneric));
  // The product now has a generic extension of its own, but a query on the instance side does not
  // fall back to it. It succeeds once the PLMPiping one is added.
  EXPECT_HR(spProduct->QueryInstanceApplExtension("ZORPiping", CLSID_ZORBaseUnknown, spFound.VoidOut()), E_FAIL);
  ZORBaseUnknown_var spOwn;
  ASSERT_OK(ZORYraExtServices::AddApplExtension(spProduct, "PLMPiping", "PipPart", spOwn));
  EXPECT_OK(spProduct->QueryInstanceApplExtension("ZORPiping", CLSID_ZORBaseUnknown, spFound.VoidOut()));
  EXPECT_TRUE(spFound == spOwn);
  // The same query put to a reference is refused as a wrong argument, not as an extension that was
  // not found.
  EXPECT_HR(ZORReferenceOf<ZORIYraObject>(spProduct)->QueryInstanceApplExtension("ZORPiping", CLSID_ZORBaseUnknown,
                                                                                 spFound.VoidOut()),
            E_INVALIDARG);
}

TEST_F(Typing, TheCoreMaterialGoesBeforeTheAttribute)
{
  const ZOROmxQIPtr<ZORIYraPart> qiPart(Make("Piping_Part"));
  EXPECT_HR(qiPart->GetMaterialName(uText), E_FAIL);
  // This text counts as no material at all, so the call fails just as it did without the
  // attribute.
  builder::SetAttribute(qiPart, "V_MaterialName", "<unset>");
  EXPECT_HR(qiPart->GetMaterialName(uText), E_FAIL);
  EXPECT_EQ(uText, "");

  builder::SetAttribute(qiPart, "V_MaterialName", "Brass");
  EXPECT_OK(qiPart->GetMaterialName(uText));
  EXPECT_EQ(uText, "Brass");
  // Brass is still on the part after this call, yet its name is no longer given. The material
  // applied below is found all the same.
  ZORSetEnv("OLD_BEHAVIOR_PREF_AND_NEW_UI", "");
  EXPECT_HR(qiPart->GetMaterialName(uText), E_FAIL);

  builder::ApplyMaterial(qiPart, "Steel");
  EXPECT_OK(qiPart->GetMaterialName(uText));
  EXPECT_EQ(uText, "Steel");
}

TEST_F(Typing, IdentifierObjectsAreThoseOfTheExtendedObject)
{
  const ZOROmxQIPtr<ZORIYraID> qiId(Make("Piping_Part"));
  ZORBaseUnknown_var spInstance, spReference;
  EXPECT_HR(qiId->GetIDObjects(nullptr, spInstance, spReference), E_FAIL);
  // The root is needed to find the instance: the call above fails with null. The instance found
  // here is used again below to read the alias.
  EXPECT_OK(qiId->GetIDObjects(root, spInstance, spReference));
  EXPECT_TRUE(ZORAnswers<ZORIPLMNavInstance>(spInstance));
  EXPECT_TRUE(spReference == ZORReferenceOf(qiId));

  // Unlike GetIDObjects, this accepts null. The identifier it hands out is the one it has written
  // as the alias of the instance.
  EXPECT_OK(qiId->GenAndPutID(nullptr, uText));
  EXPECT_EQ(ZORIAlias_var(spInstance)->GetAlias(), uText);
}

TEST_F(Typing, AnObjectThatIsNoProductFailsCleanly)
{
  // The bare object still answers these interfaces, so the handles can be dereferenced; it is the
  // calls that fail. IsPart has no HRESULT and says false instead.
  const auto srBare = ZORNew<ZORObject>("QLMOccurrence");
  ZORBaseUnknown_var spInstance, spReference;
  EXPECT_HR(ZOROmxQIPtr<ZORIYraPart>(srBare)->GetMaterialName(uText), E_FAIL);
  EXPECT_HR(ZOROmxQIPtr<ZORIYraID>(srBare)->GetIDObjects(root, spInstance, spReference), E_FAIL);
  EXPECT_FALSE(ZOROmxQIPtr<ZORIYraPipingObj>(srBare)->IsPart());
}

} // namespace
