#pragma once

#include "../module/ZORKelvoTexts.h"
#include "ZORList.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

/// The id of a new branch port among ports of these names: the wanted one, or when none is wanted "BranchPort." and
/// one more than the highest number in use.
///
/// E_FAIL for a wanted id that is taken, for a name that looks numbered but is not, and when the numbers have run out.
inline HRESULT ZORChooseBranchPortId(const ZORListValZORUnicodeString& ilPortNames, const ZORUnicodeString& iuWantedId,
                                     ZORUnicodeString& ouId)
{
  if (!iuWantedId.IsEmpty()) {
    if (ilPortNames.Locate(iuWantedId)) return E_FAIL;
    ouId = iuWantedId;
    return S_OK;
  }

  const ZORUnicodeString uStem = "BranchPort";
  const int numberStart = uStem.GetLengthInChar() + 1; // any character may separate the two
  HRESULT hr = S_OK;
  int highest = 0;
  for (const ZORUnicodeString& uName : ilPortNames) {
    if (uName.GetLengthInChar() < numberStart || !uName.Text().starts_with(uStem.Text())) continue;
    const ZORUnicodeString uNumber = uName.SubString(numberStart);
    char* pEnd = nullptr;
    const long long number = std::strtoll(uNumber.ConvertToChar(), &pEnd, 10);
    if (pEnd == uNumber.ConvertToChar() || number >= std::numeric_limits<int>::max()) {
      hr = E_FAIL;
      break;
    }
    highest = static_cast<int>(std::max<long long>(highest, number));
  }
  ouId = uStem + ZORKelvoTexts::BranchPortSeparator + ZORUnicodeString::FromNumber(highest + 1);
  return hr;
}
