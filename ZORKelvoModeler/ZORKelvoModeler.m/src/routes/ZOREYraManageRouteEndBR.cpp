/*
 * Checks a stored change at a route's end and hands it to the rule services as named attributes of
 * a rule context. The caller fills the members through SetInput; ExecuteOnEndModificationBR then
 * tests switch, input and application, prepares the rule set, completes the ports and connections,
 * adds the attributes and executes. The members are the only link between these two calls, so
 * SetInput has to come first: with the switch on, a run without it finds no route and ends with
 * E_INVALIDARG.
 */
#include "ZOREYraManageRouteEndBR.h"

#include "ZORIBRExecutionServices.h"
#include "ZORIKpxParmFactory.h"
#include "ZORIType.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_CLASS(ZOREYraManageRouteEndBR, ZORIYraManageRouteEndBR)
ZOR_ROW_BOA(ZOREYraManageRouteEndBR, ZORIYraManageRouteEndBR)
ZOR_ROW_NAMED(ZOREYraManageRouteEndBR, "ZOREYraManageRouteEndBR")

namespace {

constexpr const char* ruleSet = "OnRouteEndPortModified";
constexpr const char* contextName = "BRContext";
constexpr const char* pipeOccurrence = "Piping_Pipe_Occurrence";
constexpr const char* packages[] = {"PipeTube_Physical", "ZORPackagePrdTypesLibrary", "ZORPackageMethodPoint"};

// Gives the text passed as ExtremityType for a flexible route. A value outside the three cases,
// NoValue included, gives an empty string, which m_CreateAndAddString refuses; the input check in
// ExecuteOnEndModificationBR stops a flexible route with NoValue earlier.
ZORUnicodeString NodeText(ZORIYraManageRouteEndBR::ModifiedNode ieNode)
{
  switch (ieNode) {
  case ZORIYraManageRouteEndBR::Start: return "Start";
  case ZORIYraManageRouteEndBR::End: return "End";
  case ZORIYraManageRouteEndBR::Both: return "Both";
  default: return {};
  }
}

} // namespace

ZOREYraManageRouteEndBR::~ZOREYraManageRouteEndBR()
{
  m_Reset();
}

// Brings the members back to the defaults of the class declaration. A new member needs its line
// here too, or its value from one input would survive into the next SetInput.
void ZOREYraManageRouteEndBR::m_Reset()
{
  m_qiRouteOcc.Reset();
  m_qiModifiedRoutePort1.Reset();
  m_qiModifiedRoutePort2.Reset();
  m_qiConnectedObject1.Reset();
  m_qiConnectedObject2.Reset();
  m_qiConnectedPort1.Reset();
  m_qiConnectedPort2.Reset();
  m_eActionPerformed = NoAction;
  m_eActionOnNode = NoValue;
  m_bFindConnected = m_bIsFlexibleRoute = false;
  m_uApplication = {};
}

void ZOREYraManageRouteEndBR::SetInput(ZORYraRouteEndBRInput*& ipInput)
{
  // A null input leaves the earlier one in force, because the reset comes after this test.
  if (!ipInput) return;
  m_Reset();
  const ZORYraRouteEndBRInput& input = *ipInput;
  // The conversion asks the object for the interface the member needs. A route that does not
  // answer it leaves the member empty, and the execution then refuses the input.
  m_qiRouteOcc = ZORIFluRouteOcc_var(input.pRoute);
  m_qiModifiedRoutePort1 = input.pModifiedRoutePort1;
  m_qiModifiedRoutePort2 = input.pModifiedRoutePort2;
  m_qiConnectedObject1 = ZORIPLMNavOccurrence_var(input.pConnectedObject1);
  m_qiConnectedObject2 = ZORIPLMNavOccurrence_var(input.pConnectedObject2);
  m_qiConnectedPort1 = ZOROmxQIPtr<ZORIYraPort>(input.pConnectedPort1);
  m_qiConnectedPort2 = ZOROmxQIPtr<ZORIYraPort>(input.pConnectedPort2);
  // The numbers are carried over unchanged, so the values in the input structure have to match the
  // enumerators of the interface.
  m_eActionPerformed = static_cast<ActionPerformed>(input.eActionPerformed);
  m_eActionOnNode = static_cast<ModifiedNode>(input.eModifiedNode);
  m_bFindConnected = input.bFindConnected != 0;
  // Reads the member just assigned, so it has to stay below that line. An empty route counts as
  // not flexible.
  m_bIsFlexibleRoute = m_qiRouteOcc && m_qiRouteOcc->IsFlexibleRoute();
}

