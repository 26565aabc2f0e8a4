# kpv_add_library(<target> DIR <folder> [QT <components...>] [DEPS <targets...>] [AUTOMOC])
# One static library per top folder; its sources are the .cpp files under the folder
# (sub-folders only group them). A folder listed in EXCLUDE is left out (a lower
# folder that holds another library).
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
  if(A_AUTOMOC AND cpp_sources)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# kpv_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [AUTOMOC] [LABELS ...])
# Each test file is its own executable. Engine tests run under a QCoreApplication;
# GUI tests under a QApplication on the offscreen platform.
function(kpv_add_test name)
  cmake_parse_arguments(A "AUTOMOC;GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_GUI)
    set(main kpv_testmain_gui)
  else()
    set(main kpv_testmain_core)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock ${main})
  if(A_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_compile_definitions(${name} PRIVATE
    KPV_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    KPV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${A_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()
