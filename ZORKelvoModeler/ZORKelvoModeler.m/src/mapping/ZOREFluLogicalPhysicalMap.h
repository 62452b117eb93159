#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORIYraConnectable.h"
#include "ZORLogicalPhysicalMap.h"
#include "ZORMsgCatalog.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

/// The work lists and caches of one computation. Each searched list has a hash index beside it.
struct ZORFluLPMapComputeData {
  ZORListValZORBaseUnknown_var m_lPhysStatusObjects;
  ZORListValZORBaseUnknown_var m_lLogStatusObjects;
  ZORListValZORUnicodeString m_lBranchKeys;
  ZORListValZORBaseUnknown_var m_lBranchProxies;
  std::unordered_map<ZORUnicodeString, int> m_branchKeyIndex; ///< key -> position in m_lBranchKeys
  ZORListValZORUnicodeString m_lPortNotFoundIds;
  ZORListValZORUnicodeString m_lPortNotFoundPorts;
  std::unordered_set<std::string> m_portNotFoundIndex; ///< identifier, a zero byte, port name

  // The connection caches: keys, and parallel to them the cached lists of each key.
  ZORListValZORBaseUnknown_var m_LogConnectedKeys;
  std::vector<ZORListValZORBaseUnknown_var> m_LogConnectedPorts, m_LogConnectedObjects, m_LogConnectedObjectPorts;
  std::unordered_map<const ZORBaseUnknown*, int> m_logConnectedIndex; ///< key -> position, from 0
  ZORListValZORBaseUnknown_var m_PhysConnectedKeys;
  std::vector<ZORListValZORBaseUnknown_var> m_PhysConnectedPorts, m_PhysConnectedObjects;
  std::unordered_map<const ZORBaseUnknown*, int> m_physConnectedIndex; ///< key -> position, from 0
  int m_iCacheHits = 0;
};

/// Maps the logical lines of a piping or HVAC schematic to the 3D design, and records the statuses of the items of
/// both sides in the map it derives from. Made by the name "ZORPiping_LP".
class ZOREFluLogicalPhysicalMap : public ZORAYraLogicalPhysicalMap {
  ZOR_DECLARE_CLASS(ZOREFluLogicalPhysicalMap);

public:
  ~ZOREFluLogicalPhysicalMap() override;

  HRESULT GetPhysObjectIdentifier(const ZORBaseUnknown_var& ispObject, ZORUnicodeString& ousIdentifier) override;
  HRESULT GetLogObjectIdentifier(const ZORBaseUnknown_var& ispObject, ZORUnicodeString& ouIdentifier) override;
  HRESULT GetRootObjects(ZORBaseUnknown_var& ospPhysical, ZORBaseUnknown_var& ospLogical) override;
  /// E_INVALIDARG for an element that is no occurrence; E_FAIL for lines of another application or root than the
  /// first computation's, or without physical root.
  HRESULT AddToComputedMap(const ZORListValZORBaseUnknown_var& ilLogicalLines,
                           ZORIPLMNavOccurrence* ipPhysicalRoot) override;
  /// Does nothing.
  HRESULT Reserved() override { return 0; }

  /// The identifier of an object under the physical root, or empty.
  ZORUnicodeString _GetPhysInstanceIdentifier(const ZORBaseUnknown* ipObject) const;

private:
  using List = ZORListValZORBaseUnknown_var;
  using Criticity = ZORIYraLPMappingStatus::Criticity;

