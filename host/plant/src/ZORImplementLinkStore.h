#pragma once

#include "ZORImplementLinks.h"
#include "ZORKnowledgeObject.h"

#include <list>

/// One implement link. It holds both its ends, so that their addresses stay keys while it lives.
class ZORImplementLinkObject : public ZORKnowledgeObject, public PLMIImplementLinkConnection {
  ZOR_INTERFACE(ZORImplementLinkObject);

  ZORImplementLinkObject(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget);

  bool IsNull() const override { return m_bDeleted; }
  HRESULT GetSource(ZORBaseUnknown_var& ospSource) const override;
  HRESULT GetTarget(ZORBaseUnknown_var& ospTarget) const override;

  /// The target, whether or not it is deleted.
  const ZORBaseUnknown_var& Target() const { return m_spTarget; }

private:
  friend class ZORImplementLinkStore;

  ZORBaseUnknown_var m_spSource;
  ZORBaseUnknown_var m_spTarget;
  bool m_bDeleted = true;                                        ///< until the store lists it
  std::list<ZOROmxSR<ZORImplementLinkObject>>::iterator m_entry; ///< in the store's order
};

/// The session's implement links, in order of creation, indexed by both ends. A logical end is keyed by its
/// instance, so that an item is the same in every context; a physical end by the object given.
class ZORImplementLinkStore {
public:
  using Links = std::vector<ZORImplementLinkObject*>;

  static ZORImplementLinkStore& Get();
  static const ZORBaseUnknown* LogicalKey(const ZORBaseUnknown* ipLogical);

  ZORImplementLinkObject& Add(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget);
  /// False for a link that is not here.
  bool Remove(const ZORBaseUnknown* ipLink);

  const Links& From(const ZORBaseUnknown* ipSource) const;
  const Links& To(const ZORBaseUnknown* ipLogical) const;
  /// The logical roots of the links from below a physical root, each once, in order.
  const ZORListValZORBaseUnknown_var& LogicalRootsOf(const ZORBaseUnknown* ipPhysicalRoot) const;

private:
  /// Where a link stood in the store's lists when it was taken out.
  struct Place {
    std::size_t bySource = SIZE_MAX, byTarget = SIZE_MAX;
    ZOROmxSR<ZORImplementLinkObject> srNext; ///< the link after it in order of creation
  };
  Place m_Detach(ZORImplementLinkObject& ioLink);
  void m_Attach(ZORImplementLinkObject& ioLink, const Place& iPlace);
  void m_AddLogicalRoot(const ZORBaseUnknown_var& ispPhysicalRoot, const ZORBaseUnknown_var& ispLogicalRoot);
  void m_ListLogicalRoot(const ZORBaseUnknown_var& ispPhysicalRoot, const ZORBaseUnknown_var& ispLogicalRoot);

  std::list<ZOROmxSR<ZORImplementLinkObject>> m_links;
  std::unordered_map<const ZORBaseUnknown*, Links> m_bySource;
  std::unordered_map<const ZORBaseUnknown*, Links> m_byTarget;
  std::unordered_map<const ZORBaseUnknown*, ZOROmxBaseSet> m_logicalRoots; ///< by physical root reference
  std::vector<ZORBaseUnknown_var> m_roots;                                 ///< keeps the keys of `m_logicalRoots`
};

/// The root reference of a product in its context: of an occurrence's root, else the product's own reference.
ZORBaseUnknown_var ZORRootReferenceOf(const ZORBaseUnknown* ipProduct);
