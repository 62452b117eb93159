/*
 * Gives the interface the IID under which callers query for it.
 */
#include "ZORIPspBranchAlgorithm.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIPspBranchAlgorithm, "{F90F61BA-B00F-4B8F-8D0E-1C01FA4E363B}")
