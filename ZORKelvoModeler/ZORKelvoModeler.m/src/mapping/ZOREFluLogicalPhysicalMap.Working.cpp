/*
 * Prepares what the route search works on and supplies the helpers it calls.
 * _InitAndComputeWorkingObjects fixes the application and the two root occurrences, then collects
 * logical and physical items from the given lines; _IdentifyItemsWithImplLinks maps items that
 * have implement links and hands back the branches and the unmapped routes. The order matters: the
 * type tests depend on names stored by _SetApplication, and the identifier readers depend on the
 * roots. While _pDataDuringCompute exists, connection lists and branch points are kept there, so
 * repeated queries return the same lists and the same branch object.
 */
#include "ZOREFluLogicalPhysicalMap.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREFluLPMapPhysBranch.h"
#include "ZORIAlias.h"
#include "ZORIFluNavigation.h"
#include "ZORIKpxObject.h"
#include "ZORIL3dRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORItemLibrary.h"
#include "ZORKelvoTool.h"
#include "ZORKpxObjectServices.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraPLMServices.h"
#include "ZORYraTechServices.h"

namespace {

// Ties a logical application to its physical application and to the type names that mark its
// routes and branches.
struct ZORApplicationRow {
  const char* logical;
  const char* physical;
  const char* route;
  const char* branch;
};

// _SetApplication searches this table by the logical name: "ZORPID" gives "ZORPiping" with the two
// Piping types. A new application needs a row here, or its routes and branches are not recognised.
constexpr ZORApplicationRow applications[] = {
    {"ZORPID", "ZORPiping", "Piping_Logical_Pipe", "Piping_Logical_Branch"},
    {"ZORHID", "ZORHVAC", "HVAC_Logical_Duct", "HVAC_Logical_Branch"},
};

bool Supports(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuType)
{
  ZORBoolean bSupports = false;
  // An empty type supports nothing, so the route and branch tests answer false until
  // _SetApplication has stored their types. bSupports is read only after the query has succeeded.
  return !iuType.IsEmpty() && SUCCEEDED(ZORYraPLMServices::DoesObjectSupportType(ipObject, iuType, bSupports)) &&
         bSupports;
}

// Gives an empty text when the object does not offer the knowledge interface, so callers can treat
// a missing value and an empty one alike.
ZORUnicodeString KnowledgeText(const ZORBaseUnknown* ipObject, const char* iName)
{
  ZORUnicodeString uValue;
  if (const ZORIKpxObject_var spObject = ipObject)
    ZORKpxObjectAttrReadServices::GetValueAsString(spObject, iName, uValue);
  return uValue;
}

// Accepts a null attribute interface, and turns a failed or missing value into an empty text,
// which the size filters read as no filter.
ZORUnicodeString ValueText(ZORIYraAttribute* ipAttributes, const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIKpxParm> srValue;
  if (!ipAttributes || FAILED(ipAttributes->GetAttrValue(iuName, srValue)) || !srValue) return {};
  return srValue->AsString();
}

/// The physical objects that the usable 3D facets of an item and its related items designate, as occurrences.
ZORListValZORBaseUnknown_var FacetPhysicals(const ZORIEscItmManager* ipManager, const ZORIEscItmItem* ipItem,
                                            bool& obHasEntries)
{
  // Entries can be null, because the occurrence is appended without checking that it was obtained.
  // Callers have to test each one before use.
  ZORListValZORBaseUnknown_var lPhysicals;
  // The item itself comes first and its related items follow, so its own physicals lead the
  // result. _GetPhysicalRootReference uses only the first entry.
  std::vector<ZOROmxSR<ZORIEscItmItem>> items{const_cast<ZORIEscItmItem*>(ipItem)};
  ZOROmxList<ZORIEscItmItem> lRelated;
  if (const ZORIYraFluidicItem_var spFluidic = ipItem) spFluidic->ListRelatedItems(lRelated);
  items.insert(items.end(), lRelated.begin(), lRelated.end());
  obHasEntries = false;
  for (const ZOROmxSR<ZORIEscItmItem>& srItem : items) {
    ZOROmxList<ZORIEscItm3DFacet> lFacets;
    if (srItem) srItem->List3DFacets(lFacets);
    for (const ZOROmxSR<ZORIEscItm3DFacet>& srFacet : lFacets) {
      // Set before the facet is examined, so a caller can tell an item with no facets from one
      // whose facets lead to no usable physical.
      obHasEntries = true;
      ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srTarget;
      // Only facets in state 0 that yield a descriptor are followed; the others still count as
      // entries.
      if (srFacet->GetState() != 0 || FAILED(srFacet->GetDescriptor(srTarget)) || !srTarget) continue;
      ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
      ipManager->GetOccurrence(srTarget, srOccurrence);
      lPhysicals.Append(srOccurrence);
    }
  }
  return lPhysicals;
}

} // namespace

