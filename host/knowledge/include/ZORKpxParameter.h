#pragma once

#include "ZORIKpxParmFactory.h"
#include "ZORIKpxRelation.h"
#include "ZORIParmEvents.h"
#include "ZORStored.h"

#include <vector>

/// The parameter behind `ZORIKpxParm`, for the host's models. A stored parameter's value and relation are stored
/// facts of whatever holds it, a feature's attribute or a material, which writes them with its own: the parameter
/// itself belongs to no part of the model.
class ZOR_HOST_API ZORKpxParameter : public ZORIKpxParm, public ZORIParmEvents {
  ZOR_INTERFACE(ZORKpxParameter);

  /// The changes of a stored parameter are undone and redone; those of a volatile one are not.
  enum Storage { Volatile, Stored };
  using OwnerHook = void (*)(ZORBaseUnknown* ipOwner, const ZORKpxParameter& iParameter);

  /// Null without a type, or when the type cannot hold the value.
  static ZOROmxSR<ZORKpxParameter> Create(Storage iStorage, const ZORIKpxType* ipType, const ZORUnicodeString& iuName,
                                          const ZORKpxValue& iValue = {});
  /// `Create(Stored, ZORKpx::LengthType, "Radius", 0.05)`
  static ZOROmxSR<ZORKpxParameter> Create(Storage iStorage, const ZORUnicodeString& iuType,
                                          const ZORUnicodeString& iuName, const ZORKpxValue& iValue = {});
  /// A stored parameter of the same type, name and value, driven by the same attribute, without owners.
  ZOROmxSR<ZORKpxParameter> Clone() const;

  /// Calls the hook after each real change, undo and redo included, before any subscriber. The owner is held weakly
  /// and has one hook at most.
  void AddOwner(const ZORBaseUnknown* ipOwner, OwnerHook iHook);
  void RemoveOwner(const ZORBaseUnknown* ipOwner);
  void SetRelation(ZORIKpxRelation* ipRelation);

  const ZORUnicodeString& Name() const override { return m_uName; }
  ZORIKpxType_var Type() const override { return m_spType; }
  const ZORKpxValue& Content() const override { return m_storage == Stored ? m_storedValue.Get() : m_value; }
  ZORIKpxInst_var Value() const override;
  HRESULT SetContent(const ZORKpxValue& iValue) override;
  ZORIParmManipulator_var GetManipulator() const override { return m_spManipulator; }
  void SetManipulator(ZORIParmManipulator* ipManipulator) override { m_spManipulator = ipManipulator; }
  ZORIKpxRelation* Relation() const override { return m_spRelation.Get(); }

  ZORBaseUnknown* GetEmitter() const override { return GetImpl(); }
  void SetNotification(int iOn) override { m_bNotifies = iOn != 0; }
  const char* ValueChanged() const override { return "ValueChanged"; }

protected:
  ZORKpxParameter(Storage iStorage, const ZORIKpxType* ipType, ZORUnicodeString iuName, ZORKpxValue iValue);

private:
  struct Owner {
    ZORSysWeakRef object;
    OwnerHook hook;
  };

  void m_Notify();
  /// What a write of a stored fact runs after it and after its replays: it tells the owners, and its steps hold the
  /// parameter, which no owner of the facts does.
  auto m_Notifying()
  {
    return [srThis = ZOROmxSR<ZORKpxParameter>(this)] { srThis->m_Notify(); };
  }

  ZORUnicodeString m_uName;
  ZORIKpxType_var m_spType;
  ZORKpxValue m_value;                                    ///< of a volatile parameter
  ZORStored<ZORKpxValue> m_storedValue{nullptr, "value"}; ///< of a stored one
  std::vector<Owner> m_owners;
  ZORIParmManipulator_var m_spManipulator;
  ZORStored<ZORIKpxRelation_var> m_spRelation{nullptr, "relation"};
  Storage m_storage;
  bool m_bNotifies;
};

/// A base for the containers that make stored parameters.
class ZOR_HOST_API ZORKpxStoredParmFactory : public ZORIKpxParmFactory {
public:
  ZORIKpxParm_var CreateParm(const ZORIKpxType* ipType, const ZORUnicodeString& iuName) override
  {
    return ZORKpxParameter::Create(ZORKpxParameter::Stored, ipType, iuName);
  }
};
