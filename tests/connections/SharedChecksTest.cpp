// The checks that the part, equipment, route and support services share report as the operation that was called, in
// that class's source file.

#include "ConnectionsFixture.h"
#include "ZOREFluExtremityRef.h"
#include "ZORFault.h"
#include "ZORIFluEquipment.h"
#include "ZORIFluPart.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIFluSupport.h"
#include "ZORIPrdObject.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraPhysical.h"
#include "ZORIYraPorts.h"

#include <functional>

namespace {

/// A valve V with a port p, and a pipe R.
class SharedChecks : public ConnectionsFixture {
protected:
  // Members are initialised in the order of declaration, so the valve exists before its port, its
  // reference and the interface handles below are taken from it. A member moved above its source
  // would read one that is not yet constructed.
  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  ZORIFluPortRef_var p = AddPort(valve, "p");
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {100, 0, 0}});
  ZORBaseUnknown_var valveReference = ZORIPrdObject_var(valve)->GetReferenceObject();
  // One valve is asked for the part, equipment and support interfaces in turn, and its reference
  // likewise below. An interface that is not answered leaves a null handle, which the test rules
  // out before it makes a call.
  ZORIFluPartInstance_var part = valve;
  ZORIFluEquipmentInstance_var equipment = valve;
  ZORIFluRouteInstance_var route = pipe;
  ZORIFluSupportInstance_var support = valve;
  ZORIFluPartReference_var partReference = valveReference;
  ZORIFluEquipmentReference_var equipmentReference = valveReference;
  ZORIFluSupportReference_var supportReference = valveReference;
  /// A reference to no port at all, whose type cannot be read.
  ZOROmxSR<ZOREFluExtremityRef> srNowhere = ZORNew<ZOREFluExtremityRef>();
};

/// How a refusal is made: a failed service, or a refused query.
using Arm = std::function<void()>;

// Returns the arming as a closure, so that nothing fails until the test runs it. The closure
// copies the pointer and not the text, so the name has to outlive it, as a string literal does.
Arm FailService(const char* iService)
{
  return [=] { ZORFault::FailCall(iService); };
}

// The interface to refuse is a template argument, so the closure has nothing to capture. Like
// FailService it only prepares the refusal: the table holds all its arms before the first one
// runs, and arming at once would mix up the cases.
template <class Itf> Arm Refuse()
{
  return [] { ZORFault::RefuseQuery<Itf>(); };
}