// Readers.

ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetAttributeText(const ZORBaseUnknown* ipObject,
                                                              const ZORUnicodeString& iuApplication,
                                                              const ZORUnicodeString& iuName)
{
  const ZORIYraObject_var spObject(ipObject);
  if (!spObject) return {};
  ZOROmxSR<ZORIYraAttribute> srAttributes;
  spObject->QueryApplExtension(iuApplication, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  // The application's extension has priority. The object's own attribute interface is asked only
  // when that extension is absent.
  if (!srAttributes) srAttributes = ZORIYraAttribute_var(ipObject);
  return ValueText(srAttributes, iuName);
}

ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetPhysicalSize(const ZORBaseUnknown* ipObject) const
{
  return _GetAttributeText(ipObject, _usApplication, _usSizeAttrName);
}

ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetLogicalSize(const ZORBaseUnknown* ipObject) const
{
  const ZORIYraObject_var spObject(ipObject);
  if (!spObject) return {};
  ZOROmxSR<ZORIYraAttribute> srAttributes;
  ZORUnicodeString uDiscipline;
  // The object's own discipline is tried before the logical application of the run. Unlike
  // _GetAttributeText, there is no fallback to the object itself: with neither extension the size
  // is empty.
  if (SUCCEEDED(spObject->GetDiscipline(uDiscipline)) && !uDiscipline.IsEmpty()) {
    spObject->QueryApplExtension(uDiscipline, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
    if (srAttributes) srAttributes->SetBaseObject(spObject);
  }
  if (!srAttributes) spObject->QueryApplExtension(_usLogApp, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  if (!srAttributes) return {};
  return ValueText(srAttributes, _usSizeAttrName);
}

ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetPortDirection(const ZORBaseUnknown* ipPort)
{
  return KnowledgeText(ipPort, "V_Direction");
}

// The port match in _GetPhysicalRoute needs both names: the external ID of the logical port is
// compared with the functional name of each physical port.
ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetItemName(const ZORBaseUnknown* ipObject, bool ibExternal)
{
  return KnowledgeText(ipObject, ibExternal ? "PLM_ExternalID" : "V_FunctionalName");
}

ZORUnicodeString ZOREFluLogicalPhysicalMap::_GetTraceName(const ZORBaseUnknown* ipObject)
{
  const ZORIAlias_var spAlias(ipObject);
  // The alias interface comes first, then the name held by a branch point, then the class name, as
  // in "IsA_" followed by the class. A null object gives "Null", so traces can pass one.
  if (!spAlias && ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipObject))
    return static_cast<const ZOREFluLPMapPhysBranch*>(ipObject)->GetAliasName();
  if (spAlias) return spAlias->GetAlias();
  return ipObject ? ZORUnicodeString("IsA_") + ipObject->GetImpl()->IsA() : ZORUnicodeString("Null");
}

// Reduces a physical object to the one that statuses should be recorded on. Ordinary objects
// become their instance under the physical root. Branch points are matched by key instead, so that
// two objects for the same branch share the one registered first.
void ZOREFluLogicalPhysicalMap::_GetPhysicalObjectInContext(const ZORBaseUnknown* ipObject,
                                                            ZORBaseUnknown_var& ospInContext)
{
  if (!ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipObject)) {
    p_GetInstanceFromRoot(ipObject, _spPhysRootOcc, ospInContext);
    return;
  }
  // The object stands for itself unless an earlier one with the same key is found, which also
  // covers a call made without compute data.
  ospInContext = ipObject;
  ZOR_RETURN_IF_TEXT(!_pDataDuringCompute, "_pDataDuringCompute");
  const auto* pBranch = static_cast<const ZOREFluLPMapPhysBranch*>(ipObject);
  const ZORUnicodeString uKey = pBranch->s_GetBranchKey(this);
  ZORFluLPMapComputeData& data = *_pDataDuringCompute;
  // The stored position is the current size plus 1 because these lists start at 1: the first key
  // gets 1. If the key is already present, emplace leaves the old position unchanged and bNew is
  // false.
  const auto [found, bNew] = data.m_branchKeyIndex.emplace(uKey, data.m_lBranchKeys.Size() + 1);
  if (bNew) {
    data.m_lBranchKeys.Append(uKey);
    // Keys and proxies must grow together, since the position saved for the key is used to read
    // the proxy list.
    data.m_lBranchProxies.Append(ipObject);
    return;
  }
  ospInContext = data.m_lBranchProxies[found->second];
}

void ZOREFluLogicalPhysicalMap::_GetPhysicalIdentifier(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInContext,
                                                       ZORUnicodeString& ouIdentifier)
{
  // Cleared first, so that an object with no identifier does not keep the caller's previous text.
  ouIdentifier = ZORUnicodeString();
  _GetPhysicalObjectInContext(ipObject, ospInContext);
  // The key is taken from the object in context, not from the argument, so it belongs to the same
  // object that the caller receives.
  if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(ospInContext))
    ouIdentifier = ZOREFluLPMapPhysBranch::s_GetBranchKey(ospInContext, this);
  else
    p_GetPLMInstanceIdentifier(ospInContext, ouIdentifier);
}

