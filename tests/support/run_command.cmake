# run(command args...): runs a command from a cmake -P script and stops the
# script with the command's output when it fails.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Failed: ${ARGV}\n${out}\n${err}")
  endif()
endfunction()
