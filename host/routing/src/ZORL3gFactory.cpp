/*
 * Creates geometry in the container of a part or of a representation's part: named sets, pairs of
 * port axes, single ports with a kind, and points. CreatePortPairFromProfile gets its set from
 * CreateGeomObject and shares m_Pair with CreatePortPair; m_Pair calls NewPort for each end, which
 * marks the axis as a port through ZORL3dDefinePort. Branches and lateral offsets are passed on to
 * ZORL3gBranchFactory, and objects can be looked up by name. The methods that create objects here
 * reset their outputs before checking, so a call refused by those checks hands out nothing.
 */
#include "ZORIL3gFactory.h"

#include "ZORBasicFeatures.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORKpxValue.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

// GeomPort's constructor passes the same type name to its base, so the two have to change
// together.
ZOR_REGISTER_LATE_TYPE("L3gGeomPort", "GSMTool");

namespace {

constexpr double pairLength = 100.0; ///< millimetres, for a pair without a profile

/// A port made on its own. Its kind is a parameter, so that it is undone and copied with it.
class GeomPort : public ZORGeometricalSet, public ZORIL3gGeomPort {
public:
  GeomPort() : ZORGeometricalSet("L3gGeomPort") {}

  HRESULT GetPortType(int& oKind) const override
  {
    const ZORIKpxParm* pKind = Parameter("PortKind");
    // Unlike an axis system, a port of this type without its parameter is a failure and not a
    // plain port. CreateEngPort adds the parameter before it hands the port out.
    oKind = pKind ? pKind->AsInteger() : ZORL3dPortKind::None;
    return pKind ? S_OK : E_FAIL;
  }
};

// None and any other number are refused, so CreateEngPort cannot store a kind outside these four.
bool IsPortKind(int iKind)
{
  return iKind == ZORL3dPortKind::Port || iKind == ZORL3dPortKind::Hole || iKind == ZORL3dPortKind::TwoPointHole ||
         iKind == ZORL3dPortKind::TwoPointPort;
}

/// The container of a part, or of a representation's part.
ZORFeatureContainer* ContainerOf(const ZORBaseUnknown* ipObject)
{
  // The factories below are registered on part containers and on representations, so either may
  // arrive here. Null means it was neither, and callers have to test for it.
  if (ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ipObject)) return pContainer;
  const auto qiRepresentation = ZORRepresentation::Of(ipObject);
  return qiRepresentation ? &qiRepresentation->GetContainer() : nullptr;
}

ZOROmxSR<ZORGeometricalSet> NewSet(ZORFeatureContainer& ioContainer, ZORFeature* ipFather,
                                   const ZORUnicodeString& iuName)
{
  const auto srSet = ioContainer.Create<ZORGeometricalSet>(ipFather);
  // Only a set without a father is inserted here; the inner set of m_Pair is given its father
  // through Create instead.
  if (!ipFather) srSet->InsertInProceduralView();
  srSet->SetName(iuName);
  return srSet;
}

/// A port axis that leaves the geometry at that place, along that direction.
ZORISpecObject_var NewPort(ZORFeatureContainer& ioContainer, ZORFeature& ioFather, const ZORMathPoint& iPlace,
                           const ZORMathVector& iOut)
{
  const auto srAxis = ioContainer.Create<ZORAxisSystem>(&ioFather);
  // The second direction is derived from iOut, since callers know only one. iOut must not be zero,
  // as a zero vector has no direction; both callers of m_Pair ensure this with a span longer than
  // zero along x.
  srAxis->SetAxis(ZORMathAxis(iPlace, iOut, ZORMathDirection(iOut).GetNormal()));
  // The result needs no test: the object is an axis system, and the kind Port asks for no offset
  // element.
  ZORL3dDefinePort(srAxis, ZORL3dPortKind::Port);
  srAxis->Update();
  return srAxis.Get();
}

class L3gFactory : public ZORIL3gFactory {
  ZOR_DECLARE_CLASS(L3gFactory);

  HRESULT CreateGeomObject(const ZORUnicodeString& iuName, const ZORUnicodeString& iuApplication, bool ibHidden,
                           ZORISpecObject_var& ospObject) override
  {
    ospObject.Reset();
    ZORFeatureContainer* pContainer = ContainerOf(this);
    // CreatePortPairFromProfile leaves the checks of name, application and container to this line.
    if (iuName.IsEmpty() || iuApplication.IsEmpty() || !pContainer) return E_INVALIDARG;

    const auto srSet = NewSet(*pContainer, nullptr, iuName);
    srSet->AddParameter("Application", ZORKpx::StringType, iuApplication);
    if (ibHidden) srSet->SetShowAttr(ZORNoShowAttr);
    ospObject = srSet.Get();
    return S_OK;
  }