void ZOREFluLogicalPhysicalMap::_GetLogicalIdentifier(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                                                      ZORUnicodeString& ouIdentifier) const
{
  ouIdentifier = ZORUnicodeString();
  // Depends on _spLogRootOcc, which _InitAndComputeWorkingObjects sets before it collects any
  // item.
  p_GetInstanceFromRoot(ipObject, _spLogRootOcc, ospInstance);
  p_GetPLMInstanceIdentifier(ospInstance, ouIdentifier);
}

// Outside item mode the technical services give the root directly. In item mode it is derived: a
// search below the object finds a first physical, and its reference is climbed to the top. ospRoot
// is reset to null at the start, so early error returns leave no old root behind.
HRESULT ZOREFluLogicalPhysicalMap::_GetPhysicalRootReference(const ZORBaseUnknown* ipObject,
                                                             ZORBaseUnknown_var& ospRoot) const
{
  ospRoot = nullptr;
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  if (FAILED(ZORIEscItmPreference::GetInterface(srPreference)) || !srPreference) return E_UNEXPECTED;
  if (!srPreference->IsItemMode()) {
    ZORBaseUnknown_var spRoot;
    const HRESULT hr = ZORYraTechServices::GetPhysicalRoot(ipObject, spRoot);
    ospRoot = ZORIPLMNavReference_var(ZORReferenceOf(spRoot));
    return hr;
  }
  // In item mode: the reference of the first physical of the first item at or below the object, climbed to its
  // top. A schematic's root stands for no item itself: its items lie below it.
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  const ZORIPLMNavOccurrence_var spOccurrence(ipObject);
  if (!srManager || !spOccurrence) return E_UNEXPECTED;
  ZORListValZORBaseUnknown_var lPhysicals;
  std::vector<ZOROmxSR<ZORIPLMNavOccurrence>> toVisit{spOccurrence};
  // Breadth-first, so items near the object are examined before deeper ones. Access is by index
  // because the insert at the end of the loop can move the vector's storage.
  for (std::size_t next = 0; next < toVisit.size() && lPhysicals.IsEmpty(); ++next) {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
    ZOROmxSR<ZORIEscItmItem> srItem;
    bool bEntries = false;
    if (SUCCEEDED(srManager->GetDescriptor(toVisit[next], srDescriptor)) && srDescriptor &&
        SUCCEEDED(srManager->GetItem(srDescriptor, srItem)) && srItem)
      lPhysicals = FacetPhysicals(srManager, srItem, bEntries);
    ZOROmxList<ZORIPLMNavOccurrence> lChildren;
    toVisit[next]->ListChildren(lChildren);
    toVisit.insert(toVisit.end(), lChildren.begin(), lChildren.end());
  }
  if (lPhysicals.IsEmpty() || !lPhysicals.First()) return E_UNEXPECTED;
  ZORIPLMNavReference_var spReference(ZORReferenceOf(lPhysicals.First()));
  // Each turn moves from a reference to that of its father. The climb ends at an occurrence
  // without a father, and the limit of 10000 turns ends it even if the structure loops back on
  // itself.
  for (int guard = 0; spReference && guard < 10000; ++guard) {
    ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
    spReference->ListOccurrences(nullptr, lOccurrences);
    ZOROmxSR<ZORIPLMNavOccurrence> srFather;
    // Only the first occurrence is followed, so a reference used in several places is climbed
    // through one of them.
    if (lOccurrences.IsEmpty() || FAILED(lOccurrences.First()->GetFather(srFather)) || !srFather) break;
    ZOROmxSR<ZORIPLMNavReference> srAbove;
    srFather->GetRelatedReference(srAbove);
    if (!srAbove) break;
    spReference = srAbove;
  }
  ospRoot = spReference;
  return spReference ? S_OK : E_UNEXPECTED;
}

