#pragma once

#include "ZORList.h"
#include "ZORMsgCatalog.h"

#include <exception>

/// The catalog of the errors that the host raises itself.
inline constexpr const char* ZORHostCatalog = "ZORHost";

/// A platform error. Hard failures are thrown, and caught as `const ZORError&`; refusals meant for the user are
/// recorded with `GetReturn`.
class ZOR_HOST_API ZORError : public std::exception {
public:
  enum ReturnKind { Neutral = 0, Success = 1, Failure = 2 };

  explicit ZORError(ZORString iKey, ZORString iCatalog = {});
  /// An error that raises a declared message with its parameters.
  template <std::size_t N>
  explicit ZORError(const ZORMsgKey<N>& iMessage, const ZORMsgParameters<N>& iParameters = {})
      : ZORError(iMessage.key, iMessage.catalog)
  {
    m_parameters = iParameters.List();
  }

  const ZORString& GetMsgId() const { return m_key; }
  const ZORString& GetMsgCatalog() const { return m_catalog; }
  const ZORListValZORUnicodeString& GetNLSParameters() const { return m_parameters; }
  void SetNLSParameters(ZORListValZORUnicodeString ilParameters) { m_parameters = std::move(ilParameters); }
  int GetInformationOnErrorType() const { return m_type; }
  void SetInformationOnErrorType(int iType) { m_type = iType; }
  /// The catalog's text with the parameters put in, or the key when the catalog has none.
  ZORUnicodeString GetNLSMessage() const;
  const char* what() const noexcept override { return m_key.ConvertToChar(); }

  [[noreturn]] virtual void Throw() const { throw *this; }

  /// S_OK for `Success`, else E_FAIL. An error that is given becomes the session's last error.
  static HRESULT GetReturn(ReturnKind iKind, const ZORError* ipError = nullptr);
  /// Null when there is none.
  static const ZORError* GetLastError();
  static void ZORCleanLastError();

private:
  ZORString m_key;
  ZORString m_catalog;
  ZORListValZORUnicodeString m_parameters;
  int m_type = 0;
};

/// A refusal of the equipment-and-systems applications.
class ZOR_HOST_API ZORYraServInternalError : public ZORError {
public:
  using ZORError::ZORError;
  [[noreturn]] void Throw() const override { throw *this; }
};

/// Shows errors to the user. This host has no screen: it keeps them for the client.
class ZOR_HOST_API ZORYraServErrorHandler {
public:
  static void DisplayError(const ZORError& iError);
  static void DisplayErrorFromRC(HRESULT iResult);
  static const ZORListValZORUnicodeString& ListDisplayed();
};

/// The scope in which the geometric modeler may be called and may throw. This host's modeler keeps no state
/// between calls, so the scope has nothing to set up.
struct [[maybe_unused]] HXMTkCompatCtx {};
