# Strict warnings for the project's own targets. -Wnull-dereference is left out: with GCC 12 at -O2 it
# reports false positives inside libstdc++ headers.
add_library(vantle_warnings INTERFACE)
target_compile_options(vantle_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough)
# clang also reports every float handed to a parameter of type double; GCC's narrower check above
# keeps the promotions that matter out, so the clang build does not repeat it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(vantle_warnings INTERFACE -Wno-double-promotion)
endif()
if(VANTLE_WERROR)
  target_compile_options(vantle_warnings INTERFACE -Werror)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer, for the sanitizer tests and for the fuzz targets,
# with libFuzzer's coverage added when fuzz targets are built: one build serves both. UBSan stops at
# its first report, so that it fails a test or counts as a fuzzer's crash. Its function check stays
# off under clang: clang 14 puts each function's type signature before its code, and for the pieces
# it splits a coroutine into it cannot encode the distance ("Cannot represent a difference across
# sections"), so no library with a routine would compile.
if(VANTLE_SANITIZE OR VANTLE_BUILD_FUZZ)
  set(vantle_sanitizers address,undefined)
  if(VANTLE_BUILD_FUZZ)
    set(vantle_sanitizers fuzzer-no-link,${vantle_sanitizers})
  endif()
  add_compile_options(-fsanitize=${vantle_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fno-sanitize=function)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()