// Type tests.

bool ZOREFluLogicalPhysicalMap::_IsLogicalRoute(const ZORBaseUnknown* ipObject) const
{
  return Supports(ipObject, _usLogRouteType);
}

bool ZOREFluLogicalPhysicalMap::_IsLogicalBranch(const ZORBaseUnknown* ipObject) const
{
  return Supports(ipObject, _usLogBranchType);
}

bool ZOREFluLogicalPhysicalMap::_IsLogicalEquipment(const ZORBaseUnknown* ipObject)
{
  const ZORIYraObject_var spObject(ipObject);
  ZORUnicodeString uType;
  return spObject && SUCCEEDED(spObject->GetAppType(uType)) && uType == ZORLogicalApplication::EquipmentType;
}

bool ZOREFluLogicalPhysicalMap::_IsPhysicalRoute(const ZORBaseUnknown* ipObject)
{
  // A branch point is excluded explicitly, so it does not count as a route even if it answers the
  // 3D route interface.
  return ZORAnswers<ZORIL3dRoute>(ipObject) && !ZOREFluLPMapPhysBranch::IsPhysicalBranch(ipObject);
}

ZORBaseUnknown_var ZOREFluLogicalPhysicalMap::s_RelatedInstance(const ZORBaseUnknown* ipItem)
{
  const ZORIPLMNavOccurrence_var spOccurrence(ipItem);
  // An object that is not an occurrence is returned unchanged, so callers can pass either kind.
  // For an occurrence the result may be null if no instance is obtained.
  if (!spOccurrence) return ipItem;
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  spOccurrence->GetRelatedInstance(srInstance);
  return srInstance;
}

// Working objects.

HRESULT ZOREFluLogicalPhysicalMap::_SetApplication(const ZORUnicodeString& iuApplication)
{
  // Stored before the table is searched. For an application without a row, the physical name and
  // the types keep their earlier values and the result is still S_OK.
  _usLogApp = iuApplication;
  for (const ZORApplicationRow& row : applications)
    if (iuApplication == row.logical) {
      _usApplication = row.physical;
      _usLogRouteType = row.route;
      _usLogBranchType = row.branch;
    }
  // The size attribute's name comes from the physical application, yet the logical size reader
  // uses it as well, so both sides are read under one name.
  if (const ZOROmxQIPtr<ZORIYraApplication> spApplication = ZORTypeObject(_usApplication))
    spApplication->GetSizeAttrName(_usSizeAttrName);
  return S_OK;
}

