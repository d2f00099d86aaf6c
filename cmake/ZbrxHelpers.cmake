# Shared build helpers: one place decides warnings, sanitizers and how a test is registered.

function(zbrx_apply_sanitizers)
  if(ZBRX_SANITIZE STREQUAL "")
    return()
  endif()
  if(ZBRX_SANITIZE MATCHES "thread" AND ZBRX_SANITIZE MATCHES "address")
    message(FATAL_ERROR "ZBRX_SANITIZE: thread cannot be combined with address")
  endif()
  set(flags -fsanitize=${ZBRX_SANITIZE} -fno-omit-frame-pointer)
  if(ZBRX_SANITIZE MATCHES "undefined")
    list(APPEND flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${flags})
  add_link_options(-fsanitize=${ZBRX_SANITIZE})
  if(ZBRX_SANITIZE MATCHES "address")
    # A leak fails the suite like any other report; only Qt's and the system's own leaks at exit
    # are listed in tests/lsan.supp.
    # The instrumented reference loads run three to five times slower.
    set_property(GLOBAL PROPERTY ZBRX_TEST_TIMEOUT 900)
    set_property(GLOBAL PROPERTY ZBRX_SANITIZER_TEST_ENV
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  elseif(ZBRX_SANITIZE MATCHES "undefined")
    set_property(GLOBAL PROPERTY ZBRX_SANITIZER_TEST_ENV
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  endif()
  if(ZBRX_SANITIZE MATCHES "thread")
    # Debian's Qt is not instrumented: the allocations and copies its own code makes for a
    # queued call are not ours to judge (ignore_noninstrumented_modules), and the rest of its
    # hand-offs are marked at our side (ThreadHandoff) or listed in tests/tsan.supp.
    # The instrumented reference loads run ten to twenty times slower.
    # A process forked from a threaded one may start threads (the application suites' child
    # runs do): no race, but by default the sanitizer ends such a process.
    set_property(GLOBAL PROPERTY ZBRX_TEST_TIMEOUT 1800)
    set_property(GLOBAL PROPERTY ZBRX_SANITIZER_TEST_ENV
        "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp:ignore_noninstrumented_modules=1:halt_on_error=0:report_signal_unsafe=0:die_after_fork=0")
  endif()
endfunction()

function(zbrx_use_lld)
  if(NOT ZBRX_USE_LLD)
    return()
  endif()
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZBRX_HAVE_LLD)
  if(ZBRX_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endfunction()

# A generator the build itself runs is left uninstrumented: it is no code under test, and under
# the thread sanitizer the uninstrumented Qt threads it starts (a font lookup) end its run with
# reports that fail the build.
function(zbrx_build_time_generator target)
  if(NOT ZBRX_SANITIZE STREQUAL "")
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

function(zbrx_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GCC" OR CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O3 reports impossible overlaps and overflows inside the standard library's
    # inlined string and vector code (its bugs 105329 and 106199); a Release build must not
    # fail on them.
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
  zbrx_use_library_precompiled_headers(${target})
  zbrx_use_unity_build(${target})
  zbrx_remember_library(${target})
endfunction()

# A project library compiles as a few batches of its sources (ZBRX_UNITY_BUILD): each library
# source parses much the same Qt and project headers, and a batch parses them once. Suites and
# programs compile one file each, as before. The files listed in cmake/UnitySkips.cmake define a
# file-local name that another file of their library defines too; they compile on their own.
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkips.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StandaloneCheck.cmake)

function(zbrx_use_unity_build target)
  get_target_property(type ${target} TYPE)
  if(NOT ZBRX_UNITY_BUILD OR target MATCHES "_pch$"
     OR NOT type STREQUAL "${ZBRX_LIBRARY_TYPE}_LIBRARY")
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${ZBRX_UNITY_BUILD_BATCH_SIZE})
  foreach(source IN LISTS ZBRX_UNITY_SKIPS)
    set(path ${PROJECT_SOURCE_DIR}/src/${source})
    string(FIND "${path}" "${CMAKE_CURRENT_SOURCE_DIR}/" at)
    if(at EQUAL 0)
      set_source_files_properties(${path} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One precompiled set of Qt's and the standard library's headers serves every project library
# above zbrx_core: parsing them again was half of a library object's compile time. A library
# that links no widgets (the platform layer) parses its own headers.
function(zbrx_add_library_precompiled_headers)
  if(NOT ZBRX_LIBRARY_PCH)
    return()
  endif()
  zbrx_add_precompiled_header_target(zbrx_library_pch ${ZBRX_LIBRARY_TYPE}
      LINKS Qt6::Core Qt6::Core5Compat Qt6::Gui Qt6::Widgets Qt6::DBus
      HEADERS <QString> <QStringList> <QList> <QHash> <QSet> <QVariant> <QObject> <QPointer>
      <QTimer> <QFileInfo> <QDir> <QFile> <QCoreApplication> <QApplication> <QWidget>
      <QPushButton> <QLabel> <QVBoxLayout> <QHBoxLayout> <QPainter> <QColor> <QHeaderView>
      <QKeyEvent> <QMouseEvent> <QAction> <QMenu> <QLineEdit> <QScrollBar> <QRegularExpression>
      <QThread> <QMutex> <QJsonObject> <QAbstractItemModel> <QMetaType> <QFont> <QFontMetrics>
      <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <optional> <utility>
      <vector>)
  # Each shared library defines its own export macro; one defined here would make the header
  # unusable for every other library.
  set_target_properties(zbrx_library_pch PROPERTIES DEFINE_SYMBOL "")
endfunction()

# zbrx_add_precompiled_header_target(<name> EXECUTABLE|SHARED|STATIC LINKS <targets...>
#                                    HEADERS <headers...>)
# A target that only makes a precompiled header for others to reuse. It is of the consumers' own
# kind, so that position-independence and every other flag match theirs.
function(zbrx_add_precompiled_header_target name kind)
  cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(kind STREQUAL "EXECUTABLE")
    file(WRITE ${source} "int main() { return 0; }\n")
    add_executable(${name} ${source})
  else()
    file(WRITE ${source} "")
    add_library(${name} ${kind} ${source})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  # It has no class of its own: an empty moc file would only load the header once more.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  zbrx_target_defaults(${name})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang records the time stamps of the headers it read, among them the prefix file each
    # build folder writes anew; a header from the compiler cache would then fail every compile
    # that uses it in a fresh clone.
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# Called for every target once its links are set (zbrx_target_defaults).
function(zbrx_use_library_precompiled_headers target)
  get_target_property(type ${target} TYPE)
  if(NOT TARGET zbrx_library_pch OR target STREQUAL "zbrx_library_pch"
     OR NOT type STREQUAL "${ZBRX_LIBRARY_TYPE}_LIBRARY"
     OR (ZBRX_FUZZ AND target IN_LIST ZBRX_FUZZ_LIBRARIES))
    return()
  endif()
  # Only the direct links are read: a folder may add links after this, and the closure that
  # zbrx_linked_targets keeps would then miss them (and a suite its threads label). Every project
  # library but the platform layer reaches zbrx_core.
  get_target_property(direct ${target} LINK_LIBRARIES)
  list(FILTER direct INCLUDE REGEX "^zbrx_")
  list(REMOVE_ITEM direct zbrx_platform)
  if(direct OR target STREQUAL "zbrx_core")
    target_precompile_headers(${target} REUSE_FROM zbrx_library_pch)
  endif()
endfunction()

# zbrx_add_library(<name> [SUBFOLDERS <folders...>] LINKS <targets...>)
# Builds the current source folder into the library zbrx_<name> (static unless ZBRX_SHARED_LIBS);
# includes are written from src/ down ("table/storage/file.h"), so a sub-folder library is named
# after its path (src/table/storage gives table_storage). SUBFOLDERS are folders by concern inside the same
# library; a folder not created yet adds nothing.
function(zbrx_add_library folder)
  cmake_parse_arguments(ARG "" "" "SUBFOLDERS;LINKS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(sub IN LISTS ARG_SUBFOLDERS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(target zbrx_${folder})
  if(NOT sources)
    # A folder whose classes have not arrived yet still gives a linkable library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${target} ${ZBRX_LIBRARY_TYPE} ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  zbrx_target_defaults(${target})
endfunction()

# How long a test may run before CTest stops it.
function(zbrx_test_timeout out)
  get_property(timeout GLOBAL PROPERTY ZBRX_TEST_TIMEOUT)
  # A plain build's longest suites take a minute or two; on a slower or busier machine they
  # must still end inside the limit, which only has to catch a hang.
  if(NOT timeout)
    set(timeout 600)
  endif()
  set(${out} ${timeout} PARENT_SCOPE)
endfunction()

# The environment every test runs in, plus the given VAR=value entries. QtTest's own watchdog
# fires before CTest's timeout, so a hung test function prints every thread's stack (through gdb)
# instead of being killed without a trace.
function(zbrx_test_environment out)
  zbrx_test_timeout(timeout)
  math(EXPR watchdogMs "${timeout} * 800")
  set(env QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=${watchdogMs}
      ZBRX_FIXTURES_DIR=${PROJECT_SOURCE_DIR}/tests/fixtures)
  get_property(sanitizerEnv GLOBAL PROPERTY ZBRX_SANITIZER_TEST_ENV)
  if(sanitizerEnv)
    list(APPEND env ${sanitizerEnv})
  endif()
  list(APPEND env ${ARGN})
  set(${out} "${env}" PARENT_SCOPE)
endfunction()

# zbrx_add_test(<name> LIBS <targets...> [SOURCES <extra sources...>] [LABELS <labels...>]
#               [NO_THREADS])
# <name>.cpp in the current folder becomes a QtTest executable registered with CTest.
# The label "threads" (the suites CI runs under the thread sanitizer) is not given by hand: a
# suite that links the table model or a library above it gets it, since every table model starts
# a worker thread; other suites that start threads name it. NO_THREADS marks a suite that links
# such a library but provably starts no thread. The libraries a suite links are defined before
# the tests, so their links are known here.
# One precompiled set of Qt's headers serves every suite: each of some four hundred suites would
# otherwise parse them again, which is most of a test object's compile time. A precompiled
# header only serves a compile with the same macros that its headers test, so every suite links
# the same Qt modules (QtTest reads QT_WIDGETS_LIB, QT_GUI_LIB and QT_NETWORK_LIB).
set(ZBRX_TEST_QT_MODULES Qt6::Test Qt6::Widgets Qt6::Network)

# The suites' own code is not optimised where the project's is: the time a suite runs is spent
# in the project's libraries and Qt, and most of a suite object's compile was the optimiser's and
# code generator's work on the test code and the templates it instantiates (a table view suite:
# 6.0 s at -O1 against 2.3 s unoptimised with clang++, 10.3 against 4.8 s under the address and
# undefined-behaviour sanitizers). The precompiled header is made the same way.
function(zbrx_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
endfunction()

set(ZBRX_TEST_PCH_HEADERS <QtTest/QtTest> <QAbstractItemModelTester> <QSignalSpy> <QTemporaryDir>
    <QAction> <QApplication> <QLabel> <QLineEdit> <QPushButton> <QScrollBar>
    <algorithm> <functional> <memory> <optional> <string> <utility> <vector>)

function(zbrx_add_test_precompiled_headers)
  if(NOT ZBRX_TEST_PCH)
    return()
  endif()
  zbrx_add_precompiled_header_target(zbrx_test_pch EXECUTABLE LINKS ${ZBRX_TEST_QT_MODULES}
      HEADERS ${ZBRX_TEST_PCH_HEADERS})
  zbrx_test_optimisation(zbrx_test_pch)
endfunction()

# zbrx_test_folder_precompiled_headers(LIBS <libraries...> HEADERS <project headers...>)
# The suites that link the window or the table view parse the same few wide project headers
# (the window, the table view, the table model), a second or more of each suite's compile; this
# compiles them once with Qt's, for the suites of the current test folder and the folders below
# it that link all of LIBS. Called more than once, the first one whose LIBS a suite links serves
# it, so the widest comes first. A suite that links none keeps the precompiled header of every
# suite: a precompiled header serves only a compile with the macros it was made with, and the
# libraries bring theirs.
macro(zbrx_test_folder_precompiled_headers)
  zbrx_add_test_folder_pch_target(zbrxFolderPch ${ARGN})
  list(APPEND ZBRX_TEST_FOLDER_PCHS ${zbrxFolderPch})
endmacro()

function(zbrx_add_test_folder_pch_target out)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(${out} "" PARENT_SCOPE)
  if(NOT ZBRX_TEST_PCH)
    return()
  endif()
  string(JOIN _ name zbrx_test_pch ${ARG_LIBS})
  set(headers "")
  foreach(header IN LISTS ARG_HEADERS)
    list(APPEND headers "\"${header}\"")
  endforeach()
  zbrx_add_precompiled_header_target(${name} EXECUTABLE LINKS ${ZBRX_TEST_QT_MODULES} ${ARG_LIBS}
      HEADERS ${ZBRX_TEST_PCH_HEADERS} ${headers})
  zbrx_test_optimisation(${name})
  set_target_properties(${name} PROPERTIES ZBRX_PCH_LIBS "${ARG_LIBS}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The precompiled header a suite reuses: the first folder one whose libraries it links all of,
# else the one of every suite.
function(zbrx_test_precompiled_header target out)
  zbrx_linked_targets(${target} linked)
  foreach(pch IN LISTS ZBRX_TEST_FOLDER_PCHS)
    get_target_property(needed ${pch} ZBRX_PCH_LIBS)
    set(missing ${needed})
    if(linked)
      list(REMOVE_ITEM missing ${linked})
    endif()
    if(NOT missing)
      set(${out} ${pch} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} zbrx_test_pch PARENT_SCOPE)
endfunction()

# A suite's own classes go through moc directly instead of AUTOMOC. moc reads every header it
# can find on the include path, and the headers of Qt's test, network and other modules were
# two thirds of what it read for a suite; AUTOMOC's step around it (the compiler's macros, a
# scan, an empty file left to compile) cost as much again: about 1.3 s of processor time a
# suite, against 0.2 s now, for the same output. Qt's core, gui and widgets headers stay on
# its path, so that moc still knows their classes as QObjects (a widget pointer passed to an
# invokable method is registered as one). A suite with another source that declares a QObject
# keeps AUTOMOC for it.
set(ZBRX_SUITE_MOC_PREDEFS ${PROJECT_BINARY_DIR}/tests/suite_moc_predefs.h)
# The include folders moc reads for a suite, as a regular expression: the project's own, Qt's
# top folder and its core, gui and widgets folders.
function(zbrx_suite_moc_include_filter out)
  get_target_property(qt Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER qt EXCLUDE REGEX "/(QtCore|mkspecs/.*)$")
  list(GET qt 0 qt)
  set(folders ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${qt})
  # Paths are matched literally: the characters a path may hold that a pattern reads otherwise.
  list(TRANSFORM folders REPLACE "([.+*?^$()|])" "\\\\\\1")
  list(POP_BACK folders qt)
  list(JOIN folders "|" folders)
  set(${out} "^((${folders})(/.*)?|${qt}(/Qt(Core|Gui|Widgets))?)$" PARENT_SCOPE)
endfunction()

function(zbrx_suite_moc name source)
  if(NOT EXISTS ${ZBRX_SUITE_MOC_PREDEFS})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND}
        OUTPUT_FILE ${ZBRX_SUITE_MOC_PREDEFS} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "The compiler's predefined macros could not be listed for moc")
    endif()
  endif()
  zbrx_suite_moc_include_filter(kept)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  get_filename_component(base ${source} NAME_WE)
  set(out ${folder}/${base}.moc)
  # The folder of moc's own output is left out: moc follows the suite's include of it, and a
  # second run would then read, and depend on, what the first one wrote.
  set(includes "$<FILTER:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>,INCLUDE,${kept}>")
  set(includes "$<REMOVE_DUPLICATES:$<FILTER:${includes},EXCLUDE,_moc$>>")
  set(defines "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
  add_custom_command(OUTPUT ${out}
      COMMAND Qt6::moc "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
          "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" --include ${ZBRX_SUITE_MOC_PREDEFS}
          --output-dep-file --dep-file-path ${out}.d
          -o ${out} ${source}
      DEPENDS ${source} ${ZBRX_SUITE_MOC_PREDEFS} Qt6::moc
      DEPFILE ${out}.d
      COMMENT "Moc of ${base}.cpp"
      COMMAND_EXPAND_LISTS VERBATIM)
  target_sources(${name} PRIVATE ${out})
  target_include_directories(${name} PRIVATE ${folder})
endfunction()

# AUTOMOC stays only for a suite whose other sources declare a QObject.
function(zbrx_moc_suite_sources name)
  set(automoc OFF)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${path})
      set(automoc ON)
      continue()
    endif()
    file(STRINGS ${path} objects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(objects)
      set(automoc ON)
    endif()
  endforeach()
  if(automoc)
    return()
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  file(STRINGS ${source} objects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
  if(objects)
    zbrx_suite_moc(${name} ${source})
  endif()
endfunction()

function(zbrx_add_test name)
  cmake_parse_arguments(ARG "NO_THREADS" "" "LIBS;SOURCES;LABELS" ${ARGN})
  add_executable(${name} ${name}.cpp ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZBRX_TEST_QT_MODULES} ${ARG_LIBS})
  zbrx_moc_suite_sources(${name} ${ARG_SOURCES})
  if(TARGET zbrx_test_pch)
    zbrx_test_precompiled_header(${name} pch)
    target_precompile_headers(${name} REUSE_FROM ${pch})
    # A suite's moc output is included by its source; the generated file left over is empty,
    # and loading the header for it alone cost a second per suite.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  zbrx_target_defaults(${name})
  zbrx_test_optimisation(${name})
  add_test(NAME ${name} COMMAND ${name})
  zbrx_test_environment(env)
  zbrx_test_timeout(timeout)
  # TZ and LANG come from the caller (scripts/test.sh sets UTC and C.UTF-8), so a suite can
  # be run again under another zone or locale without rebuilding.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
  set(labels ${ARG_LABELS})
  if(NOT ARG_NO_THREADS AND NOT threads IN_LIST labels)
    zbrx_linked_targets(${name} linked)
    if(zbrx_table_model IN_LIST linked)
      list(APPEND labels threads)
    endif()
  endif()
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
    # A stage that runs one label builds only that label's suites (zbrx_tests_<label>).
    foreach(label IN LISTS labels)
      if(NOT TARGET zbrx_tests_${label})
        add_custom_target(zbrx_tests_${label})
      endif()
      add_dependencies(zbrx_tests_${label} ${name})
    endforeach()
  endif()
endfunction()

# The project libraries a target links, directly or through others.
function(zbrx_linked_targets target out)
  get_property(known GLOBAL PROPERTY ZBRX_LINKED_${target} SET)
  if(known)
    get_property(closure GLOBAL PROPERTY ZBRX_LINKED_${target})
    set(${out} "${closure}" PARENT_SCOPE)
    return()
  endif()
  set(closure "")
  get_target_property(type ${target} TYPE)
  set(direct "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(library IN LISTS direct interface)
    if(library MATCHES "^zbrx_" AND TARGET ${library} AND NOT library IN_LIST closure)
      list(APPEND closure ${library})
      zbrx_linked_targets(${library} below)
      list(APPEND closure ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY ZBRX_LINKED_${target} "${closure}")
  set(${out} "${closure}" PARENT_SCOPE)
endfunction()

# zbrx_test_cost(<seconds> <tests...>)
# The seconds the tests took under the thread sanitizer (or the address one, for those it alone
# runs). CTest starts the costliest first; with no timings from an earlier run (CI's fresh build
# folder) it starts them in the order they are defined, and a long suite defined late ran on
# alone at the end of its stage.
function(zbrx_test_cost seconds)
  set_tests_properties(${ARGN} PROPERTIES COST ${seconds})
endfunction()

# zbrx_add_test_variant(<test> <suffix> <VAR=value>...)
# Runs an existing test executable once more under other environment values, with its labels.
function(zbrx_add_test_variant name suffix)
  add_test(NAME ${name}_${suffix} COMMAND ${name})
  zbrx_test_environment(env ${ARGN})
  zbrx_test_timeout(timeout)
  set_tests_properties(${name}_${suffix} PROPERTIES
      ENVIRONMENT "${env}"
      TIMEOUT ${timeout})
  get_test_property(${name} LABELS labels)
  if(labels)
    set_tests_properties(${name}_${suffix} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# zbrx_add_tool(<name> SOURCES <sources...> LIBS <targets...>)
function(zbrx_add_tool name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  zbrx_target_defaults(${name})
endfunction()
