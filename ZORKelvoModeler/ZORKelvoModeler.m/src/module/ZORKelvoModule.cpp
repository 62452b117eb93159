/*
 * Builds the library's registration module from a single macro list of rows. The list is expanded
 * twice: first into a prototype for each row function, then into a constant table of their
 * addresses, whose bounds are handed to the one module object. The row functions themselves are
 * defined beside the classes they serve, with the macros of ZORKelvoModule.h; each makes its
 * registration and returns this same module. A row therefore needs both an entry in the list and a
 * definition elsewhere, and the two must paste together to the same function name.
 */
#include "ZORKelvoModule.h"

#include "ZORKelvoTexts.h"

#include <iterator>

// clang-format off
#define ZOR_ROWS(CLASS, NAMED, CONDITION, INTERFACE) \
  CLASS(ZOREYraAttributeBranchPort, ZORIYraAttribute) \
  CLASS(ZOREYraAttributePort, ZORIYraAttribute) \
  CLASS(ZOREYraConnectable, ZORIYraConnectable) \
  CLASS(ZOREYraGroupFactory, ZORIYraGroupFactory) \
  CLASS(ZOREYraGroupable, ZORIYraGroupable) \
  CLASS(ZOREYraHvacObj, ZORIYraHvacObj) \
  CLASS(ZOREYraID, ZORIYraID) \
  CLASS(ZOREYraManageAttrOnRouteBR, ZORIYraManageAttrOnRouteBR) \
  NAMED(ZOREYraManageAttrOnRouteBR) \
  CLASS(ZOREYraManageRouteEndBR, ZORIYraManageRouteEndBR) \
  NAMED(ZOREYraManageRouteEndBR) \
  CLASS(ZOREYraMeasureFluidInertiaAndCOG, ZORIInertiaFluidicContribution) \
  CLASS(ZOREYraMeasureInertiaAndCOG, ZORIInertia) \
  CLASS(ZOREYraMeasureInertiaAndCOG, ZORIInertiaSpecialized) \
  CLASS(ZOREYraObject, ZORIYraObject) \
  CLASS(ZOREYraPart, ZORIYraPart) \
  CLASS(ZOREYraPhysAlreadyExtended, ZORIYraAlreadyExtended) \
  CLASS(ZOREYraPhysReference, ZORIYraPhysReference) \
  CLASS(ZOREYraPhysical, ZORIYraPhysical) \
  CLASS(ZOREYraPipingObj, ZORIYraPipingObj) \
  CLASS(ZOREYraPort, ZORIYraPort) \
  CLASS(ZOREYraPorts, ZORIYraPorts) \
  CLASS(ZOREYraReplicatePortFromPublication, ZORIYraReplicatePortFromPublication) \
  NAMED(ZOREYraReplicatePortFromPublication) \
  CLASS(ZOREYraRoute, ZORIYraRoute) \
  CLASS(ZOREYraRwyObj, ZORIYraRwyObj) \
  CLASS(ZOREYraSSEApplication, ZORISSEApplication) \
  CLASS(ZOREYraSpool, ZORIYraSpool) \
  CLASS(ZOREYraSyncGeom, ZORIYraSyncGeom) \
  CLASS(ZOREYraTappingPart, ZORIYraTappingPart) \
  CLASS(ZOREYraTypeManager, ZORIYraTypeManager) \
  CLASS(ZOREFluEquipmentInstance, ZORIFluEquipmentInstance) \
  CLASS(ZOREFluEquipmentReference, ZORIFluEquipmentReference) \
  CLASS(ZOREFluExtremityRef, ZORIFluPortRef) \
  CLASS(ZOREFluFlexBranchPortRef, ZORIFluPortRef) \
  CLASS(ZOREFluFlexCurveServices, ZORIFluFlexCurveServices) \
  NAMED(ZOREFluFlexCurveServices) \
  CLASS(ZOREFluGeomAttrAccessFromFlexCurve, ZORIFluGeomAttributesAccess) \
  CLASS(ZOREFluGeomAttrAccessFromFlexRef, ZORIFluGeomAttributesAccess) \
  CLASS(ZOREFluLogicalPhysicalMap, ZORIYraLogicalPhysicalMap) \
  NAMED(ZOREFluLogicalPhysicalMap) \
  CLASS(ZOREFluPartInstance, ZORIFluPartInstance) \
  CLASS(ZOREFluPartReference, ZORIFluPartReference) \
  CLASS(ZOREFluPortRef, ZORIFluPortRef) \
  CLASS(ZOREFluRaw, ZORIFluRaw) \
  CLASS(ZOREFluRawAppTypes, ZORIYraAppTypes) \
  CLASS(ZOREFluRawBaseType, ZORIYraBaseType) \
  CLASS(ZOREFluRouteInstance, ZORIFluRouteInstance) \
  CLASS(ZOREFluRouteSegment, ZORIFluRouteSegment) \
  CLASS(ZOREFluSupportInstance, ZORIFluSupportInstance) \
  CLASS(ZOREFluSupportReference, ZORIFluSupportReference) \
  CLASS(ZOREFluidicRawDelegateInstanciation, ZORIDelegateInstanciation) \
  NAMED(ZOREFluidicRawDelegateInstanciation) \
  CLASS(ZOREPspBranchAlgorithm, ZORIPspBranchAlgorithm) \
  CLASS(ZOREPspBranchGeoFlexibleBNX, ZORIEbmBranchGeoFlexibleBNX) \
  CLASS(ZOREPspBranchGeoFlexibleSTD, ZORIEbmBranchGeoFlexibleSTD) \
  CLASS(ZORYraBranchPortsManagerImpl, ZORIYraBranchPortsMgr) \
  INTERFACE(ZORIPspBranchAlgorithm) \
  CLASS(ZOREFluContextManager, ZORIFluContextManager) \
  CLASS(ZOREFluCoreAttribute, ZORIFluCoreAttribute) \
  CLASS(ZOREFluCoreGeometry, ZORIFluCoreGeometry) \
  CLASS(ZOREFluCoreObject, ZORIFluCoreObject) \
  INTERFACE(ZORIFluContextManager) \
  INTERFACE(ZORIFluCoreAttribute) \
  INTERFACE(ZORIFluCoreGeometry) \
  INTERFACE(ZORIFluCoreObject) \
  CLASS(ZOREFlexSliceSplitMergeManager, ZORIFlexSliceSplitMergeManager) \
  CLASS(ZOREFluBNXObstacles, ZORIFluBNXObstacles) \
  CLASS(ZOREFluFlexibleRouteOcc, ZORIFluFlexibleRouteOcc) \
  CLASS(ZOREFluFlexibleRouteOccHelper, ZORIFluFlexibleRouteOccHelper) \
  CLASS(ZOREFluFlexibleRouteReference, ZORIFluFlexibleRouteReference) \
  CLASS(ZOREFluFlexibleRouteReferenceHelper, ZORIFluFlexibleRouteReferenceHelper) \
  CLASS(ZOREFluLegacyRigidBranch, ZORIEbmBranch) \
  CONDITION(ZORIEbmBranch) \
  CLASS(ZOREFluPspEmulateEbmUndoRedo, ZORIFluPspEmulateEbmUndoRedo) \
  NAMED(ZOREFluPspEmulateEbmUndoRedo) \
  CLASS(ZOREFluRigidRouteOcc, ZORIFluRigidRouteOcc) \
  CLASS(ZOREFluRigidRouteReference, ZORIFluRigidRouteReference) \
  CLASS(ZOREFluRouteOcc, ZORIFluRouteOcc) \
  CLASS(ZOREFluRoutePointInternal, ZORIFluRoutePointInternal) \
  CLASS(ZORELegacyBranchSet, ZORIEbmBranchSet) \
  CLASS(ZOREPspAxisSystem, ZORIEbmAxisSystem) \
  CLASS(ZOREPspBranch, ZORIEbmBranch) \
  CLASS(ZOREPspCPFlexDirectionalPoint, ZORIEbmCPFlexDirectionalPoint) \
  CONDITION(ZORIEbmCPFlexDirectionalPoint) \
  CLASS(ZOREPspCPHolePortPoint, ZORIEbmCPHolePortPoint) \
  CONDITION(ZORIEbmCPHolePortPoint) \
  CLASS(ZOREPspCPLocalInfoFlexible, ZORIEbmCPLocalInfoFlexible) \
  CLASS(ZOREPspCPManagerOfDP, ZORIEbmCPManagerOfDP) \
  CONDITION(ZORIEbmCPManagerOfDP) \
  CLASS(ZOREPspCPOffsetPoint, ZORIEbmCPOffsetPoint) \
  CONDITION(ZORIEbmCPOffsetPoint) \
  CLASS(ZOREPspCPPassingPoint, ZORIEbmCPPassingPoint) \
  CONDITION(ZORIEbmCPPassingPoint) \
  CLASS(ZOREPspCPPortPoint, ZORIEbmCPPortPoint) \
  CONDITION(ZORIEbmCPPortPoint) \
  CLASS(ZOREPspCPSupportEntryPoint, ZORIEbmCPSupportEntryPoint) \
  CONDITION(ZORIEbmCPSupportEntryPoint) \
  CLASS(ZOREPspCPSupportExitPoint, ZORIEbmCPSupportExitPoint) \
  CONDITION(ZORIEbmCPSupportExitPoint) \
  CLASS(ZOREPspControlPoint, ZORIEbmControlPoint) \
  CLASS(ZOREPspControlPoint, ZORIFluPspEmulateEbm) \
  CLASS(ZOREPspControlPoint, ZORIAlias) \
  CLASS(ZOREPspControlPoint, ZORIPathAccess) \
  CLASS(ZOREPspRoutingElement, ZORIEbmRoutingElement) \
  CLASS(ZOREPspRoutingElement, ZORIFluPspEmulateEbm) \
  CLASS(ZOREPspSegmentExtremity, ZORIEbmSegmentExtremity) \
  CLASS(ZOREPspSegmentExtremity, ZORIFluPspEmulateEbm) \
  INTERFACE(ZORIFluFlexibleRouteIntegration) \
  INTERFACE(ZORIFluNavFromRefToChildren) \
  INTERFACE(ZORIFluPspEmulateEbm) \
  INTERFACE(ZORIFluRoutePointInternal)

