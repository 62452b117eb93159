/*
 * Tests the import of a point from one part into a curve of another, through the context manager
 * that is the father of that curve. The fixture builds the pump with its point and the hose with
 * its curve, and wraps both pairs in descriptors, source and target, which are what
 * MechanicalImport works on. The tests cover how an import follows its source, which descriptors
 * can be read back, what a removal deletes or keeps, and which calls are refused. Most removals
 * are compared through text descriptions of the whole model.
 */
#include "GeometryTest.h"
#include "HostTest.h"
#include "ModelDifference.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "PlugInCode.h"
#include "ZORBuilderFeatures.h"
#include "ZORFault.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMShapes.h"
#include "ZORIGraphicProperties.h"
#include "ZORIPrdObject.h"
#include "ZORIRepresentation.h"
#include "ZORUndo.h"
#include "ZORYraPLMObjServices.h"

namespace {

using Descriptor = ZOROmxSR<PLMIOmbVirtualObjectDescriptor>;

/// A point of a pump at (1000, 0, 0), and a hose at (0, 500, 0) that is to import it.
struct ContextManager : HostTest {
  builder::Occurrence Place(const char* iType, const ZORMathVector& iAt) const
  {
    return builder::Product(root, iType, iType, ZORMathTransformation(iAt));
  }

  // Every call makes an import of its own, even from the same source; the removal tests rely on
  // two calls giving two objects.
  ZORISpecObject_var Import() const
  {
    ZOROmxSR<ZORBaseUnknown> srImport;
    EXPECT_OK(manager->MechanicalImport(target, source, srImport));
    return srImport;
  }

  // Makes a new point in the curve's container whose reference point is the import, which adds one
  // user to it.
  void AddUser(const ZORISpecObject_var& ispImport) const
  {
    EXPECT_OK(ZORIGSMPointCoord_var(builder::Point(curve, {}))->SetReferencePoint(ispImport));
  }

  // Members are initialised in the order of their declaration, and the later ones use the earlier:
  // Place reads root, the points need their products, and the descriptors need both.
  builder::Occurrence root = builder::Root();
  builder::Occurrence pump = Place("Piping_Part", {1000, 0, 0});
  builder::Occurrence hose = Place("Piping_Flexible_Pipe", {0, 500, 0});
  ZORISpecObject_var point = builder::Point(builder::ContainerOf(pump), {100, 0, 0});
  ZORISpecObject_var curve = builder::FlexCurve(builder::ContainerOf(hose), {{0, 0, 0}, {100, 0, 0}});
  ZOROmxQIPtr<ZORIFluContextManager> manager = curve->GetFather();
  Descriptor source = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pump, point);
  Descriptor target = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(hose, curve);
};

TEST_F(ContextManager, AnImportIsAHiddenPointThatFollowsItsSourceAndItsPlacement)
{
  const ZORISpecObject_var spImport = Import();
  ASSERT_TRUE(ZORAnswers<ZORIGSMPoint>(spImport));
  EXPECT_TRUE(manager->IsMechanicalImport(spImport));
  EXPECT_FALSE(manager->IsMechanicalImport(point));
  EXPECT_EQ(ZORIGraphicProperties_var(spImport)->GetShowAttr(), ZORNoShowAttr);
  // The source lies at 100 in a pump placed at 1000, so at (1100, 0, 0) under the root. Seen from
  // the hose at (0, 500, 0), that is (1100, -500, 0).
  EXPECT_TRUE(IsNear(builder::PositionOf(spImport), ZORMathPoint(1100, -500, 0)));

  builder::MovePoint(point, {100, 0, 70});
  spImport->Update();
  EXPECT_TRUE(IsNear(builder::PositionOf(spImport), ZORMathPoint(1100, -500, 70)));
  // With the pump's offset of 1000 gone, x falls from 1100 to 100, while the 70 from the moved
  // point stays.
  EXPECT_OK(ZOROmxQIPtr<ZORIMovable>(pump)->SetPosition({}));
  spImport->Update();
  EXPECT_TRUE(IsNear(builder::PositionOf(spImport), ZORMathPoint(100, -500, 70)));
}

TEST_F(ContextManager, EachDescriptorOfTheSourceIsFresh)
{
  const ZORISpecObject_var spImport = Import();
  Descriptor srFirst, srSecond, srClone;
  ASSERT_OK(manager->GetVODMechanicalImport(spImport, srFirst));
  // Spoils the first descriptor on purpose. The second still equals the source, so the manager
  // does not hand out one shared object.
  srFirst->SetTarget(nullptr);
  ASSERT_OK(manager->GetVODMechanicalImport(spImport, srSecond));
  EXPECT_TRUE(ZOREscVODWrapper(source).IsEqual(srSecond, ZOREscVODWrapper::SameObject));
  EXPECT_HR(manager->GetVODMechanicalImport(point, srClone), E_INVALIDARG);

  EXPECT_HR(manager->CloneVODWithDifferentTarget(PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor(), point, srClone),
            E_FAIL);
  // A null target is accepted. The clone is compared by context alone, since its target differs
  // from that of the source.
  ASSERT_OK(manager->CloneVODWithDifferentTarget(source, nullptr, srClone));
  EXPECT_TRUE(ZOREscVODWrapper(source).IsEqual(srClone, ZOREscVODWrapper::SameContext));
  EXPECT_FALSE(srClone->GetTarget());
}

