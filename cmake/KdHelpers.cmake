# Source registration used by every src/<subsystem>/CMakeLists.txt.
function(kd_model_sources)
  foreach(f ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KD_MODEL_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

function(kd_gui_sources)
  foreach(f ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KD_GUI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

function(kd_midi_sources)
  foreach(f ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KD_MIDI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

# kd_add_test(name [GUI] SOURCES a.cpp b.cpp)
# A model test links kd_model only; a GUI test links the whole program library and runs
# under the offscreen platform. Both get the shared test support and GoogleTest's main.
function(kd_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE kd_testsupport_gui)
  else()
    target_link_libraries(${name} PRIVATE kd_testsupport)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KD_RESOURCES_DIR=${KD_RESOURCES_OUT}"
    TIMEOUT 600)
  if(TARGET kd_resources)
    add_dependencies(${name} kd_resources)
  endif()
endfunction()

# kd_add_real_drag_test(name source): a test that moves the real mouse with xdotool, run by
# tests/support/real_drag.sh on an X server of its own (skipped without Xvfb and xdotool,
# except under CI=true). The program is <name>_test; the folder's headers are on its path.
function(kd_add_real_drag_test name source)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${name}_test ${source})
  target_include_directories(${name}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_test PRIVATE kd_testsupport_gui Qt6::Test)
  add_dependencies(${name}_test kd_resources)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/real_drag.sh $<TARGET_FILE:${name}_test>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "KD_RESOURCES_DIR=${KD_RESOURCES_OUT}" SKIP_RETURN_CODE 77 TIMEOUT 120)
endfunction()
