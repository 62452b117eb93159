// The plug-in's table of registrations as its file holds it, and what each row leaves in the dictionary once the
// plug-in is loaded. This program links the host alone.

#include "HostTest.h"
#include "SharedObject.h"
#include "ZORObject.h"
#include "ZORRegistration.h"

#include <filesystem>
#include <set>

namespace {

// The kind of a row decides which columns are filled, how Function spells the registration
// function, and which checks the dictionary test makes. Direct and Forwarding rows are the only
// ones that come with an exported creation function.
enum Kind { Direct, Forwarding, Declaration, Condition, Named };

/// A row: a class for an interface, made directly or through a forwarding object; an interface that the library
/// declares; a late type whose objects answer an interface under a condition; a class created by a name.
struct Row {
  // A Declaration leaves the third column out, so its second is an empty string, and no check for
  // that kind may read it.
  Kind kind;
  std::string first;  ///< the class, the interface declared, or the late type
  std::string second; ///< the interface, or the creation name

  /// The registration function that the table points at for this row.
  std::string Function() const
  {
    // The "()" is there because SharedObject gives demangled names, which carry the parameter
    // list. {Direct, "ZOREYraPort", "ZORIYraPort"} gives "ZORRowZOREYraPortZORIYraPort()". A
    // Condition is named by its interface alone and a Named row by its class alone, so {Named,
    // "ZOREFluLogicalPhysicalMap", "ZORPiping_LP"} gives "ZORRowNamedZOREFluLogicalPhysicalMap()".
    switch (kind) {
    case Declaration: return "ZORRowDeclare" + first + "()";
    case Condition: return "ZORRowWhen" + second + "()";
    case Named: return "ZORRowNamed" + first + "()";
    default: return "ZORRow" + first + second + "()";
    }
  }
};

// The order is part of what is tested: HoldsEveryRowInOrderBetweenTwoNulls compares entry by
// entry, so a registration added to the plug-in needs its row at the same place here. There are
// 112 rows: 87 Direct or Forwarding, 9 Declaration, 9 Condition and 7 Named. A new class row also
// changes the totals 81 and 87 checked further down.
const std::vector<Row> rows = {
    {Direct, "ZOREYraAttributeBranchPort", "ZORIYraAttribute"},
    {Direct, "ZOREYraAttributePort", "ZORIYraAttribute"},
    {Direct, "ZOREYraConnectable", "ZORIYraConnectable"},
    {Direct, "ZOREYraGroupFactory", "ZORIYraGroupFactory"},
    {Direct, "ZOREYraGroupable", "ZORIYraGroupable"},
    {Direct, "ZOREYraHvacObj", "ZORIYraHvacObj"},
    {Direct, "ZOREYraID", "ZORIYraID"},
    {Direct, "ZOREYraManageAttrOnRouteBR", "ZORIYraManageAttrOnRouteBR"},
    {Named, "ZOREYraManageAttrOnRouteBR", "ZOREYraManageAttrOnRouteBR"},
    {Direct, "ZOREYraManageRouteEndBR", "ZORIYraManageRouteEndBR"},
    {Named, "ZOREYraManageRouteEndBR", "ZOREYraManageRouteEndBR"},
    {Direct, "ZOREYraMeasureFluidInertiaAndCOG", "ZORIInertiaFluidicContribution"},
    {Forwarding, "ZOREYraMeasureInertiaAndCOG", "ZORIInertia"},
    {Forwarding, "ZOREYraMeasureInertiaAndCOG", "ZORIInertiaSpecialized"},
    {Direct, "ZOREYraObject", "ZORIYraObject"},
    {Direct, "ZOREYraPart", "ZORIYraPart"},
    {Direct, "ZOREYraPhysAlreadyExtended", "ZORIYraAlreadyExtended"},
    {Direct, "ZOREYraPhysReference", "ZORIYraPhysReference"},
    {Direct, "ZOREYraPhysical", "ZORIYraPhysical"},
    {Direct, "ZOREYraPipingObj", "ZORIYraPipingObj"},
    {Direct, "ZOREYraPort", "ZORIYraPort"},
    {Direct, "ZOREYraPorts", "ZORIYraPorts"},
    {Direct, "ZOREYraReplicatePortFromPublication", "ZORIYraReplicatePortFromPublication"},
    {Named, "ZOREYraReplicatePortFromPublication", "ZOREYraReplicatePortFromPublication"},
    {Direct, "ZOREYraRoute", "ZORIYraRoute"},
    {Direct, "ZOREYraRwyObj", "ZORIYraRwyObj"},
    {Direct, "ZOREYraSSEApplication", "ZORISSEApplication"},
    {Direct, "ZOREYraSpool", "ZORIYraSpool"},
    {Direct, "ZOREYraSyncGeom", "ZORIYraSyncGeom"},
    {Direct, "ZOREYraTappingPart", "ZORIYraTappingPart"},
    {Direct, "ZOREYraTypeManager", "ZORIYraTypeManager"},
    {Direct, "ZOREFluEquipmentInstance", "ZORIFluEquipmentInstance"},
    {Direct, "ZOREFluEquipmentReference", "ZORIFluEquipmentReference"},
    {Direct, "ZOREFluExtremityRef", "ZORIFluPortRef"},
    {Direct, "ZOREFluFlexBranchPortRef", "ZORIFluPortRef"},
    {Direct, "ZOREFluFlexCurveServices", "ZORIFluFlexCurveServices"},
    {Named, "ZOREFluFlexCurveServices", "ZOREFluFlexCurveServices"},
    {Direct, "ZOREFluGeomAttrAccessFromFlexCurve", "ZORIFluGeomAttributesAccess"},
    {Direct, "ZOREFluGeomAttrAccessFromFlexRef", "ZORIFluGeomAttributesAccess"},
    {Direct, "ZOREFluLogicalPhysicalMap", "ZORIYraLogicalPhysicalMap"},
    {Named, "ZOREFluLogicalPhysicalMap", "ZORPiping_LP"},
    {Direct, "ZOREFluPartInstance", "ZORIFluPartInstance"},
    {Direct, "ZOREFluPartReference", "ZORIFluPartReference"},
    {Direct, "ZOREFluPortRef", "ZORIFluPortRef"},
    {Direct, "ZOREFluRaw", "ZORIFluRaw"},
    {Direct, "ZOREFluRawAppTypes", "ZORIYraAppTypes"},
    {Direct, "ZOREFluRawBaseType", "ZORIYraBaseType"},
    {Direct, "ZOREFluRouteInstance", "ZORIFluRouteInstance"},
    {Direct, "ZOREFluRouteSegment", "ZORIFluRouteSegment"},
    {Direct, "ZOREFluSupportInstance", "ZORIFluSupportInstance"},
    {Direct, "ZOREFluSupportReference", "ZORIFluSupportReference"},
    {Direct, "ZOREFluidicRawDelegateInstanciation", "ZORIDelegateInstanciation"},
    {Named, "ZOREFluidicRawDelegateInstanciation", "ZOREFluidicRawDelegateInstanciation"},
    {Direct, "ZOREPspBranchAlgorithm", "ZORIPspBranchAlgorithm"},
    {Direct, "ZOREPspBranchGeoFlexibleBNX", "ZORIEbmBranchGeoFlexibleBNX"},
    {Direct, "ZOREPspBranchGeoFlexibleSTD", "ZORIEbmBranchGeoFlexibleSTD"},
    {Direct, "ZORYraBranchPortsManagerImpl", "ZORIYraBranchPortsMgr"},
    {Declaration, "ZORIPspBranchAlgorithm"},
    {Direct, "ZOREFluContextManager", "ZORIFluContextManager"},
    {Direct, "ZOREFluCoreAttribute", "ZORIFluCoreAttribute"},
    {Direct, "ZOREFluCoreGeometry", "ZORIFluCoreGeometry"},
    {Direct, "ZOREFluCoreObject", "ZORIFluCoreObject"},
    {Declaration, "ZORIFluContextManager"},
    {Declaration, "ZORIFluCoreAttribute"},
    {Declaration, "ZORIFluCoreGeometry"},
    {Declaration, "ZORIFluCoreObject"},
    {Direct, "ZOREFlexSliceSplitMergeManager", "ZORIFlexSliceSplitMergeManager"},
    {Direct, "ZOREFluBNXObstacles", "ZORIFluBNXObstacles"},
    {Direct, "ZOREFluFlexibleRouteOcc", "ZORIFluFlexibleRouteOcc"},
    {Direct, "ZOREFluFlexibleRouteOccHelper", "ZORIFluFlexibleRouteOccHelper"},
    {Direct, "ZOREFluFlexibleRouteReference", "ZORIFluFlexibleRouteReference"},
    {Direct, "ZOREFluFlexibleRouteReferenceHelper", "ZORIFluFlexibleRouteReferenceHelper"},
    {Direct, "ZOREFluLegacyRigidBranch", "ZORIEbmBranch"},
    {Condition, "EngCanonicCurve", "ZORIEbmBranch"},
    {Direct, "ZOREFluPspEmulateEbmUndoRedo", "ZORIFluPspEmulateEbmUndoRedo"},
    {Named, "ZOREFluPspEmulateEbmUndoRedo", "ZOREFluPspEmulateEbmUndoRedo"},
    {Direct, "ZOREFluRigidRouteOcc", "ZORIFluRigidRouteOcc"},
    {Direct, "ZOREFluRigidRouteReference", "ZORIFluRigidRouteReference"},
    {Direct, "ZOREFluRouteOcc", "ZORIFluRouteOcc"},
    {Direct, "ZOREFluRoutePointInternal", "ZORIFluRoutePointInternal"},
    {Direct, "ZORELegacyBranchSet", "ZORIEbmBranchSet"},
    {Direct, "ZOREPspAxisSystem", "ZORIEbmAxisSystem"},
    {Direct, "ZOREPspBranch", "ZORIEbmBranch"},
    {Direct, "ZOREPspCPFlexDirectionalPoint", "ZORIEbmCPFlexDirectionalPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPFlexDirectionalPoint"},
    {Direct, "ZOREPspCPHolePortPoint", "ZORIEbmCPHolePortPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPHolePortPoint"},
    {Direct, "ZOREPspCPLocalInfoFlexible", "ZORIEbmCPLocalInfoFlexible"},
    {Direct, "ZOREPspCPManagerOfDP", "ZORIEbmCPManagerOfDP"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPManagerOfDP"},
    {Direct, "ZOREPspCPOffsetPoint", "ZORIEbmCPOffsetPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPOffsetPoint"},
    {Direct, "ZOREPspCPPassingPoint", "ZORIEbmCPPassingPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPPassingPoint"},
    {Direct, "ZOREPspCPPortPoint", "ZORIEbmCPPortPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPPortPoint"},
    {Direct, "ZOREPspCPSupportEntryPoint", "ZORIEbmCPSupportEntryPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPSupportEntryPoint"},
    {Direct, "ZOREPspCPSupportExitPoint", "ZORIEbmCPSupportExitPoint"},
    {Condition, "ZORPspControlPoint", "ZORIEbmCPSupportExitPoint"},
    {Direct, "ZOREPspControlPoint", "ZORIEbmControlPoint"},
    {Forwarding, "ZOREPspControlPoint", "ZORIFluPspEmulateEbm"},
    {Forwarding, "ZOREPspControlPoint", "ZORIAlias"},
    {Forwarding, "ZOREPspControlPoint", "ZORIPathAccess"},
    {Direct, "ZOREPspRoutingElement", "ZORIEbmRoutingElement"},
    {Forwarding, "ZOREPspRoutingElement", "ZORIFluPspEmulateEbm"},
    {Direct, "ZOREPspSegmentExtremity", "ZORIEbmSegmentExtremity"},
    {Forwarding, "ZOREPspSegmentExtremity", "ZORIFluPspEmulateEbm"},
    {Declaration, "ZORIFluFlexibleRouteIntegration"},
    {Declaration, "ZORIFluNavFromRefToChildren"},
    {Declaration, "ZORIFluPspEmulateEbm"},
    {Declaration, "ZORIFluRoutePointInternal"},
};

// The two helpers ask the host's dictionary by name. Neither ends the test when a name is missing,
// so one bad row does not hide the rows after it.
class RegistrationTable : public HostTest {
protected:
  /// The metaclass of this name, which the plug-in brought; null when the dictionary has none.
  static const ZORMetaClass* Loaded(const std::string& iName)
  {
    const ZORMetaClass* pMeta = vqy::internal::fct_FindMetaObject(iName);
    // A function that returns a value cannot use the ASSERT macros, so the failure is noted here
    // and the null goes back to the caller, which must test it before use.
    EXPECT_TRUE(pMeta) << iName << " is unknown";
    if (pMeta) {
      // Finding the name is not enough, since the host has metaclasses of its own: the entry must
      // say that the plug-in brought it.
      EXPECT_EQ(pMeta->GetLibrary(), "ZORKelvoModeler") << iName;
    }
    return pMeta;
  }

  // The library is left unchecked on purpose of scope: a row's interface may be the host's, as
  // ZORIFluRouteOcc is in LoaderTest.cpp.
  static bool IsInterface(const std::string& iName)
  {
    const ZORMetaClass* pMeta = vqy::internal::fct_FindMetaObject(iName);
    // An unknown name gives false and not a null access, because the kind is read only when a
    // metaclass was found.
    return pMeta && pMeta->GetKind() == Interface;
  }
};

// Reads the file without loading it, so the result does not depend on what registration does at
// run time. With the null at each end, 112 rows make 114 entries.
TEST_F(RegistrationTable, HoldsEveryRowInOrderBetweenTwoNulls)
{
  // The object must stay alive in a variable: the section header that Section returns points into
  // the bytes it holds.
  const SharedObject plugIn(ZOR_PLUG_IN);
  const Elf64_Shdr* pTable = plugIn.Section("vqyom");
  ASSERT_TRUE(pTable);
  std::vector<std::string> expected{""};
  for (const Row& row : rows) expected.push_back(row.Function());
  expected.push_back("");
  // A null entry comes back as an empty name, which matches the "" put at both ends of expected. A
  // pointer to no known function comes back as "?", which matches no row.
  const std::vector<std::string> found = plugIn.PointedFunctions(*pTable);
  // Equal sizes are required before the loop, which uses one index for both lists.
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], expected[i]) << "entry " << i;
}

