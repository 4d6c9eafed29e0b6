# Installs the built project into STAGE and builds the demonstration against
# it twice: as a CMake consumer (find_package(voks)) and through pkg-config.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Failed: ${ARGV}\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr)

set(flags "")
if(SANITIZE)
  set(flags "-fsanitize=${SANITIZE}")
endif()
file(GLOB_RECURSE config_files ${STAGE}/usr/*/voksConfig.cmake)
list(GET config_files 0 config_file)
get_filename_component(installed_libdir ${config_file} DIRECTORY)
get_filename_component(installed_libdir ${installed_libdir} DIRECTORY)
get_filename_component(installed_libdir ${installed_libdir} DIRECTORY)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${STAGE}/consumer -DCMAKE_PREFIX_PATH=${STAGE}/usr
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=-Wall -Wextra -Wpedantic -Werror ${flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${flags}" -DCMAKE_BUILD_RPATH=${installed_libdir})
run(${CMAKE_COMMAND} --build ${STAGE}/consumer)
run(${STAGE}/consumer/voks_demo)

file(GLOB_RECURSE pc_files ${STAGE}/usr/*/voks.pc)
list(LENGTH pc_files pc_count)
if(NOT pc_count EQUAL 1)
  message(FATAL_ERROR "Expected one installed voks.pc, found: ${pc_files}")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND pkg-config --cflags --libs voks OUTPUT_VARIABLE pc_flags RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not find voks in ${pc_dir}")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(flag_list UNIX_COMMAND "${flags}")
get_filename_component(libdir ${pc_dir} DIRECTORY)
run(${C_COMPILER} -std=c99 -Wall -Wextra -Wpedantic -Werror ${flag_list} ${SOURCE_DIR}/examples/demo.c ${pc_flags}
    -Wl,-rpath,${libdir} -o ${STAGE}/demo_pkgconfig)
run(${STAGE}/demo_pkgconfig)
message(STATUS "The installed package builds and runs the demonstration")
