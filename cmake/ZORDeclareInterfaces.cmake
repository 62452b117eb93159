# Run as a script: writes OUTPUT, a source that builds the metaclass of every interface that the headers in DIRECTORY
# declare, once, when the library that holds it is loaded. The file is rewritten only when its text changes.
file(GLOB headers ${DIRECTORY}/*.h)
set(includes "")
set(declarations "")
foreach(header IN LISTS headers)
  get_filename_component(name ${header} NAME)
  string(APPEND includes "#include \"${name}\"\n")
  file(STRINGS ${header} lines REGEX "^ *ZOR_(DERIVED_)?INTERFACE\\(")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *ZOR_(DERIVED_)?INTERFACE\\(([A-Za-z0-9_]+)")
      string(APPEND declarations "  ${CMAKE_MATCH_2}::MetaObject();\n")
    endif()
  endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "// Written by the build from the headers beside this layer's sources.
${includes}
namespace {

bool DeclareInterfaces()
{
${declarations}  return true;
}

[[maybe_unused]] const bool declared = DeclareInterfaces();

} // namespace
")
