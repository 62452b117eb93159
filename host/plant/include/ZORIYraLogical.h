#pragma once

#include "ZORList.h"

class ZORIYraSpecResource;

// The schematic side: logical items (parts, equipment, routes, branches) and the logical lines that gather them.
// Logical objects are products of the logical knowledge types, placed under a logical root; their ports carry
// "V_Direction" and their connections are those of every product.

/// The names of the logical applications and of the types that the host declares for them.
namespace ZORLogicalApplication {
inline constexpr const char* Piping = "ZORPID";
inline constexpr const char* Hvac = "ZORHID";
/// The application type of logical equipment.
inline constexpr const char* EquipmentType = "PLMYraLogicalEquipment";
} // namespace ZORLogicalApplication

/// A specification of a type ("PipingSpecification"...), named, with the resource of its application. The empty
/// specification has neither type nor name.
class ZOR_HOST_API ZORYraPRMSpecification {
public:
  /// The name that stands for a specification left unnamed on purpose: it compares equal to the nameless one.
  static constexpr const char* ReservedName = "Undefined";

  ZORYraPRMSpecification() = default;
  ZORYraPRMSpecification(ZORUnicodeString iuType, ZORUnicodeString iuName, const ZORIYraSpecResource* ipResource);

  const ZORUnicodeString& GetSpecType() const { return m_uType; }
  const ZORUnicodeString& GetSpecName() const { return m_uName; }
  ZORBaseUnknown_var GetSpecResource() const { return m_spResource; }

  /// The same type, and the same name but for case; a nameless one and one of the reserved name are the same.
  bool Compare(const ZORYraPRMSpecification& iOther) const;
  /// The same type and resource, and the same name exactly or none: a nameless one and one of the reserved name are
  /// the same here too.
  bool operator==(const ZORYraPRMSpecification& iOther) const;

private:
  ZORUnicodeString m_uType;
  ZORUnicodeString m_uName;
  ZORBaseUnknown_var m_spResource;
};

class ZOR_HOST_API ZORListValZORYraPRMSpecification : public ZORList<ZORYraPRMSpecification> {
public:
  /// Keeps the first of equal ones.
  void RemoveDuplicates();
};

/// On the object of an application ("ZORPiping"): the specification types that play a role, by key
/// ("MainSpecification", "InsulationSpec", "Fluid"). E_FAIL for an unknown key.
class ZOR_HOST_API ZORIYraSpecResource : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraSpecResource);

  virtual HRESULT GetResourceName(const ZORUnicodeString& iuKey, ZORUnicodeString& ouType) = 0;
};

/// An item of a schematic, as its instance or occurrence.
class ZOR_HOST_API ZORIYraLogical : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLogical);

  /// The item's specification of a type: its own attribute for it, else its first line's. Empty when neither has
  /// one; E_INVALIDARG for an empty type, E_FAIL for a type that the item's application does not know.
  virtual HRESULT GetSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification) = 0;
  /// The physical objects that implement the item, in the order of their links, each once. The option is unused.
  virtual HRESULT ListPhysicals(ZORListValZORBaseUnknown_var& olPhysicals, int iOption) = 0;
};

/// What every logical object is, lines included.
class ZOR_HOST_API ZORILogEntity : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORILogEntity);
};

/// What lines list besides their members: nothing in this host.
class ZOR_HOST_API ZORIYraLogicalLineSegment : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLogicalLineSegment);
};

/// Kinds of the members of a line.
namespace ZORLineMembers {
inline constexpr int Logical = 1;
inline constexpr int Physical = 2;
} // namespace ZORLineMembers

/// A logical line. Its members are logical items, and physical objects that were given to it directly; a
/// physical also belongs to the lines of the items that it implements.
class ZOR_HOST_API ZORIYraLogicalLine : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLogicalLine);

  /// Adds a logical item, or links a physical to the line. S_FALSE and no change for an object that is in the
  /// line already, a physical also through one of its items. E_INVALIDARG for null or for another line.
  virtual HRESULT AddMember(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipUnused) = 0;
  /// `AddMember` for each; the last failure, else S_OK.
  virtual HRESULT AddPhysicals(const ZORListPtrZORBaseUnknown& ilPhysicals) = 0;
  /// Takes a logical item out, or deletes the links of a physical to the line. E_FAIL when it is not a member.
  virtual HRESULT RemoveMember(const ZORBaseUnknown* ipObject, bool ibUnused, const ZORBaseUnknown* ipUnusedToo) = 0;
  /// The members of a kind of `ZORLineMembers`, each once and with a reference: logical items in the order of their
  /// addition; physicals given directly, then those that implement the items. E_INVALIDARG for another kind.
  virtual HRESULT ListMembers(int iKind, ZORListPtrZORBaseUnknown& olMembers) = 0;
  /// The items from which the schematic is walked on from the line: those connected to its logical members that are
  /// not members themselves, each once, in the order of the members and their connections; and the segments (none).
  virtual HRESULT ListContents(ZORListValZORBaseUnknown_var& olItems, ZORListValZORBaseUnknown_var& olSegments,
                               int iUnused, bool ibUnused) = 0;
};

using ZORIYraLogical_var = ZOROmxQIPtr<ZORIYraLogical>;
using ZORILogEntity_var = ZOROmxQIPtr<ZORILogEntity>;
using ZORIYraLogicalLine_var = ZOROmxQIPtr<ZORIYraLogicalLine>;
using ZORIYraSpecResource_var = ZOROmxQIPtr<ZORIYraSpecResource>;
