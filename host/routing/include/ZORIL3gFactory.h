#pragma once

#include "ZORISpecObject.h"

/// The section of a piece of layout geometry. Dimensions are millimetres.
class ZOR_HOST_API ZORL3gProfile {
public:
  /// The type of a profile that has none that can be used.
  static constexpr int Untyped = 7;

  int GetType() const { return m_type; }
  void SetType(int iType) { m_type = iType; }
  double GetFirstDim() const { return m_first; }
  void SetFirstDim(double idFirst) { m_first = idFirst; }
  double GetSecondDim() const { return m_second; }
  void SetSecondDim(double idSecond) { m_second = idSecond; }

private:
  int m_type = Untyped;
  double m_first = 0.0;
  double m_second = 0.0;
};

/// A port of the layout model that is made on its own: a set that holds the axis on which the port is published.
class ZOR_HOST_API ZORIL3gGeomPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomPort);

  /// One of `ZORL3dPortKind`.
  virtual HRESULT GetPortType(int& oKind) const = 0;
};

/// Makes layout geometry in a part. A part's container and its representation answer it. New objects go into the
/// part's current tool.
class ZOR_HOST_API ZORIL3gFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gFactory);

  /// A named set of an application's geometry; a hidden one is not shown.
  virtual HRESULT CreateGeomObject(const ZORUnicodeString& iuName, const ZORUnicodeString& iuApplication, bool ibHidden,
                                   ZORISpecObject_var& ospObject) = 0;
  /// A named piece of geometry in the set, 100 mm long, with a port at each end: two axis systems that leave it.
  virtual HRESULT CreatePortPair(const ZORUnicodeString& iuName, const ZORISpecObject* ipSet,
                                 ZORISpecObject_var& ospFirst, ZORISpecObject_var& ospSecond) = 0;
  /// The same in a new set of the application, for a section of that profile: the second port lies the length
  /// along the first axis and the rise up the third, both in millimetres. E_INVALIDARG for an untyped profile or a
  /// length that is not positive.
  virtual HRESULT CreatePortPairFromProfile(const ZORL3gProfile& iProfile, const ZORUnicodeString& iuName,
                                            double idLength, double idRise, ZORISpecObject_var& ospSet,
                                            ZORISpecObject_var& ospFirst, ZORISpecObject_var& ospSecond,
                                            const ZORUnicodeString& iuApplication) = 0;
  /// A port of that kind, on its own. E_INVALIDARG for a kind that is none of `ZORL3dPortKind`.
  virtual HRESULT CreateEngPort(int iKind, ZOROmxSR<ZORIL3gGeomPort>& osrPort) = 0;
};

using ZORIL3gFactory_var = ZOROmxQIPtr<ZORIL3gFactory>;

/// Finds layout geometry of a part by the name that it was given. Answered where `ZORIL3gFactory` is.
class ZOR_HOST_API ZORIL3gObjectMngt : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gObjectMngt);

  /// The first of that name; E_FAIL when there is none.
  virtual HRESULT GetObjectByName(const ZORUnicodeString& iuName, ZORISpecObject_var& ospObject) const = 0;
};
