# brisko_add_tests(LIBS <targets...>)
# Every tst_*.cpp in the calling folder becomes one test executable, linked with
# the given libraries and QtTest, registered with CTest. Data files for a test
# live in the folder's data/ subfolder, reachable through BRISKO_TEST_DATA.
function(brisko_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    target_compile_definitions(${name} PRIVATE
      BRISKO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      BRISKO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()
