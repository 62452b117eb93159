#pragma once

#include "ZORList.h"

class ZORBody;
class ZORISpecObject;

using ZORISpecObject_var = ZOROmxQIPtr<ZORISpecObject>;
using ZORListValZORISpecObject_var = ZORList<ZORISpecObject_var>;
using ZORListPtrZORISpecObject = ZORList<ZORISpecObject*>;

/// Holds the features of one part. It also answers the factories that make them.
class ZOR_HOST_API ZORIContainer : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIContainer);

  /// The features that answer the named interface or are of the named late type, oldest first.
  virtual ZORListValZORISpecObject_var ListMembers(const ZORString& iType) const = 0;
};

using ZORIContainer_var = ZOROmxQIPtr<ZORIContainer>;

/// What an attribute holds.
enum ZORFmAttributeAndValueKind {
  ZORFmKind_parameter = 1,
  ZORFmKind_feature = 7,
  ZORFmKind_external = 8, ///< an object in its context
  ZORFmKind_byte = 28,
};

/// Names an attribute that a feature has.
class ZOR_HOST_API ZORISpecAttrKey : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecAttrKey);

  virtual const ZORString& GetName() const = 0;
};

/// A feature: an element of a part, computed from its inputs. It keeps its last result until it is updated.
class ZOR_HOST_API ZORISpecObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecObject);

  /// The late type.
  virtual ZORUnicodeString GetType() const = 0;
  virtual ZORUnicodeString GetName() const = 0;
  virtual void SetName(const ZORUnicodeString& iuName) = 0;
  /// Null once the container is gone.
  virtual ZORIContainer_var GetFeatContainer() const = 0;
  /// Null for the part, and for a feature that stands in no set.
  virtual ZORISpecObject_var GetFather() const = 0;

  /// True when neither the feature nor any below it is stale.
  virtual bool IsUpToDate() const = 0;
  /// With false, marks the feature and all that depend on it stale. Only an update makes them up to date again.
  virtual void SetUpToDate(bool ibUpToDate) = 0;
  /// Recomputes what is stale among the feature, its inputs and its children. Throws `ZORMfErrUpdate`.
  virtual void Update() = 0;

  /// Null when the name is taken.
  virtual ZOROmxSR<ZORISpecAttrKey> AddAttribute(const ZORString& iName, ZORFmAttributeAndValueKind iKind) = 0;
};

/// An object that a publication or a descriptor may point at.
class ZOR_HOST_API ZORILinkableObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORILinkableObject);
};

using ZORILinkableObject_var = ZOROmxQIPtr<ZORILinkableObject>;

class ZOR_HOST_API ZORIObjectToContainer : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIObjectToContainer);

  virtual ZORBaseUnknown_var GetContainer() const = 0;
};

/// The children of a feature. A type is the name of an interface that they answer, or of a late type.
class ZOR_HOST_API ZORIDescendants : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDescendants);

  virtual ZORListValZORISpecObject_var GetDirectChildren(const ZORString& iType) const = 0;
  /// At any depth, each before its own children.
  virtual ZORListValZORISpecObject_var GetAllChildren(const ZORString& iType) const = 0;
};

using ZORIDescendants_var = ZOROmxQIPtr<ZORIDescendants>;

class ZOR_HOST_API ZORINewDescendants : public ZORIDescendants {
  ZOR_DERIVED_INTERFACE(ZORINewDescendants, ZORIDescendants);
};

/// What is built on a feature.
class ZOR_HOST_API ZORIStructureAnalyse : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIStructureAnalyse);

  /// Appends the direct users of that type in the feature's own part, each once. The feature's father and its own
  /// boundary elements are no users.
  virtual void ListUsers(const ZORString& iType, ZORListValZORBaseUnknown_var& iolUsers) const = 0;
};

using ZORIStructureAnalyse_var = ZOROmxQIPtr<ZORIStructureAnalyse>;

class ZOR_HOST_API ZORIGeometricalElement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGeometricalElement);

  /// The last result as a body: a wire for a line or a curve, a vertex for a point or an axis system; else null.
  virtual ZOROmxSR<ZORBody> ResultBody() const = 0;
};

using ZORIGeometricalElement_var = ZOROmxQIPtr<ZORIGeometricalElement>;
