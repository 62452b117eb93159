#pragma once

#include "ZORIYraReplicatePortFromPublication.h"

class PLMIPublication;
class ZORIL3gGeomPort;
class ZORILinkableObject;
class ZORIPrdObject;
class ZORIPrdRepInstance;
class ZORISpecObject;
class ZORIYraPort;

/// Gives a target part a port that stands on an import of a source part's port. One object serves one replication
/// at a time: each call starts afresh.
class ZOR_EXPORT ZOREYraReplicatePortFromPublication : public ZORIYraReplicatePortFromPublication {
  ZOR_DECLARE_CLASS(ZOREYraReplicatePortFromPublication);

public:
  ZOREYraReplicatePortFromPublication();
  ~ZOREYraReplicatePortFromPublication() override;

  HRESULT GenerateReplicatePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource,
                                const ZOROmxSR<ZORIPLMPort>& isrSourcePort, const ZORUnicodeString& iuPortName,
                                const ZORUnicodeString& iuApplication, ZORBoolean ibImportFlag, ZORBoolean ibPlainPort,
                                ZOROmxSR<ZORIPLMPort>& osrPort, int& oStatus) override;

private:
  HRESULT m_GetDefaultPortName(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget, int& oStatus);
  HRESULT m_ExtractL3dPortFromPlmSourcePort();
  HRESULT m_GenerateReplicatePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                  const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource, ZORBoolean ibImportFlag,
                                  ZOROmxSR<ZORIPLMPort>& osrPort);
  HRESULT m_GetInfoFromSourcePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                  const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource, ZORBoolean ibImportFlag);
  HRESULT m_CreateInitialAxisSystem(ZOROmxSR<ZORISpecObject>& osrAxisSystem);
  HRESULT m_CreateEngPort(ZOROmxSR<ZORIL3gGeomPort>& osrPort);
  HRESULT m_CreateAxis(ZOROmxSR<ZORILinkableObject>& iosrAxis);
  HRESULT m_CreateAxisAndPort(ZOROmxSR<ZORILinkableObject>& iosrAxis, ZOROmxSR<PLMIPublication>& osrPublication);
  HRESULT m_GetPortTypesByApp(const ZORUnicodeString& iuApplication, ZORListValZORUnicodeString& olTypes);
  HRESULT m_CopyShapeAttributeFromPartToPort(ZORIYraPort* ipPort);
  HRESULT m_UpdateAttributesOnPartFromPorts();
  HRESULT m_SetCurrentFeature(const ZORISpecObject* ipFeature);

  /// The type number of the source's layout port, read as -1 when it gives none.
  HRESULT m_GetPortKind(int& oKind) const;
  /// Publishes the new port on the axis, and its companion on the axis's offset element.
  void m_PublishOn(const ZORILinkableObject* ipAxis, ZOROmxSR<PLMIPublication>& osrPublication);
  /// True when the axis has no offset element, or when that is published too.
  bool m_PublishOffsetPort(const ZORBaseUnknown* ipAxis);
  /// The container of the target part's current tool, or null.
  ZORBaseUnknown_var m_ContainerOfTool() const;
  void m_Reset();

  ZORBaseUnknown_var m_spSourcePort;
  ZORBaseUnknown_var m_spLayoutPort;
  ZOROmxSR<ZORISpecObject> m_srCurrentTool;
  ZOROmxSR<ZORIPrdRepInstance> m_srRepInstance;
  ZOROmxSR<ZORIPrdObject> m_srTargetReference;
  ZORBoolean m_bPlainPort = false;
  ZORUnicodeString m_uPortName;
  ZORUnicodeString m_uApplication;
  ZOROmxSR<ZORISpecObject> m_srAxis1;
  ZOROmxSR<ZORISpecObject> m_srAxis3;
  ZOROmxSR<ZORISpecObject> m_srOrigin;
  ZOROmxSR<ZORISpecObject> m_srOffsetElement;
};
