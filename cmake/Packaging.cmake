# Installation: the two libraries (shared or static), the headers, a CMake
# package (find_package(voks), then voks::voks for C or voks::cpp for the C++
# layer) and a pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS voks vokcore voks_cpp EXPORT voksTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(VOKS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/voks)
install(EXPORT voksTargets NAMESPACE voks:: DESTINATION ${VOKS_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/voksConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/voksConfig.cmake INSTALL_DESTINATION ${VOKS_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/voksConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/voksConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/voksConfigVersion.cmake
        DESTINATION ${VOKS_CMAKE_DIR})

# The pkg-config file names the prefix that the package is installed to,
# known only at install time (cmake --install --prefix may change it), so it
# is written then; the other paths follow from ${prefix}.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(VOKS_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(VOKS_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(VOKS_PC_PREFIX "@VOKS_PC_PREFIX@")  # left for the install step to fill
configure_file(${CMAKE_CURRENT_LIST_DIR}/voks.pc.in ${CMAKE_CURRENT_BINARY_DIR}/voks.pc.in @ONLY)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(VOKS_PC_DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
else()
  set(VOKS_PC_DESTINATION "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig")
endif()
# Written straight to its destination, so that installs to several prefixes
# at once do not share a file in the build tree.
install(CODE "
  set(VOKS_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(pc_file \"\$ENV{DESTDIR}${VOKS_PC_DESTINATION}/voks.pc\")
  message(STATUS \"Installing: \${pc_file}\")
  configure_file(\"${CMAKE_CURRENT_BINARY_DIR}/voks.pc.in\" \"\${pc_file}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pc_file}\")")
