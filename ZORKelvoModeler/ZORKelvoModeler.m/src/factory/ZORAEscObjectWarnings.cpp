/*
 * Turns selected paths into descriptors of the route occurrences below them. Each path is reduced
 * to its leaf occurrences, which gather in one list across the paths. The list is then loaded in
 * one go, and the leaves that are routes of this object's application are described by their
 * component path, shape and geometric route. The walk down the tree carries a set of known leaves
 * beside the list, and the two must grow together.
 */
#include "ZORAEscObjectWarnings.h"

#include "ZORIL3dRoute.h"
#include "ZORIYraObject.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMObjServices.h"

namespace {

/// The descriptor of a route occurrence: its path of components, its shape and its geometric route.
ZOROmxSR<PLMIOmbVirtualObjectDescriptor> DescribeRoute(const ZORIPLMOccurrenceServices& iServices,
                                                       const ZORIPLMNavOccurrence* ipRoute,
                                                       const ZORIL3dRoute& iLayoutRoute)
{
  auto srDescriptor = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
  if (!srDescriptor) return nullptr;

  ZORListValZORBaseUnknown_var lPath, lComponents;
  iServices.GetPath(ipRoute, lPath);
  // The path is reduced to its components, in the order in which the services list it; other
  // objects in it are dropped.
  for (const ZORBaseUnknown* pObject : lPath)
    if (ZORAnswers<ZORIPLMComponent>(pObject)) lComponents.Append(pObject);
  srDescriptor->SetPath(lComponents);

  // The shape that the route's reference instantiates stands for its representation occurrence.
  if (const ZORRepresentation::List shapes = ZORRepresentation::ListOf(ipRoute); !shapes.empty())
    srDescriptor->SetRepresentation(ZORIPLMComponent_var(shapes.front()->GetInstance()));
  if (ZORBaseUnknown_var spGeomRoute; SUCCEEDED(iLayoutRoute.GetGeomRoute(spGeomRoute)) && spGeomRoute)
    srDescriptor->SetTarget(spGeomRoute);
  return srDescriptor;
}

/// Appends the leaves below the children that are not known yet. A leaf seen twice is kept once and does not stop
/// the walk.
HRESULT CollectLeaves(const ZORListPtrZORIPLMNavOccurrence& ilChildren, ZOROmxList<ZORIPLMNavOccurrence>& iolLeaves,
                      ZOROmxBaseSet& ioKnown)
{
  // Only a caller from outside can meet this: the recursion below turns an occurrence without
  // children into a leaf before it would descend.
  if (ilChildren.IsEmpty()) return E_INVALIDARG;
  for (ZORIPLMNavOccurrence* pChild : ilChildren) {
    if (!pChild) continue;
    ZOROmxList<ZORIPLMNavOccurrence> lGrandChildren;
    if (FAILED(pChild->ListChildren(lGrandChildren))) return E_FAIL;
    if (lGrandChildren.IsEmpty()) {
      if (ioKnown.Add(pChild)) iolLeaves.Append(pChild);
      continue;
    }
    if (FAILED(CollectLeaves(lGrandChildren, iolLeaves, ioKnown))) return E_FAIL;
  }
  return S_OK;
}

} // namespace

ZORAEscObjectWarnings::ZORAEscObjectWarnings() = default;
ZORAEscObjectWarnings::~ZORAEscObjectWarnings() = default;

HRESULT ZORAEscObjectWarnings::GetObjectsList(ZOROmxList<ZORPathElement>& ilPaths,
                                              ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors)
{
  // Compared with the application of each leaf further down, so that routes of another application
  // give no descriptor.
  const ZORUnicodeString uApplication = GetImpl()->IsA();
  ZOROmxSR<ZORIPLMOccurrenceServices> srServices;
  if (FAILED(ZORGetOccurrenceServices(srServices)) || !srServices) return E_FAIL;

  ZOROmxList<ZORIPLMNavOccurrence> lLeaves;
  for (ZORPathElement* pPath : ilPaths) {
    if (!pPath) continue;
    // The search that follows depends on where the path stands, so it is put on its leaf first.
    pPath->InitToLeafElement();
    // A path without an occurrence adds nothing.
    ComputeListLeafOcc(pPath->SearchObject<ZORIPLMNavOccurrence>(), lLeaves);
  }
  // The leaves are loaded together, before they are asked for their route interfaces.
  HRESULT hr = ZORYraPLMObjServices::ChangeLoadMode(ZORListValZORBaseUnknown_var(lLeaves.begin(), lLeaves.end()), 3);

  for (const ZORIPLMNavOccurrence* pLeaf : lLeaves) {
    const ZORIL3dRoute_var spRoute(pLeaf);
    const ZORIYraObject_var spObject(pLeaf);
    // A leaf that is no route is passed over and is not an error.
    if (!spRoute || !spObject) continue;
    ZORUnicodeString uLeafApplication;
    hr = spObject->GetApplication(uLeafApplication);
    if (FAILED(hr) || uLeafApplication != uApplication) continue;
    if (auto srDescriptor = DescribeRoute(*srServices, pLeaf, *spRoute)) olDescriptors.Append(srDescriptor);
  }
  return hr;
}

HRESULT ZORAEscObjectWarnings::ComputeListLeafOcc(ZOROmxSR<ZORIPLMNavOccurrence> ispOccurrence,
                                                  ZOROmxList<ZORIPLMNavOccurrence>& iolLeaves)
{
  if (!ispOccurrence) return E_FAIL;
  ZOROmxList<ZORIPLMNavOccurrence> lChildren;
  const HRESULT hr = ispOccurrence->ListChildren(lChildren);
  // Children take the place of their parent: the occurrence itself is listed only when it has
  // none.
  if (!lChildren.IsEmpty()) return GetChildrenOccurrences(lChildren, iolLeaves);
  iolLeaves.Append(ispOccurrence);
  return hr;
}

HRESULT ZORAEscObjectWarnings::GetChildrenOccurrences(ZORListPtrZORIPLMNavOccurrence& ilChildren,
                                                      ZOROmxList<ZORIPLMNavOccurrence>& iolLeaves)
{
  // Seeded with the leaves of earlier paths, so that the walk does not append one of them again
  // when two paths lead to the same branch of the tree.
  ZOROmxBaseSet known(iolLeaves);
  return CollectLeaves(ilChildren, iolLeaves, known);
}
