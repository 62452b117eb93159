/*
 * Lists the ports of a product's reference, filtered by application, kind or direction. Each
 * listing starts from the reference, not from the instance it is called on, and then narrows the
 * ports one by one. ListPorts derives a port's application from its discipline, while the other
 * two listings ask the port for it. ListPortsByKind also merges in the ports of branches, which
 * come from a separate manager. ListAppPortObjects returns the application objects behind the
 * ports instead of the ports.
 */
#include "ZOREYraPorts.h"

#include "ZORIYraAppObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraObject.h"
#include "ZORKpxObjectServices.h"
#include "ZORMath.h"
#include "ZORObject.h"
#include "ZORPortAccess.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

#include <algorithm>

namespace {

// An empty discipline or one without a catalogue type gives an empty application. ListPorts
// refuses an empty application, so such a port never matches there.
ZORUnicodeString ApplicationOfDiscipline(const ZORUnicodeString& iuDiscipline)
{
  ZORUnicodeString uApplication;
  if (iuDiscipline.IsEmpty()) return uApplication;
  if (const ZOROmxQIPtr<ZORIYraBaseType> qiType = ZORTypeObject(iuDiscipline)) qiType->GetApplication(uApplication);
  return uApplication;
}

// If the query fails the flag stays false, so a port whose direction cannot be read counts as
// directed.
bool LacksDirection(ZORIYraPort& ioPort)
{
  ZORBoolean bNoDirection = false;
  ioPort.HasNoDirection(bNoDirection);
  return bNoDirection;
}

ZORListValZORBaseUnknown_var ListBranchPorts(const ZORBaseUnknown* ipReference)
{
  const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(ipReference);
  ZORListValZORBaseUnknown_var lPorts, lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  if (!qiManager || FAILED(qiManager->GetPorts(lPorts, lLayoutPorts, lPoints))) return {};
  // The three lists run in parallel, one entry per port. Differing lengths mean they cannot be
  // matched, and then no branch port is listed.
  if (lPorts.Size() != lLayoutPorts.Size() || lPorts.Size() != lPoints.Size()) return {};
  return lPorts;
}

HRESULT ListPortsOfApplication(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuApplication,
                               ZORListValZORBaseUnknown_var& olPorts)
{
  ZORListValZORBaseUnknown_var lAll;
  ZOR_TRY(ZORYraPortServices::ListPorts(ipReference, lAll));
  for (const ZORBaseUnknown_var& spPort : lAll) {
    const ZORIYraObject_var spObject(spPort);
    // One port without this interface fails the whole listing rather than being left out.
    if (!spObject) return E_FAIL;
    if (ZORApplicationOf(spObject) == iuApplication) olPorts.Append(spPort);
  }
  return S_OK;
}

/// A type with an empty name matches no port.
HRESULT AppendType(const ZORUnicodeString& iuName, ZOROmxList<ZORIType>& iolTypes)
{
  if (iuName.IsEmpty()) return S_OK;
  ZOROmxSR<ZORIType> srType;
  if (FAILED(ZORYraPLMServices::RetrieveKnowledgeType(iuName, srType)) || !srType) return E_FAIL;
  iolTypes.Append(srType);
  return S_OK;
}

// Collects the catalogue types that a port of the given kind may have. For the kind Branch neither
// query runs, both names stay empty and the list is empty with S_OK; SupportsAny then matches
// nothing, which leaves just the branch ports in the result.
HRESULT ListTypesOfKind(const ZORUnicodeString& iuApplication, int iKind, ZOROmxList<ZORIType>& olTypes)
{
  const ZOROmxQIPtr<ZORIYraAppTypes> qiCatalogue(ZORTypeObject(iuApplication));
  if (!qiCatalogue) return E_FAIL;

  ZORUnicodeString uExtremity, uPartAndHole;
  if (iKind == ZORPortCategory::All || iKind == ZORPortCategory::Extremity)
    qiCatalogue->GetExtremityPortType(uExtremity);
  if (iKind == ZORPortCategory::All || iKind == ZORPortCategory::PartAndHole)
    qiCatalogue->GetPartAndHolePortType(uPartAndHole);
  ZOR_TRY(AppendType(uPartAndHole, olTypes));
  return AppendType(uExtremity, olTypes);
}

bool SupportsAny(const ZORIKpxObject* ipPort, const ZOROmxList<ZORIType>& ilTypes)
{
  return std::ranges::any_of(ilTypes, [&](const ZORIType* ipType) {
    ZORBoolean bSupports = false;
    ZORKpxObjectTypeAccessProtectedServices::DoesObjectSupportsType(ipPort, ipType, bSupports);
    return bSupports != 0;
  });
}

/// The port's application object or, for a port without application, its publication.
ZORBaseUnknown_var PortObjectOf(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuApplication)
{
  if (iuApplication.IsEmpty()) return ZOROmxQIPtr<PLMIPublication>(ipPort);
  const ZORUnicodeString uExtensionName = ZORExtensionNameOf(iuApplication);
  ZOROmxSR<ZORIYraAppObject> srAppObject;
  // Without an extension name or extension the result is null, and ListAppPortObjects drops the
  // port.
  if (!uExtensionName.IsEmpty())
    ZORYraExtServices::QueryApplExtension(ipPort, uExtensionName, ZORIYraAppObject::ClassId(), srAppObject.VoidOut());
  return srAppObject;
}

} // namespace

