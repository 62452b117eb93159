#pragma once

#include "PlugInCode.h"
#include "ZORFault.h"
#include "ZORUndo.h"

/// Makes the call in a command once for each query of the plug-in that it makes, refusing that query, and hands the
/// result and the query's number to the check before the command is cancelled. Gives the number of queries swept.
template <class Call, class Check> int SweepRefusedQueries(Call iCall, Check iCheck)
{
  for (int n = 1;; ++n) {
    ZORUndoCommand command;
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    const HRESULT hr = iCall();
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    if (bFired) iCheck(hr, n);
    command.Cancel();
    if (!bFired) return n - 1;
  }
}
