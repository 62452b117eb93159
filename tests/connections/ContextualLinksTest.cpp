/*
 * Checks the links that imports create between products, using a chain in which a hose imports a
 * pipe's import of a pump's port geometry. Because the chain has two steps, the tests can tell a
 * direct link from an indirect one. They list links from both ends, trace sources, and look at the
 * types that imports take. The last tests break, undo, delete and repeat imports to see which
 * links remain.
 */
#include "ConnectionsFixture.h"
#include "ZORFeature.h"
#include "ZORIPLMPort.h"
#include "ZORIRepresentation.h"
#include "ZORImport.h"
#include "ZORUndo.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

namespace {

using Objects = ZORListValZORBaseUnknown_var;

/// Pipe R imports the geometry of port h of pump P; hose Q imports that import again.
class ContextualLinks : public ConnectionsFixture {
protected:
  // Gives the first part of the product, or null when it has none.
  static ZORBaseUnknown_var PartOf(const ZORBaseUnknown* ipProduct)
  {
    Objects lParts;
    ZORYraProdServices::ListPartsFromProduct(ipProduct, lParts);
    return lParts.IsEmpty() ? nullptr : lParts.First();
  }

  // Joins the four lists as pointing products, imports, pointed products and sources, for instance
  // "R i P h'". When there is no link, only the three separating spaces remain.
  static std::string Links(const ZORBaseUnknown* ipPart, const ZORBaseUnknown* ipProduct)
  {
    Objects lPointing, lImports, lPointed, lSources;
    EXPECT_OK(ZORYraProdServices::ListCtxLinkObjects(ipPart, ipProduct, lPointing, lImports, lPointed, lSources));
    return Names(lPointing) + " " + Names(lImports) + " " + Names(lPointed) + " " + Names(lSources);
  }

  builder::Occurrence pump = builder::Product(root, "Piping_Part", "P");
  builder::Occurrence pipe = builder::Product(root, "Piping_Rigid_Pipe", "R");
  builder::Occurrence hose = builder::Product(root, "Piping_Flexible_Pipe", "Q");
  ZORBaseUnknown_var h = AddPort(pump, "h", {100, 0, 0});
  ZORBaseUnknown_var geometry = builder::PublishedOf(h);
  // Each initialiser uses members declared above it: i needs the pump's geometry and the pipe, and
  // j needs i. Reordering them would import from something not yet built.
  ZORISpecObject_var import = Named(builder::Import(geometry, pump, pipe), "i");
  ZORISpecObject_var second = Named(builder::Import(import, pipe, hose), "j");