HRESULT ZOREYraPorts::ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts)
{
  return ListPorts(iuApplication, olPorts, false);
}

HRESULT ZOREYraPorts::ListPorts(const ZORUnicodeString& iuApplication, ZORListPtrZORBaseUnknown& olPorts,
                                ZORBoolean ibDirectedOnly)
{
  // Checked before the list is cleared, so an empty application leaves olPorts as it was.
  if (iuApplication.IsEmpty()) return E_FAIL;
  olPorts.RemoveAll();
  ZORListValZORBaseUnknown_var lAll;
  ZOR_TRY(ZORYraPortServices::ListPorts(ZORReferenceOf(this), lAll));

  for (const ZORBaseUnknown_var& spPort : lAll) {
    if (ApplicationOfDiscipline(ZORDisciplineOf(spPort)) != iuApplication) continue;
    if (ibDirectedOnly) {
      const ZORIYraPort_var spYraPort(spPort);
      // A port that cannot be asked for its direction is left out when directed ports are wanted.
      if (!spYraPort || LacksDirection(*spYraPort)) continue;
    }
    // The handles in lAll end with this method, so the raw list is filled through ZORAppendRef and
    // not with bare pointers.
    ZORAppendRef(olPorts, spPort);
  }
  return S_OK;
}

// olPorts must be empty on entry and is assigned only at the end, so a failure leaves it empty. A
// null ipbDirectedOnly means no filter on direction.
HRESULT ZOREYraPorts::ListPortsByKind(const ZORUnicodeString& iuApplication, const int& iKind,
                                      ZORListValZORBaseUnknown_var& olPorts, const ZORBoolean* ipbDirectedOnly)
{
  if (iuApplication.IsEmpty() || iKind == 0 || !olPorts.IsEmpty()) return E_INVALIDARG;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  if (!spReference) return E_FAIL;

  ZOROmxBaseSet collected;
  // Branch ports enter the set first and pass neither the application nor the direction filter.
  if (iKind == ZORPortCategory::All || iKind == ZORPortCategory::Branch)
    collected = ZOROmxBaseSet(ListBranchPorts(spReference));
  ZORListValZORBaseUnknown_var lCandidates;
  if (FAILED(ListPortsOfApplication(spReference, iuApplication, lCandidates))) return E_FAIL;
  ZOROmxList<ZORIType> lTypes;
  // Without candidates the catalogue is not needed, so an application that has no catalogue types
  // does not fail the call.
  if (!lCandidates.IsEmpty()) ZOR_TRY(ListTypesOfKind(iuApplication, iKind, lTypes));

  for (const ZORBaseUnknown_var& spPort : lCandidates) {
    // Already taken as a branch port, so the filters below must not apply to it.
    if (collected.Contains(spPort)) continue;
    const ZORIKpxObject_var spObject(spPort);
    if (!spObject) return E_FAIL;
    if (ipbDirectedOnly && *ipbDirectedOnly) {
      const ZORIYraPort_var spYraPort(spPort);
      if (spYraPort && LacksDirection(*spYraPort)) continue;
    }
    if (SupportsAny(spObject, lTypes)) collected.Add(spPort);
  }
  olPorts = collected.List();
  return S_OK;
}

// Fills two parallel lists: entry i of olApplications names the application of entry i of
// olObjects. Both grow together, and only for a port that yields an object.
HRESULT ZOREYraPorts::ListAppPortObjects(const ZORListValZORUnicodeString& ilFilter,
                                         ZORListValZORUnicodeString& olApplications,
                                         ZORListPtrZORBaseUnknown& olObjects)
{
  olApplications.RemoveAll();
  olObjects.RemoveAll();
  ZORListValZORBaseUnknown_var lPorts;
  ZOR_TRY(ZORYraPortServices::ListPorts(ZORReferenceOf(this), lPorts));

  for (const ZORBaseUnknown_var& spPort : lPorts) {
    const ZORUnicodeString uApplication = ZORApplicationOf(spPort);
    // An empty filter lets every port through. With a filter, a port without application passes
    // only if the filter holds an empty name.
    if (!ilFilter.IsEmpty() && !ilFilter.Locate(uApplication)) continue;
    if (const ZORBaseUnknown_var spObject = PortObjectOf(spPort, uApplication)) {
      olApplications.Append(uApplication);
      ZORAppendRef(olObjects, spObject);
    }
  }
  return S_OK;
}
