/*
 * Turns errors into message texts and keeps the last error and the displayed messages in a store
 * of the session.
 */
#include "ZORError.h"

#include "ZORMsgCatalog.h"
#include "ZORSession.h"

#include <cstdio>
#include <optional>

namespace {

struct Errors {
  std::optional<ZORError> last;
  ZORListValZORUnicodeString displayed;
};

} // namespace

ZORError::ZORError(ZORString iKey, ZORString iCatalog) : m_key(std::move(iKey)), m_catalog(std::move(iCatalog)) {}

ZORUnicodeString ZORError::GetNLSMessage() const
{
  // The key doubles as the default, so an error missing from the catalogue shows its key.
  return ZORMsgCatalog::BuildMessage(m_catalog, m_key, m_parameters, m_key);
}

HRESULT ZORError::GetReturn(ReturnKind iKind, const ZORError* ipError)
{
  // A null error leaves the previous one in place; the returned code depends on the kind alone.
  if (ipError) ZORSession::Store<Errors>().last = *ipError;
  return iKind == Success ? S_OK : E_FAIL;
}

const ZORError* ZORError::GetLastError()
{
  const std::optional<ZORError>& last = ZORSession::Store<Errors>().last;
  // Points into the store: a later error overwrites it and ZORCleanLastError ends its life.
  return last ? &*last : nullptr;
}

void ZORError::ZORCleanLastError()
{
  ZORSession::Store<Errors>().last.reset();
}

void ZORYraServErrorHandler::DisplayError(const ZORError& iError)
{
  ZORSession::Store<Errors>().displayed.Append(iError.GetNLSMessage());
}

void ZORYraServErrorHandler::DisplayErrorFromRC(HRESULT iResult)
{
  // The text takes 42 characters and a terminator.
  char text[48];
  std::snprintf(text, sizeof text, "The operation failed with code 0x%08X.", static_cast<unsigned>(iResult));
  ZORSession::Store<Errors>().displayed.Append(text);
}

const ZORListValZORUnicodeString& ZORYraServErrorHandler::ListDisplayed()
{
  return ZORSession::Store<Errors>().displayed;
}
