# Target helpers. Sources are found by globbing so that a new file needs no build-file edit:
# a folder's .cpp files make its library, and each test folder makes one test program.

set(VANTLE_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# vantle_library(NAME DIRS dir... [EXCLUDE dir...] [DEPS lib...] [PRIVATE_DEPS lib...])
# Builds vantle_NAME (alias vantle::NAME) from the .cpp files below DIRS (relative to the current
# folder). A library that has no sources yet is an interface target, so its users link already.
function(vantle_library name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(srcs "")
  foreach(dir IN LISTS L_DIRS)
    # Normalised, so that "." yields paths the EXCLUDE patterns below can match.
    get_filename_component(root ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ABSOLUTE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(srcs)
    add_library(vantle_${name} STATIC ${srcs})
    target_include_directories(vantle_${name} PUBLIC ${VANTLE_SOURCE_ROOT} ${VANTLE_GENERATED_DIR})
    target_link_libraries(vantle_${name} PUBLIC ${L_DEPS} PRIVATE vantle_warnings ${L_PRIVATE_DEPS})
  else()
    add_library(vantle_${name} INTERFACE)
    target_include_directories(vantle_${name} INTERFACE ${VANTLE_SOURCE_ROOT} ${VANTLE_GENERATED_DIR})
    target_link_libraries(vantle_${name} INTERFACE ${L_DEPS})
  endif()
  add_library(vantle::${name} ALIAS vantle_${name})
endfunction()

# vantle_test_folders([DIRS dir...] DEPS lib...): every folder below the current one (or below the
# DIRS given) that holds .cpp files becomes one GoogleTest program named after its path
# (tests/platform/core -> platform_core_tests, levelserver/tests -> levelserver_tests).
function(vantle_test_folders)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  if(NOT T_DIRS)
    set(T_DIRS .)
  endif()
  set(all "")
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(dirs "")
  foreach(f IN LISTS all)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${d})
    string(REPLACE "/" "_" exe ${rel})
    string(REGEX REPLACE "^tests_|_tests$" "" exe ${exe})
    set(exe ${exe}_tests)
    add_executable(${exe} ${srcs})
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${T_DEPS} vantle_test_support GTest::gmock GTest::gtest_main vantle_warnings)
    gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
                         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endforeach()
endfunction()
