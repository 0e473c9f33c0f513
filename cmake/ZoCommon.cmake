# Shared build settings and helpers for every subsystem folder.
#
#   zo_deliver(target)            put a deliverable (.exe/.dll) into the dist folder, stripped,
#                                 its debug information kept in the symbols folder
#   zo_module(target FILE name [STANDIN])
#                                 a module DLL with its fixed file name, delivered; also copied
#                                 into the tests' module folder unless it is a stand-in (whose
#                                 recording test build lies there, modules/common/StandIn.cmake)
#   zo_gtest(name SOURCES .. [LIBS ..] [WORKDIR dir] [BESIDE module..] [DESKTOP])
#                                 a GoogleTest executable run by CTest; BESIDE: the program is
#                                 built into its working folder with those modules' DLLs copied
#                                 next to it (as they lie next to the game); DESKTOP: it presses
#                                 keys, moves the mouse or needs its window in front, so such
#                                 tests run one at a time on the test display; every test
#                                 program knows the tests' module folder (ZO_RECORDING_DIR)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(WIN32)
  # Each binary carries its own runtime. A C++ exception cannot cross from one such module into
  # another (every module has its own unwinder), so tests that throw across a module boundary
  # build both sides with the shared runtime instead (zo_shared_runtime).
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:ZO_SHARED_RUNTIME>>>:-static>")
  # Those binaries also take our own first start object in place of the toolchain's crtbegin.o
  # (cmake/startfile/FrameTables.c: it registers the unwind tables without first looking for
  # the shared runtime DLL, a search of the whole DLL path at every load under Wine). Built when
  # the build is configured, as every link needs it, into a folder named by its source's hash:
  # a changed source changes every link line, so everything links again.
  set(zo_startfile_source "${CMAKE_CURRENT_LIST_DIR}/startfile/FrameTables.c")
  file(MD5 "${zo_startfile_source}" zo_startfile_hash)
  set(zo_startfile_dir "${CMAKE_BINARY_DIR}/startfile/${zo_startfile_hash}")
  file(MAKE_DIRECTORY "${zo_startfile_dir}")
  execute_process(
    COMMAND ${CMAKE_C_COMPILER} -O2 -c FrameTables.c -o "${zo_startfile_dir}/crtbegin.o"
    WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/startfile"
    RESULT_VARIABLE zo_startfile_result)
  if(NOT zo_startfile_result EQUAL 0)
    message(FATAL_ERROR "cannot build the start object cmake/startfile/FrameTables.c")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${zo_startfile_source}")
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:ZO_SHARED_RUNTIME>>>:-B${zo_startfile_dir}/>")
  # Sections start on page boundaries in the file too, so that the loader can map an image
  # instead of reading it: under Wine a 160 KB module reads in about 0.2 ms more than it maps.
  add_link_options(-Wl,--file-alignment,0x1000)
  # Sources are UTF-8; the program's texts are code page 936 bytes.
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-cast-function-type)
else()
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()

set(ZO_DIST_DIR "${CMAKE_SOURCE_DIR}/build/dist" CACHE PATH "Runnable game folder")
set(ZO_SYMBOLS_DIR "${CMAKE_SOURCE_DIR}/build/symbols" CACHE PATH
    "Debug information of the game folder's binaries, one file each")
# The game folder's module DLLs as the tests load them: the stand-ins in their recording test
# build, every other module as shipped.
set(ZO_RECORDING_DIR "${CMAKE_BINARY_DIR}/tests/recording-modules")

# What ships carries no path of the build machine, and its debug information (kept beside the
# build) names sources relative to the source root; a build folder outside the source tree
# reads as "build". Every binary carries a build id (a CodeView record, the module identity
# that minidumps and debuggers use) shared with its symbol file.
if(WIN32)
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>")
  string(FIND "${CMAKE_BINARY_DIR}/" "${CMAKE_SOURCE_DIR}/" zo_binary_in_source)
  if(NOT zo_binary_in_source EQUAL 0)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
  endif()
  add_link_options(-Wl,--build-id)
