#pragma once

#include "ZORIAlias.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORKnowledgeObject.h"
#include "ZORMath.h"

#include <list>
#include <span>

// The objects behind the product interfaces, for the host's own services. A reference owns its instances and ports,
// an instance its reference, an occurrence its children; every link upwards is weak.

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
  /// Adds the extension, or gives the one of that name and type that is there.
  ZORApplicationExtension* AddExtension(const ZORUnicodeString& iuName, ZORKnowledgeType* ipType);
  /// Gives an object of an application's type that application's discipline and extension.
  void JoinApplication();
  /// Writes what every component stores: its attributes, discipline and application extensions.
  void DescribeComponent(ZORModelDescription::Writer& ioWriter) const;

  std::uint64_t GetPhysicalId() const override { return m_id; }
  bool IsReference() const override { return false; }
  ZORBaseUnknown_var GetReferenceObject() const override { return this; }
  ZORUnicodeString GetAlias() const override { return GetText("PLM_ExternalID"); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { SetValue("PLM_ExternalID", iuAlias); }

protected:
  ZORKnowledgeObject* GetShown(std::size_t iRank) const override;

private:
  std::uint64_t m_id;
  ZORUnicodeString m_uDiscipline;
  std::vector<ZOROmxSR<ZORApplicationExtension>> m_extensions;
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

  /// Null when this reference would then contain itself.
  ZORInstance* Instantiate(ZORReference& ioChild);
  /// False for an instance that is aggregated elsewhere.
  bool Remove(ZORInstance& ioInstance);
  std::vector<ZOROccurrence*> GetOccurrences() const;
  /// False for a reference that an undo took back, even while a handle keeps it.
  bool IsInModel() const { return m_bInModel; }
  const std::vector<ZOROmxSR<ZORInstance>>& GetChildren() const { return m_children; }

  const std::vector<ZOROmxSR<ZORPort>>& GetPorts() const { return m_ports; }
  /// Null for a name in use. The geometry may be null.
  ZORPort* AddPort(ZORKnowledgeType* ipType, const ZORUnicodeString& iuName, const ZORBaseUnknown* ipGeometry);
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
  /// Where an instance hung when it was taken out, so that undo puts it and its occurrences back in their places.
  struct Placement;
  bool m_Detach(ZORInstance& ioInstance, Placement& oPlacement);
  void m_Attach(ZORInstance& ioInstance, const Placement& iPlacement);
  bool m_Detach(ZORPort& ioPort, std::size_t& oRank);
  void m_Attach(ZORPort& ioPort, std::size_t iRank);

  std::vector<ZOROmxSR<ZORInstance>> m_children;
  std::list<ZORInstance*> m_uses;
  ZOROccurrence* m_pRootOccurrence = nullptr;
  std::vector<ZOROmxSR<ZORPort>> m_ports;
  bool m_bInModel = false;
};

class ZOR_HOST_API ZORInstance : public ZORComponent, public ZORIPLMNavInstance, public ZORIMovable {
  ZOR_INTERFACE(ZORInstance);

  /// The instance of an occurrence, or the instance itself; else null.
  static ZOROmxQIPtr<ZORInstance> Of(const ZORBaseUnknown* ipProduct);

  ZORInstance(const ZORReference& iFather, ZORReference& ioReference);
  ~ZORInstance() override;

  bool IsNull() const override { return m_bRemoved; }
  ZORBaseUnknown_var GetReferenceObject() const override { return m_srReference; }
  ZORBaseUnknown_var GetFather() const override { return m_father.GetComponent(); }
  HRESULT GetReferenceInstanceOf(ZOROmxSR<ZORIPLMNavReference>& osrReference) const override;
  HRESULT GetFather(ZOROmxSR<ZORIPLMNavReference>& osrReference) const override;
  HRESULT ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const override;
  ZORMathTransformation GetPosition() const override { return m_position; }
  HRESULT SetPosition(const ZORMathTransformation& iPosition) override;

private:
  friend class ZORReference;
  friend class ZOROccurrence;

  ZORSysWeakRef m_father;
  ZOROmxSR<ZORReference> m_srReference;
  std::list<ZORInstance*>::iterator m_use;
  std::list<ZOROccurrence*> m_occurrences;
  ZORMathTransformation m_position;
  bool m_bRemoved = false;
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

  /// Without a father and an instance, a root.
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
  std::span<const ZOROmxSR<ZOROccurrence>> Children() const { return m_children; }
  ZORUnicodeString GetAlias() const override { return m_Named().GetAlias(); }
  void SetAlias(const ZORUnicodeString& iuAlias) override { m_Named().SetAlias(iuAlias); }
  ZORMathTransformation GetPosition() const override;
  HRESULT SetPosition(const ZORMathTransformation& iPosition) override;
  HRESULT GetPosition(ZORMathTransformation& oPosition, bool ibAbsolute) const override;
  HRESULT SetPosition(const ZORMathTransformation& iPosition, bool ibAbsolute) override;

private:
  friend class ZORReference;

  ZORComponent& m_Named() const;
  ZORMathTransformation m_FatherPlacement() const;
  void m_AddChild(ZORInstance& ioInstance);
  void m_MarkRemoved(bool ibRemoved = true);

  ZOROccurrence* m_pFather;
  ZOROmxSR<ZORInstance> m_srInstance;
  std::list<ZOROccurrence*>::iterator m_entry; ///< among the instance's occurrences
  ZOROmxSR<ZORReference> m_srReference;
  std::vector<ZOROmxSR<ZOROccurrence>> m_children;
  bool m_bRemoved = false;
};

class ZOR_HOST_API ZORPort : public ZORComponent, public ZORIPLMPort, public PLMIPublication {
  ZOR_INTERFACE(ZORPort);

  ZORPort(const ZORReference& iOwner, ZORKnowledgeType* ipType, const ZORBaseUnknown* ipGeometry);

  bool IsNull() const override { return !m_owner; }
  ZORBaseUnknown_var GetFather() const override { return m_owner.GetComponent(); }
  HRESULT GetName(ZORUnicodeString& ouName) const override;
  HRESULT GetOwner(ZORBaseUnknown_var& ospOwner) const override;
  ZORBaseUnknown_var GetPublishedObject() const override { return m_geometry.GetComponent(); }
  HRESULT GetPublishedDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const override;

private:
  friend class ZORReference;

  ZORSysWeakRef m_owner;
  ZORSysWeakRef m_geometry;
};

/// Every occurrence is a knowledge instance of "ProductOccurrence"; one of a reference of this type, or of a type
/// derived from it, is of the occurrence type too, which derives from "ProductOccurrence".
ZOR_HOST_API bool ZORRegisterOccurrenceType(const ZORUnicodeString& iuReferenceType,
                                            const ZORUnicodeString& iuOccurrenceType);
