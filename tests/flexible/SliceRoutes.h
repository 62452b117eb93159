#pragma once

#include "StraightRoute.h"
#include "ZORBody.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORSwitches.h"
#include "ZORYraTopoServices.h"

#include <functional>
#include <memory>

// Routes along the X axis, of each generation that slices can be edited on, behind one face. Places are millimetres
// along X; elements and points count from 1.

class SliceRoute {
public:
  virtual ~SliceRoute() = default;

  /// The object that the split/merge manager extends.
  virtual ZORBaseUnknown* Reference() = 0;
  virtual ZORIEbmRoutingElement* Element(int iPosition) = 0;
  /// The first or the last control point of an element.
  virtual ZORIEbmControlPoint* FirstPoint(int iElement) = 0;
  virtual ZORIEbmControlPoint* LastPoint(int iElement) = 0;
  /// An element of one point, or of an entry and an exit.
  virtual void Insert(int iPosition, double idEntry, double idExit) = 0;
  virtual void Remove(int iPosition) = 0;
  /// A directional point beside the first or the last point of an element, on the side of that place. The slice
  /// that started at the point now starts at the directional point when that comes after it.
  virtual ZORIEbmControlPoint* AddDirectional(int iElement, double idX) = 0;
  virtual void MoveDirectional(ZORIEbmControlPoint* ipDirectional, double idX) = 0;
  virtual void RemoveDirectional(ZORIEbmControlPoint* ipDirectional) = 0;
  /// A member of the build modes; a length mode takes the straight length of the route.
  virtual void SetBuildMode(const char* iMode) = 0;
  /// After an edit, as a command does.
  virtual void Update() {}
};

/// The stand-in that lays its points out itself.
class StandInSliceRoute : public SliceRoute {
public:
  explicit StandInSliceRoute(double idEnd) : m_srRoute(ZORNew<StraightRoute>())
  {
    m_srRoute->Insert(1, {0.0});
    m_srRoute->Insert(2, {idEnd});
  }

  ZORBaseUnknown* Reference() override { return m_srRoute; }
  ZORIEbmRoutingElement* Element(int iPosition) override { return m_srRoute->elements[iPosition]; }
  ZORIEbmControlPoint* FirstPoint(int iElement) override { return m_srRoute->elements[iElement]->points.First(); }
  ZORIEbmControlPoint* LastPoint(int iElement) override { return m_srRoute->elements[iElement]->points.Last(); }
  void Insert(int iPosition, double idEntry, double idExit) override
  {
    idEntry == idExit ? m_srRoute->Insert(iPosition, {idEntry}) : m_srRoute->Insert(iPosition, {idEntry, idExit});
  }
  void Remove(int iPosition) override { m_srRoute->elements.RemovePosition(iPosition); }
  ZORIEbmControlPoint* AddDirectional(int iElement, double idX) override
  {
    AxisElement* pElement = m_srRoute->elements[iElement];
    AxisPoint* pDirectional = pElement->AddDirectional(idX);
    AxisPoint* pReference = pDirectional->pReference;
    if (pElement->points.Last() == pDirectional) std::swap(pDirectional->spMode, pReference->spMode);
    if (pElement->points.Last() == pDirectional) std::swap(pDirectional->spLength, pReference->spLength);
    return pDirectional;
  }
  void MoveDirectional(ZORIEbmControlPoint* ipDirectional, double idX) override
  {
    static_cast<AxisPoint*>(ipDirectional)->x = idX;
  }
  void RemoveDirectional(ZORIEbmControlPoint* ipDirectional) override
  {
    auto* pDirectional = static_cast<AxisPoint*>(ipDirectional);
    pDirectional->pReference->pDirectional = nullptr;
    static_cast<AxisElement*>(pDirectional->pElement)->points.RemoveValue(pDirectional);
  }
  void SetBuildMode(const char* iMode) override { m_srRoute->buildMode = iMode; }

private:
  ZOROmxSR<StraightRoute> m_srRoute;
};

/// What the split/merge manager asks of a flexible route reference, answered from a branch of the host's model.
/// A branch of the host's model, with math points for places.
class BranchSliceRoute : public SliceRoute {
public:
  /// A legacy route is a flexible curve, edited through its emulated branch.
  explicit BranchSliceRoute(double idEnd, bool ibLegacy = false)
      : m_hose(builder::Reference("Piping_Flexible_Pipe", "Hose")), m_srBranch(m_BranchOf(m_hose, idEnd, ibLegacy)),
        m_srReference(m_RouteOf(m_hose, ibLegacy)), m_placed(builder::Place(m_root, m_hose)), m_length(idEnd)
  {}

