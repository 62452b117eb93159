#pragma once

#include "ZORIKpxParm.h"

/// Makes parameters: volatile ones for the session's factory, stored ones for that of a container.
class ZOR_HOST_API ZORIKpxParmFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIKpxParmFactory);

  /// An unset parameter of that type; null without a type.
  virtual ZORIKpxParm_var CreateParm(const ZORIKpxType* ipType, const ZORUnicodeString& iuName) = 0;

  ZORIKpxParm_var CreateInteger(const ZORUnicodeString& iuName, int iValue);
  ZORIKpxParm_var CreateReal(const ZORUnicodeString& iuName, double idValue);
  ZORIKpxParm_var CreateLength(const ZORUnicodeString& iuName, double idMetres);
  ZORIKpxParm_var CreateAngle(const ZORUnicodeString& iuName, double idRadians);
  ZORIKpxParm_var CreateString(const ZORUnicodeString& iuName, const ZORUnicodeString& iuValue);
  /// An empty list, which answers `ZORIList`.
  ZORIKpxParm_var CreateList(const ZORUnicodeString& iuName);
  /// A parameter that holds the object.
  ZORIKpxParm_var CreateObjectReference(const ZORUnicodeString& iuName, const ZORBaseUnknown* ipObject);

  /// A new enumerated type; null without members.
  static ZORIEnumere_var CreateEnumereType(const ZORUnicodeString& iuName, const ZORListValZORUnicodeString& ilMembers);
  /// A parameter that holds the member of that rank, from 1; null when there is no such member.
  ZORIKpxParm_var CreateEnumere(const ZORIEnumere* ipEnumeration, const ZORUnicodeString& iuName, int iRank);

  /// A manipulator without bounds.
  static ZORIParmManipulator_var CreateManipulator();

private:
  ZORIKpxParm_var m_Create(const ZORIKpxType* ipType, const ZORUnicodeString& iuName, const ZORKpxValue& iValue);
};

using ZORIKpxParmFactory_var = ZOROmxQIPtr<ZORIKpxParmFactory>;
