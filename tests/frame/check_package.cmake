# Installs the built project into STAGE, a prefix the loader does not know,
# and builds the examples against it the ways the README tells users to: as a
# CMake consumer (find_package(voks)), and through pkg-config with an rpath
# or with LD_LIBRARY_PATH at run time; and the C++ consumer project of
# tests/consumer with find_package. Every program built is run.
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_command.cmake)

set(prefix ${STAGE}/usr)
file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(flags "")
if(SANITIZE)
  set(flags "-fsanitize=${SANITIZE}")
endif()
separate_arguments(flag_list UNIX_COMMAND "${flags}")
set(warnings -Wall -Wextra -Wpedantic -Werror)

# CMake: every example, built and run through the consumer's own tests; the
# build tree's rpath names the installed library.
file(GLOB_RECURSE config_files ${prefix}/*/voksConfig.cmake)
list(GET config_files 0 config_file)
cmake_path(GET config_file PARENT_PATH cmake_dir)
cmake_path(GET cmake_dir PARENT_PATH cmake_dir)
cmake_path(GET cmake_dir PARENT_PATH installed_libdir)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${STAGE}/consumer -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_C_FLAGS=${warnings} ${flags}" "-DCMAKE_CXX_FLAGS=${warnings} ${flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
run(${CMAKE_COMMAND} --build ${STAGE}/consumer)
run(${CMAKE_CTEST_COMMAND} --test-dir ${STAGE}/consumer --output-on-failure)

# CMake, a C++ project at the compiler's default language level: voks::cpp
# brings C++20.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${STAGE}/cpp_consumer -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${warnings} ${flags}" "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
run(${CMAKE_COMMAND} --build ${STAGE}/cpp_consumer)
run(${STAGE}/cpp_consumer/voks_consumer)

# pkg-config: clean flags that name the prefix itself.
file(GLOB_RECURSE pc_files ${prefix}/*/voks.pc)
list(LENGTH pc_files pc_count)
if(NOT pc_count EQUAL 1)
  message(FATAL_ERROR "Expected one installed voks.pc, found: ${pc_files}")
endif()
list(GET pc_files 0 pc_file)
cmake_path(GET pc_file PARENT_PATH pc_dir)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
function(pkg_config output)
  execute_process(COMMAND pkg-config ${ARGN} voks OUTPUT_VARIABLE out RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} does not find voks in ${pc_dir}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()
pkg_config(cflags --cflags)
pkg_config(libs --libs)
pkg_config(libdir --variable=libdir)
if(NOT cflags STREQUAL "-I${prefix}/include" OR NOT libs STREQUAL "-L${installed_libdir} -lvoks"
   OR NOT libdir STREQUAL installed_libdir)
  message(FATAL_ERROR "voks.pc gives unclean paths: '${cflags}', '${libs}', libdir '${libdir}'")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${cflags} ${libs}")

# With the rpath the README shows, the program runs as it is.
run(${C_COMPILER} -std=c99 ${warnings} ${flag_list} ${SOURCE_DIR}/examples/quick_start.c ${pc_flags}
    -Wl,-rpath,${libdir} -o ${STAGE}/quick_start_rpath)
run(${STAGE}/quick_start_rpath)

# Without it, the loader is told the library folder at run time.
run(${CXX_COMPILER} -std=c++20 ${warnings} ${flag_list} ${SOURCE_DIR}/examples/qr_code.cpp ${pc_flags}
    -o ${STAGE}/qr_code_plain)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${STAGE}/qr_code_plain)
message(STATUS "The package installed to ${prefix} builds and runs the examples")
