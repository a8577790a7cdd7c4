# Helpers shared by every component folder.
#
#   strovin_component(<target> [SOURCES ...] [PUBLIC_INCLUDE ...] [LIBS ...] [PRIVATE_LIBS ...])
#     A static, position-independent component library that is also linked whole
#     into libstrovin. Without SOURCES every *.cpp/*.c below src/ is taken.
#   strovin_add_tests(<target> SOURCES ... [LIBS ...])
#     A GoogleTest executable whose cases CTest discovers when the tests run.
#   strovin_add_test_program(<target> <sources>...)
#     A test executable whose tests the caller adds.
# The cloud stand-ins' helpers for a GoogleTest program, with the listener
# that removes the folders they made once every test has passed.
set(STROVIN_CLOUD_STAND_IN ${PROJECT_SOURCE_DIR}/tests/support/cloud/CloudStandIn.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/cloud/TempDirsRemovedOnPass.cpp)

#   strovin_test_sources(<target> <sources>...)
#     Further sources of a test program, shared with other programs (below).
#   strovin_unity_build(<target>...)
#     Compiles a target's sources in batches of about eight, one translation
#     unit each, a file's batch chosen by a hash of its path.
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
  strovin_library_pch(${target} STANDARD)
endfunction()

# The standard headers that most library units include, parsed once for the
# tree instead of once per unit: a device SDK unit spends half its time on
# them and on JsonCpp, which its layers' precompiled header adds. The Qt
# libraries share one with the Qt headers their units open most. The
# project's own headers stay out: each change to one would rebuild every unit.
set(STROVIN_PCH_STANDARD
  <algorithm> <atomic> <cmath> <condition_variable> <cstdarg> <cstddef> <cstdint> <cstdio> <cstdlib>
  <cstring> <cwchar> <deque> <functional> <iterator> <limits> <list> <map> <memory> <mutex> <set>
  <string> <thread> <utility> <vector>)
set(STROVIN_PCH_JSON ${STROVIN_PCH_STANDARD} <json/json.h>)
set(STROVIN_PCH_QT ${STROVIN_PCH_STANDARD}
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QList> <QtCore/QMap>
  <QtCore/QMetaType> <QtCore/QMutex> <QtCore/QObject> <QtCore/QPointer> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QThread> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant> <QtCore/QVector>
  <QtGui/QColor> <QtGui/QMouseEvent> <QtGui/QPainter> <QtGui/QPixmap>
  <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QFrame> <QtWidgets/QLabel> <QtWidgets/QWidget>)
set(STROVIN_PCH_JSON_LIBS PkgConfig::JSONCPP)
set(STROVIN_PCH_QT_LIBS Qt5::Widgets)

#   strovin_library_pch(<target> STANDARD|JSON|QT)
# Compiles <target>'s C++ units against the shared precompiled header of that
# kind. Every library compiles with the same options (the position-independent
# code of the shared library), so one header of each kind serves them all.
function(strovin_library_pch target kind)
  string(TOLOWER "strovin_${kind}_pch" host)
  if(NOT TARGET ${host})
    set(source ${PROJECT_BINARY_DIR}/${host}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Hosts the precompiled header that libraries of one kind reuse.\n")
    add_library(${host} OBJECT ${source})
    target_link_libraries(${host} PRIVATE ${STROVIN_PCH_${kind}_LIBS})
    # C++ headers only; the closing bracket of each is spelled for the generator expression.
    set(headers ${STROVIN_PCH_${kind}})
    list(TRANSFORM headers REPLACE "^(.*)>$" "$<$<COMPILE_LANGUAGE:CXX>:\\1$<ANGLE-R>>")
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  # CMake adds -Winvalid-pch: a unit whose options the header does not fit is warned of.
  set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${host})
endfunction()

# Test programs are glue around the libraries under test, which keep their own
# optimisation. Unoptimised, the test programs compile a sixth faster than at
# -O1 (and a third faster than at -O2) while the suite runs within a few per
# cent of its time.
set(STROVIN_TEST_OPTIMISATION $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)

