#pragma once

#include "ZORIAlias.h"
#include "ZORIGSMShapes.h"
#include "ZORIGraphicProperties.h"
#include "ZORIKpxRelation.h"
#include "ZORIPrtPart.h"
#include "ZORISpecAttrAccess.h"
#include "ZORLayoutCast.h"
#include "ZORMfErrUpdate.h"
#include "ZORObject.h"
#include "ZORShape.h"
#include "ZORStored.h"
#include "ZORUndo.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

class ZORFeature;
class ZORFeatureContainer;
class ZORKpxParameter;

using ZORFeature_var = ZOROmxQIPtr<ZORFeature>;
using ZORFeatures = std::vector<ZOROmxSR<ZORFeature>>;

/// One named attribute of a feature.
struct ZORAttribute {
  enum Flag : unsigned char {
    List = 1,
    Output = 2, ///< written by the feature's own computation: it marks nothing stale and may not be reset
    Kept = 4,   ///< a reset leaves its value
    Added = 8,  ///< added to this one feature: its catalog does not know it
  };

  ZORString name;
  ZORFmAttributeAndValueKind kind = ZORFmKind_parameter;
  unsigned char flags = 0;
  ZORIKpxParm_var parameter;
  ZORFeatures inputs;
  std::vector<ZORBaseUnknown_var> externals;
};