  HRESULT CreatePortPair(const ZORUnicodeString& iuName, const ZORISpecObject* ipSet, ZORISpecObject_var& ospFirst,
                         ZORISpecObject_var& ospSecond) override
  {
    ospFirst.Reset();
    ospSecond.Reset();
    ZORFeatureContainer* pContainer = ContainerOf(this);
    ZORFeature* pSet = ZORFeature::As<ZORGeometricalSet>(ipSet);
    // The set must live in the container that this factory works on, because the ports are created
    // in that container with the set above them.
    if (iuName.IsEmpty() || !pContainer || !pSet || pSet->Container() != pContainer) return E_INVALIDARG;
    // Without a profile the span is (100, 0, 0): the first port stands at the origin and faces -x,
    // the second at x = 100 and faces +x.
    m_Pair(*pContainer, *pSet, iuName, ZORMathVector(pairLength, 0.0, 0.0), ospFirst, ospSecond);
    return S_OK;
  }

  HRESULT CreatePortPairFromProfile(const ZORL3gProfile& iProfile, const ZORUnicodeString& iuName, double idLength,
                                    double idRise, ZORISpecObject_var& ospSet, ZORISpecObject_var& ospFirst,
                                    ZORISpecObject_var& ospSecond, const ZORUnicodeString& iuApplication) override
  {
    ospSet.Reset();
    ospFirst.Reset();
    ospSecond.Reset();
    // The negated comparison refuses zero, negative lengths and NaN alike. The rise may be zero or
    // negative, as the length alone keeps the span from vanishing.
    if (iProfile.GetType() == ZORL3gProfile::Untyped || !ZORIsStorable(iProfile) || !ZORIsStorable(idLength) ||
        !(idLength > 0.0) || !ZORIsStorable(idRise))
      return E_INVALIDARG;
    ZOR_TRY(CreateGeomObject(iuName, iuApplication, false, ospSet));

    // The dereference rests on the success of CreateGeomObject just above, which fills ospSet
    // whenever it returns S_OK.
    ZORFeature& set = *ZORFeature::Of(ospSet);
    set.AddParameter("ProfileType", ZORKpx::IntegerType, iProfile.GetType());
    // Dimensions arrive in millimetres and are stored in metres, so 50 becomes 0.05. The length
    // and the rise are not converted, since the span is in millimetres.
    set.AddParameter("FirstDimension", ZORKpx::LengthType, iProfile.GetFirstDim() / ZORMillimetresPerMetre);
    set.AddParameter("SecondDimension", ZORKpx::LengthType, iProfile.GetSecondDim() / ZORMillimetresPerMetre);
    // A length of 300 and a rise of 40 give the span (300, 0, 40). The second port stands there
    // and faces along it, and the first faces (-300, 0, -40), so a rise tilts both ports.
    m_Pair(*set.Container(), set, iuName, ZORMathVector(idLength, 0.0, idRise), ospFirst, ospSecond);
    return S_OK;
  }

  HRESULT CreateEngPort(int iKind, ZOROmxSR<ZORIL3gGeomPort>& osrPort) override
  {
    osrPort.Reset();
    ZORFeatureContainer* pContainer = ContainerOf(this);
    if (!IsPortKind(iKind) || !pContainer) return E_INVALIDARG;

    const auto srPort = pContainer->Create<GeomPort>(nullptr);
    srPort->InsertInProceduralView();
    srPort->AddParameter("PortKind", ZORKpx::IntegerType, iKind);
    osrPort = srPort.Get();
    return S_OK;
  }

private:
  /// The geometry runs from the set's origin to the other end; each port leaves it.
  static void m_Pair(ZORFeatureContainer& ioContainer, ZORFeature& ioSet, const ZORUnicodeString& iuName,
                     const ZORMathVector& iSpan, ZORISpecObject_var& ospFirst, ZORISpecObject_var& ospSecond)
  {
    // Both ports lie in an inner set of the given name. With CreatePortPairFromProfile the outer
    // set bears that name too.
    const auto srGeometry = NewSet(ioContainer, &ioSet, iuName);
    const ZORMathPoint start;
    ospFirst = NewPort(ioContainer, *srGeometry, start, -iSpan);
    ospSecond = NewPort(ioContainer, *srGeometry, start + iSpan, iSpan);
  }

