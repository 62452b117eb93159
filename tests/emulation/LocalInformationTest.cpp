/*
 * Drives the local information of a control point through its facet and compares the result with
 * the segment type and length kept in the extension of the matching curve point. The fixture
 * builds the curve and its branch; a test then changes the mode and length parameters and reads
 * the pair back with StoredAt. The parameters are in metres and the extension in millimetres, so
 * 0.1 written shows as 100 stored. Other tests go the opposite way, from a stored pair to a mode,
 * or replay a change through undo and redo.
 */
#include "HostTest.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIFluPspEmulateEbmUndoRedo.h"
#include "ZORSession.h"
#include "ZORUndo.h"
#include "ZORYraSpecServices.h"

using namespace builder;

namespace {

namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using LocalInfo = ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>;

/// What a point's extension holds: its segment type and length, in millimetres.
struct Stored {
  ZORUnicodeString type;
  double length = 0.0;
  // The length is compared exactly, so tests whose length comes out of a calculation compare it
  // apart, with a tolerance.
  bool operator==(const Stored&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Stored;
// a failed comparison then prints a pair such as (LocalLength, 600).
void PrintTo(const Stored& iStored, std::ostream* opStream)
{
  *opStream << '(' << iStored.type.ConvertToChar() << ", " << iStored.length << ')';
}

/// A straight legacy curve with points at x = 0, 600 and 1200, emulated.
class LocalInformation : public HostTest {
protected:
  void SetUp() override { ASSERT_OK(branch->InitializeLegacy()); }

  /// The facet of the control point at a position of the curve, from 1.
  LocalInfo FacetAt(int iPosition) const
  {
    // The list counts from 1 like the curve, so position 1 is the point at x = 0 and position 3
    // the one at x = 1200.
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    EXPECT_OK(branch->GetControlPoints(lControlPoints));
    return LocalInfo(lControlPoints[iPosition]);
  }

  static ZORIKpxParm_var ModeOf(ZORIEbmCPLocalInfoFlexible* ipFacet)
  {
    ZOROmxSR<ZORIKpxParm> srMode;
    EXPECT_OK(ipFacet->GetLocalInfoMode(srMode));
    return srMode.Get();
  }

  static ZORIKpxParm_var LengthOf(ZORIEbmCPLocalInfoFlexible* ipFacet)
  {
    ZOROmxSR<ZORIKpxParm> srLength;
    EXPECT_OK(ipFacet->GetLocalLengthValue(srLength));
    return srLength.Get();
  }

  // A point without the extension reads as {"none", 0}, so a test can compare for absence just as
  // it compares for a value.
  Stored StoredAt(int iPosition) const
  {
    ZORBaseUnknown_var spExtension;
    if (FAILED(ZORYraSpecServices::GetApplExtension(PointOf(curve, iPosition), ZORFlexCurveNames::PointExtension,
                                                    spExtension)))
      return {"none"};
    Stored stored;
    ZORYraSpecServices::GetExtStringValue(spExtension, ZORFlexCurveNames::SegmentType, stored.type);
    ZORYraSpecServices::GetExtDoubleValue(spExtension, ZORFlexCurveNames::SegmentLength, stored.length);
    return stored;
  }

  // Writes the extension directly, past the facet, so a test can start from types that the facet
  // tests do not produce, such as LocalSlack.
  void Store(int iPosition, const Stored& iStored) const
  {
    ZORBaseUnknown_var spExtension;
    ASSERT_OK(ZORYraSpecServices::AddApplExtension(PointOf(curve, iPosition), ZORFlexCurveNames::PointExtension,
                                                   spExtension));
    ASSERT_OK(ZORYraSpecServices::SetExtStringValue(spExtension, ZORFlexCurveNames::SegmentType, iStored.type));
    ASSERT_OK(ZORYraSpecServices::SetExtDoubleValue(spExtension, ZORFlexCurveNames::SegmentLength, iStored.length));
  }

  // Members are initialised in the order of declaration, and each of these is built from the one
  // before it; reordering them would hand over an object that is not made yet.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORISpecObject_var curve = FlexCurve(ContainerOf(pipe), {{0, 0, 0}, {600, 0, 0}, {1200, 0, 0}});
  Branch branch{curve};
};

TEST_F(LocalInformation, ModesFollowOneAnotherAsTheSliceLengthSays)
{
  const LocalInfo facet = FacetAt(1);
  // Starts as true so that the call has to write false for the check below to pass.
  bool bIsLocal = true;
  EXPECT_OK(facet->IsLocalInformation(bIsLocal));
  EXPECT_FALSE(bIsLocal);
  ZOROmxSR<ZORIKpxParm> srNone;
  // Without local information both getters succeed with S_FALSE, so a caller that tests only for
  // failure would go on without a parameter.
  EXPECT_HR(facet->GetLocalInfoMode(srNone), S_FALSE);
  EXPECT_HR(facet->GetLocalLengthValue(srNone), S_FALSE);
  EXPECT_TRUE(Traced("!bIsLocal"));

  ASSERT_OK(facet->AddLocalInformation());
  EXPECT_HR(facet->AddLocalInformation(), S_FALSE);
  EXPECT_EQ(StoredAt(1), (Stored{"GlobalSlack", 0}));

  // Both parameters are fetched once and used through the mode changes below, which shows that
  // they follow the current mode.
  const ZORIKpxParm_var mode = ModeOf(facet);
  const ZORIKpxParm_var length = LengthOf(facet);
  ASSERT_OK(mode->Valuate(ZORUnicodeString(Mode::AdditionalLength)));
  ASSERT_OK(length->Valuate(0.1));
  EXPECT_EQ(StoredAt(1), (Stored{"LocalSlackNew", 100}));

  ASSERT_OK(mode->Valuate(ZORUnicodeString(Mode::LocalLength)));
  // Going to an imposed length starts from the slice between x = 0 and x = 600, not from 600 plus
  // the additional 100.
  EXPECT_EQ(StoredAt(1), (Stored{"LocalLength", 600}));
  EXPECT_NEAR(length->AsReal(), 0.6, 1e-9);

  // The additional length that was kept follows the changes of the imposed length.
  ASSERT_OK(length->Valuate(0.65));
  ASSERT_OK(mode->Valuate(ZORUnicodeString(Mode::AdditionalLength)));
  // The imposed length went from 600 to 650, so the kept 100 grows by the same 50 and gives 150.
  const Stored stored = StoredAt(1);
  EXPECT_EQ(stored.type, "LocalSlackNew");
  EXPECT_NEAR(stored.length, 150, 1e-9);

  // An unknown mode is not reported as a failure: Valuate succeeds and the stored type stays as it
  // was.
  ASSERT_OK(mode->Valuate(ZORUnicodeString("NoSuchMode")));
  EXPECT_EQ(StoredAt(1).type, "LocalSlackNew");
  ASSERT_OK(facet->RemoveLocalInformation());
  EXPECT_EQ(StoredAt(1), (Stored{"none"}));
  EXPECT_HR(facet->RemoveLocalInformation(), S_FALSE);
}

TEST_F(LocalInformation, RemovedLocalInformationForgetsTheAdditionalLengthItKept)
{
  const LocalInfo facet = FacetAt(1);
  ASSERT_OK(facet->AddLocalInformation());
  ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::AdditionalLength)));
  ASSERT_OK(LengthOf(facet)->Valuate(0.1));
  ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::LocalLength)));
  // Had the 100 kept for the first local information outlived this removal, the last check would
  // find 100 instead of 0.
  ASSERT_OK(facet->RemoveLocalInformation());

  // Back from an imposed length that remembers nothing, the additional length is measured: none on a straight slice.
  ASSERT_OK(facet->AddLocalInformation());
  ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::LocalLength)));
  ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::AdditionalLength)));
  const Stored stored = StoredAt(1);
  EXPECT_EQ(stored.type, "LocalSlackNew");
  EXPECT_NEAR(stored.length, 0, 1e-9);
}

