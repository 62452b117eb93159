#pragma once

#include "ZORUnicodeString.h"

/// Tells the branch model whose data a caller works on: a modeler and the late types of its objects.
class ZOR_HOST_API ZOREbmCredentials {
public:
  virtual ~ZOREbmCredentials() = default;

  const ZORString& GetModeler() const { return m_modeler; }
  const ZORString& GetBranchSetType() const { return m_branchSetType; }
  const ZORString& GetBranchType() const { return m_branchType; }
  const ZORString& GetSegmentType() const { return m_segmentType; }
  const ZORString& GetExtremityType() const { return m_extremityType; }
  const ZORString& GetAxisSystemType() const { return m_axisSystemType; }
  /// True when the objects are the branch model's own, false when the modeler emulates them on its features.
  bool IsNative() const { return m_bNative; }

protected:
  ZOREbmCredentials(ZORString iModeler, ZORString iBranchSetType, ZORString iBranchType, ZORString iSegmentType,
                    ZORString iExtremityType, ZORString iAxisSystemType, ZORBoolean ibNative)
      : m_modeler(std::move(iModeler)), m_branchSetType(std::move(iBranchSetType)),
        m_branchType(std::move(iBranchType)), m_segmentType(std::move(iSegmentType)),
        m_extremityType(std::move(iExtremityType)), m_axisSystemType(std::move(iAxisSystemType)),
        m_bNative(ibNative != 0)
  {}

private:
  ZORString m_modeler;
  ZORString m_branchSetType;
  ZORString m_branchType;
  ZORString m_segmentType;
  ZORString m_extremityType;
  ZORString m_axisSystemType;
  bool m_bNative;
};