endif()

# Each DLL of the game folder gets a preferred base of its own, one 4 MB slot after the other
# from 0x10400000: above the program at 0x400000 and the small system libraries that keep the
# default base 0x10000000, below the other system libraries. So none is relocated when it loads.
function(zo_image_base target)
  get_property(slot GLOBAL PROPERTY ZO_NEXT_IMAGE_SLOT)
  if(NOT slot)
    set(slot 0)
  endif()
  math(EXPR base "0x10400000 + ${slot} * 0x400000" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR slot "${slot} + 1")
  set_property(GLOBAL PROPERTY ZO_NEXT_IMAGE_SLOT ${slot})
  target_link_options(${target} PRIVATE -Wl,--image-base=${base})
endfunction()

function(zo_deliver target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZO_DIST_DIR}"
    LIBRARY_OUTPUT_DIRECTORY "${ZO_DIST_DIR}"
    PREFIX "")
  get_target_property(type ${target} TYPE)
  if(WIN32 AND type STREQUAL "SHARED_LIBRARY")
    zo_image_base(${target})
  endif()
  if(WIN32)
    # The debug information and symbol table move to <symbols>/<file>.debug, which the build
    # id matches to the shipped file. No .gnu_debuglink section: Wine's dbghelp dies writing
    # the minidump of a process that has loaded a stand-in DLL carrying one (Mishap.dmp stays
    # empty and the reporter never starts).
    set(file "$<TARGET_FILE:${target}>")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ZO_SYMBOLS_DIR}"
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug "${file}"
              "${ZO_SYMBOLS_DIR}/$<TARGET_FILE_NAME:${target}>.debug"
      COMMAND ${CMAKE_STRIP} --strip-all "${file}"
      VERBATIM)
  endif()
endfunction()

# A module DLL: fixed file name, plain undecorated cdecl exports (no lib prefix, no @N).
function(zo_module target)
  cmake_parse_arguments(M "STANDIN" "FILE" "" ${ARGN})
  zo_deliver(${target})
  if(M_FILE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${M_FILE}")
  endif()
  if(WIN32)
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  endif()
  if(WIN32 AND NOT M_STANDIN)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ZO_RECORDING_DIR}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${target}>" "${ZO_RECORDING_DIR}/"
      VERBATIM)
  endif()
endfunction()

# A test program: DESKTOP when it needs the display to itself; POINTER when it also moves the
# mouse and reads it back in its own process, so it runs apart from the game's processes too
# (a game window appearing under the pointer can hand Wine the place from before the move).
function(zo_gtest name)
  cmake_parse_arguments(T "DESKTOP;POINTER" "WORKDIR" "SOURCES;LIBS;BESIDE" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(NOT T_WORKDIR)
    set(T_WORKDIR "${CMAKE_BINARY_DIR}/tests")
  endif()
  if(T_BESIDE)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${T_WORKDIR}")
    add_dependencies(${name} ${T_BESIDE})
    set(files)
    foreach(module IN LISTS T_BESIDE)
      list(APPEND files "$<TARGET_FILE:${module}>")
    endforeach()
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} "${T_WORKDIR}/")
  else()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  endif()
  target_compile_definitions(${name} PRIVATE ZO_RECORDING_DIR="${ZO_RECORDING_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${T_WORKDIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(T_DESKTOP OR T_POINTER)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK desktop)
  endif()
  if(T_POINTER)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK game_process)
  endif()
endfunction()

# Test binaries that must catch exceptions thrown by another module: link them against the
# shared libgcc/libstdc++/winpthread DLLs, copied next to them.
function(zo_shared_runtime target)
  set_target_properties(${target} PROPERTIES ZO_SHARED_RUNTIME ON)
  target_link_options(${target} PRIVATE -shared-libgcc)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
      file(GLOB path "/usr/${ZO_MINGW_PREFIX}/lib/${dll}")
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${path}" "${dir}/${dll}" VERBATIM)
  endforeach()
endfunction()
