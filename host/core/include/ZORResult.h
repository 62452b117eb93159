#pragma once

#include <cstdint>

/// Marks what the host library exports.
#define ZOR_HOST_API __attribute__((visibility("default")))
/// Marks what a plug-in exports.
#define ZOR_EXPORT __attribute__((visibility("default")))

using HRESULT = std::int32_t;

// Traces quote conditions with these macros expanded, so their spelling is visible to users.
// clang-format off
#define S_OK ((HRESULT)0L)
#define S_FALSE ((HRESULT)1L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
#define E_ACCESSDENIED ((HRESULT)0x80070005L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define E_INVALIDARG ((HRESULT)0x80070057L)

#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
// clang-format on

/// Hands the failure of a call on to the caller, without a trace.
#define ZOR_TRY(...)                                                                                                   \
  do {                                                                                                                 \
    if (const HRESULT zorResult = (__VA_ARGS__); FAILED(zorResult)) return zorResult;                                  \
  } while (false)

/// The platform's truth value in signatures: 1 true, 0 false.
using ZORBoolean = unsigned char;
