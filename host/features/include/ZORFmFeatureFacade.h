#pragma once

#include "ZORError.h"
#include "ZORFmCredentials.h"
#include "ZORISpecObject.h"

class ZORFeature;
struct ZORAttribute;

using ZORFmAttributeName = ZORUnicodeString;

/// The answer for an attribute that the feature's catalog does not declare, whether or not the feature has it.
inline constexpr HRESULT ZORFmUnknownAttribute = static_cast<HRESULT>(0x8004BA01);

struct ZORFmAttributeValuationInfo {
  ZORFmAttributeAndValueKind kind = ZORFmKind_parameter;
  bool bList = false;
  int size = 0;
  bool bRefusesReset = false;
  bool bKeepsValue = false;
};

/// One value of an attribute that holds objects, or an empty list.
class ZORFmAttributeValue {
public:
  static ZORFmAttributeValue CreateEmptyList(ZORFmAttributeAndValueKind iKind)
  {
    ZORFmAttributeValue value;
    value.m_kind = iKind;
    value.m_bList = true;
    return value;
  }

  void SetFeature(const ZORBaseUnknown* ipFeature) { m_Set(ZORFmKind_feature, ipFeature); }
  void SetExternalObject(const ZORBaseUnknown* ipObject) { m_Set(ZORFmKind_external, ipObject); }
  /// S_OK and null for a value that holds nothing; E_FAIL for a value of another kind.
  template <class T> HRESULT GetExternalObject(ZOROmxSR<T>& osrObject) const
  {
    osrObject = ZOROmxQIPtr<T>(m_spObject);
    return m_kind == ZORFmKind_external && (osrObject || !m_spObject) ? S_OK : E_FAIL;
  }

private:
  friend class ZORFmFeatureFacade;

  void m_Set(ZORFmAttributeAndValueKind iKind, const ZORBaseUnknown* ipObject)
  {
    m_kind = iKind;
    m_bList = false;
    m_spObject = ipObject;
  }

  ZORFmAttributeAndValueKind m_kind = ZORFmKind_parameter;
  bool m_bList = false;
  ZORBaseUnknown_var m_spObject;
};

/// An application's access to one feature. Positions count from 1. A value of the wrong kind, a position outside the
/// list and any call on a facade that is not valid are refused.
class ZOR_HOST_API ZORFmFeatureFacade {
public:
  ZORFmFeatureFacade(const ZORFmCredentials& iCredentials, const ZORBaseUnknown* ipFeature);

  /// True for a live feature that the credentials give access to.
  bool IsValid() const { return m_Feature() != nullptr; }

  HRESULT GetKnowledgeParameter(const ZORFmAttributeName& iName, const IID& iIID, void** oppParameter) const;
  HRESULT GetValuationInfo(const ZORFmAttributeName& iName, ZORFmAttributeValuationInfo& oInfo) const;
  /// The value of an external attribute that is no list.
  HRESULT GetValue(const ZORFmAttributeName& iName, ZORFmAttributeValue& oValue) const;
  HRESULT GetValueAtIndex(const ZORFmAttributeName& iName, int iPosition, ZORFmAttributeValue& oValue) const;
  HRESULT SetValue(const ZORFmAttributeName& iName, const ZORFmAttributeValue& iValue);
  /// Into a list of external objects.
  HRESULT InsertValue(const ZORFmAttributeName& iName, int iPosition, const ZORFmAttributeValue& iValue);
  HRESULT UnsetValue(const ZORFmAttributeName& iName);

  /// S_OK for yes, S_FALSE for no.
  HRESULT IsUpToDate() const;
  /// A failure leaves its error for `ZORFmGetLastError`.
  HRESULT Update();
  /// E_ACCESSDENIED for the part itself.
  HRESULT DeleteSelf();

private:
  ZORFeature* m_Feature() const;
  const ZORAttribute* m_Find(const ZORFmAttributeName& iName) const;

  ZORBaseUnknown_var m_spFeature;
};

/// The error that goes with the result of the last update; null for a success.
ZOR_HOST_API const ZORError* ZORFmGetLastError(HRESULT iResult);

class ZOR_HOST_API ZORFmContainerFacade {
public:
  ZORFmContainerFacade(const ZORFmCredentials& iCredentials, const ZORBaseUnknown* ipContainer);

  bool IsValid() const { return m_spContainer; }
  HRESULT QueryInterfaceOnContainer(const IID& iIID, void** oppInterface) const
  {
    return ZORQuery(m_spContainer, iIID, oppInterface);
  }

private:
  ZORBaseUnknown_var m_spContainer;
};