// All lines must agree on application, logical root and physical root; the first line to supply
// each one sets it, and a later mismatch stops the run with E_FAIL. Logical items are appended to
// olLogicalItems, while olPhysicalItems is replaced.
HRESULT ZOREFluLogicalPhysicalMap::_InitAndComputeWorkingObjects(const List& ilLines, List& olLogicalItems,
                                                                 List& olPhysicalItems,
                                                                 ZORIPLMNavOccurrence* ipPhysicalRoot)
{
  ZOROmxSR<ZORIPLMOccurrenceServices> srServices;
  ZORGetOccurrenceServices(srServices);
  List lSeeds, lWalk, lPhysicals;
  for (int i = ilLines.Size(); i >= 1; --i) {
    const ZORBaseUnknown_var& spElement = ilLines[i];
    const ZORIPLMNavOccurrence_var spLineOcc(spElement);
    // An element that is not an occurrence rejects the whole call, whereas an occurrence that is
    // not a line is simply passed over.
    if (!spLineOcc) return E_INVALIDARG;
    const ZORIYraLogicalLine_var spLine(spElement);
    if (!spLine) continue;

    ZORUnicodeString usAppli;
    if (const ZORIYraObject_var spObject = spElement) spObject->GetApplication(usAppli);
    // The test is on the physical name, which stays empty for an application missing from the
    // table. The next line then sets the application again instead of being compared.
    if (_usApplication.IsEmpty())
      _SetApplication(usAppli);
    else
      ZOR_RETURN_IF_TEXT(!(2 == _usLogApp.Compare(usAppli)), "2 == _usLogApp.Compare(usAppli)", E_FAIL);

    const ZORIPLMNavOccurrence_var spLogRootOcc = ZORPLMNavHelpers::GetRootOccurrence(spLineOcc);
    if (!_spLogRootOcc)
      _spLogRootOcc = spLogRootOcc;
    else
      ZOR_RETURN_IF_TEXT(!ZORComCmp(_spLogRootOcc.Ref(), spLogRootOcc.Ref()),
                         "ZORComCmp(_spLogRootOcc.Ref(), spLogRootOcc.Ref())", E_FAIL);

    ZORBaseUnknown_var spRootReference;
    ZOR_TRY(_GetPhysicalRootReference(_spLogRootOcc, spRootReference));
    ZORIPLMNavOccurrence_var spPhysRootOcc;
    ZOROmxSR<ZORIPLMNavOccurrence> srFound;
    // ipPhysicalRoot is handed to the occurrence service, but the top of the occurrence it returns
    // is what gets stored, so the stored root can lie above it.
    if (srServices && spRootReference && SUCCEEDED(srServices->GetOccurrence(spRootReference, ipPhysicalRoot, srFound)))
      spPhysRootOcc = ZORPLMNavHelpers::GetRootOccurrence(srFound);
    // Without a physical root nothing can be identified: the run stops rather than map items to nothing.
    ZOR_RETURN_IF(!spPhysRootOcc && !_spPhysRootOcc, E_FAIL);
    if (!_spPhysRootOcc)
      _spPhysRootOcc = spPhysRootOcc;
    else
      ZOR_RETURN_IF_TEXT(!ZORComCmp(_spPhysRootOcc.Ref(), spPhysRootOcc.Ref()),
                         "ZORComCmp(_spPhysRootOcc.Ref(), spPhysRootOcc.Ref())", E_FAIL);

    bool bItemMode = false;
    if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
    ZOROwningList<> lMembers;
    spLine->ListMembers(ZORLineMembers::Logical, lMembers);
    for (ZORBaseUnknown* pMember : lMembers) lSeeds.Append(pMember);
    // Outside item mode the line lists its own physicals. In item mode they come from the facets
    // of the line's item, where null entries have to be filtered out.
    if (!bItemMode) {
      ZOROwningList<> lLinePhysicals;
      spLine->ListMembers(ZORLineMembers::Physical, lLinePhysicals);
      for (ZORBaseUnknown* pPhysical : lLinePhysicals) lPhysicals.Append(pPhysical);
    } else {
      const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
      if (!srManager) return E_UNEXPECTED;
      if (const ZOROmxQIPtr<ZORIPLMNavOccurrence> spOcc = p_GetOccurrenceFromInst(spElement, _spLogRootOcc)) {
        ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
        if (FAILED(srManager->GetDescriptor(spOcc, srDescriptor)) || !srDescriptor) return E_UNEXPECTED;
        ZOROmxSR<ZORIEscItmItem> srItem;
        srManager->GetItem(srDescriptor, srItem);
        bool bEntries = false;
        if (srItem && ZORAnswers<ZORIYraFluidicItem>(srItem))
          for (const ZORBaseUnknown_var& spPhysical : FacetPhysicals(srManager, srItem, bEntries))
            if (spPhysical) lPhysicals.Append(spPhysical);
      }
    }
    List lItems, lSegments;
    spLine->ListContents(lItems, lSegments, 0, false);
    // The line's contents start the walk, while its logical members are kept apart as seeds.
    lWalk.AppendAll(lItems);
  }

  // Holds the identifiers already listed. Besides preventing duplicates it ends the walk, since
  // connected objects lead back to one another.
  std::unordered_set<ZORUnicodeString> taken;
  List lLogicalItems;
  const auto take = [&](const ZORBaseUnknown* ipItem) {
    ZORBaseUnknown_var spInstance;
    ZORUnicodeString uIdentifier;
    _GetLogicalIdentifier(ipItem, spInstance, uIdentifier);
    // Two occurrences with the same identifier count as one item. Items with an empty identifier
    // share that one entry too, so only the first of them is kept.
    if (!taken.insert(uIdentifier).second) return false;
    lLogicalItems.Append(ipItem);
    return true;
  };
  // Seeds are taken before the walk. When the walk meets one again, take() refuses it, so its
  // connections are not followed either.
  for (const ZORBaseUnknown_var& spSeed : lSeeds) take(spSeed);
  olPhysicalItems = lPhysicals;
  // A queue read from its front: the position moves on rather than shifting the list.
  for (int next = 1; next <= lWalk.Size(); ++next) {
    // Copied rather than referenced, because lWalk can grow further down and move its elements.
    const ZORBaseUnknown_var spItem = lWalk[next];
    if (!take(spItem)) continue;
    List lPorts, lConnected, lTheirPorts;
    // Routes and branches pass the walk on to all their neighbours, equipment ends it, and other
    // items pass it on to equipment only. From a route between two pieces of equipment both are
    // listed, but the routes beyond them are not reached.
    if (_IsLogicalRoute(spItem) || _IsLogicalBranch(spItem)) {
      _ListLogicalConnected(ZORIYraConnectable_var(s_RelatedInstance(spItem)), lPorts, lConnected, lTheirPorts);
      lWalk.AppendAll(lConnected);
    } else if (!_IsLogicalEquipment(spItem)) {
      _ListLogicalConnected(ZORIYraConnectable_var(s_RelatedInstance(spItem)), lPorts, lConnected, lTheirPorts);
      for (int k = lConnected.Size(); k >= 1; --k)
        if (_IsLogicalEquipment(lConnected[k])) lWalk.Append(lConnected[k]);
    }
  }
  olLogicalItems.AppendAll(lLogicalItems);
  return S_OK;
}

