/*
 * Checks typed parameters, the attributes of knowledge objects, the relations between the two, and
 * the choice of business rules. Three small types are registered at load, and the fixture builds a
 * hose that carries a coating as its extension. Values set on the hose pass to the extension where
 * that declares the attribute, and from there to parameters linked to it. Undo, cloning and
 * removal are tested on such a link.
 */
#include "HostTest.h"
#include "ZORBusinessRules.h"
#include "ZORKnowledgeObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORKpxObjectServices.h"
#include "ZORKpxParameter.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

namespace {

// TestHose is based on TestItem, which comes after it in the list, and it replaces the default
// colour. The false on Serial makes that attribute read-only, and Bore and Thickness have no
// default.
ZOR_AT_LOAD(ZORKnowledgeType::Register(
    "TestTypes", {{"TestHose", "TestItem", {{"Colour", ZORKpx::StringType, "black"}, {"Bore", ZORKpx::LengthType}}},
                  {"TestItem", "", {{"Colour", ZORKpx::StringType, "grey"}, {"Serial", ZORKpx::IntegerType, 7, false}}},
                  {"TestCoating", "", {{"Thickness", ZORKpx::LengthType}}}}));

/// An object that shows one extension.
struct Item : ZORKnowledgeObject {
  explicit Item(const char* iType) : ZORKnowledgeObject(iType, ZORKnowledgeType::Find(iType)) {}
  // Rank 0 is the extension, or null if there is none; a higher rank gives null and so ends the
  // sequence.
  ZORKnowledgeObject* GetShown(std::size_t iRank) const override { return iRank ? nullptr : srExtension.Get(); }
  ZORKnowledgeObject* GetShownBy() const override { return pBase; }

  ZOROmxSR<Item> srExtension;
  // A plain pointer back to the owner. The owner already holds the extension by a counted
  // reference, and a second one in return would keep both alive for good.
  Item* pBase = nullptr;
};

struct Knowledge : HostTest {
  Knowledge()
  {
    hose->srExtension = ZORNew<Item>("TestCoating");
    hose->srExtension->pBase = hose;
  }