TEST_F(LocalInformation, TheLastControlPointMeasuresNoSlice)
{
  const LocalInfo facet = FacetAt(3);
  ASSERT_OK(facet->AddLocalInformation());
  ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::LocalLength)));
  // The slice runs to the next point, and position 3 of 3 has none: 3 + 1 > 3 meets the traced
  // condition, and the length is stored as 0 while the call still succeeds.
  EXPECT_EQ(StoredAt(3), (Stored{"LocalLength", 0}));
  EXPECT_TRUE(Traced("(0 >= nlocate) || ((nlocate + 1) > lControlPoints.Size())"));
}

TEST_F(LocalInformation, StoredValuesReadAsModes)
{
  struct Case {
    Stored stored;
    const char* mode;
    double length;
  };
  // The stored type LocalSlack stands for three modes, told apart by its length: 0, -1 or a
  // positive value such as 250, read as 0.25. The -1 is a marker, so it comes back as -1.0 and is
  // not scaled to metres.
  const Case cases[] = {{{"LocalSlack", 0}, Mode::GlobalSlack, 0.0},
                        {{"LocalSlack", -1}, Mode::IgnoreSlack, -1.0},
                        {{"LocalSlack", 250}, Mode::AdditionalLength, 0.25},
                        {{"LocalLength", 800}, Mode::LocalLength, 0.8},
                        {{"GlobalSlack", 0}, Mode::GlobalSlack, 0.0}};
  for (const Case& test : cases) {
    Store(2, test.stored);
    // The session is reloaded and the branch built again, so the mode comes from the stored pair
    // and not from control points already in memory.
    ZORSession::Reload();
    branch = Branch(curve);
    ASSERT_OK(branch->InitializeLegacy());
    const LocalInfo facet = FacetAt(2);
    EXPECT_EQ(ModeOf(facet)->AsString(), test.mode) << test.stored.type.ConvertToChar();
    EXPECT_NEAR(LengthOf(facet)->AsReal(), test.length, 1e-9) << test.stored.type.ConvertToChar();
  }
}