// The order matters: load the library, force its table to run, and only then read the dictionary
// row by row.
TEST_F(RegistrationTable, EachRowLeavesItsClassInterfaceOrNameInTheDictionary)
{
  ASSERT_OK(ZORLoadLibrary(ZOR_PLUG_IN));
  // A look-up by name runs the tables of the plug-ins loaded since the last one.
  ZOROmxSR<ZORBaseUnknown> srNothing;
  // No row has this name, so the creation fails with E_FAIL. The call is made for the look-up it
  // starts, so that the registrations have run before the loop below.
  EXPECT_HR(ZORInstantiateComponent("ZORNoSuchClass", srNothing), E_FAIL);

  // A set, because a class with several interfaces has several rows: ZOREPspControlPoint has four
  // and counts once.
  std::set<std::string> classes;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Function());
    switch (row.kind) {
    case Direct:
    case Forwarding: {
      const ZORMetaClass* pMeta = Loaded(row.first);
      // This leaves the switch, not the loop: Loaded has already noted the failure, and the next
      // row is still checked.
      if (!pMeta) break;
      const ZORMetaClass& meta = *pMeta;
      // An implementation must be a real class: not a late type, with objects of some size, and
      // extending at least one type.
      EXPECT_NE(meta.GetKind(), LateType);
      EXPECT_GT(meta.GetInstanceSize(), 0u);
      EXPECT_FALSE(meta.GetExtendedTypes().empty());
      // Only a class made directly has to be a kind of its interface. In a Forwarding row another
      // object stands between the two, so nothing is asked of the class here.
      if (row.kind == Direct) {
        EXPECT_TRUE(meta.IsAKindOf(row.second));
      }
      EXPECT_TRUE(IsInterface(row.second)) << row.second;
      // Reached only when the metaclass was found, so a missing class also lowers the total
      // checked at the end.
      classes.insert(row.first);
      break;
    }
    case Declaration: {
      const ZORMetaClass* pMeta = Loaded(row.first);
      if (!pMeta) break;
      const ZORMetaClass& meta = *pMeta;
      EXPECT_EQ(meta.GetKind(), Interface);
      // The declaration must have brought its own identifier. One equal to what IID::OfName
      // computes from the name would mean that it did not.
      EXPECT_NE(meta.GetClassId(), IID::OfName(row.first)) << "an identifier of its own";
      break;
    }
    // Only the interface is looked up. The late type in the first column is not, and the condition
    // itself is not tried.
    case Condition: EXPECT_TRUE(IsInterface(row.second)) << row.second; break;
    case Named: {
      ZOROmxSR<ZORBaseUnknown> srMade;
      // These are ASSERTs because srMade is used next. A failure here ends the whole test, so
      // later rows and the final total go unchecked.
      ASSERT_OK(ZORInstantiateComponent(row.second.c_str(), srMade));
      ASSERT_TRUE(srMade);
      // The object answers with its class, not with the name it was made by: "ZORPiping_LP" must
      // give a "ZOREFluLogicalPhysicalMap".
      EXPECT_STREQ(srMade->IsA(), row.first.c_str());
      break;
    }
    }
  }
  // The 87 class rows name 81 classes. Six rows repeat one: three more for ZOREPspControlPoint,
  // and one more each for ZOREYraMeasureInertiaAndCOG, ZOREPspRoutingElement and
  // ZOREPspSegmentExtremity.
  EXPECT_EQ(classes.size(), 81u);
}