  static ZORISpecObject_var Named(const ZORISpecObject_var& ispFeature, const char* iName)
  {
    ispFeature->SetName(iName);
    return ispFeature;
  }
};

TEST_F(ContextualLinks, ALinkShowsFromBothProductsInThePartThatHoldsTheImport)
{
  EXPECT_EQ(Links(PartOf(pipe), pipe), "R i P h'");
  EXPECT_EQ(Links(PartOf(pipe), pump), "R i P h'");
  EXPECT_EQ(Links(PartOf(hose), pipe), "Q j R i");
  // The hose's part holds only the link to R. P lies one step further back, so it does not show
  // here.
  EXPECT_EQ(Links(PartOf(hose), pump), "   ");
  Objects lPointing, lImports, lPointed, lSources;
  EXPECT_HR(ZORYraProdServices::ListCtxLinkObjects(PartOf(hose), nullptr, lPointing, lImports, lPointed, lSources),
            E_INVALIDARG);

  Objects lElements, lProducts, lShapes;
  ASSERT_OK(
      ZORYraProdLinkServices::ListPointingCtxObjects(pump, lElements, lProducts, lShapes, ZORIPrdObject::ClassId()));
  // Asked from the pump, the element is the imported geometry h'; asked from the pipe below, it is
  // the port h that publishes it.
  EXPECT_EQ(Names(lElements) + Names(lProducts), "h'R");
  EXPECT_TRUE(ZORAnswers<ZORIPsiRepresentationReference>(lShapes.First()));
  ASSERT_OK(
      ZORYraProdLinkServices::ListPointedCtxObjects(pipe, lShapes, lProducts, lElements, ZORIPrdObject::ClassId()));
  EXPECT_EQ(Names(lProducts) + Names(lElements), "Ph");
  // The same call with a port class as filter finds nothing, and it must also empty the list that
  // the previous call filled.
  ASSERT_OK(ZORYraProdLinkServices::ListPointedCtxObjects(pipe, lShapes, lProducts, lElements, ZORIPLMPort::ClassId()));
  EXPECT_TRUE(lShapes.IsEmpty());
}

TEST_F(ContextualLinks, APortWhoseGeometryIsImportedIsConnectedToTheImporter)
{
  Objects lPorts, lProducts, lElements;
  ASSERT_OK(ZORYraProdLinkServices::ListPortsConnectedPortsReps(pump, lPorts, lProducts, lElements));
  EXPECT_EQ(Names(lPorts) + Names(lProducts), "hR");
  EXPECT_TRUE(ZORAnswers<ZORIPsiRepresentationReference>(lElements.First()));

  ASSERT_OK(ZORYraProdLinkServices::GetPortConnectableNew(pump, ZORIPLMPort_var(h), ZORConnectionMode::ImportingRoute,
                                                          lProducts));
  EXPECT_EQ(Names(lProducts), "R");
  // The mode decides the answer: the importer is found only when importing routes are asked for,
  // and Any leaves the list empty.
  ASSERT_OK(ZORYraProdLinkServices::GetPortConnectableNew(pump, ZORIPLMPort_var(h), ZORConnectionMode::Any, lProducts));
  EXPECT_EQ(Names(lProducts), "");
}

TEST_F(ContextualLinks, SourcesAreFoundOneStepOrAllTheWayBack)
{
  ZORBaseUnknown_var spProduct, spSource, spContext;
  ASSERT_OK(ZORYraProdServices::GetImportFeatureSourceShallow(second, spProduct, spSource, spContext, 1, 0, hose));
  // One step back from j is i in the pipe; the deep search goes on through i to h' in the pump.
  EXPECT_EQ(Name(spSource) + Name(spContext), "iR");
  // The product comes back as a reference, while the context names the occurrence.
  EXPECT_TRUE(spProduct == ZORIPrdObject_var(pipe)->GetReferenceObject());
  ASSERT_OK(ZORYraProdServices::GetImportFeatureSourceDeep(second, spProduct, spSource, spContext, 1, 0, hose));
  EXPECT_EQ(Name(spSource) + Name(spContext), "h'P");
  // The geometry is no import, so there is no source to find. The failed call must also clear
  // spSource, which still holds h' from the search before.
  EXPECT_HR(ZORYraProdServices::GetImportFeatureSourceDeep(geometry, spProduct, spSource, spContext, 1, 0, hose),
            E_FAIL);
  EXPECT_FALSE(spSource);
}

TEST_F(ContextualLinks, AnImportIsAMechanicalFeatureAfterTheKindOfWhatItShows)
{
  const ZORBaseUnknown_var spPart = builder::ContainerOf(pump);
  // Each row gives a source, the type name expected of its import and the name of that type's
  // first parent. The line has no import type of its own here: it becomes an ImportedShape
  // directly under MechanicalFeature.
  const std::tuple<ZORISpecObject_var, const char*, const char*> cases[] = {
      {builder::Point(spPart, {1, 2, 3}), "ImportedPoint", "GSMPoint"},
      {builder::AxisSystem(spPart, {}), "ImportedAxisSystem", "AxisSystem"},
      {builder::Line(spPart, {0, 0, 0}, {10, 0, 0}), "ImportedShape", "MechanicalFeature"},
  };
  for (const auto& [spSource, lateType, shown] : cases) {
    const ZORMetaClass& meta = *builder::Import(spSource, pump, pipe)->GetMetaObject();
    EXPECT_STREQ(meta.IsA(), lateType);
    EXPECT_TRUE(meta.IsAKindOf("MechanicalFeature")) << lateType;
    ASSERT_FALSE(meta.GetParents().empty()) << lateType;
    EXPECT_STREQ(meta.GetParents().front()->IsA(), shown);
  }
}

TEST_F(ContextualLinks, ABrokenOrDeletedImportLinksNothing)
{
  {
    // The command's scope ends before Undo is called, so that breaking the link is a finished step
    // which can be undone.
    ZORUndoCommand command;
    ASSERT_OK(ZORBreakLink(import));
  }
  EXPECT_EQ(Links(PartOf(pipe), pump), "   ");
  // The link is already gone, so breaking it a second time is an invalid argument.
  EXPECT_HR(ZORBreakLink(import), E_INVALIDARG);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(Links(PartOf(pipe), pump), "R i P h'");

  ZORFeature::Of(import)->Delete();
  EXPECT_EQ(Links(PartOf(pipe), pipe), "   ");
  // j imported the deleted i, so the hose loses its link along with the pipe.
  EXPECT_EQ(Links(PartOf(hose), pipe), "   ");
}

TEST_F(ContextualLinks, ImportsAreLinkedCopiesOrPlainOnesAndCanBeFoundAgain)
{
  ZORBaseUnknown_var spAgain, spCopy;
  ASSERT_OK(ZORYraProdServices::Import(geometry, nullptr, ZORImportMode::Linked, pump, pipe, true, true, false, false,
                                       spAgain));
  // Importing the same geometry in linked mode gives back the existing import instead of making a
  // second one.
  EXPECT_TRUE(spAgain == import);
  ASSERT_OK(
      ZORYraProdServices::Import(geometry, nullptr, ZORImportMode::Copy, pump, pipe, true, true, false, false, spCopy));
  EXPECT_FALSE(ZORLinkOf(spCopy));
  ASSERT_OK(ZORYraPLMObjServices::ChangeLoadMode({pipe}, ZORLoadMode::Browse));
  // In browse mode the existing import can still be found, since nothing new has to be made. A
  // copy would add a feature to the pipe, so the next call is denied.
  EXPECT_HR(ZORYraProdServices::Import(geometry, nullptr, ZORImportMode::Linked, pump, pipe, true, true, false, false,
                                       spAgain),
            S_OK);
  EXPECT_HR(
      ZORYraProdServices::Import(geometry, nullptr, ZORImportMode::Copy, pump, pipe, true, true, false, false, spCopy),
      E_ACCESSDENIED);
  // The pipe is still in browse mode, yet mode 3 gives E_INVALIDARG and not E_ACCESSDENIED, so the
  // arguments are judged before the access. The same holds for the product passed as source below.
  EXPECT_HR(ZORYraProdServices::Import(geometry, nullptr, 3, pump, pipe, true, false, false, false, spCopy),
            E_INVALIDARG);
  EXPECT_HR(
      ZORYraProdServices::Import(pump, nullptr, ZORImportMode::Copy, pump, pipe, true, false, false, false, spCopy),
      E_INVALIDARG);
}

} // namespace
