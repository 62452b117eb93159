/*
 * Makes axis systems act as ports and creates such ports in a part container. The kind and the
 * reversed flag are parameters and the offset element is an input of the axis system;
 * ZORL3dDefinePort writes all three and L3dPort reads them back. The factory seats an axis on its
 * origin, alignment or offset, and up elements, defines it as a port, updates it and hands out its
 * port interface. Kind and reversal are read from the axis that an import finally shows, while
 * points and directions come from the axis itself and are moved into the frame of a context.
 */
#include "ZORIL3dPort.h"

#include "ZORBasicFeatures.h"
#include "ZORIMmiImport.h"
#include "ZORIPrdObject.h"
#include "ZORKpxValue.h"
#include "ZORRegistration.h"

namespace {

// Where an axis system keeps what kind of port it is. Parameters and inputs are undone and copied with it.
constexpr const char* kindParameter = "L3dPortKind";
constexpr const char* reversedParameter = "L3dPortReversed";
constexpr const char* offsetInput = "L3dOffsetElement";

/// The axis system that an import shows, followed through imports of imports.
const ZORAxisSystem* SourceOf(const ZORAxisSystem& iAxis)
{
  // An axis that is no import leaves the loop at once and is its own source. An import of an
  // import of A takes two turns and ends at A.
  const ZORAxisSystem* pAxis = &iAxis;
  for (ZOROmxQIPtr<ZORIMechanicalImportInternal> qiImport(pAxis); qiImport; qiImport = pAxis) {
    const ZORAxisSystem* pSource = ZORFeature::As<ZORAxisSystem>(qiImport->GetSourceFeature());
    // Null tells an import without a usable source apart from a plain axis, so that GetPortType
    // fails instead of answering Port.
    if (!pSource) return nullptr;
    pAxis = pSource;
  }
  return pAxis;
}

/// The motion from the part's frame into that of the context, which is the root's when it is an occurrence.
ZORMathTransformation FrameOf(const ZORBaseUnknown* ipContext)
{
  ZORMathTransformation position;
  if (const ZOROmxQIPtr<ZORIFluMovable> qiOccurrence = ipContext) qiOccurrence->GetPosition(position, true);
  return position;
}

/// Every axis system is a port: a plain one until it is defined otherwise.
class L3dPort : public ZORIL3dPort {
  ZOR_DECLARE_CLASS(L3dPort);

  HRESULT GetPortType(int& oKind) const override
  {
    // Set first, so that a failed call leaves None, which KindAt relies on.
    oKind = ZORL3dPortKind::None;
    const ZORAxisSystem* pSource = Source();
    if (!pSource) return E_FAIL;
    const ZORIKpxParm* pKind = pSource->Parameter(kindParameter);
    // An axis system that was never defined has no kind parameter and counts as a plain port.
    oKind = pKind ? static_cast<int>(pKind->AsInteger()) : ZORL3dPortKind::Port;
    return S_OK;
  }

  HRESULT GetPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const override
  {
    return ZORGive(Axis().GetOriginPoint().Get(), osrPoint);
  }

  HRESULT GetAlignment(ZOROmxSR<ZORISpecObject>& osrAlignment) const override
  {
    return ZORGive(ZORISpecObject_var(Axis().GetBRep(1)).Get(), osrAlignment);
  }

  HRESULT IsAlignmentReversed() const override
  {
    const ZORAxisSystem* pSource = Source();
    const ZORIKpxParm* pReversed = pSource ? pSource->Parameter(reversedParameter) : nullptr;
    // E_FAIL stands for "not reversed" and also for an import without a source, so compare with
    // S_OK as GetDirection does.
    return pReversed && pReversed->AsBoolean() ? S_OK : E_FAIL;
  }

  HRESULT GetOffsetElement(ZOROmxSR<ZORISpecObject>& osrOffset) const override
  {
    osrOffset = Axis().Input(offsetInput);
    // S_FALSE passes SUCCEEDED, so a caller has to compare with S_OK or test the element.
    // HasOffsetElement answers E_FAIL for the same case.
    return osrOffset ? S_OK : S_FALSE;
  }

