# The kernel files of the vector levels are compiled for their level's
# instruction set. A weak definition (an inline function or template of a
# shared header, such as std::min, left out of line in an unoptimised build)
# that objects of several levels emit is one function to the linker, which
# keeps any one of the copies for every caller; so where a level's object
# shares a weak definition with an object outside its level's folder, its
# copy may hold no instruction beyond the baseline: no VEX or EVEX encoding,
# no SSSE3 or GFNI instruction.
# Usage: cmake -DNM=nm -DOBJDUMP=objdump -DOBJECTS="a.o|b.o|..." -P check_level_objects.cmake
cmake_policy(SET CMP0007 NEW)
string(REPLACE "|" ";" objects "${OBJECTS}")
list(REMOVE_ITEM objects "")

function(level_of object result)
  if(object MATCHES "/kernels/(ssse3|avx2|gfni|avx512)/")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${result} baseline PARENT_SCOPE)
  endif()
endfunction()

# The levels that define each weak symbol.
foreach(object IN LISTS objects)
  execute_process(COMMAND ${NM} --defined-only ${object} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${object}")
  endif()
  level_of(${object} level)
  string(REGEX MATCHALL "[0-9a-fA-F]+ [WVu] [^\n]+" weak "${listing}")
  foreach(line IN LISTS weak)
    string(REGEX REPLACE "^[0-9a-fA-F]+ [WVu] " "" symbol "${line}")
    string(MAKE_C_IDENTIFIER "${symbol}" key)
    list(APPEND levels_${key} ${level})
    list(APPEND weak_${level} "${object}|${symbol}")
  endforeach()
endforeach()

set(checked 0)
foreach(level ssse3 avx2 gfni avx512)
  foreach(entry IN LISTS weak_${level})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 object)
    list(GET entry 1 symbol)
    string(MAKE_C_IDENTIFIER "${symbol}" key)
    set(others ${levels_${key}})
    list(REMOVE_ITEM others ${level})
    if(NOT others)
      continue()
    endif()
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn --disassemble=${symbol} ${object}
                    OUTPUT_VARIABLE code RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${OBJDUMP} failed on ${object}")
    endif()
    if(code MATCHES "%[yz]mm|\tv[a-z0-9]+ +[^\n]*%xmm|\t(pshufb|palignr|ph(add|sub)[a-z]*|pabs[bwd]|psign[bwd]|pmaddubsw|pmulhrsw|gf2p8[a-z0-9]*) ")
      message(FATAL_ERROR "${object}: the weak definition ${symbol}, shared with other levels' objects, "
                          "holds instructions of its file's level")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()
message(STATUS "${checked} weak definitions that level objects share with other objects hold baseline code only")