// Implement links.

HRESULT ZOREFluLogicalPhysicalMap::_IdentifyItemsWithImplLinks(const List& ilItems, List& olBranches, List& olRoutes)
{
  // Sorts the items into three groups. Routes and branches are handed back for later steps, and
  // the remaining items are mapped here from their links. Walking backwards means that both output
  // lists are in reverse order.
  for (int i = ilItems.Size(); i >= 1; --i) {
    const ZORBaseUnknown_var& spItem = ilItems[i];
    ZORBaseUnknown_var spInstance;
    ZORUnicodeString uIdentifier;
    _GetLogicalIdentifier(spItem, spInstance, uIdentifier);
    List lPhysicals;
    const bool bInMap = SUCCEEDED(GetCorrespondingPhysicals(uIdentifier, lPhysicals));
    if (_IsLogicalRoute(spItem)) {
      // A route mapped by an earlier run keeps what it has; searching again would find its own path taken.
      if (!bInMap) olRoutes.Append(spItem);
      continue;
    }
    if (_IsLogicalBranch(spItem)) {
      // Unlike routes, branches are handed back even when they are already in the map.
      olBranches.Append(spItem);
      continue;
    }
    // An item that already has counterparts keeps them, so its links are not read again and no
    // second status is added.
    if (bInMap) continue;

    bool bItemMode = false;
    if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
    if (bItemMode) {
      // An error for one item ends the whole loop, unlike a missing link, which is recorded as a
      // status and reported as S_OK.
      ZOR_TRY(_IdentifyItemInItemMode(spInstance, uIdentifier));
      continue;
    }
    const ZORIYraLogical_var spLogical(s_RelatedInstance(spItem));
    if (!spLogical) {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spLogical");
      continue;
    }
    List lFound, lInContext;
    spLogical->ListPhysicals(lFound, 0);
    for (const ZORBaseUnknown_var& spPhysical : lFound) {
      ZORBaseUnknown_var spInContext;
      ZORUnicodeString uPhysical;
      _GetPhysicalIdentifier(spPhysical, spInContext, uPhysical);
      // A physical outside the physical root has nothing to be recorded on.
      if (spInContext) lInContext.Append(spInContext);
    }
    // Links that lead only to physicals outside the physical root are treated like no links at
    // all.
    if (lInContext.IsEmpty()) {
      _AddLogStatus(ZORIYraLPMappingStatus::Error, spInstance, uIdentifier, "LPNotMapped",
                    s_Message(Messages::MissingImplLink));
      continue;
    }
    const ZORUnicodeString uMessage = s_Message(Messages::MappedWithImplLink);
    _AddLogStatus(ZORIYraLPMappingStatus::Mapped, spInstance, uIdentifier, "LPMapped", uMessage, lInContext);
    for (int k = lInContext.Size(); k >= 1; --k) {
      ZORBaseUnknown_var spInContext;
      ZORUnicodeString uPhysical;
      // lInContext holds only objects, so the identifier is computed again for each status.
      _GetPhysicalIdentifier(lInContext[k], spInContext, uPhysical);
      _AddPhysStatus(ZORIYraLPMappingStatus::Mapped, lInContext[k], uPhysical, "LPMapped", uMessage, {spInstance});
    }
  }
  return S_OK;
}

