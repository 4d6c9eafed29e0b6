# Installation: the two libraries, the header, a CMake package (find_package(voks)
# then voks::voks) and a pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS voks vokcore EXPORT voksTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(VOKS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/voks)
install(EXPORT voksTargets NAMESPACE voks:: DESTINATION ${VOKS_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/voksConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/voksConfig.cmake INSTALL_DESTINATION ${VOKS_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/voksConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/voksConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/voksConfigVersion.cmake
        DESTINATION ${VOKS_CMAKE_DIR})

# The pkg-config file finds the prefix from its own place, so an installed
# tree can be moved (or staged with --prefix) and still be found.
file(RELATIVE_PATH VOKS_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/voks.pc.in ${CMAKE_CURRENT_BINARY_DIR}/voks.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/voks.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
