# The README's first C block is the quick-start program, byte for byte, so
# that what a reader copies is what the suite builds and runs.
# Usage: cmake -DREADME=README.md -DPROGRAM=examples/quick_start.c -P check_readme_quick_start.cmake
file(READ ${README} readme)
string(FIND "${readme}" "```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no C block")
endif()
math(EXPR start "${start} + 5")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "```\n" length)
string(SUBSTRING "${rest}" 0 ${length} block)
file(READ ${PROGRAM} program)
if(NOT block STREQUAL program)
  message(FATAL_ERROR "The README's first C block differs from ${PROGRAM}")
endif()
message(STATUS "The README shows ${PROGRAM}")
