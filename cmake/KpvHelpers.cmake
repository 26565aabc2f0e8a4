option(KPV_PCH "Precompile the standard, Qt and GoogleTest headers every target includes" ON)
option(KPV_UNITY_BUILD "Compile each library's sources in batches (unity build)" ON)

# Headers nearly every source includes, parsed once per build. The engine layers see only
# the standard library and QtCore; the widget layers and the GUI tests add QtGui and
# QtWidgets; the tests add GoogleTest.
set(KPV_PCH_ENGINE
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept>
  <string> <string_view> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QString> <QStringList>)
set(KPV_PCH_WIDGETS
  <QApplication> <QDialog> <QEvent> <QFont> <QFontMetrics> <QHBoxLayout> <QKeyEvent> <QLabel>
  <QLineEdit> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QStyle> <QTimer>
  <QVBoxLayout> <QWidget>)
set(KPV_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>)

# kpv_add_pch(<donor> LIBS <targets...> HEADERS <headers...>)
# A target that only precompiles <headers>; the targets of a layer reuse its precompiled
# header (kpv_use_pch), so each set is compiled once per build.
function(kpv_add_pch donor)
  cmake_parse_arguments(A "" "" "LIBS;HEADERS" ${ARGN})
  if(NOT KPV_PCH)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/kpv_pch_donor.cpp CONTENT "")
  add_library(${donor} OBJECT ${CMAKE_BINARY_DIR}/generated/kpv_pch_donor.cpp)
  target_link_libraries(${donor} PRIVATE ${A_LIBS})
  target_precompile_headers(${donor} PRIVATE ${A_HEADERS})
endfunction()

# kpv_use_pch(<target> <donor>): <target> compiles with <donor>'s precompiled headers.
function(kpv_use_pch target donor)
  if(KPV_PCH AND TARGET ${donor})
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

# kpv_use_test_pch(<target> <gui>): the test headers, with QtWidgets when <gui>.
function(kpv_use_test_pch target gui)
  if(gui)
    kpv_use_pch(${target} kpv_pch_test_gui)
  else()
    kpv_use_pch(${target} kpv_pch_test_engine)
  endif()
endfunction()