// Each allowed name is the start of a file name, so that a version may follow: "libstdc++.so" also
// accepts "libstdc++.so.6".
TEST(PlugInFile, NeedsTheHostAndTheStandardLibraryAlone)
{
  // The sanitizers' runtimes come with the toolchain, as the standard library does.
  const std::vector<std::string> allowed = {"libZORHost.so", "libstdc++.so", "libm.so",    "libgcc_s.so",
                                            "libc.so",       "ld-linux",     "libasan.so", "libubsan.so"};
  // The list holds what the file itself asks for, not what those libraries need in turn.
  const std::vector<std::string> needed = SharedObject(ZOR_PLUG_IN).Needed();
  // Needed gives an empty list for a file without a dynamic section, and the loop below would then
  // pass with nothing checked. This line makes that case fail.
  EXPECT_TRUE(std::ranges::find(needed, "libZORHost.so") != needed.end());
  for (const std::string& library : needed)
    EXPECT_TRUE(std::ranges::any_of(allowed, [&](const std::string& iStart) { return library.starts_with(iStart); }))
        << library;
}

// The check runs both ways: what is exported must have a public owner or an accepted prefix, and
// what is published must be exported.
TEST(PlugInFile, ExportsTheFunctionsOfItsPublicHeadersAndTheCreationFunctions)
{
  // What a public header declares, by its name: a class, an interface, or a function.
  std::set<std::string> published;
  // The name is the file name without its extension, so the test relies on each public header
  // being named after what it declares. Subdirectories are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(ZOR_PUBLIC_HEADERS))
    published.insert(entry.path().stem().string());
  // The class of a member function, or a free function's name.
  const auto ownerOf = [](std::string_view iName) {
    // A thunk demangles with a prefix before the member's name. Without removing it, "non-virtual
    // thunk to Owner::Method(int)" would not give "Owner".
    for (const std::string_view thunk : {"non-virtual thunk to ", "virtual thunk to "})
      if (iName.starts_with(thunk)) iName.remove_prefix(thunk.size());
    // Whichever mark comes first ends the name: "Free(Outer::Inner)" gives "Free". A mark that is
    // absent counts as the largest position, so a name with neither, such as an unmangled creation
    // function, is kept whole.
    return std::string(iName.substr(0, std::min(iName.find("::"), iName.find('('))));
  };

  // Filled while the exports are checked, then used for the opposite check on the published names.
  std::set<std::string> owners;
  for (const std::string& function : SharedObject(ZOR_PLUG_IN).ExportedFunctions()) {
    const std::string owner = ownerOf(function);
    EXPECT_TRUE(published.contains(owner) || owner.starts_with("Create") || owner.starts_with("ZORKelvoPreCond") ||
                owner.starts_with("ZORFluPreCond"))
        << function;
    owners.insert(owner);
  }
  // Each published class, interface or function is exported too, but for a template and a header of functions.
  for (const std::string& name : published) {
    // The functions of ZORKelvoPreConditions are their own owners, so the header's name would not
    // be found among the owners.
    if (name.starts_with("TIE") || name == "ZORKelvoPreConditions") continue;
    EXPECT_TRUE(owners.contains(name)) << name;
  }
}

// The names expected have no parameter list, so they match functions exported under a plain,
// unmangled name.
TEST(PlugInFile, ExportsTheCreationFunctionOfEachClassRowByItsKindInterfaceAndClass)
{
  // {Forwarding, "ZOREPspControlPoint", "ZORIAlias"} gives
  // "CreateTIEZORIAliasZOREPspControlPoint". A Direct row has "CreateBOA" in place of "CreateTIE".
  std::set<std::string> expected;
  for (const Row& row : rows)
    if (row.kind == Direct || row.kind == Forwarding)
      expected.insert((row.kind == Direct ? "CreateBOA" : "CreateTIE") + row.second + row.first);
  // The set drops duplicates, so 87 also shows that no two class rows give the same name. It
  // catches a row lost from the table together with its function, which the comparison below would
  // accept.
  EXPECT_EQ(expected.size(), 87u);

  std::set<std::string> exported;
  for (const std::string& function : SharedObject(ZOR_PLUG_IN).ExportedFunctions())
    if (function.starts_with("Create")) exported.insert(function);
  // Whole sets are compared, so a creation function too many fails as well as one too few.
  EXPECT_EQ(exported, expected);
}

} // namespace