// Each case forces one failure, calls one operation and looks up the trace record of the check
// that refused. The record has to name the operation that was called and the source of its class,
// wherever the check itself is written.
TEST_F(SharedChecks, EachOperationReportsTheRefusalAsItsOwn)
{
  // The calls in the table capture these values by reference, so they are declared before it and
  // live as long as it does.
  const ZORMathPoint origin;
  // The two directions have unit length and are perpendicular, which gives the CreatePort cases a
  // proper frame and leaves the armed service failure as the reason for the refusal.
  const ZORMathVector along(1, 0, 0), up(0, 0, 1);
  struct Case {
    const char* method; ///< and the class whose source is reported
    // Run just before the call. It is empty where the arguments alone bring about the refusal.
    Arm arm;
    // The text of the failed condition as the trace records it, and the key by which the record is
    // found. It has to match letter for letter, so FAILED(hr) is written in its expanded form.
    const char* condition;
    // Makes the one call under test and returns its result. Output arguments are local to the
    // closure, so no case sees what another one received.
    std::function<HRESULT()> call;
  };
  // The cases fall into three groups: a refused interface query, a service that cannot be
  // obtained, and an extremity that cannot be read. An operation offered by several classes has a
  // case for each class, with the same arm and condition, so only the reported method and source
  // tell them apart.
  const Case cases[] = {
      {"ZOREFluPartInstance::GetReference", Refuse<ZORIPrdObject>(), "(((HRESULT)(hr)) < 0) || !ospReference",
       [&] {
         ZOROmxSR<ZORIFluPartReference> srReference;
         return part->GetReference(srReference.Out());
       }},
      {"ZOREFluEquipmentInstance::GetReference", Refuse<ZORIPrdObject>(), "(((HRESULT)(hr)) < 0) || !ospReference",
       [&] {
         ZOROmxSR<ZORIFluEquipmentReference> srReference;
         return equipment->GetReference(srReference.Out());
       }},
      {"ZOREFluRouteInstance::GetReference", Refuse<ZORIPrdObject>(), "(((HRESULT)(hr)) < 0) || !ospReference",
       [&] {
         ZOROmxSR<ZORBaseUnknown> srReference;
         return route->GetReference(srReference.Out());
       }},
      {"ZOREFluSupportInstance::GetReference", Refuse<ZORIPrdObject>(), "(((HRESULT)(hr)) < 0) || !ospReference",
       [&] {
         ZOROmxSR<ZORIFluSupportReference> srReference;
         return support->GetReference(srReference.Out());
       }},
      {"ZOREFluPartInstance::GetRelatedObject", FailService("ZORL3dServicesFactory::GetL3dProductServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZORListPtrZORBaseUnknown* plObjects = nullptr;
         return part->GetRelatedObject(plObjects);
       }},
      {"ZOREFluRouteInstance::GetRelatedObject", FailService("ZORL3dServicesFactory::GetL3dProductServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZORListPtrZORBaseUnknown* plObjects = nullptr;
         return route->GetRelatedObject(plObjects);
       }},
      {"ZOREFluPartInstance::GetLogicalLine", FailService("ZORL3dServicesFactory::GetL3dProductServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZOROmxSR<ZORIYraLogicalLine> srLine;
         return part->GetLogicalLine(srLine.Out());
       }},
      {"ZOREFluRouteInstance::GetLogicalLine", FailService("ZORL3dServicesFactory::GetL3dProductServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZOROmxSR<ZORIYraLogicalLine> srLine;
         return route->GetLogicalLine(srLine.Out());
       }},
      {"ZOREFluPartInstance::GetSpool", Refuse<ZORIYraPhysical>(), "!qiPhysical",
       [&] {
         ZOROmxSR<ZORIYraSpool> srSpool;
         return part->GetSpool(srSpool.Out());
       }},
      {"ZOREFluRouteInstance::GetSpool", Refuse<ZORIYraPhysical>(), "!qiPhysical",
       [&] {
         ZOROmxSR<ZORIYraSpool> srSpool;
         return route->GetSpool(srSpool.Out());
       }},
      {"ZOREFluPartInstance::IsOKToConnect", [] {}, "(((HRESULT)(hr)) < 0)",
       [&] {
         // No fault is armed here. The refusal has to come from srNowhere, the extremity without a
         // port.
         ZORBoolean bAllowed = false;
         return part->IsOKToConnect(bAllowed, p, pipe, srNowhere);
       }},
      {"ZOREFluRouteInstance::IsOKToConnect", [] {}, "(((HRESULT)(hr)) < 0)",
       [&] {
         ZORBoolean bAllowed = false;
         // The roles are swapped against the case above: the route offers its own end port and the
         // valve is the other object.
         const ZORIFluPortRef_var spEnd(builder::PortOf(pipe, "ExtremityPort1"));
         return route->IsOKToConnect(bAllowed, spEnd, valve, srNowhere);
       }},
      {"ZOREFluPartReference::ListPorts", Refuse<ZORIYraPorts>(), "!qiPorts",
       [&] {
         ZOROmxList<ZORIFluPortRef> lPorts;
         return partReference->ListPorts(lPorts);
       }},
      {"ZOREFluEquipmentReference::ListPorts", Refuse<ZORIYraPorts>(), "!qiPorts",
       [&] {
         ZOROmxList<ZORIFluPortRef> lPorts;
         return equipmentReference->ListPorts("ZORPiping", lPorts);
       }},
      {"ZOREFluPartReference::GetSubTypePart", FailService("ZORL3dServicesFactory::GetL3dAttributeServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZORUnicodeString uSubType;
         return partReference->GetSubTypePart(uSubType);
       }},
      {"ZOREFluEquipmentReference::GetSubType", FailService("ZORL3dServicesFactory::GetL3dAttributeServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZORUnicodeString uSubType;
         return equipmentReference->GetSubType(uSubType);
       }},
      {"ZOREFluSupportReference::GetSubType", FailService("ZORL3dServicesFactory::GetL3dAttributeServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZORUnicodeString uSubType;
         return supportReference->GetSubType(uSubType);
       }},
      {"ZOREFluPartReference::CreatePort", FailService("ZORL3dServicesFactory::GetL3dPortServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZOROmxSR<ZORIFluPortRef> srPort;
         return partReference->CreatePort(origin, along, up, ZORIFluPortRef::Port, "n", srPort.Out());
       }},
      {"ZOREFluEquipmentReference::CreatePort", FailService("ZORL3dServicesFactory::GetL3dPortServ"),
       "(((HRESULT)(hr)) < 0) || !srService",
       [&] {
         ZOROmxSR<ZORIFluPortRef> srPort;
         return equipmentReference->CreatePort(origin, along, up, ZORIFluPortRef::Port, "n", srPort.Out(), "ZORPiping");
       }},
  };
  // Stops the test before a call goes through a null handle, which would crash instead of
  // reporting a failure.
  ASSERT_TRUE(part && equipment && route && support && partReference && equipmentReference && supportReference);

  for (const Case& test : cases) {
    SCOPED_TRACE(test.method);
    // Several cases share one condition text. Without this, the search for the route's GetSpool
    // would find the record that the part's GetSpool left, and the method would not match.
    traces.clear();
    test.arm();
    // The exact error code is left open; what matters here is that the operation fails and who is
    // reported.
    EXPECT_TRUE(FAILED(test.call()));
    // Disarmed before the checks, because the ASSERT below can leave the test early and a fault
    // still armed would then reach later code.
    ZORFault::Disarm();
    // Searches by condition instead of taking the first or last record, since one call may trace
    // more than one.
    const auto found = std::ranges::find_if(
        traces, [&](const ZORTraceRecord& iRecord) { return iRecord.condition == test.condition; });
    // Has to be fatal, because found is dereferenced next. The message shows the traces that were
    // recorded instead.
    ASSERT_NE(found, traces.end()) << Traces();
    EXPECT_EQ(found->method, test.method);
    const std::string_view method(test.method);
    // The class is the part of the name before the first colon: "ZOREFluPartInstance::GetSpool"
    // gives a path that ends in "ZOREFluPartInstance", with no file extension.
    EXPECT_EQ(found->source,
              "ZORKelvoModeler\\ZORKelvoModeler.m\\src\\" + std::string(method.substr(0, method.find(':'))));
  }
}

} // namespace