  // Statuses.
  void _AddLogStatus(Criticity iCriticity, const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuIdentifier,
                     const char* iName, const ZORUnicodeString& iuMessage, const List& ilCounterparts = {});
  void _AddPhysStatus(Criticity iCriticity, const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuIdentifier,
                      const char* iName, const ZORUnicodeString& iuMessage, const List& ilCounterparts = {});
  /// Makes the status, lists its object for the post-treatment and records it on its side.
  void _AddStatus(bool ibLogical, Criticity iCriticity, const ZORBaseUnknown* ipObject,
                  const ZORUnicodeString& iuIdentifier, const char* iName, const ZORUnicodeString& iuMessage,
                  const List& ilCounterparts);
  void _AddPortNotFoundStatuses(const ZORBaseUnknown* ipLogical, const ZORBaseUnknown* ipPhysical,
                                const ZORUnicodeString& iuIdentifier, const ZORUnicodeString& iuPortName);
  /// The texts of the statuses, in the map's own catalog.
  struct Messages {
    static const ZORMsgKey<> MappedWithImplLink;
    static const ZORMsgKey<> MappedWithAlgo;
    static const ZORMsgKey<> MissingImplLink;
    static const ZORMsgKey<> MissingPhysical;
    static const ZORMsgKey<> NoPhysicalFound;
    static const ZORMsgKey<> NoLogicalFound;
    static const ZORMsgKey<> ShouldNotBeConnected;
    static const ZORMsgKey<1> ShouldBeConnected;
    static const ZORMsgKey<> BadPhysicalOnNavigation;
    static const ZORMsgKey<> PhysicalBadlyPlaced;
    static const ZORMsgKey<1> RouteNotConnected;
    static const ZORMsgKey<> RouteConnectedToNonMapped;
    static const ZORMsgKey<2> DifferentSizesOnPhysical;
    static const ZORMsgKey<2> DifferentSizesOnLogical;
    static const ZORMsgKey<> BadOrientation;
    static const ZORMsgKey<4> BadOrientationDetailed;
    static const ZORMsgKey<> PhysicalNotInLine;
    static const ZORMsgKey<1> PortNotFound;
  };
  template <std::size_t N>
  static ZORUnicodeString s_Message(const ZORMsgKey<N>& iKey, const ZORMsgParameters<N>& iParameters = {})
  {
    return iKey.Build(iParameters);
  }

  // Working objects.
  HRESULT _InitAndComputeWorkingObjects(const List& ilLines, List& olLogicalItems, List& olPhysicalItems,
                                        ZORIPLMNavOccurrence* ipPhysicalRoot);
  HRESULT _SetApplication(const ZORUnicodeString& iuApplication);
  bool _IsLogicalRoute(const ZORBaseUnknown* ipObject) const;
  bool _IsLogicalBranch(const ZORBaseUnknown* ipObject) const;
  static bool _IsLogicalEquipment(const ZORBaseUnknown* ipObject);
  static bool _IsPhysicalRoute(const ZORBaseUnknown* ipObject);
  static ZORBaseUnknown_var s_RelatedInstance(const ZORBaseUnknown* ipItem);

  // Implement links.
  HRESULT _IdentifyItemsWithImplLinks(const List& ilItems, List& olBranches, List& olRoutes);
  HRESULT _IdentifyItemInItemMode(const ZORBaseUnknown* ipLogical, const ZORUnicodeString& iuIdentifier);

  // Connection lists.
  HRESULT _ListLogicalConnected(const ZORIYraConnectable_var& ispItem, List& olPorts, List& olItems, List& olItemPorts);
  HRESULT _ListPhysicalConnected(const ZORBaseUnknown_var& ispInstance, List& olPorts, List& olObjects);

  // Routes.
  HRESULT _IdentifyRoute(const int& iDifficulty, const ZORBaseUnknown* ipRoute);
  /// Compares the logical item at a route's other end with the far extremity that the navigation reached.
  void _CheckFarEnd(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipOther, const ZORBaseUnknown* ipFar);
  HRESULT _GetPhysicalRoute(const int& iDifficulty, const ZORBaseUnknown* ipItem, const ZORBaseUnknown* ipPort,
                            const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPhysical, List& olPath,
                            ZORBaseUnknown_var& ospFar);
  bool _HasOtherUnMappedLogicalRoutes(const ZORBaseUnknown* ipItem, const ZORBaseUnknown* ipPort,
                                      const ZORBaseUnknown* ipRoute, const ZORUnicodeString& iuSize,
                                      const ZORUnicodeString& iuDirection);
  HRESULT _GetUnMappedPhysicalPorts(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipItem, List& olFree,
                                    const ZORUnicodeString& iuSize, const ZORUnicodeString& iuDirection);
  bool _IsMappedLogical(const ZORBaseUnknown* ipObject, List* opCounterparts = nullptr);

