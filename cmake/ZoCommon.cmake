# Shared build settings and helpers for every subsystem folder.
#
#   zo_deliver(target)            put a deliverable (.exe/.dll) into the dist folder
#   zo_module(target FILE name)   a module DLL with its fixed file name, delivered
#   zo_gtest(name SOURCES .. [LIBS ..] [WORKDIR dir])   a GoogleTest executable run by CTest

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(WIN32)
  # Sources are UTF-8; the program's texts are code page 936 bytes.
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-cast-function-type)
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()

set(ZO_DIST_DIR "${CMAKE_SOURCE_DIR}/build/dist" CACHE PATH "Runnable game folder")

function(zo_deliver target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZO_DIST_DIR}"
    LIBRARY_OUTPUT_DIRECTORY "${ZO_DIST_DIR}"
    PREFIX "")
endfunction()

# A module DLL: fixed file name, plain undecorated cdecl exports (no lib prefix, no @N).
function(zo_module target)
  cmake_parse_arguments(M "" "FILE" "" ${ARGN})
  zo_deliver(${target})
  if(M_FILE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${M_FILE}")
  endif()
  if(WIN32)
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  endif()
endfunction()

function(zo_gtest name)
  cmake_parse_arguments(T "" "WORKDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(NOT T_WORKDIR)
    set(T_WORKDIR "${CMAKE_BINARY_DIR}/tests")
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${T_WORKDIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