# GoogleTest, GoogleMock and the standard headers every test includes, parsed
# once for the whole tree: a test file spends a third of its time on them.
# Test programs compile position-independent code as the libraries do (Qt
# demands it of its users), so one precompiled header serves them all.
function(strovin_test_pch_host)
  if(TARGET strovin_test_pch)
    return()
  endif()
  add_library(strovin_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/TestPch.cpp)
  target_link_libraries(strovin_test_pch PRIVATE GTest::gmock GTest::gtest)
  target_compile_options(strovin_test_pch PRIVATE -fPIC ${STROVIN_TEST_OPTIMISATION})
  target_precompile_headers(strovin_test_pch PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <cstdio> <cstdlib> <cstring>
    <fstream> <functional> <map> <memory> <mutex> <set> <sstream> <string> <thread> <vector>)
endfunction()

function(strovin_test_code target)
  strovin_test_pch_host()
  target_compile_options(${target} PRIVATE -fPIC ${STROVIN_TEST_OPTIMISATION})
  target_precompile_headers(${target} REUSE_FROM strovin_test_pch)
  if(TARGET strovin_tsan_defaults)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:strovin_tsan_defaults>)
  endif()
endfunction()

#   strovin_test_sources(<target> <sources>...)
# Adds sources to a test program. A source that a second program also names
# (the stand-ins and fixtures under tests/support, one component's test
# helpers borrowed by another) is compiled once more, into an object library
# that every later program links, instead of once per program: the device and
# cloud stand-ins alone were compiled some twenty times each. The library
# compiles with the include folders, definitions and options of the program
# that made it, which compiled the source before.
function(strovin_test_sources target)
  foreach(src IN LISTS ARGN)
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "${path}" key)
    get_property(shared GLOBAL PROPERTY STROVIN_SHARED_${key})
    get_property(seen GLOBAL PROPERTY STROVIN_SEEN_${key} SET)
    if(shared)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${shared}>)
    elseif(seen)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      string(MAKE_C_IDENTIFIER "strovin_shared_${relative}" shared)
      add_library(${shared} OBJECT ${path})
      foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${shared} PROPERTY ${property} $<TARGET_PROPERTY:${target},${property}>)
      endforeach()
      set_property(GLOBAL PROPERTY STROVIN_SHARED_${key} ${shared})
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${shared}>)
    else()
      set_property(GLOBAL PROPERTY STROVIN_SEEN_${key} ${target})
      target_sources(${target} PRIVATE ${path})
    endif()
  endforeach()
endfunction()

# A test program whose cases the caller registers itself (its own time-outs).
function(strovin_add_test_program target)
  add_executable(${target})
  strovin_test_sources(${target} ${ARGN})
  strovin_test_code(${target})
endfunction()

