/*
 * Turns the variant behind knowledge values into a number, plain text or a description for a
 * reader. Each function tests the alternatives one by one and ends in a fallback, so none of them
 * fails on an unset value.
 */
#include "ZORKpxValue.h"

double ZORKpx::ToReal(const ZORKpxValue& iValue)
{
  if (const auto* pReal = std::get_if<double>(&iValue)) return *pReal;
  if (const auto* pInteger = std::get_if<int>(&iValue)) return *pInteger;
  if (const auto* pBoolean = std::get_if<bool>(&iValue)) return *pBoolean ? 1.0 : 0.0;

  // Text is parsed into this zero; objects and unset values return it unchanged, so a result of 0
  // does not prove that a number was held.
  double dNumber = 0.0;
  if (const auto* pText = std::get_if<ZORUnicodeString>(&iValue)) pText->ConvertToNum(dNumber);
  return dNumber;
}

ZORUnicodeString ZORKpx::ToText(const ZORKpxValue& iValue)
{
  if (const auto* pText = std::get_if<ZORUnicodeString>(&iValue)) return *pText;
  if (const auto* pReal = std::get_if<double>(&iValue)) return ZORUnicodeString::FromNumber(*pReal);
  if (const auto* pInteger = std::get_if<int>(&iValue)) return ZORUnicodeString::FromNumber(*pInteger);
  if (const auto* pBoolean = std::get_if<bool>(&iValue)) return *pBoolean ? "true" : "false";
  // Objects and unset values both become empty text; Describe is the one that tells them apart.
  return {};
}

std::string ZORKpx::Describe(const ZORKpxValue& iValue, const ZORModelDescription::Writer& iWriter)
{
  using Writer = ZORModelDescription::Writer;
  // Text is quoted here, so the text true and the boolean true read differently, which ToText does
  // not ensure.
  if (const auto* pText = std::get_if<ZORUnicodeString>(&iValue)) return Writer::Quoted(pText->Text());
  if (const auto* pReal = std::get_if<double>(&iValue)) return Writer::Real(*pReal);
  if (const auto* pInteger = std::get_if<int>(&iValue)) return std::to_string(*pInteger);
  if (const auto* pBoolean = std::get_if<bool>(&iValue)) return *pBoolean ? "true" : "false";
  if (const auto* pObject = std::get_if<ZOROmxSR<ZORBaseUnknown>>(&iValue)) return iWriter.Name(*pObject);
  return "unset";
}
