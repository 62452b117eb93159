#include "ZOREYraPhysical.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORItemLibrary.h"
#include "ZORTrace.h"

// The item library of this platform has no manager to offer (`GetZORIEscItmManager` is null), so every item
// operation ends where its manager would be needed, with the result that its description gives for that case.

HRESULT ZOREYraPhysical::GetLogicalDescriptor(PLMIOmbVirtualObjectDescriptor*& opDescriptor)
{
  opDescriptor = nullptr;
  if (!GetZORIEscItmManager()) return S_OK;
  return E_FAIL;
}

HRESULT ZOREYraPhysical::Associate3DFacetWithItem(ZORBaseUnknown* ipiLogicalNavOCC)
{
  ZOR_RETURN_IF_TEXT(!ipiLogicalNavOCC, "0 == ipiLogicalNavOCC", E_INVALIDARG);
  return E_FAIL;
}

HRESULT ZOREYraPhysical::Associate3DFacetWithItemByDescriptor(PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  return ipDescriptor ? E_FAIL : E_INVALIDARG;
}

HRESULT ZOREYraPhysical::DissociateFromItem()
{
  return E_FAIL;
}

HRESULT ZOREYraPhysical::RemoveFromItem()
{
  return E_FAIL;
}

HRESULT ZOREYraPhysical::ListItemPhysicals(ZORListValZORBaseUnknown_var& olPhysicals)
{
  olPhysicals.RemoveAll();
  return E_FAIL;
}

HRESULT ZOREYraPhysical::GetItemFlags(ZORBoolean& obFirst, ZORBoolean& obSecond)
{
  obFirst = obSecond = false;
  return E_FAIL;
}

HRESULT ZOREYraPhysical::GetItemFacetStatus(int& oStatus)
{
  oStatus = 0;
  return E_FAIL;
}
