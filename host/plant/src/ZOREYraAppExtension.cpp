/*
 * Gives an application extension its discipline, its application and access to its attributes. The
 * discipline is found from the extension's primary type, and the application is then asked of that
 * discipline's type object, so GetApplication depends on GetDiscipline. Attribute names come from
 * the extension, whereas both setters end in one write to the base object.
 */
#include "ZORIYraAppObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// The interfaces of every application extension. Values are read and written through the base object, so that an
/// attribute has one value however it is reached.
class ZOREYraAppExtension : public ZORIYraAppObject, public ZORIYraExtAttribute, public ZORAYraAttribute {
  ZOR_DECLARE_CLASS(ZOREYraAppExtension);

  HRESULT GetApplication(ZORUnicodeString& ouApplication) const override
  {
    ZORUnicodeString uDiscipline;
    // On failure this returns before ouApplication is touched.
    ZOR_TRY(GetDiscipline(uDiscipline));
    ouApplication.Clear();
    const ZOROmxQIPtr<ZORIYraBaseType> qiBaseType(ZORTypeObject(uDiscipline));
    return qiBaseType ? qiBaseType->GetApplication(ouApplication) : E_FAIL;
  }

  HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) const override
  {
    const ZORKnowledgeType* pDiscipline = ZORApplicationExtension::FindDiscipline(m_Extension().GetPrimaryType());
    ouDiscipline = pDiscipline ? pDiscipline->Name() : ZORUnicodeString();
    return pDiscipline ? S_OK : E_FAIL;
  }

  HRESULT QueryBaseInterface(const IID& iIID, void** oppInterface) const override
  {
    return QueryInterface(iIID, oppInterface);
  }

  /// Leaves out what every reference, instance or port has.
  HRESULT ListAttrNames(ZORListValZORUnicodeString& olNames) override
  {
    // Climbs the supertypes to the nearest name starting with "QLM", whose attributes count as
    // common. If there is none, pCommon ends null and every name is listed.
    const ZORKnowledgeType* pCommon = m_Extension().GetPrimaryType();
    while (pCommon && !pCommon->Name().Text().starts_with("QLM")) pCommon = pCommon->SuperType();

    olNames.RemoveAll();
    for (const ZORAttributeInfos& attribute : m_Extension().ListAttributes())
      if (!pCommon || !pCommon->FindAttribute(attribute.Name())) olNames.Append(attribute.Name());
    return S_OK;
  }

  HRESULT GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) override
  {
    const auto qiBase = m_Extension().GetBase();
    // A missing base and an unknown value both end as null, and so as E_FAIL.
    osrValue = qiBase ? qiBase->GetValue(iuName) : nullptr;
    return osrValue ? S_OK : E_FAIL;
  }

  HRESULT SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue) override
  {
    // Unwraps the parameter's content, so that typed values and text share the same write path.
    return ipValue ? m_Write(iuName, ipValue->Content()) : E_INVALIDARG;
  }

  HRESULT SetAttrText(const ZORUnicodeString& iuName, const ZORUnicodeString& iuValue) override
  {
    return m_Write(iuName, iuValue);
  }

private:
  // The cast to a reference throws std::bad_cast on any other implementation; the registration
  // below on ZORApplicationExtension is what makes it hold.
  ZORApplicationExtension& m_Extension() const { return dynamic_cast<ZORApplicationExtension&>(*GetImpl()); }

  HRESULT m_Write(const ZORUnicodeString& iuName, const ZORKpxValue& iValue) const
  {
    const auto qiBase = m_Extension().GetBase();
    return qiBase ? qiBase->SetValue(iuName, iValue) : E_FAIL;
  }
};

ZOR_REGISTER_EXTENSION(ZOREYraAppExtension, ZORIYraAppObject, "ZORApplicationExtension");
ZOR_REGISTER_INTERFACE(ZORIYraExtAttribute, ZOREYraAppExtension);
ZOR_REGISTER_INTERFACE(ZORIYraAttribute, ZOREYraAppExtension);

} // namespace
