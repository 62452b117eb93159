/*
 * Names a place in a product by weak references: the instances from the root down, perhaps a
 * shape's instance at the end, and a target there. One value, Designation, holds these and does
 * the work for the editable descriptor and for the object in context, which offers no setters of
 * its own. Converting between the two copies that value, so later changes to one leave the other
 * as it was. Since nothing here keeps the product alive, a path is turned back into objects on
 * request, and fails as a whole when one of its steps is gone.
 */
#include "PLMIOmbVirtualObjectDescriptor.h"

#include "ZORRegistration.h"
#include "ZORRepresentation.h"

namespace {

/// What descriptors and objects in context both hold.
struct Designation {
  ZORSysWeakRef root; ///< needed only while the path is empty
  std::vector<ZORSysWeakRef> instances;
  // Kept apart from the instances because GetOccurrence walks those alone, while GetPath puts this
  // one last.
  ZORSysWeakRef repInstance;
  ZORSysWeakRef target;

  HRESULT GetPath(ZORListValZORBaseUnknown_var& olPath) const
  {
    olPath.RemoveAll();
    for (const ZORSysWeakRef& instance : instances) olPath.Append(instance.GetComponent());
    if (repInstance) olPath.Append(repInstance.GetComponent());
    // A freed instance leaves a null in the list. The path is then emptied, so that a caller never
    // gets one with a hole in it.
    if (!olPath.Locate(nullptr)) return S_OK;
    olPath.RemoveAll();
    return E_FAIL;
  }

  // Takes the list by value because it cuts the shape's instance off the end: a path a, b, s
  // becomes the instances a, b and the shape s. A path without a shape clears the one held before,
  // so SetRepresentation has to come after this call.
  HRESULT SetPath(ZORListValZORBaseUnknown_var ilPath)
  {
    ZORSysWeakRef shape;
    if (!ilPath.IsEmpty() && ZORAnswers<ZORIPrdRepInstance>(ilPath.Last())) {
      shape = ilPath.Last();
      ilPath.RemovePosition(ilPath.Size());
    }
    // The whole path is checked before anything is stored, so a refused one leaves the designation
    // unchanged.
    for (const ZORBaseUnknown* pStep : ilPath)
      if (!ZORAnswers<ZORInstance>(pStep)) return E_INVALIDARG;
    instances.assign(ilPath.begin(), ilPath.end());
    repInstance = shape;
    return S_OK;
  }

  HRESULT GetRootReference(ZOROmxSR<ZORIPLMNavReference>& osrRoot) const
  {
    // The root is the father of the first step, be that an instance or, with no instances, the
    // shape's. The stored root counts only when neither is set; a first step that is gone or has
    // no father gives E_FAIL, not the stored root.
    const ZORSysWeakRef& first = instances.empty() ? repInstance : instances.front();
    const auto qiFirst = first.As<ZORIPrdObject>();
    osrRoot = ZORIPLMNavReference_var(!first ? root.GetComponent() : qiFirst ? qiFirst->GetFather() : nullptr);
    return osrRoot ? S_OK : E_FAIL;
  }

