include(GNUInstallDirs)

# A target that only carries a precompiled header.
function(zor_precompiled target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector> ${ARGN})
endfunction()

zor_precompiled(ZORStandardHeaders)

# Gives a target the sources that match the patterns, and the library name that its metaclasses record.
function(zor_sources target library)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_compile_definitions(${target} PRIVATE ZOR_LIBRARY_NAME="${library}")
  target_precompile_headers(${target} REUSE_FROM ZORStandardHeaders)
endfunction()

# A shared library of the sources below this folder, whose public headers are in include/.
function(zor_library target)
  add_library(${target} SHARED)
  zor_sources(${target} ${target} *.cpp)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_compile_features(${target} PUBLIC cxx_std_20)
  # It registers its classes when it is loaded: a program that links it keeps it, whether or not it calls it.
  target_link_options(${target} INTERFACE LINKER:--no-as-needed)
endfunction()

# Installs a library with the headers of the given folders into one folder of headers.
function(zor_install target)
  install(TARGETS ${target} EXPORT ZORKelvoModelerTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZORKelvoModeler)
  foreach(folder ${ARGN})
    install(DIRECTORY ${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZORKelvoModeler FILES_MATCHING PATTERN "*.h")
  endforeach()
endfunction()