  HRESULT HasOffsetElement() const override { return Axis().Input(offsetInput) ? S_OK : E_FAIL; }

  HRESULT GetPosition(const ZORBaseUnknown* ipOwner, ZORMathPoint& oPosition,
                      ZORBaseUnknown_var& iospContext) const override
  {
    // This has to come first: it also fills an empty context, which FrameOf reads on the next
    // line.
    ZOR_TRY(m_Update(ipOwner, iospContext));
    oPosition = FrameOf(iospContext) * Axis().GetAxis().GetOrigin();
    return S_OK;
  }

  HRESULT GetDirection(const ZORBaseUnknown* ipOwner, ZORMathVector& oDirection,
                       ZORBaseUnknown_var& iospContext) const override
  {
    ZOR_TRY(m_Update(ipOwner, iospContext));
    const ZORMathVector first = Axis().GetAxis().GetFirstDirection();
    // Reversal is applied in the part's frame, before the motion: a first direction of (1, 0, 0)
    // on a reversed port enters the product as (-1, 0, 0).
    oDirection = FrameOf(iospContext) * (IsAlignmentReversed() == S_OK ? -first : first);
    return S_OK;
  }

  HRESULT GetUpDirection(const ZORBaseUnknown* ipOwner, ZORMathVector& oDirection,
                         ZORBaseUnknown_var& iospContext) const override
  {
    ZOR_TRY(m_Update(ipOwner, iospContext));
    // The reversed flag turns only the first direction; up is the third direction either way.
    oDirection = FrameOf(iospContext) * ZORMathVector(Axis().GetAxis().GetThirdDirection());
    return S_OK;
  }

private:
  ZORAxisSystem& Axis() const { return *ZORFeature::As<ZORAxisSystem>(GetImpl()); }
  const ZORAxisSystem* Source() const { return SourceOf(Axis()); }

  /// The frame must be current; an empty context becomes the owner.
  HRESULT m_Update(const ZORBaseUnknown* ipOwner, ZORBaseUnknown_var& iospContext) const
  {
    if (!iospContext) iospContext = ipOwner;
    return Axis().TryUpdate() ? S_OK : E_FAIL;
  }
};

// Gives a new axis system, or the given one when it is an axis system of this very container. Null
// means that the given object does not qualify, and m_Create answers it with E_INVALIDARG.
ZORAxisSystem* SeatPort(ZORFeatureContainer& ioContainer, const ZORBaseUnknown* ipGivenAxis)
{
  if (!ipGivenAxis) {
    const auto srNew = ioContainer.Create<ZORAxisSystem>(nullptr);
    srNew->InsertInProceduralView();
    return srNew;
  }
  ZORAxisSystem* pGiven = ZORFeature::As<ZORAxisSystem>(ipGivenAxis);
  return pGiven && pGiven->Container() == &ioContainer ? pGiven : nullptr;
}

/// The kind of the port whose origin stands where the new one does, if any.
int KindAt(const ZORBaseUnknown* ipOrigin)
{
  int kind = ZORL3dPortKind::Port;
  const ZORIMfBRep_var spOrigin(ipOrigin);
  if (const ZORIL3dPort_var spOwner = spOrigin ? spOrigin->GetOwner() : nullptr) spOwner->GetPortType(kind);
  // GetPortType may have overwritten the default with None when it failed. An origin of a Hole
  // port thus gives Hole, and one without a port or with an unreadable one gives Port.
  return kind == ZORL3dPortKind::None ? ZORL3dPortKind::Port : kind;
}

class L3dAxisSystemFactory : public ZORIL3dAxisSystemFactory {
  ZOR_DECLARE_CLASS(L3dAxisSystemFactory);

  HRESULT CreateFromAxes(ZORISpecObject* ipOrigin, ZORISpecObject* ipAlignment, ZORISpecObject* ipUp,
                         const ZORBaseUnknown* ipGivenAxis, ZOROmxSR<ZORIL3dPort>& osrPort) override
  {
    if (!ipAlignment) return E_INVALIDARG;
    return m_Create(ipOrigin, ipAlignment, nullptr, ipUp, ipGivenAxis, osrPort);
  }