  // Navigation.
  HRESULT _NavigateThroughRoutables(const ZORBaseUnknown* ipStart, const ZORBaseUnknown* ipPort, List& iolPath,
                                    ZORBaseUnknown_var& ospFar);
  HRESULT _Recurse_NavigatePhysical(const ZORBaseUnknown* ipStart, const ZORBaseUnknown* ipNext, List& iolPath,
                                    ZORBaseUnknown_var& ospFar, const ZORUnicodeString& iuSize);
  struct NavigationStep;
  /// One step of the navigation: true when it goes on with the step as changed, false when it ended with the result
  /// and far extremity given. An in-line part is left on the pending list with what is still to follow from it.
  bool _NavigationStep(NavigationStep& ioStep, List& iolPath, HRESULT& ohr, ZORBaseUnknown_var& ospFar,
                       std::vector<NavigationStep>& iolPending, std::unordered_set<const ZORBaseUnknown*>& iolVisited);
  /// Takes in what a step followed from a pending part found; true when the part has more to follow.
  bool _ResumePart(NavigationStep& ioPart, List& iolPath, HRESULT ihr, const ZORBaseUnknown* ipFar);
  /// Takes in what a step found from a route being walked; true when the walk goes on to a next item.
  bool _ResumeRoute(NavigationStep& ioRoute, HRESULT ihr, const ZORBaseUnknown* ipFar);
  /// Walks on along a route to its next item to follow; false when none is left or a branch point ends the walk.
  bool _WalkRoute(NavigationStep& ioRoute);

  // Post-treatment.
  void _AddPostTreatmentStatuses();
  void _AddLogPostTreatmentStatuses(const ZORUnicodeString& iuIdentifier, const ZORBaseUnknown* ipObject);
  void _AddPhysPostTreatmentStatuses(const ZORUnicodeString& iuIdentifier, const ZORBaseUnknown* ipObject);
  void _CheckOrientation(const ZORUnicodeString& iuIdentifier, const ZORBaseUnknown* ipObject,
                         const ZORBaseUnknown* ipPhysical);

  // Readers.
  static ZORUnicodeString _GetAttributeText(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuApplication,
                                            const ZORUnicodeString& iuName);
  ZORUnicodeString _GetPhysicalSize(const ZORBaseUnknown* ipObject) const;
  ZORUnicodeString _GetLogicalSize(const ZORBaseUnknown* ipObject) const;
  static ZORUnicodeString _GetPortDirection(const ZORBaseUnknown* ipPort);
  static ZORUnicodeString _GetItemName(const ZORBaseUnknown* ipObject, bool ibExternal);
  static ZORUnicodeString _GetTraceName(const ZORBaseUnknown* ipObject);
  static std::string s_Trace(const ZORBaseUnknown* ipObject) { return _GetTraceName(ipObject).Text(); }
  void _GetPhysicalObjectInContext(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInContext);
  void _GetPhysicalIdentifier(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInContext,
                              ZORUnicodeString& ouIdentifier);
  HRESULT _GetPhysicalRootReference(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot) const;
  /// The object's instance under the logical root and its identifier.
  void _GetLogicalIdentifier(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                             ZORUnicodeString& ouIdentifier) const;

  ZOROmxQIPtr<ZORIPLMNavOccurrence> _spLogRootOcc;
  ZOROmxQIPtr<ZORIPLMNavOccurrence> _spPhysRootOcc;
  ZORUnicodeString _usLogApp;
  ZORUnicodeString _usApplication;
  ZORUnicodeString _usLogRouteType;
  ZORUnicodeString _usLogBranchType;
  ZORUnicodeString _usSizeAttrName;
  std::unique_ptr<ZORFluLPMapComputeData> _pDataDuringCompute; ///< only while a run lasts
};
