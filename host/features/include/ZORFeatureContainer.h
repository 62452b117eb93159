#pragma once

#include "ZORFeature.h"
#include "ZORKpxParameter.h"

#include <map>

/// The late type of containers: higher layers register their factories on it.
inline constexpr const char* ZORPartContainerType = "ZORPrtCont";

/// Owns the features of one part. When it ends they all count as deleted, and let go of each other.
class ZOR_HOST_API ZORFeatureContainer : public ZORObject,
                                         public ZORIContainer,
                                         public ZORIPrtContainer,
                                         public ZORKpxStoredParmFactory {
  ZOR_INTERFACE(ZORFeatureContainer);

  /// A container with an empty part. The owner, a representation, is held weakly and may be null.
  explicit ZORFeatureContainer(const ZORBaseUnknown* ipOwner = nullptr);
  ~ZORFeatureContainer() override;

  /// The container that an object is, or that holds it; else null. Adds no reference.
  static ZORFeatureContainer* Of(const ZORBaseUnknown* ipObject);

  ZORBaseUnknown_var GetOwner() const { return m_owner.GetComponent(); }
  ZORFeature& Part() const { return *m_pPart; }

  /// A new, stale feature of class `T` below a father, which may be null.
  template <class T, class... Arguments> ZOROmxSR<T> Create(ZORFeature* ipFather, Arguments&&... iArguments)
  {
    ZOROmxSR<T> srFeature = ZORNew<T>(std::forward<Arguments>(iArguments)...);
    ZORFeature& feature = *srFeature;
    feature.m_pClone = [](const ZORFeature& iOriginal) -> ZORFeature* {
      return new T(static_cast<const T&>(iOriginal));
    };
    m_Adopt(feature, ipFather);
    feature.Initialize();
    return srFeature;
  }

  /// The first live feature that was given that name, in order of creation; null when there is none.
  ZORFeature* FindByName(const ZORUnicodeString& iuName) const;

  ZORListValZORISpecObject_var ListMembers(const ZORString& iType) const override;
  ZORISpecObject_var GetPart() const override { return m_pPart; }

private:
  friend class ZORFeature;
  friend class ZORFeatureCopier;

  void m_Adopt(ZORFeature& ioFeature, ZORFeature* ipFather);
  /// Files the feature under the name that it has now.
  void m_Index(const ZORFeature& iFeature);

  ZORSysWeakRef m_owner;
  std::map<int, ZORFeature*> m_features; ///< by number; each holds one reference unless it is deleted
  ZORFeature* m_pPart = nullptr;
  int m_lastNumber = 0;
  std::unordered_map<ZORUnicodeString, std::map<int, ZORSysWeakRef>> m_byName; ///< given names only, by number
  std::unordered_map<int, ZORUnicodeString> m_nameOf;                          ///< the name each is filed under
};
