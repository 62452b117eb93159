#include "ZORIKpxParmFactory.h"

#include "ZORKnowledgeType.h"

namespace {

class Enumeration : public ZORKnowledgeType, public ZORIEnumere {
public:
  Enumeration(const ZORUnicodeString& iuName, const ZORListValZORUnicodeString& ilMembers)
      : ZORKnowledgeType(iuName, ZORKpx::Kind::Enumeration, ilMembers)
  {}

  ZORIKpxType_var GetEnumeratedType() const override { return this; }
};

class Manipulator : public ZORIParmManipulator {
public:
  void SetRange(const Range& iRange) override { m_range = iRange; }
  const Range& GetRange() const override { return m_range; }

private:
  Range m_range;
};

} // namespace

ZORIKpxParm_var ZORIKpxParmFactory::CreateInteger(const ZORUnicodeString& iuName, int iValue)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::IntegerType), iuName, iValue);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateReal(const ZORUnicodeString& iuName, double idValue)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::RealType), iuName, idValue);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateLength(const ZORUnicodeString& iuName, double idMetres)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::LengthType), iuName, idMetres);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateAngle(const ZORUnicodeString& iuName, double idRadians)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::AngleType), iuName, idRadians);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateString(const ZORUnicodeString& iuName, const ZORUnicodeString& iuValue)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::StringType), iuName, iuValue);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateList(const ZORUnicodeString& iuName)
{
  return CreateParm(ZORKnowledgeType::Find(ZORKpx::ListType), iuName);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateObjectReference(const ZORUnicodeString& iuName,
                                                          const ZORBaseUnknown* ipObject)
{
  return m_Create(ZORKnowledgeType::Find(ZORKpx::ObjectType), iuName, ZORBaseUnknown_var(ipObject));
}

ZORIEnumere_var ZORIKpxParmFactory::CreateEnumereType(const ZORUnicodeString& iuName,
                                                      const ZORListValZORUnicodeString& ilMembers)
{
  return ilMembers.IsEmpty() ? nullptr : ZORNew<Enumeration>(iuName, ilMembers);
}

ZORIKpxParm_var ZORIKpxParmFactory::CreateEnumere(const ZORIEnumere* ipEnumeration, const ZORUnicodeString& iuName,
                                                  int iRank)
{
  return ipEnumeration ? m_Create(ipEnumeration->GetEnumeratedType(), iuName, iRank) : nullptr;
}

ZORIParmManipulator_var ZORIKpxParmFactory::CreateManipulator()
{
  return ZORNew<Manipulator>();
}

ZORIKpxParm_var ZORIKpxParmFactory::m_Create(const ZORIKpxType* ipType, const ZORUnicodeString& iuName,
                                             const ZORKpxValue& iValue)
{
  ZORIKpxParm_var spParameter = CreateParm(ipType, iuName);
  if (!spParameter || FAILED(spParameter->SetContent(iValue))) return nullptr;
  return spParameter;
}