TEST_F(ContextManager, RemovalKeepsAnImportWithTwoUsersAndDeletesOneWithOne)
{
  const ZORISpecObject_var spShared = Import(), spSingle = Import();
  // The shared import is listed twice and so gets two users, the single one gets one.
  for (const ZORISpecObject_var& spImport : {spShared, spShared, spSingle}) AddUser(spImport);
  EXPECT_OK(manager->RemoveMechanicalImports(ZOROmxList<ZORBaseUnknown>{spShared, spSingle}));
  EXPECT_FALSE(spShared->IsNull());
  EXPECT_TRUE(spSingle->IsNull());
}

/// The model that a removal of the features leaves, the removal cancelled afterwards.
std::string RemovedIn(ZORIFluContextManager& ioManager, const ZOROmxList<ZORBaseUnknown>& ilFeatures, HRESULT iResult)
{
  ZORUndoCommand command;
  EXPECT_HR(ioManager.RemoveMechanicalImports(ilFeatures), iResult);
  // The description has to be taken before the cancel, which puts the model back so that the next
  // removal starts from the same state.
  const std::string after = HostTest::Describe();
  command.Cancel();
  return after;
}

TEST_F(ContextManager, RemovalSkipsWhatIsNotAFeature)
{
  const ZORISpecObject_var spFirst = Import(), spSecond = Import();
  const std::string before = Describe();
  const std::string removed = RemovedIn(*manager, {spFirst, spSecond}, S_OK);
  ASSERT_NE(removed, before);

  const std::string skipping = RemovedIn(*manager, {spFirst, pump, spSecond}, S_OK);
  EXPECT_TRUE(skipping == removed) << ModelDifference(removed, skipping);
  const std::string nothing = RemovedIn(*manager, {pump, hose}, S_OK);
  EXPECT_TRUE(nothing == before) << ModelDifference(before, nothing);

  // An import that does not answer as a feature is skipped as well.
  const std::string secondOnly = RemovedIn(*manager, {spSecond}, S_OK);
  // Armed after the reference removal above, so that the fault hits the next one. The first import
  // is then the one skipped, and the result must match removing the second alone.
  ZORFault::RefuseQueryOfLibrary<ZORIStructureAnalyse>(PlugInCode(), 1);
  const std::string refused = RemovedIn(*manager, {spFirst, spSecond}, S_OK);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_TRUE(refused == secondOnly) << ModelDifference(secondOnly, refused);
}

TEST_F(ContextManager, RemovalStopsAtAFailureAndKeepsWhatWasRemovedBefore)
{
  // A plain point with two users is no import: it cannot be handed over.
  const ZORISpecObject_var spImport = Import(), spLast = Import();
  const ZORISpecObject_var spPlain = builder::Point(builder::ContainerOf(hose), {0, 50, 0});
  for (int user = 0; user < 2; ++user) AddUser(spPlain);
  const std::string firstOnly = RemovedIn(*manager, {spImport}, S_OK);
  // The import before the failing point is gone and the one after it is untouched, so the model
  // equals the one where spImport alone was removed.
  const std::string failed = RemovedIn(*manager, {spImport, spPlain, spLast}, E_INVALIDARG);
  EXPECT_TRUE(failed == firstOnly) << ModelDifference(firstOnly, failed);
  EXPECT_NE(failed, Describe());
}

TEST_F(ContextManager, NothingIsCopiedWithinAPartOrIntoOneThatCannotBeEdited)
{
  ZOROmxSR<ZORBaseUnknown> srResult;
  // With source and target in the same part, the point itself comes back and no copy is made.
  EXPECT_OK(manager->MechanicalImport(source, source, srResult));
  EXPECT_TRUE(srResult == point);
  // The result handle still holds the point from the call above, and a filled handle is refused.
  // It is cleared below so that the next failures have other causes.
  EXPECT_HR(manager->MechanicalImport(target, source, srResult), E_INVALIDARG);

  srResult = nullptr;
  EXPECT_HR(manager->MechanicalImport(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(hose), source, srResult), E_FAIL);
  // These are the arguments that Import uses with success; the load mode of the hose is what makes
  // them fail now.
  EXPECT_OK(ZORYraPLMObjServices::ChangeLoadMode({hose}, ZORLoadMode::Browse));
  EXPECT_HR(manager->MechanicalImport(target, source, srResult), E_FAIL);
  EXPECT_FALSE(srResult);
}

} // namespace