TEST_F(LocalInformation, AnUndoneChangeShowsAndLaterWritesStay)
{
  const LocalInfo facet = FacetAt(1);
  ASSERT_OK(facet->AddLocalInformation());
  const ZORIKpxParm_var mode = ModeOf(facet);
  {
    // The command ends with this block and holds the mode change alone, so the undo goes back to
    // GlobalSlack and leaves the local information in place.
    const ZORUndoCommand command;
    ASSERT_OK(mode->Valuate(ZORUnicodeString(Mode::IgnoreSlack)));
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(StoredAt(1), (Stored{"GlobalSlack", 0}));
  EXPECT_EQ(ModeOf(facet)->AsString(), Mode::GlobalSlack);

  // This parameter was fetched before the undo; its write must still reach the extension.
  ASSERT_OK(mode->Valuate(ZORUnicodeString(Mode::IgnoreSlack)));
  EXPECT_EQ(StoredAt(1), (Stored{"IgnoreSlack", 0}));
}

TEST_F(LocalInformation, AMementoSwapsTheValuesAtEachUndoAndRedo)
{
  const ZOROmxSR<ZORIFluPspEmulateEbmUndoRedo> srService = ZORIFluPspEmulateEbmUndoRedo::Get();
  ASSERT_TRUE(srService);
  EXPECT_HR(srService->RecordLocalInfoMemento(nullptr, false), E_INVALIDARG);

  const LocalInfo facet = FacetAt(1);
  Store(1, {"LocalLength", 500});
  {
    const ZORUndoCommand command;
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    ASSERT_OK(branch->GetControlPoints(lControlPoints));
    // The memento is recorded before the change, while the point still holds LocalLength and 500,
    // the pair that the undo has to bring back.
    ASSERT_OK(srService->RecordLocalInfoMemento(lControlPoints[1], false));
    ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::IgnoreSlack)));
  }
  EXPECT_EQ(StoredAt(1), (Stored{"IgnoreSlack", 0}));
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(StoredAt(1), (Stored{"LocalLength", 500}));
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(StoredAt(1), (Stored{"IgnoreSlack", 0}));
  // The second undo shows that the redo put 500 back into the memento when it took IgnoreSlack
  // out.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(StoredAt(1), (Stored{"LocalLength", 500}));
  EXPECT_EQ(ModeOf(facet)->AsString(), Mode::LocalLength);
}

TEST_F(LocalInformation, LocalInformationAddedForAChangeGoesOnUndoAndComesBackOnRedo)
{
  const ZOROmxSR<ZORIFluPspEmulateEbmUndoRedo> srService = ZORIFluPspEmulateEbmUndoRedo::Get();
  const LocalInfo facet = FacetAt(2);
  {
    const ZORUndoCommand command;
    ASSERT_OK(facet->AddLocalInformation());
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    ASSERT_OK(branch->GetControlPoints(lControlPoints));
    // Here the flag is true and the local information was added in the same command: the undo
    // takes the extension away instead of restoring an earlier pair.
    ASSERT_OK(srService->RecordLocalInfoMemento(lControlPoints[2], true));
    ASSERT_OK(ModeOf(facet)->Valuate(ZORUnicodeString(Mode::IgnoreSlack)));
  }
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(StoredAt(2), (Stored{"none"}));
  bool bIsLocal = true;
  EXPECT_OK(facet->IsLocalInformation(bIsLocal));
  EXPECT_FALSE(bIsLocal);

  ASSERT_TRUE(ZORUndoJournal::Redo());
  // The redo gives the mode set after the addition, not the GlobalSlack that a fresh addition
  // stores.
  EXPECT_EQ(StoredAt(2), (Stored{"IgnoreSlack", 0}));
  EXPECT_EQ(ModeOf(facet)->AsString(), Mode::IgnoreSlack);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(StoredAt(2), (Stored{"none"}));
}

} // namespace
