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
