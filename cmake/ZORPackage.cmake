# The CMake package that `cmake --install` writes: find_package(ZORKelvoModeler) gives the targets
# ZORKelvoModeler::ZORHost, ZORKelvoModeler::ZORKelvoModeler and ZORKelvoModeler::ZORDisciplines.
include(CMakePackageConfigHelpers)

set(ZOR_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZORKelvoModeler)
install(EXPORT ZORKelvoModelerTargets NAMESPACE ZORKelvoModeler:: DESTINATION ${ZOR_PACKAGE_DIR})
file(WRITE ${PROJECT_BINARY_DIR}/ZORKelvoModelerConfig.cmake
     "include(\${CMAKE_CURRENT_LIST_DIR}/ZORKelvoModelerTargets.cmake)\n")
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZORKelvoModelerConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZORKelvoModelerConfig.cmake ${PROJECT_BINARY_DIR}/ZORKelvoModelerConfigVersion.cmake
        DESTINATION ${ZOR_PACKAGE_DIR})
