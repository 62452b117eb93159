#pragma once

#include "ZORFeatureContainer.h"
#include "ZORIMf3DAxisSystem.h"

// The features that higher layers derive from. Register a late type of your own as a kind of the default one.

/// A set of features.
class ZOR_HOST_API ZORGeometricalSet : public ZORFeature,
                                       public ZORIBasicTool,
                                       public ZORIGSMTool,
                                       public ZORIMmiGeometricalSet {
public:
  explicit ZORGeometricalSet(const ZORUnicodeString& iuLateType = "GSMTool") : ZORFeature(iuLateType) {}
};

/// Any point. On its own, one that stays where `SetResult` puts it.
class ZOR_HOST_API ZORPointFeature : public ZORFeature, public ZORIGSMPoint {
public:
  explicit ZORPointFeature(const ZORUnicodeString& iuLateType = "GSMPoint") : ZORFeature(iuLateType) {}

  /// The feature whose slice data counts for this point when it has none of its own: a port point's axis.
  virtual const ZORFeature* GetCarrier() const { return nullptr; }
};

/// An axis system. On its own, a free one; a derived class whose `Build` gives a frame follows its inputs.
class ZOR_HOST_API ZORAxisSystem : public ZORFeature, public ZORIMf3DAxisSystem {
public:
  explicit ZORAxisSystem(const ZORUnicodeString& iuLateType = "AxisSystem") : ZORFeature(iuLateType) {}
  ZORAxisSystem(const ZORAxisSystem& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORFeature(iOriginal), ZORIMf3DAxisSystem(), m_frame(this, iOriginal.m_frame)
  {}

  ZORMathAxis GetAxis() const override;
  HRESULT GetVectors(ZORMathVector& oFirst, ZORMathVector& oSecond) const override;
  HRESULT SetAxis(const ZORMathAxis& iAxis) override;
  ZORISpecObject_var GetOriginPoint() override { return GetBRep(0); }
  ZORIMfBRep_var GetBRep(int iNumber) override;

  /// Makes the frame follow features: it stands on the origin, its first axis goes along the alignment or towards the
  /// offset point, and its third is squared up from the up direction. Null inputs make it free again.
  void Seat(const ZORBaseUnknown* ipOrigin, const ZORBaseUnknown* ipAlignment, const ZORBaseUnknown* ipOffset,
            const ZORBaseUnknown* ipUp);

protected:
  ZORShape Build() override;

private:
  ZORStored<ZORMathAxis> m_frame{this, "frame"}; ///< of a free one
};

/// A new feature of the class that suits a shape, which keeps that shape.
ZOR_HOST_API ZOROmxSR<ZORFeature> ZORCreateDatum(ZORFeatureContainer& ioContainer, ZORFeature* ipFather,
                                                 const ZORShape& iShape);