HRESULT ZOREYraManageRouteEndBR::ExecuteOnEndModificationBR()
{
  // Tested before the input, so with the switch off even an incomplete input gives S_FALSE and not
  // E_INVALIDARG.
  if (!ZOREscVariablesManager::IsActive("3DFluidic", "LA_3DF_ManageESbyBR")) return S_FALSE;
  // A rigid route can be described by its first modified port or by the node, a flexible one needs
  // the node. A rigid route without port but with Start passes; a flexible route with a port but
  // NoValue does not.
  ZOR_RETURN_IF(!m_qiRouteOcc || m_eActionPerformed == NoAction ||
                    (!m_qiModifiedRoutePort1 && m_eActionOnNode == NoValue) ||
                    (m_bIsFlexibleRoute && m_eActionOnNode == NoValue),
                E_INVALIDARG);
  const ZORIYraObject_var spYraObject(m_qiRouteOcc);
  ZOR_RETURN_IF(!spYraObject, E_FAIL);
  HRESULT hr = spYraObject->GetApplication(m_uApplication);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (m_uApplication != ZORApplication::Piping) return S_FALSE;

  const ZORIBRExecutionServices_var spRules = ZORBRGlobalFunctions::GetBRExecutionServicesLevel1();
  ZOR_RETURN_IF(!spRules, E_FAIL);
  ZORIInstance_var spContext;
  hr = spRules->CreateRuleContext(contextName, ruleSet, {}, spContext);
  ZOR_RETURN_IF(FAILED(hr) || !spContext, E_FAIL);
  const ZORIPLMNavOccurrence_var spRouteOcc(m_qiRouteOcc);
  const ZORIInstance_var spRouteInstance(spRouteOcc);
  ZOR_RETURN_IF(!spRouteOcc || !spRouteInstance, E_FAIL);

  const ZORITypeDictionary_var spDictionary = ZORGlobalFunctions::GetTypeDictionary();
  ZOR_RETURN_IF(!spDictionary, E_FAIL);
  // The packages are loaded before the pipe type is looked up. A package that fails to load ends
  // the run with its own error code, while a failed lookup gives E_FAIL.
  for (const char* pPackage : packages) {
    hr = spDictionary->LoadPackage(pPackage);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  ZORIType_var spType;
  hr = spDictionary->FindType(pipeOccurrence, spType);
  ZOR_RETURN_IF(FAILED(hr) || !spType, E_FAIL);
  // The application test above does not settle the type: a piping route that is no instance of
  // this type ends with E_FAIL.
  ZOR_RETURN_IF(!spRouteInstance->GetInstanceOfType(spType), E_FAIL);
  if (FAILED(spRules->Prepare(ruleSet, spType, spContext))) return S_FALSE;

  const ZORIDynamicAttributes_var spDynamicAttributes(spContext);
  ZOR_RETURN_IF(!spDynamicAttributes, E_FAIL);
  // The two points serve only to carry what the port resolution finds into the search for
  // connected objects, so the resolution has to run first.
  Feature srPoint1, srPoint2;
  hr = m_FillPortOrCurveAndPointData(spDynamicAttributes, srPoint1, srPoint2);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (m_bFindConnected) {
    hr = m_GetTheConnected(srPoint1, srPoint2);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  // Built after the search, because it takes the plain pointers as the members hold them at this
  // moment. Without the search these are the objects the caller gave.
  const std::pair<const char*, const ZORBaseUnknown*> connected[] = {
      {"ObjectConnectedPort1", m_qiConnectedObject1.Get()},
      {"PortConnectedToPort1", m_qiConnectedPort1.Get()},
      {"ObjectConnectedPort2", m_qiConnectedObject2.Get()},
      {"PortConnectedToPort2", m_qiConnectedPort2.Get()},
  };
  // The type follows from the position, so objects and ports have to alternate in the table: rows
  // 0 and 2 are added as ProductOccurrence, rows 1 and 3 as PLMPort.
  for (int i = 0; i < 4; ++i) {
    hr = m_CreateAndAddInputObject(connected[i].first, i % 2 ? "PLMPort" : "ProductOccurrence", spDynamicAttributes,
                                   ZORBaseUnknown_var(connected[i].second));
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  hr = m_CreateAndAddString(spDynamicAttributes, "ExtremityType",
                            m_bIsFlexibleRoute ? NodeText(m_eActionOnNode) : ZORUnicodeString("NoValue"));
  ZOR_RETURN_IF(FAILED(hr), hr);
  hr = m_CreateAndAddString(spDynamicAttributes, "ActionPerformed", m_ActionText(m_eActionPerformed));
  ZOR_RETURN_IF(FAILED(hr), hr);

  hr = spRules->Execute(ruleSet, spType, spRouteInstance, spContext, false);
  // A failed execution is turned into S_FALSE, which SUCCEEDED accepts like S_OK. A caller that
  // must know whether the rules ran has to compare with S_OK.
  ZOR_RETURN_IF(FAILED(hr), S_FALSE);
  return S_OK;
}

// An action without a case here gives an empty text, and the run then ends with E_INVALIDARG when
// the attribute is added. A new action therefore needs its case here.
ZORUnicodeString ZOREYraManageRouteEndBR::m_ActionText(ActionPerformed ieAction)
{
  switch (ieAction) {
  case EndStyleModified: return "EndStyleModified";
  case ConnectionModified: return "ConnectionModified";
  default: return {};
  }
}

HRESULT ZOREYraManageRouteEndBR::m_CreateAndAddInputObject(const ZORUnicodeString& iucsAttributeName,
                                                           const ZORUnicodeString& iucsTypeToAdd,
                                                           ZORIDynamicAttributes* iopDynamicAttribute,
                                                           const ZORBaseUnknown* ipObject)
{
  ZOR_RETURN_IF(!iopDynamicAttribute || iucsAttributeName.IsEmpty() || iucsTypeToAdd.IsEmpty(), E_INVALIDARG);
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  const ZORITypeDictionary_var spDictionary = ZORGlobalFunctions::GetTypeDictionary();
  const ZORIBRExecutionServices_var spRules = ZORBRGlobalFunctions::GetBRExecutionServicesLevel1();
  ZOR_RETURN_IF(!spFactory || !spDictionary || !spRules, E_FAIL);
  ZORIType_var spType;
  const HRESULT hrType = spDictionary->FindType(iucsTypeToAdd, spType);
  ZOR_RETURN_IF(FAILED(hrType) || !spType, E_FAIL);
  const ZORIKpxType_var spKpxType(spType);
  ZOR_RETURN_IF(!spKpxType, E_FAIL);

  ZORIKpxParm_var spParameter;
  if (!ipObject) {
    // An input without object is still given, as a parameter of its type without value.
    spParameter = spFactory->CreateParm(spKpxType, iucsAttributeName);
  } else {
    const ZORIInstance_var spInstance(ipObject);
    ZOR_RETURN_IF(!spInstance, E_FAIL);
    // The attribute is declared with this type, so an object that is no instance of it is refused
    // before a reference to it is made.
    ZOR_RETURN_IF(!spInstance->GetInstanceOfType(spType), E_FAIL);
    spParameter = spFactory->CreateObjectReference(iucsAttributeName, ipObject);
  }
  ZOR_RETURN_IF(!spParameter, E_FAIL);
  const HRESULT hr = iopDynamicAttribute->AddDynamicAttribute(iucsAttributeName, spType, spParameter, false);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZOREYraManageRouteEndBR::m_CreateAndAddString(ZORIDynamicAttributes* iopDynamicAttribute,
                                                      const ZORUnicodeString& iucsName,
                                                      const ZORUnicodeString& iucsValue)
{
  ZOR_RETURN_IF(!iopDynamicAttribute || iucsName.IsEmpty() || iucsValue.IsEmpty(), E_INVALIDARG);
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  ZOR_RETURN_IF(!spFactory, E_FAIL);
  const ZORIKpxParm_var spParameter = spFactory->CreateString(iucsName, iucsValue);
  ZOR_RETURN_IF(!spParameter, E_FAIL);
  // The type comes from the parameter itself, so no dictionary lookup is needed as it is for the
  // objects.
  const HRESULT hr = iopDynamicAttribute->AddDynamicAttribute(iucsName, spParameter->Type(), spParameter, false);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}
