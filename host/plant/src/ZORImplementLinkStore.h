#pragma once

#include "ZORImplementLinks.h"
#include "ZORKnowledgeObject.h"
#include "ZORStored.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

/// One implement link. It holds both its ends, so that their addresses stay keys while it lives.
class ZORImplementLinkObject : public ZORKnowledgeObject, public PLMIImplementLinkConnection {
  ZOR_INTERFACE(ZORImplementLinkObject);

  ZORImplementLinkObject(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget, std::uint64_t iSerial);

  bool IsNull() const override { return m_bDeleted; }
  HRESULT GetSource(ZORBaseUnknown_var& ospSource) const override;
  HRESULT GetTarget(ZORBaseUnknown_var& ospTarget) const override;

  /// The target, whether or not it is deleted.
  const ZORBaseUnknown_var& Target() const { return m_spTarget; }
  std::uint64_t Serial() const { return m_serial; }

private:
  friend class ZORImplementLinkStore;

  ZORStored<ZORBaseUnknown_var> m_spSource{this, "source"};
  ZORStored<ZORBaseUnknown_var> m_spTarget{this, "target"};
  ZORStored<bool> m_bDeleted{this, "deleted", true}; ///< until the store lists it
  const ZORBaseUnknown* m_sourceKey;                 ///< its ends' keys in the store's indexes
  const ZORBaseUnknown* m_targetKey;
  std::uint64_t m_serial; ///< in order of making
};

/// The session's implement links, indexed by both ends in order of creation. A logical end is keyed by its
/// instance, so that an item is the same in every context; a physical end by the object given.
class ZORImplementLinkStore {
public:
  using Links = std::vector<ZOROmxSR<ZORImplementLinkObject>>;

  static ZORImplementLinkStore& Get();
  static const ZORBaseUnknown* LogicalKey(const ZORBaseUnknown* ipLogical);

  ZORImplementLinkObject& Add(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget);
  /// False for a link that is not here.
  bool Remove(const ZORBaseUnknown* ipLink);

  const Links& From(const ZORBaseUnknown* ipSource) const;
  const Links& To(const ZORBaseUnknown* ipLogical) const;
  /// The logical roots of the links from below a physical root, each once, in order. A link's deletion leaves its
  /// logical root listed.
  ZORListValZORBaseUnknown_var LogicalRootsOf(const ZORBaseUnknown* ipPhysicalRoot) const;

private:
  /// Lists the link in the indexes, or takes it out, as it is deleted or not: after each write and each replay.
  void m_Index(ZORImplementLinkObject& ioLink);
  void m_AddLogicalRoot(const ZORBaseUnknown* ipPhysicalRoot, const ZORBaseUnknown* ipLogicalRoot);

  std::unordered_map<const ZORBaseUnknown*, Links> m_bySource;
  std::unordered_map<const ZORBaseUnknown*, Links> m_byTarget;
  std::uint64_t m_made = 0;
};

/// The root reference of a product in its context: of an occurrence's root, else the product's own reference.
ZORBaseUnknown_var ZORRootReferenceOf(const ZORBaseUnknown* ipProduct);
