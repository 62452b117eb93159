/*
 * Exercises the port interfaces of a part: listing, creation, removal, and the way attribute
 * values travel between a part and its ports. A test publishes ports on the fixture's part and
 * then calls the port list interface of that same part. Most listings are compared as one string
 * of joined aliases, so "ABD" checks the order as well as the members. Attribute tests go either
 * through the parameter interface, which works out inherited values, or through the builder
 * helpers.
 */
#include "PortsFixture.h"
#include "ZORFault.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORKnowledgeType.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

namespace {

using builder::AttributeText;
using builder::SetAttribute;
using ZORApplication::Piping;

class Ports : public PortsFixture {
protected:
  // Starts from a new list on each call, since ListPortsByKind refuses a list that already has an
  // entry.
  std::string OfKind(int iKind, ZORBoolean ibDirectedOnly = false)
  {
    ZORListValZORBaseUnknown_var lPorts;
    EXPECT_OK(ports->ListPortsByKind(Piping, iKind, lPorts, &ibDirectedOnly));
    return Names(lPorts);
  }

  std::string Listed(const char* iApplication, bool ibDirectedOnly = false)
  {
    ZOROwningList<> lPorts;
    EXPECT_OK(ports->ListPorts(iApplication, lPorts, ibDirectedOnly));
    return Names(lPorts);
  }

