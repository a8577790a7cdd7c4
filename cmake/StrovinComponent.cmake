# Helpers shared by every component folder.
#
#   strovin_component(<target> [SOURCES ...] [PUBLIC_INCLUDE ...] [LIBS ...] [PRIVATE_LIBS ...])
#     A static, position-independent component library that is also linked whole
#     into libstrovin. Without SOURCES every *.cpp/*.c below src/ is taken.
#   strovin_add_tests(<target> SOURCES ... [LIBS ...])
#     A GoogleTest executable whose cases CTest discovers when the tests run.
#   strovin_add_fuzzer(<target> SOURCES ... [LIBS ...] CORPUS <dir>)
#     With STROVIN_FUZZ a libFuzzer binary; always a seed runner that CTest runs
#     once over the committed corpus, so a crash found once stays fixed.

function(strovin_component target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${ARG_PUBLIC_INCLUDE})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  set_property(GLOBAL APPEND PROPERTY STROVIN_COMPONENTS ${target})
endfunction()

function(strovin_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # One variable per property: a list in ENVIRONMENT would be split on its
    # way through the discovery script and lose all but the first entry.
    PROPERTIES ENVIRONMENT "STROVIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "STROVIN_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()

function(strovin_add_fuzzer target)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${target}_seeds ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/fuzz_seed_runner.cpp)
  target_link_libraries(${target}_seeds PRIVATE ${ARG_LIBS})
  add_test(NAME ${target}_seeds COMMAND ${target}_seeds ${ARG_CORPUS})
  if(STROVIN_FUZZ)
    # The tree is already built with coverage and the sanitizers (top-level file).
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  endif()
endfunction()
