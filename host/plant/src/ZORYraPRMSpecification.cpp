#include "ZORIYraLogical.h"

namespace {

bool IsUnnamed(const ZORUnicodeString& iuName)
{
  return iuName.IsEmpty() || iuName == ZORYraPRMSpecification::ReservedName;
}

bool SameName(const ZORUnicodeString& iuFirst, const ZORUnicodeString& iuSecond)
{
  return iuFirst.Compare(iuSecond) != 0 || (IsUnnamed(iuFirst) && IsUnnamed(iuSecond));
}

} // namespace

ZORYraPRMSpecification::ZORYraPRMSpecification(ZORUnicodeString iuType, ZORUnicodeString iuName,
                                               const ZORIYraSpecResource* ipResource)
    : m_uType(std::move(iuType)), m_uName(std::move(iuName)), m_spResource(ipResource)
{}

bool ZORYraPRMSpecification::Compare(const ZORYraPRMSpecification& iOther) const
{
  return m_uType.Compare(iOther.m_uType) == 2 && SameName(m_uName, iOther.m_uName);
}

bool ZORYraPRMSpecification::operator==(const ZORYraPRMSpecification& iOther) const
{
  return m_uType == iOther.m_uType && m_spResource == iOther.m_spResource &&
         (m_uName == iOther.m_uName || (IsUnnamed(m_uName) && IsUnnamed(iOther.m_uName)));
}

void ZORListValZORYraPRMSpecification::RemoveDuplicates()
{
  ZORListValZORYraPRMSpecification lKept;
  for (const ZORYraPRMSpecification& specification : *this)
    if (!lKept.Locate(specification)) lKept.Append(specification);
  *this = lKept;
}
