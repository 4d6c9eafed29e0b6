# What the C++ layer refuses at compile time. Each case is a short program
# that must fail to compile, with a message that names the reason; a control
# program of the same uses, written right, must compile, so that a failure is
# the case's own and not the set-up's.
# Usage: cmake -DCXX_COMPILER=c++ -DINCLUDE_DIR=include -DWORK=dir -P check_compile_errors.cmake
set(prelude [=[
#include <cstdint>
#include <vector>
#include "voks.hpp"
void use(voks::Field& field, voks::Encoder& encoder, voks::Decoder& decoder, std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t> message(3);
  (void)field, (void)encoder, (void)decoder, (void)bytes, (void)message;
]=])

function(compile name standard body outcome)
  set(source ${WORK}/${name}.cpp)
  file(WRITE ${source} "${prelude}${body}\n}\n")
  execute_process(COMMAND ${CXX_COMPILER} -std=${standard} -fsyntax-only -Wall -Wextra -Werror=unused-result
                          -I${INCLUDE_DIR} ${source}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(outcome STREQUAL "compiles")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "The control program does not compile:\n${err}")
    endif()
  elseif(status EQUAL 0)
    message(FATAL_ERROR "'${name}' compiles, but the layer should refuse it")
  elseif(NOT err MATCHES "${outcome}")
    message(FATAL_ERROR "'${name}' fails for another reason than '${outcome}':\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The uses below, written right; building on a temporary field and returning
# a codec built on a local field are right too, as encoders and decoders
# share their field's tables.
compile(control c++20 [=[
  const voks::Encoder onTemporary(voks::Field(0x12D), 8, 3, voks::FirstRoot(2));
  const auto built = [] { const voks::Field local(0x12D); return voks::Encoder(local, 8, 3, voks::FirstRoot(2)); };
  const voks::Encoder returned = built();
  const voks::Encoder fromCode(voks::Code{.fieldMask = 0x12D, .n = 8, .k = 3, .fcr = 1});
  if (!encoder.encode(message, bytes)) return;
  (void)decoder.correct(bytes);
]=] compiles)

compile(a_number_as_the_first_root c++20 [=[
  const voks::Encoder wrong(field, 8, 3, 1);
]=] "FirstRoot")
compile(an_ignored_status c++20 [=[
  encoder.encode(message, bytes);
]=] "unused-result|nodiscard|ignoring return value")
compile(an_ignored_correction c++20 [=[
  decoder.correct(bytes);
]=] "unused-result|nodiscard|ignoring return value")
compile(a_read_only_codeword c++20 [=[
  const std::vector<std::uint8_t> codeword(8);
  if (!encoder.encode(message, codeword)) return;
]=] "WritableByteRange")
compile(a_word_of_ints c++20 [=[
  std::vector<int> word(8);
  if (!decoder.decode(word)) return;
]=] "ByteRange")
compile(a_level_below_cpp20 c++17 "" "voks.hpp needs C\\+\\+20")
message(STATUS "The C++ layer refuses every case at compile time")