// The semicolon is part of the expansion because the list puts nothing between its rows.
#define ZOR_DECLARE_ROW(Row) ZOROMModule* ZORRow##Row();
// The comma belongs to the expansion, so the closing nullptr of the table can follow the last row
// directly.
#define ZOR_LIST_ROW(Row) &ZORRow##Row,
// Both names are pasted together, since a class may serve several interfaces and an interface
// several classes. CLASS(ZOREPspBranch, ZORIEbmBranch) gives ZORRowZOREPspBranchZORIEbmBranch,
// distinct from the row that ZOREFluLegacyRigidBranch has for the same interface.
#define ZOR_CLASS_ROW(Class, Itf) ZOR_ROW(Class##Itf)
// Only the class enters the name, so a class can have one named row. The prefix keeps it apart
// from the rows that pair the class with an interface.
#define ZOR_NAMED_ROW(Class) ZOR_ROW(Named##Class)
// Only the interface enters the name, so it has one condition however many classes implement it:
// ZORIEbmBranch has two class rows but the single ZORRowWhenZORIEbmBranch.
#define ZOR_CONDITION_ROW(Itf) ZOR_ROW(When##Itf)
#define ZOR_INTERFACE_ROW(Itf) ZOR_ROW(Declare##Itf)
// ZOR_ROW need not be defined yet. A macro body is expanded where it is used, so each use of
// ZOR_EACH_ROW picks up the ZOR_ROW in force at that point.
#define ZOR_EACH_ROW ZOR_ROWS(ZOR_CLASS_ROW, ZOR_NAMED_ROW, ZOR_CONDITION_ROW, ZOR_INTERFACE_ROW)

// The prototypes must come before the table that takes their addresses. They must also stay
// outside the unnamed namespace, where they would declare different functions from the global ones
// that the other source files define.
#define ZOR_ROW ZOR_DECLARE_ROW
ZOR_EACH_ROW
#undef ZOR_ROW

namespace {

#define ZOR_ROW ZOR_LIST_ROW
// With n rows the array has n + 2 entries, of which the module is given n + 1. The entries are
// plain function addresses, so the table is complete before the constructor of the module runs.
[[gnu::section("vqyom")]] const ZORRegistrationFunction table[] = {nullptr, ZOR_EACH_ROW nullptr};
#undef ZOR_ROW
// clang-format on

/// Built before every other static of the library. Its bounds take in the leading null but not the closing one.
[[gnu::init_priority(101)]] ZOROMModule module({std::begin(table), std::end(table) - 1});

} // namespace

// Row functions in other source files reach the module through this call, because the object
// itself is local to this file.
ZOROMModule* ZORKelvoModule()
{
  // The object has static storage: callers must not delete it, and its address is already valid
  // while it is being constructed.
  return &module;
}
