# Builds the consumer project with voks's sources included by
# add_subdirectory, with GoogleTest and Google Benchmark made unfindable: an
# included voks builds neither tests nor examples. BUILD_SHARED_LIBS left
# unset gives static libraries, CMake's default, so this also checks that
# libvoks.a defines no global symbol but the library's functions.
# Usage: cmake -DSOURCE_DIR=... -DWORK=... -DCXX_COMPILER=... -DNM=nm -P check_subdirectory.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_command.cmake)

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${WORK} -DVOKS_SOURCE_DIR=${SOURCE_DIR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror")
run(${CMAKE_COMMAND} --build ${WORK} --parallel 2)
run(${WORK}/voks_consumer)
file(GLOB_RECURSE archive ${WORK}/voks/*/libvoks.a)
if(NOT archive)
  message(FATAL_ERROR "No static libvoks.a was built under ${WORK}/voks")
endif()
run(${CMAKE_COMMAND} -DNM=${NM} -DLIBRARY=${archive}
    -DEXPECTED=${SOURCE_DIR}/tests/frame/expected_voks_exports.txt -P ${SOURCE_DIR}/tests/frame/check_exports.cmake)
message(STATUS "The consumer builds with voks included by add_subdirectory and runs")
