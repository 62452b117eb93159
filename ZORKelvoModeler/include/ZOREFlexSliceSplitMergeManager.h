/*
 * Carries the information of slices across an edit: Initialize takes the proxy of the edit and
 * answers through oToUpdate, and PreProcess and PostProcess, which take no argument, work before
 * and after it. The private methods are divided by kind of edit, with separate ones for adding and
 * for removing.
 */
#pragma once

#include "ZORFlexProxy.h"
#include "ZORIFlexSliceSplitMergeManager.h"
#include "ZORMsgCatalog.h"

/// Shares out, or adds up, the local information of the slices of a flexible route reference when an edit splits or
/// merges them. Lengths are in metres.
class ZOR_EXPORT ZOREFlexSliceSplitMergeManager : public ZORIFlexSliceSplitMergeManager {
  ZOR_DECLARE_CLASS(ZOREFlexSliceSplitMergeManager);

  ZOREFlexSliceSplitMergeManager();
  ~ZOREFlexSliceSplitMergeManager() override;

  HRESULT ClearData() override;
  HRESULT Initialize(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate) override;
  HRESULT PreProcess() override;
  HRESULT PostProcess() override;
  // The text is returned by value, so the caller's copy does not change with a later ClearData.
  ZORUnicodeString GetActionNotification() const override;

private:
  HRESULT m_IsToUpdateLocalInfo_AddRE(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate);
  HRESULT m_IsToUpdateLocalInfo_AddDP(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate);
  HRESULT m_IsToUpdateLocalInfo_RemoveRE(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate);
  HRESULT m_IsToUpdateLocalInfo_RemoveDP(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate);

  HRESULT m_PreProcess_AddRE();
  HRESULT m_PostProcess_AddRE();
  HRESULT m_PostProcess_AddDP();

  HRESULT m_PreProcess_RemoveRE();
  HRESULT m_PreProcess_RemoveDP();
  HRESULT m_PostProcess_MergeInfo();

  HRESULT m_GetSliceInfo(ZORIEbmControlPoint* ipCP, ZORUnicodeString& ouLocalInfoMode, double& odLocalInfoValue);
  HRESULT m_GetStraightSliceLength(ZORIEbmControlPoint* ipStartCP, ZORIEbmControlPoint* ipEndCP, double& odLength);
  HRESULT m_SetLocalInfo(ZORIEbmControlPoint* ipCP, const ZORUnicodeString& iuLocalInfoMode, double idLocalInfoValue);
  void m_Notify(const ZORMsgKey<>& iNotice);

  // Held between calls because PreProcess and PostProcess receive no proxy of their own;
  // Initialize therefore has to come before them.
  ZOROmxSR<ZORFlexProxyCommon> m_srFlexProxyCommon;
  ZORUnicodeString m_uMessage;
};
