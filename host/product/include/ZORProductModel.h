#pragma once

#include "ZORIAlias.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORKnowledgeObject.h"
#include "ZORMath.h"
#include "ZORPlaceIndex.h"
#include "ZORStored.h"

#include <list>
#include <span>

// The objects behind the product interfaces, for the host's own services. A reference owns its instances and ports,
// an instance its reference, an occurrence its children; every link upwards is weak. What each of them stores is
// declared by its stored facts; the rest is derived from them and follows them through undo.

class ZORApplicationExtension;
class ZORInstance;
class ZOROccurrence;
class ZORPort;

/// What references, instances and ports share: a name, a discipline and application extensions.
class ZOR_HOST_API ZORComponent : public ZORKnowledgeObject,
                                  public ZORIPLMComponent,
                                  public ZORIPrdObject,
                                  public ZORIAlias {
  ZOR_INTERFACE(ZORComponent);

  static std::uint64_t NextPhysicalId();

  ZORComponent(const ZORUnicodeString& iuLateType, ZORKnowledgeType* ipType);
  ~ZORComponent() override;

  /// The late types that the references, instances and occurrences of a knowledge type, and of the types derived
  /// from it, take instead of the usual ones. Process-wide, like the dictionary; the first registration holds.
  struct LateTypes {
    ZORUnicodeString reference, instance, occurrence;
  };
  static bool RegisterLateTypes(const ZORUnicodeString& iuType, LateTypes iLateTypes);
  /// The extension type that the instances of references of a knowledge type, and of the types derived from it,
  /// carry from their making, with the name that the extension type's discipline gives. The first registration holds.
  static bool RegisterInstanceExtension(const ZORUnicodeString& iuType, const ZORUnicodeString& iuExtensionType);
  /// Null when none is registered for the type or its ancestors.
  static ZORKnowledgeType* InstanceExtensionOf(const ZORKnowledgeType* ipType);
  /// The late type for products of that type, or the usual one.
  static ZORUnicodeString LateTypeOf(const ZORKnowledgeType* ipType, ZORUnicodeString LateTypes::*ipKind,
                                     const ZORUnicodeString& iuUsual);

  const ZORUnicodeString& GetDiscipline() const { return m_uDiscipline; }
  void SetDiscipline(const ZORUnicodeString& iuDiscipline);

  const std::vector<ZOROmxSR<ZORApplicationExtension>>& GetExtensions() const { return m_extensions; }
  /// Adds the extension, or gives the one of that name and type that is there. Null when the service fails.
  ZORApplicationExtension* AddExtension(const ZORUnicodeString& iuName, ZORKnowledgeType* ipType);
  /// Gives an object of an application's type that application's discipline and extension. False when the extension
  /// could not be added.
  bool JoinApplication();

  std::uint64_t GetPhysicalId() const override { return m_id; }
  bool IsReference() const override { return false; }
  ZORBaseUnknown_var GetReferenceObject() const override { return this; }
  ZORUnicodeString GetAlias() const override { return GetText("PLM_ExternalID"); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { SetValue("PLM_ExternalID", iuAlias); }

protected:
  ZORKnowledgeObject* GetShown(std::size_t iRank) const override;

private:
  std::uint64_t m_id;
  ZORStored<ZORUnicodeString> m_uDiscipline{this, "discipline"};
  ZORStoredList<ZOROmxSR<ZORApplicationExtension>> m_extensions{this, "extensions"};
};

/// An application's extension of a component, which shows the extension's attributes after its own and answers the
/// interfaces that the extension lacks.
class ZOR_HOST_API ZORApplicationExtension : public ZORKnowledgeObject {
  ZOR_INTERFACE(ZORApplicationExtension);

  /// Makes a knowledge type, and those derived from it, a discipline whose objects carry the named extension.
  static bool RegisterDiscipline(const ZORUnicodeString& iuType, const ZORUnicodeString& iuExtensionName);
  /// The nearest such type in a lineage, or null.
  static const ZORKnowledgeType* FindDiscipline(const ZORKnowledgeType* ipType);
  /// The extension name of a type's discipline; empty when it has none.
  static ZORUnicodeString FindName(const ZORKnowledgeType* ipType);

  ZORApplicationExtension(const ZORComponent& iBase, ZORUnicodeString iuName, ZORKnowledgeType* ipType);

  const ZORUnicodeString& GetName() const { return m_uName; }
  /// Null once the base is gone.
  ZOROmxQIPtr<ZORComponent> GetBase() const { return m_base.As<ZORComponent>(); }

protected:
  ZORBaseUnknown* GetDelegate() const override { return m_base.GetComponent(); }
  ZORKnowledgeObject* GetShownBy() const override { return GetBase(); }

private:
  ZORSysWeakRef m_base;
  ZORUnicodeString m_uName;
};

class ZOR_HOST_API ZORReference : public ZORComponent, public ZORIPLMNavReference {
  ZOR_INTERFACE(ZORReference);

  /// The reference of an instance, an occurrence or an extension, or the reference itself; else null.
  static ZOROmxQIPtr<ZORReference> Of(const ZORBaseUnknown* ipProduct);

  explicit ZORReference(ZORKnowledgeType* ipType);
  ~ZORReference() override;

  /// A new instance of the child, last among the children, with an occurrence under each occurrence of this reference.
  /// Null, and no change, when this reference would then contain itself or the instance's extension fails.
  ZORInstance* Instantiate(ZORReference& ioChild);
  /// False for an instance that is aggregated elsewhere.
  bool Remove(ZORInstance& ioInstance);
  /// Its root occurrence, if any, then the occurrences of its instances, the removed ones too.
  std::vector<ZOROccurrence*> GetOccurrences() const;
  /// False for a reference that an undo took back, even while a handle keeps it.
  bool IsInModel() const { return m_bInModel; }
  const std::vector<ZOROmxSR<ZORInstance>>& GetChildren() const { return m_children; }

  const std::vector<ZOROmxSR<ZORPort>>& GetPorts() const { return m_ports; }
  /// Null, and no change, for a name in use or when the port's extension fails. The geometry may be null.
  ZORPort* AddPort(ZORKnowledgeType* ipType, const ZORUnicodeString& iuName, const ZORBaseUnknown* ipGeometry);
  /// False for a port of another reference.
  bool Remove(ZORPort& ioPort);

  bool IsReference() const override { return true; }
  ZORBaseUnknown_var GetFather() const override { return nullptr; }
  HRESULT ListChildren(ZORListValZORBaseUnknown_var& olChildren, ZORPLMCoreType iKind) const override;
  HRESULT ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const override;
  ZOROmxSR<ZORIPLMNavOccurrence> GetRootOccurrence() override;

private:
  friend class ZORInstance;
  friend class ZOROccurrence;

  bool m_IsWithin(const ZORReference& iOther) const;
  void m_Attach(ZORInstance& ioInstance, std::size_t iAt);
  void m_Detach(std::size_t iAt);
  /// What follows a change of the children at a place, and each replay of it.
  auto m_ChildChanged(ZORInstance& ioInstance, std::size_t iAt);
  /// Gives each occurrence of this reference that lacks one an occurrence of the instance, at its place.
  void m_AddOccurrences(ZORInstance& ioInstance, std::size_t iAt);
  /// Takes the instance's occurrences out of their fathers.
  static void m_DropOccurrences(ZORInstance& ioInstance);

  ZORStored<bool> m_bInModel{this, "in model"};
  ZORStoredList<ZOROmxSR<ZORInstance>> m_children{this, "children"};
  ZORPlaceIndex<ZOROmxSR<ZORInstance>> m_childPlaces{m_children};
  ZORStoredList<ZOROmxSR<ZORPort>> m_ports{this, "ports"};
  /// The instances of this reference, in order of making, the removed ones too. Each instance enters it when it is
  /// made and leaves it when it is freed, so that it never names a freed one; the reference of an instance never
  /// changes, so the list follows no undo.
  std::list<ZORInstance*> m_uses;
  /// Made on demand and cleared by the occurrence when it is freed: the tree below it is derived from the structure.
  ZOROccurrence* m_pRootOccurrence = nullptr;
};

class ZOR_HOST_API ZORInstance : public ZORComponent, public ZORIPLMNavInstance, public ZORIMovable {
  ZOR_INTERFACE(ZORInstance);

  /// The instance of an occurrence, or the instance itself; else null.
  static ZOROmxQIPtr<ZORInstance> Of(const ZORBaseUnknown* ipProduct);

  /// Aggregated nowhere until its father attaches it.
  explicit ZORInstance(ZORReference& ioReference);
  ~ZORInstance() override;

  /// True while no reference aggregates it.
  bool IsNull() const override { return !m_father.Get(); }
  ZORBaseUnknown_var GetReferenceObject() const override { return m_srReference.Get(); }
  ZORBaseUnknown_var GetFather() const override { return m_father->GetComponent(); }
  HRESULT GetReferenceInstanceOf(ZOROmxSR<ZORIPLMNavReference>& osrReference) const override;
  HRESULT GetFather(ZOROmxSR<ZORIPLMNavReference>& osrReference) const override;
  HRESULT ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const override;
  ZORMathTransformation GetPosition() const override { return m_position; }
  HRESULT SetPosition(const ZORMathTransformation& iPosition) override;

private:
  friend class ZORReference;
  friend class ZOROccurrence;

  ZORReference& m_Reference() const { return *m_srReference.Get(); }

  ZORStored<ZOROmxSR<ZORReference>> m_srReference;
  std::list<ZORInstance*>::iterator m_use;
  /// Its occurrences, in order of making, the removed ones too. Each enters it when it is made and leaves it when it
  /// is freed; what makes one removed is derived from the stored children of the occurrences.
  std::list<ZOROccurrence*> m_occurrences;
  ZORStored<ZORSysWeakRef> m_father{this, "father"}; ///< none once it is removed
  ZORStored<ZORMathTransformation> m_position{this, "position"};
};

/// One path of instances. The tree below a root follows every change of the structure.
class ZOR_HOST_API ZOROccurrence : public ZORObject,
                                   public ZORIPLMNavOccurrence,
                                   public ZORIPrdObject,
                                   public ZORIAlias,
                                   public ZORIMovable,
                                   public ZORIFluMovable {
  ZOR_INTERFACE(ZOROccurrence);

  /// Those of the candidates that lie at or below an occurrence, or all for null.
  static HRESULT Select(const std::vector<ZOROccurrence*>& iCandidates, const ZORBaseUnknown* ipUnder,
                        ZOROmxList<ZORIPLMNavOccurrence>& olFound);

  /// Without a father and an instance, a root. It starts with an occurrence of each child of its reference.
  ZOROccurrence(ZOROccurrence* ipFather, ZORInstance* ipInstance, ZORReference& ioReference);
  ~ZOROccurrence() override;

  /// Null for a root.
  ZORInstance* GetInstance() const { return m_srInstance; }
  bool IsWithin(const ZOROccurrence& iAncestor) const;

  bool IsNull() const override { return m_bRemoved; }
  bool IsReference() const override { return false; }
  ZORBaseUnknown_var GetReferenceObject() const override { return m_srReference; }
  ZORBaseUnknown_var GetFather() const override { return m_pFather; }
  HRESULT GetRelatedReference(ZOROmxSR<ZORIPLMNavReference>& osrReference) const override;
  HRESULT GetRelatedInstance(ZOROmxSR<ZORIPLMNavInstance>& osrInstance) const override;
  HRESULT GetFather(ZOROmxSR<ZORIPLMNavOccurrence>& osrFather) const override;
  HRESULT ListChildren(ZOROmxList<ZORIPLMNavOccurrence>& olChildren) const override;
  /// The children as they stand, for a walk that may stop early without copying them all.
  std::span<const ZOROmxSR<ZOROccurrence>> Children() const { return m_children.Get(); }
  ZORUnicodeString GetAlias() const override { return m_Named().GetAlias(); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { m_Named().SetAlias(iuAlias); }
  ZORMathTransformation GetPosition() const override;
  HRESULT SetPosition(const ZORMathTransformation& iPosition) override;
  HRESULT GetPosition(ZORMathTransformation& oPosition, bool ibAbsolute) const override;
  HRESULT SetPosition(const ZORMathTransformation& iPosition, bool ibAbsolute) override;

private:
  friend class ZORReference;

  static std::vector<ZOROmxSR<ZOROccurrence>> s_ChildrenOf(ZOROccurrence& ioFather, const ZORReference& iReference);

  ZORComponent& m_Named() const;
  ZORMathTransformation m_FatherPlacement() const;
  /// A new occurrence of the instance among the children, at a place.
  void m_AddChild(ZORInstance& ioInstance, std::size_t iAt);
  /// Takes a child out; nothing for an occurrence that is not one.
  void m_RemoveChild(const ZOROccurrence& iChild);
  /// What follows a change of the children at a place, and each replay of it: the child's father and mark.
  auto m_ChildChanged(ZOROccurrence& ioChild, std::size_t iAt);
  void m_MarkRemoved(bool ibRemoved);

  /// Derived from the stored children of the father, which hold this one; cleared by the father when it is freed.
  ZOROccurrence* m_pFather;
  ZOROmxSR<ZORInstance> m_srInstance;
  std::list<ZOROccurrence*>::iterator m_entry; ///< among the instance's occurrences
  ZOROmxSR<ZORReference> m_srReference;
  ZORStoredList<ZOROmxSR<ZOROccurrence>> m_children;
  ZORPlaceIndex<ZOROmxSR<ZOROccurrence>> m_childPlaces{m_children};
  /// Derived: out of the tree, or below an occurrence that is. The children's changes keep it in step.
  bool m_bRemoved = false;
};

class ZOR_HOST_API ZORPort : public ZORComponent, public ZORIPLMPort, public PLMIPublication {
  ZOR_INTERFACE(ZORPort);

  /// Owned by no reference until one attaches it. The geometry may be null.
  ZORPort(ZORKnowledgeType* ipType, const ZORBaseUnknown* ipGeometry);

  bool IsNull() const override { return !m_owner.Get(); }
  ZORBaseUnknown_var GetFather() const override { return m_owner->GetComponent(); }
  HRESULT GetName(ZORUnicodeString& ouName) const override;
  HRESULT GetOwner(ZORBaseUnknown_var& ospOwner) const override;
  ZORBaseUnknown_var GetPublishedObject() const override { return m_geometry->GetComponent(); }
  HRESULT GetPublishedDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const override;

private:
  friend class ZORReference;

  ZORStored<ZORSysWeakRef> m_owner{this, "owner"};
  ZORStored<ZORSysWeakRef> m_geometry;
};

/// Every occurrence is a knowledge instance of "ProductOccurrence"; one of a reference of this type, or of a type
/// derived from it, is of the occurrence type too, which derives from "ProductOccurrence".
ZOR_HOST_API bool ZORRegisterOccurrenceType(const ZORUnicodeString& iuReferenceType,
                                            const ZORUnicodeString& iuOccurrenceType);