function(strovin_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target})
  strovin_test_sources(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  strovin_test_code(${target})
  strovin_tsan_runs(${target} runs)
  if(NOT runs)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    return()
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # One variable per property: a list in ENVIRONMENT would be split on its
    # way through the discovery script and lose all but the first entry.
    PROPERTIES ENVIRONMENT "STROVIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "STROVIN_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()

# A folder whose files compile clean together (no two of them define the same
# file-local name, no file needs a macro set before its first header) opts
# its targets in here: a file spends much of its time on the headers it shares
# with its neighbours (the component's, Qt's, GoogleTest's, the stand-ins'),
# parsed once per batch instead of once per file. A file that must compile
# alone sets SKIP_UNITY_BUILD_INCLUSION. Turning STROVIN_UNITY_BUILD off
# compiles every file alone again, which tells a name clash between two files
# apart from a real fault.
option(STROVIN_UNITY_BUILD "Compile the targets that opt in a few files at a time" ON)
set(STROVIN_UNITY_BATCH_SIZE 8)

# A batch takes the sources whose path (relative to the target's folder) hashes
# to it. The number of batches is the smallest power of two that keeps them at
# twelve files or fewer on average (six to twelve, about eight). A file added
# or removed therefore moves no other file to another batch; only when the
# count passes twelve files a batch does every batch split in two (or two
# merge into one below six), and a split puts no file beside one it did not
# share a batch with before.
#
# CMake's own batches include each source by its absolute path, so a second
# clone of the tree misses ccache on every batch. Ours name each source
# relative to the batch, which is the same in every clone whose build folder
# stands at the same place in it. A source with options of its own compiles
# alone, as CMake's batches leave it.
function(strovin_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(alone)
  set(batched)
  foreach(src IN LISTS sources)
    set(own_options FALSE)
    if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.(cpp|cc|cxx)$")
      set(own_options TRUE)
    else()
      foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                       INCLUDE_DIRECTORIES)
        get_source_file_property(value ${src} ${property})
        if(value)
          set(own_options TRUE)
        endif()
      endforeach()
    endif()
    if(own_options)
      list(APPEND alone ${src})
    else()
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  set(batches 1)
  math(EXPR limit "${STROVIN_UNITY_BATCH_SIZE} * 3 / 2")
  while(count GREATER limit)
    math(EXPR batches "${batches} * 2")
    math(EXPR limit "${limit} * 2")
  endwhile()
  set(batch_files)
  foreach(number RANGE 1 ${batches})
    math(EXPR number "${number} - 1")
    set(content_${number} "/* generated: sources of ${target} compiled as one unit */\n")
  endforeach()
  list(SORT batched)
  foreach(member IN LISTS batched)
    file(RELATIVE_PATH key ${source_dir} ${member})
    string(MD5 digest "${key}")
    string(SUBSTRING ${digest} 0 6 digest)
    math(EXPR number "0x${digest} % ${batches}")
    file(RELATIVE_PATH relative ${batch_dir} ${member})
    string(APPEND content_${number} "#include \"${relative}\"\n")
    set(used_${number} TRUE)
  endforeach()
  foreach(number RANGE 1 ${batches})
    math(EXPR number "${number} - 1")
    if(used_${number})
      # Rewritten only when the list changes, so a reconfigure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch_dir}/batch_${number}.cpp CONTENT "${content_${number}}")
      list(APPEND batch_files ${batch_dir}/batch_${number}.cpp)
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${batch_files})
  # A batched file's __FILE__ is the batch's own path, as the compiler was
  # given it (absolute, or relative to the build folder where ccache made it
  # so), then the way from the batch to it: mapped to its path in the tree.
  file(RELATIVE_PATH batch_to_tree ${batch_dir} ${PROJECT_SOURCE_DIR})
  string(REGEX REPLACE "/$" "" batch_to_tree "${batch_to_tree}")
  file(RELATIVE_PATH batch_from_build ${CMAKE_BINARY_DIR} ${batch_dir})
  target_compile_options(${target} PRIVATE -fmacro-prefix-map=${batch_dir}/${batch_to_tree}/=
    -fmacro-prefix-map=${batch_from_build}/${batch_to_tree}/=)
endfunction()

function(strovin_unity_build)
  if(NOT STROVIN_UNITY_BUILD)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      # moc must see every source of a Qt target as a source of its own:
      # these keep CMake's batches, and miss ccache in a second clone.
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${STROVIN_UNITY_BATCH_SIZE})
    else()
      strovin_unity_batches(${target})
    endif()
    # GCC takes a file that the batch includes for a header, and warns of a
    # fixture in an anonymous namespace that a TEST_F class derives from; in
    # a source file of its own that is the rule, not a fault.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endforeach()
endfunction()

function(strovin_add_fuzzer target)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${target}_seeds)
  strovin_test_sources(${target}_seeds ${ARG_SOURCES})
  target_link_libraries(${target}_seeds PRIVATE strovin_fuzz_seed_runner ${ARG_LIBS})
  target_include_directories(${target}_seeds PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_options(${target}_seeds PRIVATE ${STROVIN_TEST_OPTIMISATION})
  add_test(NAME ${target}_seeds COMMAND ${target}_seeds ${ARG_CORPUS})
  if(STROVIN_FUZZ)
    # The tree is already built with coverage and the sanitizers (top-level file).
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  endif()
endfunction()

# The seed runner's main, compiled once for every fuzz target.
add_library(strovin_fuzz_seed_runner OBJECT ${PROJECT_SOURCE_DIR}/tests/support/fuzz_seed_runner.cpp)
