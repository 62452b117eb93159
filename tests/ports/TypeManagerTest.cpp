/*
 * Follows a plain product as it is given an application type, first directly and then through
 * types that a client registers. The client classes answer for the discipline, the extension and
 * its subtypes, and the type manager turns those answers into extensions on the product's
 * reference. Tests type the plain product through manager and use the fixture's typed part for the
 * reset. Success does not always mean that an object is handed out, so both are checked.
 */
#include "PortsFixture.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraPart.h"
#include "ZORIYraTypeManager.h"
#include "ZORKelvoPreConditions.h"
#include "ZORKnowledgeType.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"

namespace {

using builder::AttributeText;
using builder::SetAttribute;
using ZORApplication::Piping;

/// A client's types: each adds two extensions, of which the second marks equipment.
class ClientType : public ZORIYraAppType {
  ZOR_DECLARE_CLASS(ClientType);

  HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) override
  {
    // The class is registered for two types, so it asks the object at run time which one it stands
    // for.
    ouDiscipline = GetImpl()->IsAKindOf("ClientSpool") ? "Piping_Spool" : "Piping_Part";
    return S_OK;
  }
  HRESULT GetExtensionName(ZORUnicodeString& ouName) override
  {
    ouName = "PLMPiping";
    return S_OK;
  }
  HRESULT ListSubTypes(ZORListValZORUnicodeString& olTypes) override
  {
    // Order matters: the first subtype is the one handed to the caller, and ClientPump is what the
    // equipment filter finds.
    olTypes = {"PipPart", "", "ClientPump"};
    return S_OK;
  }
};

// Has no behaviour of its own; answering to the equipment interface is all that is needed.
class ClientPump : public ZORIYraEquipment {
  ZOR_DECLARE_CLASS(ClientPump);
};

ZOR_REGISTER_EXTENSION(ClientType, ZORIYraAppType, "ClientEquipment", "ClientSpool");
// The late type is the subtype's name behind PCCMem, as PCCMemPipPart is for PipPart.
ZOR_REGISTER_EXTENSION(ClientPump, ZORIYraEquipment, "PCCMemClientPump");
ZOR_AT_LOAD(ZORKnowledgeType::Register("Client", {{"ClientPump", "PLMExtension"}}));

class TypeManager : public PortsFixture {
protected:
  builder::Occurrence plain = builder::Assembly(root, "Plain");
  // Needs plain, so it must stay declared after it.
  ZOROmxQIPtr<ZORIYraTypeManager> manager = plain;
  ZOROmxSR<ZORIYraAppObject> appObject;
};

TEST_F(TypeManager, TypesTheReferenceOfAnOccurrenceOnce)
{
  EXPECT_HR(manager->QueryAppObject(Piping, appObject.Out()), E_FAIL);
  EXPECT_HR(manager->SetAppType("", appObject.Out()), E_FAIL);
  EXPECT_HR(manager->SetAppType("Unknown", appObject.Out()), E_NOINTERFACE);

  ASSERT_OK(manager->SetAppType(Piping, appObject.Out()));
  // The call is made on an occurrence, but the type is stored on its reference, where each
  // occurrence of the product finds it.
  EXPECT_EQ(ZORDisciplineOf(ZORReferenceOf(plain)), "Piping_Part");
  EXPECT_EQ(AttributeText(plain, "V_PartType"), "Piping_Part");

  ZOROmxSR<ZORIYraAppObject> srFound;
  EXPECT_OK(manager->QueryAppObject(Piping, srFound.Out()));
  // A later query must give the same object and not make a second one.
  EXPECT_TRUE(srFound && srFound == appObject);
  EXPECT_OK(manager->QueryAppObjectFromType(Piping, "Piping_Part", srFound.Out()));
  // The type to ask by is the discipline, Piping_Part, and not PipPart, the name of the extension.
  EXPECT_HR(manager->QueryAppObjectFromType(Piping, "PipPart", srFound.Out()), E_FAIL);

  // A second application is not added: the call succeeds, clears the object and leaves the product
  // with Piping. Callers must look at the object and not only at the return code.
  EXPECT_OK(manager->SetAppType(ZORApplication::Hvac, appObject.Out()));
  EXPECT_FALSE(appObject);
  EXPECT_EQ(ZORApplicationOf(plain), Piping);
}

TEST_F(TypeManager, AddsAnExtensionForEachSubTypeAndHandsOutTheFirst)
{
  EXPECT_HR(manager->SetAppTypeWithSubTypes("", "ClientEquipment", appObject.Out()), E_INVALIDARG);
  EXPECT_HR(manager->SetAppTypeWithSubTypes(Piping, "Unknown", appObject.Out()), E_FAIL);
  // Checked before typing, so that the 1 below is known to come from the client's type.
  EXPECT_EQ(ZORFluPreCondIsAnEquipment(plain), 0);

  ASSERT_OK(manager->SetAppTypeWithSubTypes(Piping, "ClientEquipment", appObject.Out()));
  // The object handed out is the PipPart extension, although ClientPump was added by the same
  // call.
  EXPECT_TRUE(appObject->GetImpl()->IsAKindOf("PCCMemPipPart"));
  EXPECT_EQ(ZORDisciplineOf(plain), "Piping_Part");
  EXPECT_EQ(ZORFluPreCondIsAnEquipment(plain), 1);

  ZOROmxSR<ZORIYraEquipment> srPump;
  // The second extension is reached by asking for its interface.
  EXPECT_OK(manager->QueryAppTypeObject("", "ClientEquipment", ZORIYraEquipment::ClassId(), srPump.VoidOut()));
  EXPECT_HR(manager->QueryAppTypeObject("", "", ZORIYraEquipment::ClassId(), srPump.VoidOut()), E_INVALIDARG);
}

TEST_F(TypeManager, ASpoolOnlyGetsItsDiscipline)
{
  // The same client class now answers Piping_Spool. The call succeeds without an object, and the
  // query below finds none either.
  ASSERT_OK(manager->SetAppTypeWithSubTypes(Piping, "ClientSpool", appObject.Out()));
  EXPECT_FALSE(appObject);
  EXPECT_EQ(ZORDisciplineOf(plain), "Piping_Spool");
  EXPECT_HR(manager->QueryAppObject(Piping, appObject.Out()), E_FAIL);
}

TEST_F(TypeManager, AResetKeepsThePartTypeAndOtherApplicationsPorts)
{
  const ZORBaseUnknown_var spPort = AddPort("A"), spOther = AddPort("H", "HVAC_Part_Port");
  // Every attribute starts with a value, so what the reset spares can be told from what it clears.
  for (const char* name : {"V_PartType", "V_SubPartType", "V_NominalSize"}) SetAttribute(part, name, "x");
  SetAttribute(spPort, "V_NominalSize", "x");
  SetAttribute(spOther, "V_NominalSize", "x");

  // Asked of part, as manager belongs to plain. V_PartType and the HVAC port keep their values.
  ASSERT_OK(ZOROmxQIPtr<ZORIYraTypeManager>(part)->ResetAppAttributes(Piping));
  EXPECT_EQ(AttributeText(part, "V_PartType"), "x");
  EXPECT_EQ(AttributeText(part, "V_SubPartType"), "");
  EXPECT_EQ(AttributeText(part, "V_NominalSize"), "");
  EXPECT_EQ(AttributeText(spPort, "V_NominalSize"), "");
  EXPECT_EQ(AttributeText(spOther, "V_NominalSize"), "x");
  // The plain product was never typed here, so there is no Piping object to reset.
  EXPECT_HR(manager->ResetAppAttributes(Piping), E_FAIL);
}

} // namespace