/// The model behind every feature. Make one with `ZORFeatureContainer::Create<T>`, which owns it, then give it its
/// inputs and parameters (not in the constructor) and override `Build`. Whatever is kept in attributes, or in a
/// stored fact written by `Store`, is undone, marks the feature stale and is described with no further work; a class
/// with stored facts of its own copies them in its copy constructor, which `CopyPaste` uses.
class ZOR_HOST_API ZORFeature : public ZORObject,
                                public ZORISpecObject,
                                public ZORISpecAttrAccess,
                                public ZORIAlias,
                                public ZORILinkableObject,
                                public ZORIObjectToContainer,
                                public ZORINewDescendants,
                                public ZORIStructureAnalyse,
                                public ZORIGeometricalElement,
                                public ZORIMechanicalFeature,
                                public ZORIGSMProceduralView,
                                public ZORIGraphicProperties,
                                public ZORIModelEvents,
                                public ZORIUpdateError,
                                public ZORIParmPublisher {
  ZOR_INTERFACE(ZORFeature);

  explicit ZORFeature(const ZORUnicodeString& iuLateType);
  /// A feature of the same type, name, visibility and given result, without attributes, links, place or container.
  ZORFeature(const ZORFeature& iOriginal);
  ZORFeature& operator=(const ZORFeature&) = delete;
  ~ZORFeature() override;

  /// The live feature behind any object, or null. It adds no reference, and no fault refuses it.
  static ZORFeature* Of(const ZORBaseUnknown* ipObject);
  template <class T> static T* As(const ZORBaseUnknown* ipObject)
  {
    return Of(ipObject) ? ZORLayoutCast<T>(ipObject) : nullptr;
  }

  // Its place in the part.

  /// Null once the container is gone.
  ZORFeatureContainer* Container() const { return m_pContainer; }
  ZORFeature* Father() const { return IsNull() ? nullptr : m_pFather; }
  /// The live children, in their order.
  ZORFeatures Children() const;
  /// Moves the feature to the end of another's children; null takes it out of every set. Undo puts it back in its
  /// place among its former siblings.
  void SetFather(ZORFeature* ipFather);
  /// Deletes the feature and its children, whatever uses them. They keep their places for undo.
  void Delete();
  /// Brings back a deleted feature, without its children.
  void Restore();
  /// True once deleted, and once its container is gone.
  bool IsNull() const override { return m_bDeleted || !m_pContainer; }
  /// True when it answers the named interface or is of the named late type.
  bool IsOfType(const ZORString& iType) const;

  // Attributes. A write declares an attribute that is missing. Positions count from 1.

  void Declare(const ZORString& iName, ZORFmAttributeAndValueKind iKind, unsigned char iFlags = 0);
  const ZORAttribute* FindAttribute(std::string_view iName) const;

  /// An input may belong to another part. Null when it is unset or deleted.
  ZORFeature* Input(std::string_view iName) const;
  void SetInput(const ZORString& iName, const ZORBaseUnknown* ipFeature);
  /// A list of inputs, with its null and deleted entries.
  std::span<const ZOROmxSR<ZORFeature>> Inputs(std::string_view iName) const;
  /// False, and no change, for a position outside the list (1 to size + 1 for an insertion).
  bool InsertInput(const ZORString& iName, int iPosition, const ZORBaseUnknown* ipFeature);
  bool ReplaceInput(const ZORString& iName, int iPosition, const ZORBaseUnknown* ipFeature);
  bool RemoveInput(const ZORString& iName, int iPosition);
  /// Every live feature that has this one as an input, in any part, each once.
  ZORFeatures Dependents() const;

  ZORIKpxParm* Parameter(std::string_view iName) const;
  void SetParameter(const ZORString& iName, ZORIKpxParm* ipParameter);
  /// Gives the feature a new stored parameter: `AddParameter("Radius", ZORKpx::LengthType, 0.05)`. Null, and the
  /// parameter that was there kept, when the type cannot hold the value.
  ZORIKpxParm* AddParameter(const ZORString& iName, const char* iType, const ZORKpxValue& iValue,
                            unsigned char iFlags = 0);
  /// A parameter's value as stored, or a length's in millimetres; 0 when there is none.
  double Real(std::string_view iName) const;
  double Millimetres(std::string_view iName) const { return Real(iName) * ZORMillimetresPerMetre; }

  void SetExternals(const ZORString& iName, std::vector<ZORBaseUnknown_var> iObjects);

  /// Writes a stored fact of the feature, undoably, and marks the feature stale, after the write and after each
  /// replay of it. A value equal to the one held changes nothing, and leaves nothing to undo.
  template <class T> void Store(ZORStored<T>& ioFact, std::type_identity_t<T> iValue)
  {
    if constexpr (std::equality_comparable<T>)
      if (ioFact.Get() == iValue) return;
    ioFact.Set(std::move(iValue), MarkingStale());
  }
  /// Writes what its stored facts do not: its class, its container's owner and each attribute that holds something,
  /// by name. Outputs and computed results are left out: they are what its computation made of the rest.
  void Describe(ZORModelDescription::Writer& ioWriter) const;

  /// A feature that the host makes on demand and that is the same in every part, as a part's reference planes: the
  /// model's description leaves it out, since reading it is no change.
  void MarkImplicit() { m_bImplicit = true; }
  bool IsImplicit() const { return m_bImplicit; }

  /// The applicative extension of that address, or null.
  ZORFeature* Extension(std::string_view iAddress) const { return Input(iAddress); }

  // Its result.

  const ZORShape& Result() const { return m_result; }
  /// For a feature that has no `Build` of its own: its fixed result.
  void SetResult(ZORShape iResult);
  void MarkStale();
  /// Updates the feature and its inputs but not its children; false, with the error recorded, when that fails.
  bool TryUpdate();

  // The interfaces.

  ZORUnicodeString GetType() const override { return IsA(); }
  ZORUnicodeString GetName() const override;
  void SetName(const ZORUnicodeString& iuName) override;
  ZORIContainer_var GetFeatContainer() const override;
  ZORISpecObject_var GetFather() const override { return Father(); }
  bool IsUpToDate() const override;
  void SetUpToDate(bool ibUpToDate) override;
  void Update() override;
  ZOROmxSR<ZORISpecAttrKey> AddAttribute(const ZORString& iName, ZORFmAttributeAndValueKind iKind) override;

  ZOROmxSR<ZORISpecAttrKey> GetAttrKey(const ZORString& iName) const override;
  ZORListValZORUnicodeString ListAttrNames() const override;
  bool IsValuated(const ZORISpecAttrKey* ipKey) const override;
  ZORIKpxParm_var GetKnowledgeParameter(const ZORISpecAttrKey* ipKey) const override;
  ZORISpecObject_var GetSpecObject(const ZORISpecAttrKey* ipKey) const override;
  HRESULT SetContent(const ZORISpecAttrKey* ipKey, const ZORKpxValue& iValue) override;
  HRESULT SetSpecObject(const ZORISpecAttrKey* ipKey, const ZORISpecObject* ipFeature) override;
  HRESULT UnsetAttributeValue(const ZORISpecAttrKey* ipKey) override;

  ZORUnicodeString GetAlias() const override { return GetName(); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { SetName(iuAlias); }
  ZORBaseUnknown_var GetContainer() const override { return GetFeatContainer(); }
  ZORListValZORISpecObject_var GetDirectChildren(const ZORString& iType) const override;
  ZORListValZORISpecObject_var GetAllChildren(const ZORString& iType) const override;
  void ListUsers(const ZORString& iType, ZORListValZORBaseUnknown_var& iolUsers) const override;
  ZOROmxSR<ZORBody> ResultBody() const override;
  ZORISpecObject_var GetPart() const override;
  HRESULT InsertInProceduralView(const ZORIDescendants* ipFather = nullptr) override;
  ZORShowAttribut GetShowAttr() const override { return m_bHidden ? ZORNoShowAttr : ZORShowAttr; }
  void SetShowAttr(ZORShowAttribut iShow) override;
  void Dispatch(const ZORNotification& iNotification) override;
  const ZORMfErrUpdate* GetUpdateError() const override { return m_pError.get(); }
  void UnsetUpdateError() override { m_pError.reset(); }

protected:
  /// A feature that is part of its container from the start and for as long as the container lasts, whatever is
  /// undone: a part.
  struct Lasting {};
  ZORFeature(const ZORUnicodeString& iuLateType, Lasting);

  /// What a write of a stored fact of the feature runs after it and after its replays, as `Store` does.
  auto MarkingStale()
  {
    return [this] { MarkStale(); };
  }
  /// Called once the feature is in its container, unless it is a copy: the place for its parameters and children.
  virtual void Initialize() {}
  /// Computes the result from inputs that are up to date. By default the result stays what it is.
  virtual ZORShape Build() { return m_result; }
  /// Ends a `Build` with an update error.
  [[noreturn]] void Fail(const ZORMsgKey<>& iReason) const;
  /// What a `Build` needs of an input; it fails when the input is missing, deleted or of another kind.
  const ZORFeature& Required(std::string_view iName) const;
  ZORMathPoint RequiredPoint(std::string_view iName) const;
  ZORMathDirection RequiredDirection(std::string_view iName) const;
  ZORMathPlane RequiredPlane(std::string_view iName) const;

private:
  friend class ZORFeatureContainer;
  friend class ZORFeatureCopier;

  /// Where a feature stands: below its father, after the siblings of lower rank. Its rank is one more than the
  /// highest among the father's children when it joined them.
  struct Place {
    ZORSysWeakRef father;
    std::uint64_t rank = 0;

    bool empty() const { return !father; }
    friend std::string ZORDescribe(const Place& iPlace, const ZORModelDescription::Writer& iWriter)
    {
      return iWriter.Value(iPlace.father) + " at " + std::to_string(iPlace.rank);
    }
  };
  /// A result given to a feature, in place of a computation's.
  struct GivenResult {
    std::optional<ZORShape> shape;

    bool empty() const { return !shape; }
    friend std::string ZORDescribe(const GivenResult& iGiven) { return ZORDescribe(*iGiven.shape); }
  };
  /// The key of a child in its father's index: its rank, then its number, should two ranks ever be equal.
  using ChildKey = std::pair<std::uint64_t, int>;

  ZORAttribute& m_Attribute(const ZORString& iName, ZORFmAttributeAndValueKind iKind, unsigned char iFlags = 0);
  ZORFeature* m_Holder(const ZORISpecAttrKey* ipKey) const;
  void m_SpliceInputs(const ZORString& iName, int iPosition, const ZORFeatures& iOld, const ZORFeatures& iNew);
  void m_ApplySplice(const ZORString& iName, int iPosition, const ZORFeatures& iOld, const ZORFeatures& iNew);
  void m_BindParameter(const ZORString& iName, ZORIKpxParm* ipParameter);
  void m_File();
  void m_Hold();
  std::uint64_t m_NextRank() const;
  void m_Record(const std::function<void()>& iUndo, const std::function<void()>& iRedo);
  void m_Refresh();
  void m_DropLinks();
  void m_AppendChildren(const ZORString& iType, bool ibDeep, ZORListValZORISpecObject_var& iolChildren) const;

  ZORFeatureContainer* m_pContainer = nullptr;
  ZORFeature* (*m_pClone)(const ZORFeature&) = nullptr;
  ZORStored<ZORUnicodeString> m_uName{this, "name"};
  ZORStored<bool> m_bHidden{this, "hidden"};
  ZORStored<Place> m_place{this, "father"};
  /// A feature is deleted until its container takes it in.
  ZORStored<bool> m_bDeleted{this, "deleted", true};
  ZORStored<GivenResult> m_given{this, "result"};
  /// Parameters, inputs and externals by name: a store of their own, journalled and described by this class.
  std::vector<ZORAttribute> m_attributes;

  // Derived from the stored facts, kept in step with them by their writes and replays.
  std::vector<ZORFeature*> m_dependents;      ///< one entry for each use; each holds this feature
  ZORFeature* m_pFather = nullptr;            ///< the father whose index holds it, while that father exists
  std::uint64_t m_filedRank = 0;              ///< the rank it is filed under there
  std::map<ChildKey, ZORFeature*> m_children; ///< by place, the deleted ones too; each takes itself out as it ends
  bool m_bHeld = false;                       ///< its container holds a reference on it
  ZORShape m_result;                          ///< the given result, or what the last update computed
  mutable ZOROmxSR<ZORBody> m_srBody;         ///< made on demand for a result that is no wire
  std::unique_ptr<ZORMfErrUpdate> m_pError;
  int m_number = 0;
  bool m_bStale = true;
  bool m_bUpdating = false;
  bool m_bImplicit = false;
};

/// Fills an output with an input or a parameter; E_FAIL when that is null.
template <class Handle, class T> HRESULT ZORGive(T* ipObject, Handle& oHandle)
{
  oHandle = ipObject;
  return ipObject ? S_OK : E_FAIL;
}
