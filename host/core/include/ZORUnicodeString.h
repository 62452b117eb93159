#pragma once

#include "ZORResult.h"

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

/// A text, held as UTF-8. Positions and lengths count characters, from 0.
class ZOR_HOST_API ZORUnicodeString {
public:
  /// The answers of `Compare`.
  enum Likeness { Different = 0, SameButForCase = 1, Identical = 2 };

  ZORUnicodeString() = default;
  ZORUnicodeString(const char* iText) : m_text(iText ? iText : "") {}
  ZORUnicodeString(std::string iText) : m_text(std::move(iText)) {}
  explicit ZORUnicodeString(std::string_view iText) : m_text(iText) {}

  static ZORUnicodeString FromNumber(int iValue);
  /// The shortest text that reads back as the same number.
  static ZORUnicodeString FromNumber(double idValue);

  const char* ConvertToChar() const { return m_text.c_str(); }
  const std::string& Text() const { return m_text; }

  bool IsEmpty() const { return m_text.empty(); }
  int GetLengthInChar() const;
  void Clear() { m_text.clear(); }

  /// No ordering: see `Likeness`.
  int Compare(const ZORUnicodeString& iuOther) const;
  /// The position of the first occurrence at or after the start, or -1.
  int SearchSubString(const ZORUnicodeString& iuPart, int iStart = 0) const;
  bool Contains(const ZORUnicodeString& iuPart) const { return m_text.find(iuPart.m_text) != std::string::npos; }
  /// Cut to what the text holds; a negative count takes the rest.
  ZORUnicodeString SubString(int iStart, int iCount = -1) const;
  /// Replaces the first occurrence; false when there is none.
  bool ReplaceSubString(const ZORUnicodeString& iuOld, const ZORUnicodeString& iuNew);
  /// False, with the output untouched, unless the whole text is a number that fits.
  bool ConvertToNum(int& oValue) const;
  bool ConvertToNum(double& odValue) const;

  ZORUnicodeString& operator+=(const ZORUnicodeString& iuTail)
  {
    m_text += iuTail.m_text;
    return *this;
  }
  friend ZORUnicodeString operator+(ZORUnicodeString iuHead, const ZORUnicodeString& iuTail)
  {
    return iuHead += iuTail;
  }
  bool operator==(const ZORUnicodeString&) const = default;
  bool operator==(const char* iText) const { return m_text == (iText ? iText : ""); }
  bool operator<(const ZORUnicodeString& iuOther) const { return m_text < iuOther.m_text; }

private:
  std::string m_text;
};

/// Keys and type names, which are plain ASCII.
using ZORString = ZORUnicodeString;

ZOR_HOST_API std::ostream& operator<<(std::ostream& ioStream, const ZORUnicodeString& iuText);

template <> struct std::hash<ZORUnicodeString> {
  std::size_t operator()(const ZORUnicodeString& iuText) const { return std::hash<std::string>()(iuText.Text()); }
};
