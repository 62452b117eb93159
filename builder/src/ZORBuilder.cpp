/*
 * Turns failed results and missing interfaces into exceptions, and on that base makes references,
 * places them in an assembly, and reaches a product's shapes, ports, attributes and material.
 * Placement is a chain: Assembly calls Product, which makes a Reference and passes it to Place,
 * whose occurrence can be the father of the next call. Attributes and this material call go
 * through ZORReferenceOf, so occurrences of one reference share what is set. Nothing is kept here
 * between calls; the model carries the state.
 */
#include "ZORBuilder.h"

#include "ZORFeatureContainer.h"
#include "ZORMaterial.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"
#include "ZORYraProdServices.h"

#include <stdexcept>

namespace builder {
namespace {

// Throws with the interface's class name when the object does not offer it, so callers dereference
// the result without testing it.
template <class T> ZOROmxQIPtr<T> Need(const ZORBaseUnknown* ipObject)
{
  ZOROmxQIPtr<T> qiInterface(ipObject);
  Check(qiInterface ? S_OK : E_NOINTERFACE, T::ClassName());
  return qiInterface;
}

} // namespace

void Fail(const std::string& iWhat)
{
  // Callers pass the missing thing as a noun phrase: Fail("a material") reads "The model could not
  // be built: a material".
  throw std::runtime_error("The model could not be built: " + iWhat);
}

void Check(HRESULT iResult, const char* iWhat)
{
  // FAILED holds for negative codes alone, so S_FALSE passes as success.
  if (FAILED(iResult)) Fail(iWhat);
}

Occurrence Root(const ZORUnicodeString& iuName)
{
  return Reference("QLMReference", iuName)->GetRootOccurrence();
}

ZORIPLMNavReference_var Reference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIPLMProducts> srReference;
  // A failure is reported under the type's name, not the new object's.
  Check(ZORYraProdServices::CreateProductReference(iuName, ZORKnowledgeType::Find(iuType), srReference),
        iuType.ConvertToChar());
  return Need<ZORIPLMNavReference>(srReference);
}

Occurrence Place(const ZORBaseUnknown* ipFather, const ZORBaseUnknown* ipReference,
                 const ZORMathTransformation& iPosition)
{
  ZOROmxSR<ZORIPrdObject> srInstance;
  Check(Need<ZORIPLMProducts>(ipFather)->AddProduct(ipReference, srInstance), "an instance");
  // AddProduct is not given a name, so the alias is copied from the reference once the instance
  // exists.
  Need<ZORIAlias>(srInstance)->SetAlias(Need<ZORIAlias>(ipReference)->GetAlias());
  Check(Need<ZORIMovable>(srInstance)->SetPosition(iPosition), "a placement");

  ZORBaseUnknown_var spOccurrence;
  // The instance belongs to the father's reference; the caller needs it as seen from this father,
  // so its occurrence is looked up in that context. The result can then serve as a father itself.
  Check(ZORYraProdServices::GetInstanceInCorrespondingContext(srInstance, ipFather, spOccurrence), "an occurrence");
  return spOccurrence;
}

Occurrence Product(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType, const ZORUnicodeString& iuName,
                   const ZORMathTransformation& iPosition)
{
  return Place(ipFather, Reference(iuType, iuName), iPosition);
}

Occurrence Assembly(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName,
                    const ZORMathTransformation& iPosition)
{
  return Product(ipFather, "QLMReference", iuName, iPosition);
}

ZORBaseUnknown_var ContainerOf(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = Need<ZORReference>(ZORReferenceOf(ipProduct));
  const ZORRepresentation::List shapes = ZORRepresentation::ListOf(qiReference);
  // The first representation wins when there are several. One added below is found here by the
  // next call, so repeated calls reach the same container.
  if (!shapes.empty()) return &shapes.front()->GetContainer();
  return &ZORRepresentation::Add(*qiReference, ZORKnowledgeType::Find("3DShape")).GetContainer();
}

ZORBaseUnknown_var Port(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType, const ZORUnicodeString& iuName,
                        const ZORBaseUnknown* ipGeometry)
{
  ZOROmxSR<PLMIPublication> srPort;
  Check(Need<PLMIPublications>(ipProduct)->CreatePort(ZORKnowledgeType::Find(iuType), iuName, ipGeometry, srPort),
        iuName.ConvertToChar());
  return srPort;
}

ZORBaseUnknown_var PortOf(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName)
{
  ZORListValZORBaseUnknown_var lPorts;
  Check(ZORYraPortServices::ListPorts(ipProduct, lPorts), "the ports");
  // Names are compared exactly and the first match is returned. A port whose name cannot be read
  // ends the search with an exception rather than being skipped. Fail does not return, so the
  // function needs no value after the loop.
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    ZORUnicodeString uName;
    Check(Need<ZORIPLMPort>(spPort)->GetName(uName), "a port's name");
    if (uName == iuName) return spPort;
  }
  Fail("the port \"" + std::string(iuName.ConvertToChar()) + "\"");
}

ZORBaseUnknown_var PublishedOf(const ZORBaseUnknown* ipPort)
{
  ZORBaseUnknown_var spPublished = Need<PLMIPublication>(ipPort)->GetPublishedObject();
  // The getter gives a handle and no result code, so a null is turned into E_FAIL; a port that
  // publishes nothing therefore throws.
  Check(spPublished ? S_OK : E_FAIL, "the object that a port publishes");
  return spPublished;
}

void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, double idValue)
{
  Check(Need<ZORIKpxObject>(ZORReferenceOf(ipObject))->SetValue(iuName, idValue), iuName.ConvertToChar());
}

void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, const ZORUnicodeString& iuValue)
{
  Check(Need<ZORIKpxObject>(ZORReferenceOf(ipObject))->SetValue(iuName, iuValue), iuName.ConvertToChar());
}

ZORUnicodeString AttributeText(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName)
{
  return Need<ZORComponent>(ZORReferenceOf(ipObject))->GetText(iuName);
}

void ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName)
{
  const auto qiReference = Need<ZORReference>(ZORReferenceOf(ipProduct));
  // Apply takes name and density together, so the density already there is read first and kept:
  // over a material of 7850 the call passes {name, 7850}, and with no material yet it passes 0.0.
  const ZORAppliedMaterial* pMaterial = ZORAppliedMaterial::Of(qiReference);
  Check(ZORAppliedMaterial::Apply(qiReference, {iuName, pMaterial ? pMaterial->density : 0.0}), "a material");
}

} // namespace builder