HRESULT ZOREFluLogicalPhysicalMap::_IdentifyItemInItemMode(const ZORBaseUnknown* ipLogical,
                                                           const ZORUnicodeString& iuIdentifier)
{
  ZOR_TRACE_AS("ZOREFluLogicalPhysicalMap::_IdentifyItemsWithImplLinks");
  const ZOROmxSR<ZORIEscItmManager> spManager = GetZORIEscItmManager();
  ZOR_RETURN_IF((static_cast<ZORBaseUnknown*>(nullptr)) == spManager, E_UNEXPECTED);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> spLogObjectDesc;
  if (const ZOROmxQIPtr<ZORIPLMNavOccurrence> spOccurrence = p_GetOccurrenceFromInst(ipLogical, _spLogRootOcc))
    spManager->GetDescriptor(spOccurrence, spLogObjectDesc);
  ZOR_RETURN_IF((static_cast<ZORBaseUnknown*>(nullptr)) == spLogObjectDesc, E_UNEXPECTED);
  ZOROmxSR<ZORIEscItmItem> srItem;
  spManager->GetItem(spLogObjectDesc, srItem);
  bool bEntries = false;
  const List lPhysicals = srItem ? FacetPhysicals(spManager, srItem, bEntries) : List();
  // The presence of facets decides, not the number of physicals found. An item whose facets yield
  // no usable physical is therefore recorded as mapped with an empty list, and readers of the
  // counterparts must allow for that.
  if (!bEntries) {
    _AddLogStatus(ZORIYraLPMappingStatus::Error, ipLogical, iuIdentifier, "LPNotMapped",
                  s_Message(Messages::MissingImplLink));
    return S_OK;
  }
  const ZORUnicodeString uMessage = s_Message(Messages::MappedWithImplLink);
  List lFound;
  for (const ZORBaseUnknown_var& spPhysical : lPhysicals) {
    ZORBaseUnknown_var spPhysInGoodContext;
    ZORUnicodeString uPhysical;
    _GetPhysicalIdentifier(spPhysical, spPhysInGoodContext, uPhysical);
    if (!spPhysInGoodContext) {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spPhysInGoodContext");
      continue;
    }
    // Only physicals found under the physical root are collected, so the logical status lists the
    // same objects that received a physical status.
    lFound.Append(spPhysInGoodContext);
    _AddPhysStatus(ZORIYraLPMappingStatus::Mapped, spPhysInGoodContext, uPhysical, "LPMapped", uMessage, {ipLogical});
  }
  _AddLogStatus(ZORIYraLPMappingStatus::Mapped, ipLogical, iuIdentifier, "LPMapped", uMessage, lFound);
  return S_OK;
}

// Connection lists.

HRESULT ZOREFluLogicalPhysicalMap::_ListLogicalConnected(const ZORIYraConnectable_var& ispItem, List& olPorts,
                                                         List& olItems, List& olItemPorts)
{
  // Fills three parallel lists: the item's port, the object connected there and that object's
  // port. Callers use one position across all three. A null item gives E_FAIL and leaves the lists
  // untouched.
  if (!ispItem) return E_FAIL;
  // The implementation pointer is the key, so handles to different interfaces of one object share
  // a single cache entry.
  const ZORBaseUnknown* pKey = ispItem->GetImpl();
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get())
    if (const auto found = pData->m_logConnectedIndex.find(pKey); found != pData->m_logConnectedIndex.end()) {
      ++pData->m_iCacheHits;
      olPorts = pData->m_LogConnectedPorts[found->second];
      olItems = pData->m_LogConnectedObjects[found->second];
      olItemPorts = pData->m_LogConnectedObjectPorts[found->second];
      return S_OK;
    }
  ZORListPtrZORBaseUnknown lPorts, lItems, lItemPorts;
  ispItem->ListPortsConnectedPorts(lPorts, lItems, lItemPorts);
  olPorts = ZORKelvoTool::ConvertToListVAndClean(lPorts);
  olItems = ZORKelvoTool::ConvertToListVAndClean(lItems);
  olItemPorts = ZORKelvoTool::ConvertToListVAndClean(lItemPorts);
  if (olPorts.Size() == 1 && _IsLogicalBranch(ispItem)) {
    // A branch lists everything connected at its one port.
    const ZORBaseUnknown_var spPort = olPorts.First();
    // Asks again through the single port to get every neighbour. The port is then repeated to keep
    // the lists parallel: one port with three connected items appears three times.
    ispItem->ListConnectedObjects(spPort, lItems, lItemPorts);
    olItems = ZORKelvoTool::ConvertToListVAndClean(lItems);
    olItemPorts = ZORKelvoTool::ConvertToListVAndClean(lItemPorts);
    while (olPorts.Size() < olItems.Size()) olPorts.Append(spPort);
  }
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get()) {
    // The size is read before the key is appended, which gives a position starting at 0 that suits
    // the vectors below. All the containers must grow together, or a later hit would read another
    // object's lists.
    pData->m_logConnectedIndex.emplace(pKey, pData->m_LogConnectedKeys.Size());
    pData->m_LogConnectedKeys.Append(pKey);
    pData->m_LogConnectedPorts.push_back(olPorts);
    pData->m_LogConnectedObjects.push_back(olItems);
    pData->m_LogConnectedObjectPorts.push_back(olItemPorts);
  }
  return S_OK;
}