  ZORIKpxParmFactory_var factory = ZORKpxGlobalFunctions::GetVolatileFactory();
  ZOROmxSR<Item> hose = ZORNew<Item>("TestHose");
};

TEST_F(Knowledge, ParametersConvertValuesOrRefuseThem)
{
  const ZORIKpxParm_var count = factory->CreateInteger("Count", 2);
  // A value taken earlier is a snapshot: it still reads 2 after the parameter has gone to 5.
  const ZORIKpxInst_var before = count->Value();
  EXPECT_EQ(count->AsString(), "2");
  EXPECT_OK(count->Valuate("5"));
  EXPECT_HR(count->Valuate("five"), E_INVALIDARG);
  // Far beyond the range of an integer, so it is refused rather than cut off, and the 5 stays.
  EXPECT_HR(count->Valuate(1e30), E_INVALIDARG);
  EXPECT_EQ(count->AsInteger(), 5);
  EXPECT_EQ(before->AsInteger(), 2);

  const ZORIKpxParm_var text = factory->CreateString("Text", "");
  // An empty text is a value. Only Unset leaves the parameter without one, and Value then gives
  // null.
  EXPECT_TRUE(text->IsSet());
  text->Unset();
  EXPECT_FALSE(text->Value());

  const ZORIEnumere_var modes = factory->CreateEnumereType("Mode", {"Slack", "Length"});
  // Choices count from 1, so 2 selects "Length". An unlisted text is accepted but gives the number
  // 0, while creating with 3, past the last choice, gives null.
  const ZORIKpxParm_var mode = factory->CreateEnumere(modes, "", 2);
  EXPECT_EQ(mode->AsString(), "Length");
  EXPECT_OK(mode->Valuate("Other"));
  EXPECT_EQ(mode->AsInteger(), 0);
  EXPECT_FALSE(factory->CreateEnumere(modes, "", 3));
}

TEST_F(Knowledge, SubscribersHearOnlyRealChangesWhileNotificationIsOn)
{
  const ZORIKpxParm_var length = factory->CreateLength("Length", 1.0);
  const ZORIParmEvents_var events = length;
  int calls = 0;
  const ZORCallback callback = AddCallback(hose, events, events->ValueChanged(), [&](auto*, auto&) { ++calls; });

  // Notification is still off, so this change goes unheard. Of the calls after it, 2.0 changes
  // nothing, 3.0 counts, and 4.0 comes after the callback was removed, which leaves one.
  length->Valuate(2.0);
  events->SetNotification(1);
  length->Valuate(2.0);
  length->Valuate(3.0);
  RemoveCallback(events, callback);
  length->Valuate(4.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(Knowledge, ObjectsShowInheritedAndExtensionAttributesAsCopies)
{
  ZORListValZORUnicodeString names;
  for (const ZORAttributeInfos& attribute : hose->ListAttributes()) names.Append(attribute.Name());
  // Attributes of the base type come first, then those of the type itself, then those of the
  // extension. Colour is declared twice but listed once, in the place the base gives it.
  EXPECT_EQ(names, (ZORListValZORUnicodeString{"Colour", "Serial", "Bore", "Thickness"}));
  EXPECT_TRUE(hose->IsOfType("TestItem") && hose->IsOfType("TestCoating"));

  // Changes a copy only. The hose keeps "black", the default of its own type and not the "grey" of
  // the base.
  hose->GetValue("Colour")->Valuate("red");
  EXPECT_EQ(hose->GetText("Colour"), "black");
  EXPECT_HR(hose->SetValue("Serial", 8), E_ACCESSDENIED);
  EXPECT_HR(hose->SetValue("Weight", 8), E_FAIL);
  EXPECT_OK(ZORKpxObjectAttrWriteServices::SetValueWithString(hose, "Thickness", "0.002"));
  EXPECT_EQ(hose->srExtension->GetValue("Thickness")->AsReal(), 0.002);

  hose->SetValue("Colour", "blue");
  hose->SetValue("Bore", 0.02);
  // The new type still declares Colour, so its value is kept. Bore belongs to TestHose alone and
  // goes.
  hose->SetPrimaryType(ZORKnowledgeType::Find("TestItem"));
  EXPECT_EQ(hose->GetText("Colour"), "blue");
  EXPECT_FALSE(hose->GetValue("Bore"));
}

TEST_F(Knowledge, RelationsPropagateAreUndoneAndCanBeRemoved)
{
  const auto wall = ZORKpxParameter::Create(ZORKpxParameter::Stored, ZORKpx::LengthType, "Wall", 0.001);
  // Counts the notifications on the owner itself, where the check further down reads them.
  wall->AddOwner(hose, [](ZORBaseUnknown* ipOwner, auto&) { ++ipOwner->Data<int>(); });
  ASSERT_OK(ZORKpxRelationServices::LinkToAttribute(wall, hose, "Thickness"));
  {
    // The command ends with this block, which makes the change a single step for Undo.
    const ZORUndoCommand command;
    hose->srExtension->SetValue("Thickness", 0.003);
  }
  EXPECT_EQ(wall->AsReal(), 0.003);
  ZORUndoJournal::Undo();
  EXPECT_EQ(wall->AsReal(), 0.001);
  // Undo brings back the state of having no value, not just an earlier number, and the parameter
  // returns to its own 0.001.
  EXPECT_FALSE(ZORKpxObjectAttrReadServices::IsSet(hose, "Thickness"));
  ZORUndoJournal::Redo();
  // One call each for the change, the undo and the redo.
  EXPECT_EQ(hose->Data<int>(), 3);

  // Overwrites the result of the relation; evaluating the relations of the hose then restores the
  // 0.003 of the attribute.
  wall->Valuate(0.5);
  ZORKpxRelationServices::EvaluateRelationsOf(hose);
  EXPECT_EQ(wall->AsReal(), 0.003);

  // Cloned while the relation still exists, so the copy has one of its own: it follows to 0.004
  // after the relation of the original is removed, and the original stays at 0.003.
  const auto copy = wall->Clone();
  const auto publisher = ZORNew<ZORIParmPublisher>();
  EXPECT_OK(
      ZORKpxGlobalFunctions::GetModelServices()->GetRelationSet(1, publisher, 1)->RemoveRelation(wall->Relation()));
  hose->SetValue("Thickness", 0.004);
  EXPECT_EQ(wall->AsReal(), 0.003);
  EXPECT_EQ(copy->AsReal(), 0.004);
}

TEST_F(Knowledge, TheRuleOfTheNearestTypeRuns)
{
  // Makes a rule that writes two texts to "Out": the input it was given and a mark that shows
  // which rule ran.
  const auto answer = [](const char* iText) {
    return [=](ZORBaseUnknown*, ZORBRContext& ioContext) {
      return ioContext.SetTexts("Out", {ioContext.GetValue("In")->AsString(), iText});
    };
  };
  const ZORIBRExecutionServices_var services = ZORBRGlobalFunctions::GetBRExecutionServicesLevel1();
  // No rule is registered under this name yet, so there is nothing to prepare.
  EXPECT_HR(services->Prepare("Check", hose->GetType(), nullptr), E_FAIL);
  ZORBusinessRules::Register("Check", answer("any"));
  // The hose is a TestHose, and TestItem is its base. The rule for that base is nearer than the
  // one registered without a type, so the mark has to be "item".
  ZORBusinessRules::Register("Check", answer("item"), "TestItem");

  ZORIInstance_var context;
  ASSERT_OK(services->CreateRuleContext("Context", "Check", {factory->CreateString("In", "in")}, context));
  ASSERT_OK(services->Execute("Check", hose, context));
  EXPECT_EQ(ZOROmxQIPtr<ZORBRContext>(context)->GetTexts("Out"), (ZORListValZORUnicodeString{"in", "item"}));
}

} // namespace