  HRESULT GetOccurrence(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const
  {
    ZOROmxSR<ZORIPLMNavReference> srRoot;
    ZOR_TRY(GetRootReference(srRoot));
    // Held for the whole walk: the reference does not own its root occurrence, and a child's link
    // to its father is weak, so moving srStep down could otherwise free the tree being walked.
    const ZOROmxSR<ZORIPLMNavOccurrence> srRootOccurrence = srRoot->GetRootOccurrence();

    ZOROmxSR<ZORIPLMNavOccurrence> srStep = srRootOccurrence;
    for (const ZORSysWeakRef& instance : instances) {
      const auto qiInstance = instance.As<ZORIPLMNavInstance>();
      ZOROmxList<ZORIPLMNavOccurrence> lFound;
      // The search covers all levels below the step, so a path may skip some, as long as one
      // occurrence fits. If a, c leaves out a level and c occurs twice below a, the place is
      // ambiguous and the call fails.
      if (!qiInstance || FAILED(qiInstance->ListOccurrences(srStep, lFound)) || lFound.Size() != 1) return E_FAIL;
      srStep = lFound.First();
    }
    osrOccurrence = srStep;
    return S_OK;
  }
};

/// The operations that descriptors and objects in context share.
template <class Itf> class Designator : public Itf {
public:
  HRESULT GetPath(ZORListValZORBaseUnknown_var& olPath) const override { return designation.GetPath(olPath); }
  ZORBaseUnknown_var GetTarget() const override { return designation.target.GetComponent(); }
  HRESULT GetRootReference(ZOROmxSR<ZORIPLMNavReference>& osrRoot) const override
  {
    return designation.GetRootReference(osrRoot);
  }
  HRESULT GetOccurrence(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const override
  {
    return designation.GetOccurrence(osrOccurrence);
  }

  Designation designation;
};

using ObjectInContext = Designator<ZOROmbObjectInContext>;

class Descriptor : public Designator<PLMIOmbVirtualObjectDescriptor> {
public:
  HRESULT SetPath(const ZORListValZORBaseUnknown_var& ilPath) override { return designation.SetPath(ilPath); }

  HRESULT GetLeafComponent(ZORBaseUnknown_var& ospLeaf) const override
  {
    ZORListValZORBaseUnknown_var lPath;
    ZOR_TRY(GetPath(lPath));
    ospLeaf = lPath.IsEmpty() ? nullptr : lPath.Last();
    return ospLeaf ? S_OK : E_FAIL;
  }

  HRESULT SetRepresentation(const ZORBaseUnknown* ipRepInstance) override
  {
    if (ipRepInstance && !ZORAnswers<ZORIPrdRepInstance>(ipRepInstance)) return E_INVALIDARG;
    designation.repInstance = ipRepInstance;
    return S_OK;
  }

  HRESULT SetTarget(const ZORBaseUnknown* ipTarget) override
  {
    designation.target = ipTarget;
    return S_OK;
  }

  HRESULT GetDesignatedObject(const IID& iIID, void** oppObject) const override
  {
    ZORBaseUnknown_var spObject;
    // The most specific part that was set decides. A target or leaf that has since gone leaves the
    // object null and does not fall back to the next part.
    if (designation.target)
      spObject = GetTarget();
    else if (designation.repInstance || !designation.instances.empty())
      GetLeafComponent(spObject);
    else
      spObject = designation.root.GetComponent();
    return ZORQuery(spObject, iIID, oppObject);
  }

  HRESULT GetObjectInContext(ZOROmxSR<ZOROmbObjectInContext>& osrObject) const override
  {
    ZORListValZORBaseUnknown_var lPath;
    ZOR_TRY(GetPath(lPath));
    // The reference still tells that a target was set after the target is gone, which sets this
    // case apart from a descriptor that never had one.
    if (designation.target && !GetTarget()) return E_FAIL;
    const auto srObject = ZORNew<ObjectInContext>();
    srObject->designation = designation;
    osrObject = srObject;
    return S_OK;
  }
};

class PLMVODescriptorServicesImpl : public PLMIVODescriptorServices {
public:
  HRESULT Resolve(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                  ZOROmxSR<ZOROmbObjectInContext>& osrResolved) const override
  {
    return ipDescriptor ? ipDescriptor->GetObjectInContext(osrResolved) : E_INVALIDARG;
  }
};

ZOR_REGISTER_NAME("PLMVODescriptorServicesImpl", PLMVODescriptorServicesImpl);

} // namespace

ZOROmxSR<PLMIOmbVirtualObjectDescriptor>
PLMIOmbVirtualObjectDescriptor::MakeDescriptor(const ZORListValZORBaseUnknown_var& ilPath,
                                               const ZORBaseUnknown* ipRepInstance, const ZORBaseUnknown* ipTarget)
{
  const auto srDescriptor = ZORNew<Descriptor>();
  if (FAILED(srDescriptor->SetPath(ilPath))) return nullptr;
  // A null must not reach SetRepresentation here, since it would clear a shape that came at the
  // end of the path.
  if (ipRepInstance && FAILED(srDescriptor->SetRepresentation(ipRepInstance))) return nullptr;
  srDescriptor->SetTarget(ipTarget);
  return srDescriptor;
}

ZOROmxSR<PLMIOmbVirtualObjectDescriptor>
PLMIOmbVirtualObjectDescriptor::MakeDescriptor(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipTarget)
{
  const ZORIPrdObject_var spProduct(ipOccurrence);
  if (!spProduct) return nullptr;
  ZORListValZORBaseUnknown_var lPath;
  ZOROmxSR<ZORIPLMOccurrenceServices> srServices;
  ZORGetOccurrenceServices(srServices);
  // A reference is itself the root, so its path stays empty and the stored root stands in for it.
  if (!spProduct->IsReference() && FAILED(srServices->GetPath(ipOccurrence, lPath))) return nullptr;
  // For a target in a shape, the shape's instance goes last, where SetPath splits it off again.
  if (const auto qiShape = ZORRepresentation::Of(ipTarget)) lPath.Append(qiShape->GetInstance());

  const auto srDescriptor = ZORNew<Descriptor>();
  if (FAILED(srDescriptor->SetPath(lPath))) return nullptr;
  srDescriptor->designation.root = ZORReference::Of(spProduct->GetRootFather());
  srDescriptor->SetTarget(ipTarget);
  return srDescriptor;
}

ZOROmxSR<PLMIOmbVirtualObjectDescriptor>
PLMIOmbVirtualObjectDescriptor::GetDescriptorFromObjectInContext(const ZOROmbObjectInContext* ipObject)
{
  // Null for a null object as well as for another implementation of the interface, whose
  // designation cannot be reached.
  const auto* pObject = dynamic_cast<const ObjectInContext*>(ipObject);
  if (!pObject) return nullptr;
  const auto srDescriptor = ZORNew<Descriptor>();
  srDescriptor->designation = pObject->designation;
  return srDescriptor;
}

ZOROmxSR<PLMIOmbVirtualObjectDescriptor> PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor()
{
  return ZORNew<Descriptor>();
}

HRESULT ZOROmbObjectInContext::CreateObjectInContext(const ZORListValZORBaseUnknown_var& ilPath,
                                                     const ZORBaseUnknown* ipTarget,
                                                     ZOROmxSR<ZOROmbObjectInContext>& osrObject)
{
  const auto srDescriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ilPath, nullptr, ipTarget);
  return srDescriptor ? srDescriptor->GetObjectInContext(osrObject) : E_INVALIDARG;
}

bool ZOREscVODWrapper::IsEqual(const PLMIOmbVirtualObjectDescriptor* ipOther, Depth iDepth) const
{
  ZORListValZORBaseUnknown_var lOwn, lOther;
  if (!m_srDescriptor || !ipOther || FAILED(m_srDescriptor->GetPath(lOwn)) || FAILED(ipOther->GetPath(lOther)))
    return false;
  // With equal paths but different targets, two descriptors are equal at SameContext and unequal
  // at any other depth.
  return lOwn == lOther && (iDepth == SameContext || m_srDescriptor->GetTarget() == ipOther->GetTarget());
}

std::string ZORDescribe(const PLMIOmbVirtualObjectDescriptor* ipDescriptor, const ZORModelDescription::Writer& iWriter)
{
  if (!ipDescriptor) return "none";
  ZORListValZORBaseUnknown_var lPath;
  // The result can be ignored because a failed GetPath leaves the list empty. Steps a, b with
  // target t read "a/b : t"; without a path, the text begins at the colon's space.
  ipDescriptor->GetPath(lPath);
  std::string text;
  for (const ZORBaseUnknown* pStep : lPath) text += (text.empty() ? "" : "/") + iWriter.Name(pStep);
  return text + " : " + iWriter.Name(ipDescriptor->GetTarget());
}