// Fills two parallel lists, the port and the object connected to it, either from the connectable
// interface or from the navigation part, depending on a switch. A port may be repeated, and
// _GetUnMappedPhysicalPorts allows for that.
HRESULT ZOREFluLogicalPhysicalMap::_ListPhysicalConnected(const ZORBaseUnknown_var& ispInstance, List& olPorts,
                                                          List& olObjects)
{
  if (!ispInstance) return E_FAIL;
  const ZORBaseUnknown* pKey = ispInstance->GetImpl();
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get())
    if (const auto found = pData->m_physConnectedIndex.find(pKey); found != pData->m_physConnectedIndex.end()) {
      ++pData->m_iCacheHits;
      olPorts = pData->m_PhysConnectedPorts[found->second];
      olObjects = pData->m_PhysConnectedObjects[found->second];
      return S_OK;
    }
  HRESULT hr = S_OK;
  const ZORBaseUnknown_var& spPhysInstance = ispInstance;
  // Branch points have no port list of this kind. _GetUnMappedPhysicalPorts deals with them
  // earlier, through ListThreeSides.
  if (ZOREFluLPMapPhysBranch::IsPhysicalBranch(spPhysInstance)) {
    ZOR_TRACE("!ZOREFluLPMapPhysBranch::IsPhysicalBranch(spPhysInstance)");
    hr = E_FAIL;
  } else if (!ZOREscVariablesManager::IsActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA")) {
    const ZORIYraConnectable_var spConnectableOcc(p_GetOccurrenceFromInst(ispInstance, _spPhysRootOcc));
    if (!spConnectableOcc) {
      ZOR_TRACE("(static_cast<ZORBaseUnknown*>(nullptr)) != spConnectableOcc");
      hr = E_FAIL;
    } else {
      ZORListPtrZORBaseUnknown lPorts, lObjects, lTheirs;
      spConnectableOcc->ListConnectedObjectsWithContext(lPorts, lObjects, lTheirs, true);
      olPorts = ZORKelvoTool::ConvertToListVAndClean(lPorts);
      olObjects = ZORKelvoTool::ConvertToListVAndClean(lObjects);
      // The ports on the other side are not reported. The converted result is dropped, so the call
      // matters only for its effect on lTheirs.
      ZORKelvoTool::ConvertToListVAndClean(lTheirs);
    }
  } else {
    const ZORIFluNavPart_var qiNavPart(p_GetOccurrenceFromInst(ispInstance, _spPhysRootOcc));
    if (!qiNavPart) {
      ZOR_TRACE("qiNavPart");
      hr = E_FAIL;
    } else {
      // This way of filling the lists appends to them, so they are emptied first; the other way
      // replaces them by assignment.
      olPorts.RemoveAll();
      olObjects.RemoveAll();
      ZORFluNavConnectors connectors;
      qiNavPart->ListConnectors(connectors);
      for (const ZOROmxSR<ZORIFluNavConnector>& srConnector : connectors) {
        ZORFluNavConnectorRep representation;
        srConnector->GetRepresentation(false, representation);
        ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srVOD;
        representation.GetPortVOD(srVOD);
        ZORBaseUnknown_var spPort;
        if (srVOD) srVOD->GetDesignatedObject(ZORBaseUnknown::ClassId(), spPort.VoidOut());
        ZORFluNavConnectors joined;
        srConnector->ListConnectedConnectors(joined);
        // Each joined connector adds one pair. A connector joined to two others lists its port
        // twice, and one joined to nothing adds no entry.
        for (const ZOROmxSR<ZORIFluNavConnector>& srJoined : joined) {
          ZORBaseUnknown_var spOwner;
          srJoined->GetOwner(spOwner);
          // A pair is added whole or not at all, which keeps both lists the same length.
          if (!spPort || !spOwner) continue;
          olPorts.Append(spPort);
          olObjects.Append(spOwner);
        }
      }
    }
  }
  if (ZORFluLPMapComputeData* pData = _pDataDuringCompute.get()) {
    pData->m_physConnectedIndex.emplace(pKey, pData->m_PhysConnectedKeys.Size());
    pData->m_PhysConnectedKeys.Append(pKey);
    pData->m_PhysConnectedPorts.push_back(olPorts);
    pData->m_PhysConnectedObjects.push_back(olObjects);
  }
  return hr;
}