  HRESULT CreateFromOffset(ZORISpecObject* ipOrigin, ZORISpecObject* ipOffsetElement, ZORISpecObject* ipUp,
                           const ZORBaseUnknown* ipGivenAxis, ZOROmxSR<ZORIL3dPort>& osrPort) override
  {
    if (!ipOffsetElement) return E_INVALIDARG;
    return m_Create(ipOrigin, nullptr, ipOffsetElement, ipUp, ipGivenAxis, osrPort);
  }

private:
  // Both public methods end here, each with either an alignment or an offset element and null for
  // the other.
  HRESULT m_Create(ZORISpecObject* ipOrigin, ZORISpecObject* ipAlignment, ZORISpecObject* ipOffset,
                   ZORISpecObject* ipUp, const ZORBaseUnknown* ipGivenAxis, ZOROmxSR<ZORIL3dPort>& osrPort)
  {
    osrPort.Reset();
    if (!ipOrigin || !ipUp) return E_INVALIDARG;
    ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(this);
    ZORAxisSystem* pAxis = pContainer ? SeatPort(*pContainer, ipGivenAxis) : nullptr;
    if (!pAxis) return E_INVALIDARG;

    pAxis->Seat(ipOrigin, ipAlignment, ipOffset, ipUp);
    // The kind is taken over from the port at the origin. A two-point kind needs an offset
    // element, so such an origin is refused when only an alignment was given.
    ZOR_TRY(ZORL3dDefinePort(pAxis, KindAt(ipOrigin), ipOffset));
    if (!pAxis->TryUpdate()) return E_FAIL;
    return ZORQuery(pAxis, ZORIL3dPort::ClassId(), osrPort.VoidOut());
  }
};

// Reuses a parameter of that name, so that defining a port again does not add a second one. The
// type counts only when the parameter is created.
void Write(ZORAxisSystem& ioAxis, const char* iName, const char* iType, const ZORKpxValue& iValue)
{
  if (ZORIKpxParm* pParameter = ioAxis.Parameter(iName))
    pParameter->SetContent(iValue);
  else
    ioAxis.AddParameter(iName, iType, iValue);
}

/// Objects of the late type that are no features, such as type objects, are no ports.
int IsAxisSystemFeature(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORFeature::As<ZORAxisSystem>(ipObject) != nullptr;
}

} // namespace

ZOR_REGISTER_EXTENSION(L3dPort, ZORIL3dPort, "AxisSystem", "EngPort");
// L3dPort::Axis dereferences its cast without a test, so it relies on this condition to turn away
// objects that are no axis system features.
ZOR_REGISTER_CONDITION("AxisSystem", ZORIL3dPort, IsAxisSystemFeature);
ZOR_REGISTER_EXTENSION(L3dAxisSystemFactory, ZORIL3dAxisSystemFactory, ZORPartContainerType);

// All checks come before the first write, so a refused call leaves the axis system as it was.
HRESULT ZORL3dDefinePort(const ZORBaseUnknown* ipAxisSystem, int iKind, const ZORBaseUnknown* ipOffsetElement,
                         bool ibReversed)
{
  ZORAxisSystem* pAxis = ZORFeature::As<ZORAxisSystem>(ipAxisSystem);
  if (!pAxis) return E_INVALIDARG;
  if (ipOffsetElement && !ZORFeature::Of(ipOffsetElement)) return E_INVALIDARG;
  const bool bTwoPoint = iKind == ZORL3dPortKind::TwoPointHole || iKind == ZORL3dPortKind::TwoPointPort;
  if (bTwoPoint && !ipOffsetElement) return E_INVALIDARG;

  Write(*pAxis, kindParameter, ZORKpx::IntegerType, iKind);
  // Written even when false, so that defining a reversed port again without the flag turns it
  // back.
  Write(*pAxis, reversedParameter, ZORKpx::BooleanType, ibReversed);
  pAxis->SetInput(offsetInput, ipOffsetElement);
  return S_OK;
}
