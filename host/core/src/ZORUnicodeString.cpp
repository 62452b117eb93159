/*
 * Works on UTF-8 text whose storage counts bytes while its interface counts characters, meaning
 * code points. `ByteOf` turns a character position into a byte offset and `CountCharacters` turns
 * bytes back into a count, both by scanning, so their cost grows with the text.
 */
#include "ZORUnicodeString.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

bool StartsCharacter(char iByte)
{
  // Continuation bytes have the form 10xxxxxx. In "é", bytes C3 A9, only C3 counts.
  return (static_cast<unsigned char>(iByte) & 0xC0) != 0x80;
}

int CountCharacters(std::string_view iText)
{
  return static_cast<int>(std::ranges::count_if(iText, StartsCharacter));
}

/// Where a character begins, or the end of the text.
std::size_t ByteOf(std::string_view iText, int iCharacter)
{
  // The count goes down only at the start of a character: in "aéb", position 2 passes bytes 0 and
  // 1, skips 2 and returns 3. A negative position gives the first character.
  for (std::size_t byte = 0; byte < iText.size(); ++byte)
    if (StartsCharacter(iText[byte]) && iCharacter-- <= 0) return byte;
  return iText.size();
}

char Lower(char iByte)
{
  // Folds ASCII letters only, so "É" and "é" compare as `Different`.
  return iByte >= 'A' && iByte <= 'Z' ? static_cast<char>(iByte - 'A' + 'a') : iByte;
}

template <class Number> bool Parse(std::string_view iText, Number& oValue)
{
  Number value{};
  const auto [pEnd, error] = std::from_chars(iText.data(), iText.data() + iText.size(), value);
  // The whole text must be a number: "12 " and an empty text fail, and `oValue` then keeps its
  // value.
  if (error != std::errc() || pEnd != iText.data() + iText.size()) return false;
  oValue = value;
  return true;
}

} // namespace

ZORUnicodeString ZORUnicodeString::FromNumber(int iValue)
{
  return std::to_string(iValue);
}

ZORUnicodeString ZORUnicodeString::FromNumber(double idValue)
{
  char digits[32];
  // Gives the shortest digits that read back as the same double, which fit in the buffer.
  return std::string(digits, std::to_chars(std::begin(digits), std::end(digits), idValue).ptr);
}

int ZORUnicodeString::GetLengthInChar() const
{
  return CountCharacters(m_text);
}

int ZORUnicodeString::Compare(const ZORUnicodeString& iuOther) const
{
  if (m_text == iuOther.m_text) return Identical;
  return std::ranges::equal(m_text, iuOther.m_text, {}, Lower, Lower) ? SameButForCase : Different;
}

int ZORUnicodeString::SearchSubString(const ZORUnicodeString& iuPart, int iStart) const
{
  const std::size_t byte = m_text.find(iuPart.m_text, ByteOf(m_text, iStart));
  // The find works in bytes, so the text before the match is counted to give a character position.
  return byte == std::string::npos ? -1 : CountCharacters(std::string_view(m_text).substr(0, byte));
}

ZORUnicodeString ZORUnicodeString::SubString(int iStart, int iCount) const
{
  const std::string_view rest = std::string_view(m_text).substr(ByteOf(m_text, iStart));
  // A negative count takes everything up to the end.
  return ZORUnicodeString(iCount < 0 ? rest : rest.substr(0, ByteOf(rest, iCount)));
}

bool ZORUnicodeString::ReplaceSubString(const ZORUnicodeString& iuOld, const ZORUnicodeString& iuNew)
{
  const std::size_t byte = m_text.find(iuOld.m_text);
  // An empty old text would be found at byte 0, so it is refused; otherwise only the first
  // occurrence is replaced.
  if (iuOld.IsEmpty() || byte == std::string::npos) return false;
  m_text.replace(byte, iuOld.m_text.size(), iuNew.m_text);
  return true;
}

bool ZORUnicodeString::ConvertToNum(int& oValue) const
{
  return Parse(m_text, oValue);
}

bool ZORUnicodeString::ConvertToNum(double& odValue) const
{
  return Parse(m_text, odValue);
}

std::ostream& operator<<(std::ostream& ioStream, const ZORUnicodeString& iuText)
{
  return ioStream << iuText.Text();
}
