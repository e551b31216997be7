# What `cmake --install` lays down, so that a host needs only find_package(Halvex).

include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Halvex)

install(TARGETS halvex EXPORT HalvexTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/vorel ${PROJECT_BINARY_DIR}/include/vorel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT HalvexTargets NAMESPACE Halvex:: DESTINATION ${packageDir})

write_basic_package_version_file(${PROJECT_BINARY_DIR}/HalvexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/HalvexConfig.cmake ${PROJECT_BINARY_DIR}/HalvexConfigVersion.cmake DESTINATION ${packageDir})
