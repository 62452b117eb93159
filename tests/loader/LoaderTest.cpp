#include "HostTest.h"
#include "ZORError.h"
#include "ZORIType.h"
#include "ZORIYraObject.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

namespace {

/// Its program links the host alone: the plug-in comes in only when it is loaded.
using Loader = HostTest;

TEST_F(Loader, TheHostsInterfacesAreKnownByNameBeforeAnyPlugInIsLoaded)
{
  // Only plug-ins implement these, and no source of the host or of this program reads their headers.
  for (const char* name : {"ZORIFluRouteOcc", "ZORIYraPhysFactory", "ZORIFlexSliceSplitMergeManager"}) {
    const ZORMetaClass* pMeta = vqy::internal::fct_FindMetaObject(name);
    ASSERT_TRUE(pMeta) << name;
    EXPECT_EQ(pMeta->GetKind(), Interface) << name;
    EXPECT_EQ(pMeta->GetLibrary(), "ZORHost") << name;
  }
}

TEST_F(Loader, AProductAnswersThePlugInsInterfacesOnceItIsLoaded)
{
  ZOROmxSR<ZORIType> srType;
  ZOROmxSR<ZORIPLMProducts> srProduct;
  ASSERT_OK(ZORYraPLMServices::RetrieveKnowledgeType("QLMReference", srType));
  ASSERT_OK(ZORYraProdServices::CreateProductReference("Plant", srType, srProduct));
  EXPECT_FALSE(ZORAnswers<ZORIYraObject>(srProduct));

  ASSERT_OK(ZORLoadLibrary(ZOR_PLUG_IN));
  const ZORIYraObject_var spObject(srProduct);
  ASSERT_TRUE(spObject);
  EXPECT_STREQ(spObject->IsA(), "ZOREYraObject");
  EXPECT_EQ(spObject->GetMetaObject()->GetLibrary(), "ZORKelvoModeler");
}

TEST_F(Loader, AMissingLibraryIsAFailureThatNamesIt)
{
  EXPECT_HR(ZORLoadLibrary("libAbsent.so"), E_FAIL);
  ASSERT_TRUE(ZORError::GetLastError());
  EXPECT_TRUE(ZORError::GetLastError()->GetNLSMessage().Contains("libAbsent.so"));
}

} // namespace
