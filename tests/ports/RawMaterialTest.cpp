/*
 * Checks the link from a pipe to its raw material and the notice sent for each change of that
 * link. The fixture subscribes to the pipe's notices and keeps their type numbers, so a test can
 * compare a whole run of changes with one vector. Tests judge a call by its return code, by the
 * material that is linked afterwards and by what was heard. The last test leaves the link aside
 * and makes stock through the knowledge engine's delegate.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORFault.h"
#include "ZORIDelegateInstanciation.h"
#include "ZORIFluRaw.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"

namespace {

struct RawMaterial : HostTest {
  RawMaterial()
  {
    // Members are initialised before this body runs, so pipe can be subscribed to and heard can be
    // filled.
    GetDefaultCallbackManager(pipe).AddCallback(
        pipe, ZORFluRawNotifications::Event, [this](auto*, const ZORNotification& iNotice) {
          // Casting to a reference throws for a notice of another class, so none is mistaken for a
          // raw material notice.
          heard.push_back(dynamic_cast<const ZORFluRawNotifications&>(iNotice).GetType());
        });
  }

  // The return code is dropped: callers go by the handle, which starts out null.
  ZORBaseUnknown_var Linked() const
  {
    ZOROmbLifeCycleRootsBag bag;
    ZORBaseUnknown_var spRawMaterial;
    raw->GetRawMaterial(spRawMaterial.Out(), bag);
    return spRawMaterial;
  }

  ZORBaseUnknown_var pipe = builder::Reference("Piping_Rigid_Pipe", "Pipe");
  ZORBaseUnknown_var steel = builder::Reference("Raw_Material_PipeTube", "Steel tube");
  ZORBaseUnknown_var copper = builder::Reference("Raw_Material_PipeTube", "Copper tube");
  ZORBaseUnknown_var source = builder::Reference("QLMReference", "Catalogue");
  ZOROmxSR<ZORIFluRaw> raw = ZORApplExtensionOf<ZORIFluRaw>(pipe);
  std::vector<int> heard;
};

TEST_F(RawMaterial, EachChangeOfTheLinkIsAnnouncedOnce)
{
  EXPECT_OK(raw->CreateMadeFrom(steel, source, 0));
  EXPECT_OK(raw->ReplaceRawMaterial(copper));
  EXPECT_TRUE(Linked() == copper);
  ZORBaseUnknown_var spSource;
  // The replacement is given only the new material, so it has to carry the first link's source
  // over.
  EXPECT_OK(raw->GetMadeFromSource(spSource.Out()));
  EXPECT_TRUE(spSource == source);

  EXPECT_OK(raw->RemoveMadeFrom());
  EXPECT_HR(raw->RemoveMadeFrom(), E_FAIL);
  EXPECT_HR(raw->CreateMadeFrom(nullptr, source, 0), E_INVALIDARG);
  // Creating sends 1 and removing sends 2, and a replacement is a removal followed by a creation.
  // The run is create (1), replace (2, 1), remove (2); the two failed calls add nothing.
  EXPECT_EQ(heard, (std::vector{1, 2, 1, 2}));
}

TEST_F(RawMaterial, ARefusedReplacementLeavesTheFirstLinked)
{
  EXPECT_OK(raw->CreateMadeFrom(steel, source, 0));
  // A pipe is no raw material. The check has to come before the old link is removed, or steel
  // would be lost.
  EXPECT_HR(raw->ReplaceRawMaterial(pipe), E_INVALIDARG);
  EXPECT_TRUE(Linked() == steel);
}

TEST_F(RawMaterial, AChangeThatCannotBeAnnouncedStands)
{
  // The sender of a notice is the reference's base face, which nothing else asks for on the way.
  ZORFault::RefuseQuery<ZORBaseUnknown>();
  EXPECT_HR(raw->CreateMadeFrom(steel, source, 0), E_UNEXPECTED);
  EXPECT_TRUE(Traced("!srBURouteRef", "ZOREFluRaw::CreateMadeFrom"));
  EXPECT_TRUE(Linked() == steel);
  EXPECT_TRUE(heard.empty());

  // The fault is armed again for the second call. This time the removal inside the replacement
  // cannot be announced, and the one notice heard is a 1, a creation: steel is linked again and
  // copper is not.
  ZORFault::RefuseQuery<ZORBaseUnknown>();
  EXPECT_HR(raw->ReplaceRawMaterial(copper), E_UNEXPECTED);
  EXPECT_TRUE(Traced("!srBURouteRef", "ZOREFluRaw::RemoveMadeFrom"));
  EXPECT_TRUE(Linked() == steel);
  EXPECT_EQ(heard, (std::vector{1}));
}

TEST_F(RawMaterial, TwoLinksReadAsNone)
{
  EXPECT_OK(raw->CreateMadeFrom(steel, nullptr, 0));
  EXPECT_TRUE(raw->HasRawMaterial() && raw->HasMadeFrom());
  // A second creation adds a link and does not replace the first. With two links both questions
  // answer no.
  EXPECT_OK(raw->CreateMadeFrom(copper, nullptr, 0));
  EXPECT_FALSE(raw->HasRawMaterial() || raw->HasMadeFrom());
}

TEST_F(RawMaterial, TheKnowledgeEngineMakesTypedStockByName)
{
  ZOROmxSR<ZORIDelegateInstanciation> srDelegate;
  ASSERT_OK(ZORInstantiateComponent("ZOREFluidicRawDelegateInstanciation", srDelegate));
  ZORIKpxObject_var spStock;
  EXPECT_HR(srDelegate->Instanciate(nullptr, "", "", spStock, nullptr), E_INVALIDARG);
  EXPECT_HR(srDelegate->Instanciate(nullptr, "", "Unknown", spStock, nullptr), E_FAIL);
  // Piping_Part is a known type but no raw material, which gives another code than the unknown
  // type above.
  EXPECT_HR(srDelegate->Instanciate(nullptr, "", "Piping_Part", spStock, nullptr), E_UNEXPECTED);
  ASSERT_OK(srDelegate->Instanciate(nullptr, "", "Raw_Material_Duct", spStock, nullptr));

  ZORUnicodeString uBaseType;
  EXPECT_OK(ZORIYraObject_var(spStock)->GetBaseType(uBaseType));
  // The base type follows the kind of stock, here a duct, while the application is ZORFluRaw.
  EXPECT_EQ(uBaseType, "HVAC");
  EXPECT_EQ(ZORApplicationOf(spStock), "ZORFluRaw");
  EXPECT_EQ(builder::AttributeText(spStock, "V_DimensionType"), "LENGTH");
}

} // namespace