  // Initialised after the base class has made part, and not refreshed if a test were to reassign
  // part.
  ZORIYraPorts_var ports = part;
};

TEST_F(Ports, AreListedByApplicationKindAndDirection)
{
  AddPort("A", "Piping_Extremity_Port");
  AddPort("B");
  // A and D share a type, but only D says NoDirection. A has no direction set at all, so the pair
  // shows that the filter drops the explicit value and not the missing one.
  SetAttribute(AddPort("D", "Piping_Extremity_Port"), "V_Direction", "NoDirection");
  AddPort("H", "HVAC_Part_Port");

  // Kind 1 takes both piping port types, kind 2 only the extremity ports A and D, and kind 4 only
  // the part port B. H stays out of each because it belongs to HVAC.
  EXPECT_EQ(OfKind(1), "ABD");
  EXPECT_EQ(OfKind(2), "AD");
  EXPECT_EQ(OfKind(3), "");
  EXPECT_EQ(OfKind(4), "B");
  EXPECT_EQ(OfKind(5), "");
  EXPECT_EQ(Listed(ZORApplication::Hvac), "H");

  // The direction flag has no effect until the switch is on: the same call gives ABD before it and
  // AB after it.
  EXPECT_EQ(OfKind(1, true), "ABD");
  ZORYraTechVariable::SetVariableStatus("LA_3DF_PartPlaceOperator", true);
  EXPECT_EQ(OfKind(1, true), "AB");
  EXPECT_EQ(Listed(Piping, true), "AB");
  // Without the flag D is still listed, so the switch alone filters nothing.
  EXPECT_EQ(Listed(Piping), "ABD");

  ZORListValZORBaseUnknown_var lPorts;
  // Kind 0 is refused even with an empty list. Kind 1 is valid, so the second refusal is due to
  // the entry already in the list, which must be left as it was.
  EXPECT_HR(ports->ListPortsByKind(Piping, 0, lPorts), E_INVALIDARG);
  lPorts.Append(part);
  EXPECT_HR(ports->ListPortsByKind(Piping, 1, lPorts), E_INVALIDARG);
  EXPECT_EQ(lPorts.Size(), 1);
}

TEST_F(Ports, ApplicationObjectsAreListedThroughAFilter)
{
  AddPort("A");
  const ZORBaseUnknown_var spPlain = AddPort("Q", "QLMPort");
  AddPort("H", "HVAC_Part_Port");

  ZORListValZORUnicodeString lApplications;
  ZOROwningList<> lAll, lOfHvac;
  ASSERT_OK(ports->ListAppPortObjects({}, lApplications, lAll));
  // Applications and objects run in parallel, in the order of publication and counted from 1.
  // Entry 2 is the plain port itself, as there is no application object to give for it.
  ASSERT_EQ(lApplications, (ZORListValZORUnicodeString{"ZORPiping", "", "ZORHVAC"}));
  EXPECT_TRUE(ZORAnswers<ZORIYraAppObject>(lAll[1]));
  EXPECT_TRUE(spPlain == lAll[2]);
  // An empty filter let all three ports through; naming one application leaves a single object.
  ASSERT_OK(ports->ListAppPortObjects({"ZORHVAC"}, lApplications, lOfHvac));
  EXPECT_EQ(lOfHvac.Size(), 1);
}

TEST_F(Ports, ANewPortTakesAllButTheDirectionFromTheFirst)
{
  const ZORBaseUnknown_var spFirst = AddPort("A");
  SetAttribute(spFirst, "V_NominalSize", "2in");
  SetAttribute(spFirst, "V_Direction", "In");
  // B has a size of its own, so a copy taken from the latest port would give 3in instead of 2in.
  SetAttribute(AddPort("B"), "V_NominalSize", "3in");

  ZOROmxSR<ZORIYraAppObject> srAppObject;
  ZOROmxSR<ZORIYraPort> srPort;
  ASSERT_OK(ports->CreateAppPort(Piping, "C", geometry, srAppObject));
  ASSERT_OK(ports->CreatePort(Piping, "D", geometry, srPort));
  // Both ways of creating a port must inherit alike. The size comes from A, but A's direction In
  // does not: the new ports say InOut.
  for (const ZORIYraPort_var& spNew : {ZORIYraPort_var(srAppObject), ZORIYraPort_var(srPort)}) {
    EXPECT_EQ(AttributeText(spNew, "V_NominalSize"), "2in");
    EXPECT_EQ(AttributeText(spNew, "V_Direction"), "InOut");
    ZORBaseUnknown_var spOwner;
    EXPECT_OK(spNew->GetPLMPortObject(spOwner));
    // The part is an occurrence while the port belongs to the reference behind it, so the owner is
    // compared with the reference.
    EXPECT_TRUE(spOwner == ZORReferenceOf(part));
  }
  // D, made by CreatePort, is found by application but not by category; C, made by CreateAppPort,
  // is found by both.
  EXPECT_EQ(OfKind(ZORPortCategory::PartAndHole), "ABC");
  EXPECT_EQ(Listed(Piping), "ABCD");
}

TEST_F(Ports, CreationRefusesWhatItCannotPublish)
{
  ZORIType* pType = ZORKnowledgeType::Find("Piping_Part_Port");
  ZOROmxSR<ZORIYraAppObject> srNew;
  EXPECT_OK(ports->CreateAppPort(Piping, "", geometry, srNew));
  EXPECT_HR(ports->CreateAppPort("Unknown", "A", geometry, srNew), E_FAIL);
  // A null type counts as a bad argument, while an unknown application or an unsuitable geometry
  // object gives E_FAIL.
  EXPECT_HR(ports->CreatePortWithPublication(nullptr, Piping, "A", geometry, srNew), E_INVALIDARG);
  EXPECT_HR(ports->CreatePortWithPublication(pType, Piping, "A", ZORTypeObject("NoGeometry"), srNew), E_FAIL);
  EXPECT_EQ(Listed(Piping), "");

  // The port is made before its extension is looked for, and stays.
  EXPECT_HR(ports->CreatePortWithPublication(pType, ZORApplication::Hvac, "A", geometry, srNew), E_FAIL);
  // The port left behind is listed under Piping, the application of its type, and not under HVAC,
  // which the call named.
  EXPECT_EQ(Listed(Piping), "A");
}

TEST_F(Ports, AreRemovedByPublicationOrByApplicationObject)
{
  const ZORBaseUnknown_var spFirst = AddPort("A");
  ZOROmxSR<ZORIYraAppObject> srSecond;
  ASSERT_OK(ports->CreateAppPort(Piping, "B", geometry, srSecond));

  // The geometry backs both ports but is no application object, so it cannot say which port is
  // meant. ProcessBasePublication wants the application object, ProcessPublication the port
  // itself.
  EXPECT_HR(ports->ProcessBasePublication(geometry), E_FAIL);
  EXPECT_OK(ports->ProcessBasePublication(srSecond));
  EXPECT_EQ(Listed(Piping), "A");
  EXPECT_OK(ports->ProcessPublication(spFirst));
  EXPECT_EQ(Listed(Piping), "");
}

TEST_F(Ports, AnUnsetAttributeComesFromThePartOrFromASibling)
{
  const ZORBaseUnknown_var spFirst = AddPort("A"), spSecond = AddPort("B");
  SetAttribute(part, "V_NominalSize", "2in");
  SetAttribute(part, "V_EndStyle", "Flanged X Welded");
  // A single value on the part reaches a port that has none. "Flanged X Welded" joins two values,
  // and the part cannot tell which of them belongs to this port, so the end style stays unset.
  EXPECT_EQ(Read(spFirst, "V_NominalSize"), "2in");
  EXPECT_EQ(Read(spFirst, "V_EndStyle"), "<unset>");

  SetAttribute(spSecond, "V_NominalSize", "3in");
  SetAttribute(spSecond, "V_EndStyle", "Welded");
  // The part comes before a sibling: A still reads 2in although B now says 3in. For the end style
  // the part's joined value is passed over and B's Welded is used.
  EXPECT_EQ(Read(spFirst, "V_NominalSize"), "2in");
  EXPECT_EQ(Read(spSecond, "V_NominalSize"), "3in");
  EXPECT_EQ(Read(spFirst, "V_EndStyle"), "Welded");
}

TEST_F(Ports, ThePartTakesItsUnsetAttributesFromItsOwnApplicationsPorts)
{
  const ZORBaseUnknown_var spFirst = AddPort("A"), spSecond = AddPort("B");
  // The 9in of this HVAC port must never count for Piping, neither as a source for the part nor as
  // a second value.
  SetAttribute(AddPort("H", "HVAC_Part_Port"), "V_NominalSize", "9in");
  const auto srPart = ZORApplExtensionOf<ZORIYraAttribute>(part, Piping);
  ASSERT_TRUE(srPart);
  // Starts as true so that a call which leaves the answer untouched is noticed.
  ZORBoolean bMultiple = true;
  EXPECT_OK(srPart->HasMultiValues("V_NominalSize", bMultiple));
  EXPECT_FALSE(bMultiple);

  SetAttribute(spSecond, "V_NominalSize", "3in");
  SetAttribute(spSecond, "V_EndStyle", "Welded");
  SetAttribute(part, "V_EndStyle", "Flanged");
  // The size is unset on the part and comes from B, as A has none. Flanged is already set and
  // stays, though B says Welded. An unknown name in the list does not fail the call.
  ASSERT_OK(srPart->UpdatePartAttrFromPort({"V_NominalSize", "V_EndStyle", "V_Unknown"}));
  EXPECT_EQ(AttributeText(part, "V_NominalSize"), "3in");
  EXPECT_EQ(AttributeText(part, "V_EndStyle"), "Flanged");

  EXPECT_OK(srPart->HasMultiValues("V_NominalSize", bMultiple));
  EXPECT_FALSE(bMultiple);
  // Now A says 2in and B says 3in, so there are two values. Before this, B's 3in beside H's 9in
  // still counted as one.
  SetAttribute(spFirst, "V_NominalSize", "2in");
  EXPECT_OK(srPart->HasMultiValues("V_NominalSize", bMultiple));
  EXPECT_TRUE(bMultiple);
  // A joined value on the part is enough to count as several, even though B alone among the ports
  // was given an end style.
  SetAttribute(part, "V_EndStyle", "Flanged X Welded");
  EXPECT_OK(srPart->HasMultiValues("V_EndStyle", bMultiple));
  EXPECT_TRUE(bMultiple);
}

TEST_F(Ports, AWriteFirstFillsThePortsThatHaveNoValues)
{
  const ZORBaseUnknown_var spFirst = AddPort("A"), spSecond = AddPort("B");
  SetAttribute(part, "V_NominalSize", "2in");
  // Only A is written, yet B ends up with the part's 2in: the write also fills ports that have no
  // values. A keeps the 3in that was asked for.
  ASSERT_OK(Write(spFirst, "V_NominalSize", "3in"));
  EXPECT_EQ(AttributeText(spFirst, "V_NominalSize"), "3in");
  EXPECT_EQ(AttributeText(spSecond, "V_NominalSize"), "2in");

  const ZORBaseUnknown_var spThird = AddPort("C");
  ASSERT_OK(Write(spSecond, "V_EndStyle", "Welded"));
  EXPECT_EQ(AttributeText(spSecond, "V_NominalSize"), "2in");
  // C is filled by a write to B of another attribute. It gets the 3in of A, the first port, and
  // not the 2in that both B and the part hold.
  EXPECT_EQ(AttributeText(spThird, "V_NominalSize"), "3in");
  EXPECT_EQ(AttributeText(spThird, "V_EndStyle"), "");
}

TEST_F(Ports, TheDirectionDefaultsToBothWays)
{
  const ZORBaseUnknown_var spPort = AddPort("A");
  ASSERT_OK(Write(spPort, "V_Direction", "Out"));
  EXPECT_EQ(Read(spPort, "V_Direction"), "Out");
  ASSERT_OK(Write(spPort, "V_Direction", ""));
  EXPECT_EQ(Read(spPort, "V_Direction"), "InOut");

  SetAttribute(spPort, "V_Direction", "");
  EXPECT_EQ(Read(spPort, "V_Direction"), "<unset>");
  ZORYraTechVariable::SetVariableStatus("LA_3DF_PartPlaceOperator", true);
  // Starts as true because the answer must be set to false even when the call fails.
  ZORBoolean bNoDirection = true;
  EXPECT_HR(ZORIYraPort_var(spPort)->HasNoDirection(bNoDirection), E_FAIL);
  EXPECT_FALSE(bNoDirection);
}

TEST_F(Ports, ALegacyPortsDirectionIsWrittenThroughItsExtension)
{
  const ZORBaseUnknown_var spLegacy = AddPort("L"), spCurrent = AddPort("C");
  ZORBaseUnknown_var spExtension;
  // The PipPort extension is the only difference between the two ports, so it decides which way a
  // write of the direction takes.
  ASSERT_OK(ZORYraExtServices::AddApplExtension(spLegacy, "PLMPiping", "PipPort", spExtension));

  // The first knowledge write is refused: only the current port makes one.
  ZORFault::FailCall("ZORKpxObjectAttrWriteServices::SetValueWithString", 1);
  EXPECT_OK(Write(spLegacy, "V_Direction", "Out"));
  EXPECT_HR(Write(spCurrent, "V_Direction", "Out"), E_FAIL);
  // L has its new value without having met the refusal, while C's failed write leaves it reading
  // the default.
  EXPECT_EQ(Read(spLegacy, "V_Direction"), "Out");
  EXPECT_EQ(Read(spCurrent, "V_Direction"), "InOut");
}

TEST_F(Ports, APlainPortHasNoAttributesUntilItIsTyped)
{
  const ZORIYraPort_var spPort = AddPort("Q", "QLMPort");
  ZORListValZORUnicodeString lNames;
  EXPECT_HR(ZORIYraAttribute_var(spPort)->ListAttrNames(lNames), E_FAIL);
  // With no type there is no parameter at all, which is a different answer from a parameter
  // without a value.
  EXPECT_EQ(Read(spPort, "V_NominalSize"), "<none>");
  EXPECT_HR(Write(spPort, "V_NominalSize", "2in"), E_FAIL);

  ZOROmxSR<ZORIYraAppObject> srAppObject;
  // The extension types the port in place: the same handle then lists attributes and accepts the
  // write that failed above.
  ASSERT_OK(spPort->AddApplExtension(Piping, srAppObject));
  EXPECT_EQ(ZORApplicationOf(spPort), Piping);
  EXPECT_OK(ZORIYraAttribute_var(spPort)->ListAttrNames(lNames));
  EXPECT_NE(lNames.Locate("V_NominalSize"), 0);
  EXPECT_OK(Write(spPort, "V_NominalSize", "2in"));
  EXPECT_EQ(Read(spPort, "V_NominalSize"), "2in");
}

TEST_F(Ports, AWriteThatCannotBeMadeFails)
{
  const ZORBaseUnknown_var spPort = AddPort("A");
  // A write asks for the part's port list, so refusing that interface must fail it. The handle in
  // ports was fetched earlier and is not affected, which is why the removal below still works.
  ZORFault::RefuseQuery<ZORIYraPorts>();
  EXPECT_HR(Write(spPort, "V_NominalSize", "2in"), E_FAIL);
  EXPECT_EQ(AttributeText(spPort, "V_NominalSize"), "");

  ASSERT_OK(ports->ProcessPublication(spPort));
  // The handle outlives the publication, but a removed port can no longer be written.
  EXPECT_HR(Write(spPort, "V_NominalSize", "2in"), E_FAIL);
}

} // namespace
