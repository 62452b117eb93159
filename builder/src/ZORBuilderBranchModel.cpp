/*
 * Builds flexible branches in a product's first representation, makes the supports that they pass
 * through, and reads back their control points. A branch comes from a branch set, gets its routing
 * elements one after another, and has its curve updated at the end. Support and Retainer each
 * define one section on a new product's reference; AddSupport then links a placed one into an
 * existing branch. AddMathPoint and AddSupport do not call Update themselves, whereas
 * FlexibleBranch does so once, after its last point.
 */
#include "ZORBuilderBranchModel.h"

#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZOREbmCredentials.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmBranchSet.h"
#include "ZORISptSupport.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"

namespace builder {

namespace {

/// The texts that the route model's own credentials carry.
class RouteModelCredentials : public ZOREbmCredentials {
public:
  // The base class tells these texts apart by position alone, so swapping two of them would still
  // compile.
  RouteModelCredentials()
      : ZOREbmCredentials("ZORKelvoModeler", "ZORFluRoute_BranchSet", "ZORFluRoute_Branch", "ZORFluRoute_Segment",
                          "Dummy", "ZORFluRoute_SegExtAxisSystemType", 1)
  {}
};

} // namespace

const ZOREbmCredentials& RouteCredentials()
{
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that store it.
  static const RouteModelCredentials credentials;
  return credentials;
}

ZOROmxQIPtr<ZORIEbmRoutingElement> AddMathPoint(ZORIEbmBranch* ipBranch, ZORIEbmRoutingElement* ipAfter,
                                                const ZORMathPoint& iPoint)
{
  ZOROmxSR<ZORIEbmRoutingElement> srAdded;
  Check(ipBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>(iPoint), ipAfter, srAdded),
        "a math point");
  // The returned element is what a caller passes as ipAfter to put the next one behind it.
  return srAdded;
}

ZOROmxQIPtr<ZORIEbmBranch> FlexibleBranch(const ZORBaseUnknown* ipProduct, const ZORListValZORMathPoint& ilPoints)
{
  // Called for its effect: it adds a representation when the product has none, and without that
  // front() below would read an empty list.
  ContainerOf(ipProduct);
  const auto srShape = ZOROmxQIPtr<ZORIEbm3DShapeBranch>(ZORRepresentation::ListOf(ipProduct).front().Get());
  // Both parameters must hold their values before CreateBranchSet takes them; each is obtained by
  // its enumeration type, then valuated with one of that enumeration's texts.
  ZOROmxSR<ZORIKpxParm> srBranchType, srProfileType;
  Check(srShape->GetVolatilEnumParm(ZOREbm::Enumere::Type::BranchTypeEnum, srBranchType), "a branch type");
  Check(srBranchType->Valuate(ZORUnicodeString(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD)), "a branch type");
  Check(srShape->GetVolatilEnumParm(ZOREbm::Enumere::Type::ReferenceProfileTypeEnum, srProfileType), "a profile");
  Check(srProfileType->Valuate(ZORUnicodeString(ZOREbm::Enumere::ReferenceProfileTypeEnum::CircularProfile)),
        "a profile");
  ZOROmxSR<ZORIEbmBranchSet> srSet;
  Check(srShape->CreateBranchSet(RouteCredentials(), srBranchType, srProfileType, srSet), "a branch set");
  ZOROmxSR<ZORIEbmBranch> srBranch;
  // The set supplies its own first branch, so none is created separately.
  Check(srSet->GetFirstBranch(srBranch), "the first branch");

  // Starts null, which puts the first point at the head. For points A, B, C the calls are A after
  // null, B after A, C after B, so the list's order is kept.
  ZOROmxSR<ZORIEbmRoutingElement> srLast;
  for (const ZORMathPoint& point : ilPoints) srLast = AddMathPoint(srBranch, srLast, point);
  // One update after the loop computes the curve from the full set of points.
  Check(srBranch->Update(), "the branch's curve");
  return srBranch;
}

namespace {

/// A section along the support's X axis, from its origin.
ZORSptSection SectionOf(const ZORBaseUnknown* ipSupport, double idWidth)
{
  // Adds a new axis system to the part on each call, and leaves entry and exit to the caller. With
  // a width of 20 the section runs from (0, 0, 0) to (20, 0, 0) in the part's own frame, so it
  // follows the placement.
  ZORSptSection section;
  section.axisSystem = AxisSystem(ContainerOf(ipSupport), ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  section.width = idWidth;
  return section;
}

} // namespace

Occurrence Support(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, double idWidth,
                   const ZORMathTransformation& iPosition)
{
  Occurrence support = FactoryProduct(ipFather, "Piping_Part", iuName, iPosition);
  ZORSptSection section = SectionOf(support, idWidth);
  // The entry port publishes the section's own axis system, so both stand at the same place; no
  // exit is set.
  section.entry = Port(support, "Piping_Part_Port", "Entry", section.axisSystem);
  // Defined on the reference, and only once the section is complete, as it is passed by its
  // present contents.
  ZORSptDefineSupport(ZORReferenceOf(support), {section});
  return support;
}

Occurrence Retainer(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, double idWidth,
                    const ZORMathTransformation& iPosition, const ZORMathPoint& iEntry)
{
  Occurrence retainer = FactoryProduct(ipFather, "Piping_Part", iuName, iPosition);
  const ZORBaseUnknown_var spContainer = ContainerOf(retainer);
  ZORSptSection section = SectionOf(retainer, idWidth);
  // Here the entry is a separate point, which may stand away from the section's axis system; the
  // default puts it at the origin.
  section.entry = Port(retainer, "Piping_Part_Port", "Entry", Point(spContainer, iEntry));
  // Spanned by Y and Z, the plane is square to X: a width of 30 puts it at x = 30.
  section.exit = Port(retainer, "Piping_Part_Port", "Exit",
                      Plane(spContainer, ZORMathPlane({idWidth, 0, 0}, {0, 1, 0}, {0, 0, 1})));
  ZORSptDefineSupport(ZORReferenceOf(retainer), {section});
  return retainer;
}

ZOROmxQIPtr<ZORIEbmRoutingElement> AddSupport(ZORIEbmBranch* ipBranch, ZORIEbmRoutingElement* ipAfter,
                                              const ZORBaseUnknown* ipBranchOccurrence, const ZORBaseUnknown* ipSupport)
{
  ZOREbmFields::Support fields;
  fields.occurrence = ZOROmxQIPtr<ZORIPLMNavOccurrence>(ipSupport);
  // Both descriptors are made from occurrences, not references, because the branch's part and the
  // support are related only by where each is placed in the assembly.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipBranchOccurrence);
  fields.support = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipSupport);
  ZOROmxSR<ZORIEbmRoutingElement> srAdded;
  Check(ipBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRESupport>(fields), ipAfter, srAdded), "a support");
  return srAdded;
}

ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmBranch* ipBranch)
{
  ZOROmxList<ZORIEbmControlPoint> lPoints;
  Check(ipBranch->GetControlPoints(lPoints), "the control points");
  return lPoints;
}

ZORMathPoint ControlPointPositionOf(const ZORIEbmControlPoint* ipControlPoint)
{
  ZORMathPoint position;
  // A failure throws, so the default position above is not handed back as if it were a reading.
  Check(ipControlPoint->GetMathPosition(position), "a control point's position");
  return position;
}

} // namespace builder
