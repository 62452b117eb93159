#pragma once

#include "ZORHandle.h"

#include <memory>
#include <string>
#include <vector>

/// The state of the host: models, switches, sinks, the undo history. The latest session made is the current one
/// until it ends; a program that makes none gets one on first use.
class ZOR_HOST_API ZORSession {
public:
  ZORSession();
  /// Frees the stores and drops the extensions and attached data of the objects that remain.
  ~ZORSession();
  ZORSession(const ZORSession&) = delete;
  ZORSession& operator=(const ZORSession&) = delete;

  static ZORSession& Current();

  /// The current session's one `T`, made on first use.
  template <class T> static T& Store() { return Current().m_pStores->Data<T>(); }

  /// Forgets all that is only in memory, as if the models were read from storage again: every extension is dropped.
  /// A handle taken before stays safe, but keeps the old extension.
  static void Reload();

  /// The type names of all live objects, for finding leaks.
  static std::vector<std::string> ListLiveObjects();

private:
  friend class ZORModelDescription;

  std::vector<ZORBaseUnknown_var> m_ListObjectsWithExtras() const;
  /// The session's own objects, oldest first, without extensions.
  std::vector<ZORBaseUnknown_var> m_ListObjects() const;

  ZORSession* m_pOuter;
  ZORBaseUnknown* m_pStores;
};