# kpv_use_gmime(<target> <sources...>): <sources> of <target> include GMime. GLib's headers
# name a member "signals", which Qt's keywords (in the precompiled headers) would rewrite, and
# GMime's flags change what the system headers declare: these sources compile on their own,
# without precompiled headers, and only they see GMime's flags; the target links GMime.
function(kpv_use_gmime target)
  target_link_libraries(${target} PRIVATE $<LINK_ONLY:PkgConfig::GMIME>)
  get_target_property(dirs PkgConfig::GMIME INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(options PkgConfig::GMIME INTERFACE_COMPILE_OPTIONS)
  foreach(dir IN LISTS dirs)
    list(APPEND options "-isystem${dir}")
  endforeach()
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${options}"
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# kpv_add_library(<target> DIR <folder> [QT <components...>] [DEPS <targets...>] [AUTOMOC])
# One static library per top folder; its sources are the .cpp files under the folder
# (sub-folders only group them). A folder listed in EXCLUDE is left out (a lower
# folder that holds another library). The sources compile in unity batches with the
# layer's precompiled headers: the engine's without QtWidgets, the widget layers' with it.
function(kpv_add_library target)
  cmake_parse_arguments(A "AUTOMOC" "DIR" "QT;DEPS;EXCLUDE;PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${A_DIR}/*.cpp ${A_DIR}/*.h)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${A_DIR}/${ex}/")
  endforeach()
  # Headers are listed too, so that AUTOMOC sees every Q_OBJECT class.
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # A layer with no code yet still links as a dependency.
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  foreach(c IN LISTS A_QT)
    target_link_libraries(${target} ${scope} Qt6::${c})
  endforeach()
  target_link_libraries(${target} ${scope} ${A_DEPS} ${A_PUBLIC_LIBS})
  if(cpp_sources)
    if("Widgets" IN_LIST A_QT)
      kpv_use_pch(${target} kpv_pch_widgets)
    else()
      kpv_use_pch(${target} kpv_pch_engine)
    endif()
    if(KPV_UNITY_BUILD)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
  endif()
  if(A_AUTOMOC AND cpp_sources)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # With Ninja, moc reruns only when a file it saw last time changes, so a newly added
    # Q_OBJECT header would go unnoticed: when the file list changes, drop moc's stamp.
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    string(JOIN "\n" listed ${sources})
    set(previous "")
    if(EXISTS ${list_file})
      file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL listed)
      file(WRITE ${list_file} "${listed}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
  endif()
endfunction()

# kpv_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [AUTOMOC] [ALONE] [LABELS ...])
# Every test program would link the whole stack, so the test files of a folder are linked
# into one program per kind: engine tests run under a QCoreApplication
# (kpv_tests_<folder>), GUI tests under a QApplication on the offscreen platform
# (kpv_tests_<folder>_gui); tests with other LABELS get a program of their own. <name> is
# the object library that compiles the file: compile definitions and dependencies set on it
# apply to its file alone. CTest still runs each test case by itself, in a process of its
# own. ALONE: <name> is a program of its own, for a file that sets up the whole process
# (a global test environment). KPV_TESTS_ONLY (a regular expression on <name>) builds only
# the matching files.
set(KPV_TESTS_ONLY "" CACHE STRING "Build only the test files whose kpv_add_test name matches this expression")
function(kpv_add_test name)
  cmake_parse_arguments(A "AUTOMOC;GUI;ALONE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(wanted TRUE)
  if(KPV_TESTS_ONLY AND NOT name MATCHES "${KPV_TESTS_ONLY}")
    set(wanted FALSE)
  endif()
  if(A_ALONE)
    kpv_add_test_program(${name} "${A_GUI}" "${A_LABELS}" ${wanted})
    target_sources(${name} PRIVATE ${A_SOURCES})
  else()
    add_library(${name} OBJECT ${A_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(A_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_compile_definitions(${name} PRIVATE
    KPV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    KPV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  if(A_ALONE)
    return()
  endif()
  kpv_use_test_pch(${name} "${A_GUI}")
  if(NOT wanted)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()

  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(program kpv_tests_${folder})
  if(A_GUI)
    string(APPEND program _gui)
  endif()
  if(A_LABELS)
    string(APPEND program _${A_LABELS})
  endif()
  string(MAKE_C_IDENTIFIER "${program}" program)
  get_property(programs DIRECTORY PROPERTY KPV_TEST_PROGRAMS)
  if(NOT program IN_LIST programs)
    set_property(DIRECTORY APPEND PROPERTY KPV_TEST_PROGRAMS ${program})
    set_property(DIRECTORY PROPERTY KPV_TEST_GUI_${program} ${A_GUI})
    set_property(DIRECTORY PROPERTY KPV_TEST_LABELS_${program} "${A_LABELS}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY KPV_TEST_FILES_${program} ${name})
  if(NOT programs)
    # The programs are made once the folder's CMakeLists.txt has named all its files.
    cmake_language(DEFER CALL kpv_link_test_programs)
  endif()
endfunction()

# The files of a program compile in unity batches: most of a test file's compile time is
# the headers and GoogleTest's templates it shares with its neighbours. The per-file object
# libraries stay as handles only: what the folder's CMakeLists.txt set on them (libraries,
# definitions, dependencies, moc) is carried to the program's combined library, definitions
# on the file's source alone (such a file then compiles by itself). Test code compiles at -O1:
# the code under test keeps its build's optimisation, the tests' own code needs none.
function(kpv_link_test_programs)
  get_property(programs DIRECTORY PROPERTY KPV_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    get_property(gui DIRECTORY PROPERTY KPV_TEST_GUI_${program})
    get_property(labels DIRECTORY PROPERTY KPV_TEST_LABELS_${program})
    get_property(files DIRECTORY PROPERTY KPV_TEST_FILES_${program})
    kpv_add_test_program(${program} "${gui}" "${labels}" TRUE)
    if(NOT KPV_UNITY_BUILD)
      target_link_libraries(${program} PRIVATE ${files})
      continue()
    endif()
    set(combined ${program}_files)
    add_library(${combined} OBJECT)
    set(standard_definitions
      KPV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
      KPV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
    target_compile_definitions(${combined} PRIVATE ${standard_definitions})
    target_include_directories(${combined} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # A fixture in a file's anonymous namespace is sound; gcc takes a file included into a
    # batch for a header and warns about it.
    target_compile_options(${combined} PRIVATE -O1 -Wno-subobject-linkage)
    foreach(file IN LISTS files)
      get_target_property(sources ${file} SOURCES)
      get_target_property(libs ${file} LINK_LIBRARIES)
      get_target_property(definitions ${file} COMPILE_DEFINITIONS)
      get_target_property(dependencies ${file} MANUALLY_ADDED_DEPENDENCIES)
      get_target_property(automoc ${file} AUTOMOC)
      target_sources(${combined} PRIVATE ${sources})
      target_link_libraries(${combined} PUBLIC ${libs})
      list(REMOVE_ITEM definitions ${standard_definitions})
      if(definitions)
        set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
      endif()
      if(dependencies)
        add_dependencies(${combined} ${dependencies})
      endif()
      if(automoc)
        set_target_properties(${combined} PROPERTIES AUTOMOC ON)
      endif()
      set_target_properties(${file} PROPERTIES EXCLUDE_FROM_ALL ON)
    endforeach()
    kpv_use_test_pch(${combined} "${gui}")
    set_target_properties(${combined} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_link_libraries(${program} PRIVATE ${combined})
  endforeach()
endfunction()

# kpv_add_test_program(<program> <gui> <labels> <wanted>): a test program with the test main
# of its kind; CTest lists its test cases when <wanted>.
function(kpv_add_test_program program gui labels wanted)
  if(gui)
    add_executable(${program} ${CMAKE_SOURCE_DIR}/tests/support/TestMainGui.cpp)
    target_link_libraries(${program} PRIVATE Qt6::Widgets)
    kpv_use_pch(${program} kpv_pch_test_gui)
  else()
    add_executable(${program} ${CMAKE_SOURCE_DIR}/tests/support/TestMainCore.cpp)
    target_link_libraries(${program} PRIVATE Qt6::Core)
    kpv_use_pch(${program} kpv_pch_test_engine)
  endif()
  # The test main makes the program's services (core/servicii).
  target_link_libraries(${program} PRIVATE kpv_core)
  if(wanted)
    gtest_discover_tests(${program}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}"
      DISCOVERY_TIMEOUT 60)
  else()
    set_target_properties(${program} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()
