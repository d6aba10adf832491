# brisko_bilder: pictures of every screen for a before/after comparison
# (scripts/screens). Built with the tests so it keeps compiling; not installed.
add_executable(brisko_bilder
  ${CMAKE_CURRENT_LIST_DIR}/brisko_bilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TBildermacher.h
  ${CMAKE_CURRENT_LIST_DIR}/TBildermacher.cpp)
target_link_libraries(brisko_bilder PRIVATE brisko_uitest Qt6::Quick Qt6::QuickControls2 Qt6::Test)
# One run into a temporary folder: every picture is written (no pixel check:
# fonts differ between machines).
add_test(NAME brisko_bilder_laeuft
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:brisko_bilder> -DORDNER=${CMAKE_CURRENT_BINARY_DIR}/bilder_test
          -P ${CMAKE_CURRENT_LIST_DIR}/bilder_test.cmake)
set_tests_properties(brisko_bilder_laeuft PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=C.UTF-8;LC_ALL=C.UTF-8"
  TIMEOUT 600)