  HRESULT CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute, const ZORBaseUnknown* ipNode,
                       int iSense, const ZORMathVector* ipDirection, double idCurveOffset,
                       ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext) override
  {
    // The empty braces stand for no angle; the overload below can fill that place.
    return ZORL3gBranchFactory::CreateBranch(iuApplication, ipRoute, ipNode, iSense, ipDirection, idCurveOffset, {},
                                             osrBranch, ipContext);
  }

  HRESULT CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute, const ZORBaseUnknown* ipNode,
                       int iSense, const ZORMathVector* ipDirection, double idCurveOffset, bool ibSquare,
                       ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext) override
  {
    // A square branch passes a right angle, pi / 2 in radians. With ibSquare false no angle is
    // passed, and the call does the same as the overload above.
    const std::optional<double> angle = ibSquare ? std::optional(ZORPI / 2.0) : std::nullopt;
    return ZORL3gBranchFactory::CreateBranch(iuApplication, ipRoute, ipNode, iSense, ipDirection, idCurveOffset, angle,
                                             osrBranch, ipContext);
  }

  HRESULT CreateBranchAtNode(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                             const ZORMathPoint& iPoint, const ZORMathVector* ipDirection, int iNode,
                             const double* ipdAngle, bool ibAfter, double idOffsetLength,
                             ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext) override
  {
    // Nothing is checked or changed on the way, so the rules for the arguments and the result are
    // those of ZORL3gBranchFactory.
    return ZORL3gBranchFactory::CreateBranchAtNode(iuApplication, ipRoute, iPoint, ipDirection, iNode, ipdAngle,
                                                   ibAfter, idOffsetLength, osrBranch, ipContext);
  }

  HRESULT CreateLateralOffset(const ZORISpecObject* ipBranchSet, double idOffset,
                              ZORListValZORISpecObject_var& olCreated) override
  {
    return ZORL3gBranchFactory::CreateLateralOffset(ipBranchSet, idOffset, olCreated);
  }
};

class L3gObjectMngt : public ZORIL3gObjectMngt {
  ZOR_DECLARE_CLASS(L3gObjectMngt);

  HRESULT GetObjectByName(const ZORUnicodeString& iuName, ZORISpecObject_var& ospObject) const override
  {
    const ZORFeatureContainer* pContainer = ContainerOf(this);
    // A missing container and an unknown name both pass null to ZORGive, so a caller cannot tell
    // them apart.
    return ZORGive(pContainer ? pContainer->FindByName(iuName) : nullptr, ospObject);
  }
};

class L3dGeometryFactory : public ZORIL3dGeometryFactory {
  ZOR_DECLARE_CLASS(L3dGeometryFactory);

  HRESULT CreatePoint(const ZORMathPoint& iCoordinates, const ZORBaseUnknown* ipPart,
                      ZOROmxSR<ZORISpecObject>& osrPoint, int iHidden, int iUpdate) override
  {
    osrPoint.Reset();
    ZORFeatureContainer* pContainer = ContainerOf(this);
    // ipPart does not choose where the point goes; it must be the part of this container, or the
    // call is refused.
    if (!pContainer || !ipPart || !ZORComCmp(pContainer->GetPart(), ipPart)) return E_INVALIDARG;
    const ZORIGSMFactory_var qiShapes(pContainer);
    const ZORISpecObject_var spPoint = qiShapes ? qiShapes->CreatePoint(iCoordinates) : nullptr;
    if (!spPoint) return E_INVALIDARG;
    ZORFeature& point = *ZORFeature::Of(spPoint);
    point.InsertInProceduralView();
    if (iHidden) point.SetShowAttr(ZORNoShowAttr);
    // With iUpdate at zero the point is handed out without an update, which is then left to the
    // caller.
    if (iUpdate) point.Update();
    osrPoint = spPoint;
    return S_OK;
  }
};

} // namespace

// All three are registered on both kinds of object, which is why they find their container through
// ContainerOf.
ZOR_REGISTER_EXTENSION(L3dGeometryFactory, ZORIL3dGeometryFactory, ZORPartContainerType, "ZORRepresentation");
ZOR_REGISTER_EXTENSION(L3gFactory, ZORIL3gFactory, ZORPartContainerType, "ZORRepresentation");
ZOR_REGISTER_EXTENSION(L3gObjectMngt, ZORIL3gObjectMngt, ZORPartContainerType, "ZORRepresentation");
