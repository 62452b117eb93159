#pragma once

#include "ZORIKpxParm.h"

/// Keeps a parameter equal to an attribute of a knowledge object. The parameter owns it.
class ZOR_HOST_API ZORIKpxRelation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIKpxRelation);

  /// Null when the object is gone.
  virtual ZORBaseUnknown_var GetSource() const = 0;
  virtual const ZORUnicodeString& GetAttributeName() const = 0;
  /// Null once the relation is removed.
  virtual ZORIKpxParm_var GetDrivenParameter() const = 0;
  /// Gives the parameter the attribute's value. S_FALSE, and no change, while the attribute is unset.
  virtual HRESULT Evaluate() = 0;
};

using ZORIKpxRelation_var = ZOROmxQIPtr<ZORIKpxRelation>;

/// A feature whose parameters relations may drive.
class ZOR_HOST_API ZORIParmPublisher : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIParmPublisher);
};

using ZORIParmPublisher_var = ZOROmxQIPtr<ZORIParmPublisher>;

/// Edits the relations of a publisher's model.
class ZOR_HOST_API ZORIKpxRelationSet : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIKpxRelationSet);

  /// Frees the driven parameter, which keeps its value. E_INVALIDARG for a relation that drives none.
  virtual HRESULT RemoveRelation(const ZORIKpxRelation* ipRelation) = 0;
};

using ZORIKpxRelationSet_var = ZOROmxQIPtr<ZORIKpxRelationSet>;

class ZOR_HOST_API ZORIKpxModelServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIKpxModelServices);

  /// Null without a publisher.
  virtual ZORIKpxRelationSet_var GetRelationSet(int iCreate, const ZORIParmPublisher* ipPublisher, int iAtRoot) = 0;
};

using ZORIKpxModelServices_var = ZOROmxQIPtr<ZORIKpxModelServices>;

class ZOR_HOST_API ZORKpxRelationServices {
public:
  /// Makes the attribute drive the parameter from now on, in place of any earlier relation, and evaluates it.
  /// E_INVALIDARG for a null argument, E_FAIL for an attribute that the object lacks.
  static HRESULT LinkToAttribute(ZORIKpxParm* ipParameter, const ZORBaseUnknown* ipSource,
                                 const ZORUnicodeString& iuAttribute);
  /// Evaluates every relation that reads an attribute of the object.
  static void EvaluateRelationsOf(const ZORBaseUnknown* ipSource);
};