  ZORBaseUnknown* Reference() override { return m_srReference; }
  ZORIEbmRoutingElement* Element(int iPosition) override
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    m_srBranch->GetRoutingElements(lElements);
    return lElements[iPosition];
  }
  ZORIEbmControlPoint* FirstPoint(int iElement) override { return m_Points(iElement).First(); }
  ZORIEbmControlPoint* LastPoint(int iElement) override { return m_Points(iElement).Last(); }
  void Insert(int iPosition, double idEntry, double idExit) override
  {
    if (idEntry == idExit) {
      builder::AddMathPoint(m_srBranch, Element(iPosition - 1), {idEntry, 0, 0});
      return;
    }
    const builder::Occurrence support =
        builder::Support(m_root, "Clamp", idExit - idEntry, ZORMathTransformation(ZORMathVector(idEntry, 0, 0)));
    builder::AddSupport(m_srBranch, Element(iPosition - 1), m_placed, support);
  }
  void Remove(int iPosition) override
  {
    ZOROmxSR<ZORIEbmRoutingElement> srElement = Element(iPosition);
    builder::Check(m_srBranch->RemoveRoutingElement(srElement), "a removal");
  }
  ZORIEbmControlPoint* AddDirectional(int iElement, double idX) override
  {
    const bool bAtStart = idX > 0.0 && iElement == 1;
    ZORIEbmControlPoint* pPoint = bAtStart ? FirstPoint(iElement) : LastPoint(iElement);
    ZORMathPoint place;
    pPoint->GetMathPosition(place);
    m_AddDirectional(Element(iElement), pPoint, std::abs(idX - place.GetX()));
    Update();
    ZOROmxSR<ZORIEbmControlPoint> srDirectional;
    ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(pPoint)->GetDirectionalPoint(srDirectional);
    return srDirectional;
  }
  void MoveDirectional(ZORIEbmControlPoint* ipDirectional, double idX) override
  {
    ZOROmxSR<ZORIEbmControlPoint> srReference;
    ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDirectional(ipDirectional);
    qiDirectional->GetReferencePoint(srReference);
    ZORMathPoint place;
    srReference->GetMathPosition(place);
    ZOROmxSR<ZORIKpxParm> srLength;
    qiDirectional->GetDirectionalLength(srLength);
    srLength->Valuate(std::abs(idX - place.GetX()) / ZORMillimetresPerMetre);
    Update();
  }
  void RemoveDirectional(ZORIEbmControlPoint* ipDirectional) override
  {
    ZOROmxSR<ZORIEbmRoutingElement> srElement;
    ipDirectional->GetRoutingElement(srElement);
    builder::Check(srElement->RemoveDirectionalPoint(ipDirectional), "a directional point's removal");
  }
  void SetBuildMode(const char* iMode) override
  {
    if (!m_srReference->IsEbmData()) {
      // A legacy curve keeps its build method and length as parameters of its own.
      const bool bLength = ZORUnicodeString(iMode) == ZOREbm::Enumere::FlexBuildModeEnum::BMLength;
      builder::SetBuildMethod(m_srBranch, bLength ? "Length" : "Slack");
      builder::SetCurveLength(m_srBranch, m_length / ZORMillimetresPerMetre);
      Update();
      return;
    }
    ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> qiGeometry(m_srBranch);
    ZOROmxSR<ZORIKpxParm> srMode, srLength;
    qiGeometry->GetBuildModeValue(srMode);
    srMode->Valuate(ZORUnicodeString(iMode));
    qiGeometry->GetInputGlobalLength(srLength);
    srLength->Valuate(m_length / ZORMillimetresPerMetre);
    Update();
  }
  /// A curve that can't be built keeps the last one, as it would for a command.
  void Update() override { m_srBranch->Update(); }

private:
  /// The route of the hose's application, bound to the newer model.
  static ZOROmxSR<ZORIEbmBranch> m_BranchOf(const ZORBaseUnknown* ipHose, double idEnd, bool ibLegacy)
  {
    if (!ibLegacy) return builder::FlexibleBranch(ipHose, {{0, 0, 0}, {idEnd, 0, 0}});
    const ZORISpecObject_var spCurve = builder::FlexCurve(builder::ContainerOf(ipHose), {{0, 0, 0}, {idEnd, 0, 0}});
    ZOROmxSR<ZORIEbmBranch> srBranch(ZOROmxQIPtr<ZORIEbmBranch>(spCurve).Get());
    builder::Check(srBranch->InitializeLegacy(), "a legacy branch");
    return srBranch;
  }
  static ZOROmxSR<ZORIFluFlexibleRouteReference> m_RouteOf(const ZORBaseUnknown* ipHose, bool ibLegacy)
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", !ibLegacy);
    return builder::FlexibleRoute(ipHose);
  }
  ZOROmxList<ZORIEbmControlPoint> m_Points(int iElement)
  {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    Element(iElement)->GetControlPoints(lPoints);
    return lPoints;
  }
  /// The point is given the tangent of the axis first, so that the directional point stays on it.
  void m_AddDirectional(ZORIEbmRoutingElement* ipElement, ZORIEbmControlPoint* ipPoint, double idMillimetres)
  {
    ZOROmxQIPtr<ZORIEbmCPPassingPoint>(ipPoint)->SetTangentDirection({1, 0, 0});
    const auto spLength = builder::LengthParameter(idMillimetres / ZORMillimetresPerMetre);
    builder::Check(ipElement->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(ipPoint), spLength),
                   "a directional point");
  }

  builder::Occurrence m_root = builder::Root();
  ZORIPLMNavReference_var m_hose;
  ZOROmxSR<ZORIEbmBranch> m_srBranch;
  ZOROmxSR<ZORIFluFlexibleRouteReference> m_srReference;
  builder::Occurrence m_placed;
  double m_length;
};

/// The generations that the slice tests run on.
struct SliceGeneration {
  const char* name;
  std::function<std::unique_ptr<SliceRoute>(double idEnd)> make;
  /// A legacy curve has directional points at its ports and supports only, not at its plain points.
  bool bDirectionalAtPoints = true;
};

inline const SliceGeneration sliceGenerations[] = {
    {"StandIn", [](double idEnd) { return std::make_unique<StandInSliceRoute>(idEnd); }},
    {"BranchModel", [](double idEnd) { return std::make_unique<BranchSliceRoute>(idEnd); }},
    {"Legacy", [](double idEnd) { return std::make_unique<BranchSliceRoute>(idEnd, true); }, false},
};
