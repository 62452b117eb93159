#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraObject.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"

namespace {

using ProductStructure = HostTest;
using Occurrences = ZOROmxList<ZORIPLMNavOccurrence>;

TEST_F(ProductStructure, ASubAssemblyUsedTwiceShowsEachChangeInBothPlaces)
{
  const builder::Occurrence root = builder::Root();
  const ZORMathTransformation quarterTurn(ZORPI / 2, ZORMathLine({}, ZORMathVector(0, 0, 1)));
  const builder::Occurrence first = builder::Assembly(root, "Skid");
  const builder::Occurrence second = builder::Place(root, ZORReferenceOf(first), quarterTurn);
  const builder::Occurrence valve =
      builder::Product(first, "Piping_Part", "Valve", ZORMathTransformation(ZORMathVector(100, 0, 0)));

  Occurrences lFound;
  EXPECT_OK(ZORReferenceOf<ZORIPLMNavReference>(valve)->ListOccurrences(second, lFound));
  ASSERT_EQ(lFound.Size(), 1);
  ZORMathTransformation placement;
  EXPECT_OK(ZOROmxQIPtr<ZORIFluMovable>(lFound[1])->GetPosition(placement, true));
  EXPECT_NEAR(placement.GetVector().GetY(), 100, 1e-9);
  EXPECT_TRUE(ZORIPrdObject_var(lFound[1])->GetRootFather() == root);

  const ZORSysWeakRef twin(lFound[1]);
  EXPECT_HR(ZORIPLMProducts_var(root)->RemoveProduct(valve), E_INVALIDARG);
  EXPECT_OK(ZORIPLMProducts_var(first)->RemoveProduct(valve));
  EXPECT_FALSE(twin.GetComponent());
  EXPECT_OK(second->ListChildren(lFound));
  EXPECT_TRUE(lFound.IsEmpty());
}

TEST_F(ProductStructure, AReferenceCannotContainItself)
{
  const builder::Occurrence root = builder::Root();
  const builder::Occurrence inner = builder::Assembly(builder::Assembly(root, "Outer"), "Inner");
  ZOROmxSR<ZORIPrdObject> srInstance;
  EXPECT_HR(ZORIPLMProducts_var(inner)->AddProduct(ZORReferenceOf(root), srInstance), E_INVALIDARG);
  EXPECT_HR(ZORIPLMProducts_var(inner)->AddProduct(ZORReferenceOf(inner), srInstance), E_INVALIDARG);
}

TEST_F(ProductStructure, APortIsFoundFromItsGeometryUntilItIsRemoved)
{
  const ZOROmxQIPtr<PLMIPublications> qiPorts(builder::Reference("Piping_Part", "Valve"));
  const auto srGeometry = ZORNew<ZORObject>("TestGeometry");
  const ZORBaseUnknown_var spPort = builder::Port(qiPorts, "Piping_Part_Port", "In", srGeometry);
  EXPECT_THROW(builder::Port(qiPorts, "Piping_Part_Port", "In", srGeometry), std::runtime_error);
  EXPECT_TRUE(ZORFindPortOfGeometry(srGeometry) == spPort);
  EXPECT_TRUE(ZORIPrdObject_var(spPort)->GetFather() == qiPorts);
  EXPECT_EQ(builder::AttributeText(spPort, "V_Direction"), "InOut");

  EXPECT_OK(qiPorts->RemovePort(spPort));
  EXPECT_FALSE(ZORFindPortOfGeometry(srGeometry));

  // A port published again on that geometry is found past the removed one, which is still held.
  const ZORBaseUnknown_var spAgain = builder::Port(qiPorts, "Piping_Part_Port", "Out", srGeometry);
  EXPECT_TRUE(ZORFindPortOfGeometry(srGeometry) == spAgain);
  EXPECT_FALSE(ZORFindPortOfGeometry(srGeometry) == spPort);
}

TEST_F(ProductStructure, TheLastHandleFreesAProductWithItsExtensions)
{
  ZORIYraObject_var spObject = builder::Reference("Piping_Part", "Valve");
  const ZORSysWeakRef product(spObject);
  const ZORSysWeakRef extension(ZORApplExtensionOf<ZORBaseUnknown>(spObject));
  EXPECT_TRUE(extension.GetComponent());
  spObject = nullptr;
  EXPECT_FALSE(product.GetComponent());
  EXPECT_FALSE(extension.GetComponent());
}

} // namespace
