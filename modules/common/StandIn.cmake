# The shared template of the least-that-works module stand-ins: each module folder includes
# this file and calls zo_standin(Name sources...) to build Name.dll with its fixed exports.
#
# Each stand-in is linked twice from the same objects. Name.dll in the game folder records
# nothing. Its test build, a file of the same name in the tests' module folder
# (ZO_RECORDING_DIR), appends every creation, release, load and unload to modules.log in the
# working directory, so that tests can check what the program told each module. Test programs
# that write lines of their own into that log link zo_standin.
include_guard(GLOBAL)

set(zo_standin_dir "${CMAKE_CURRENT_LIST_DIR}")
add_library(zo_standin_shipped STATIC "${zo_standin_dir}/StandIn.cpp" "${zo_standin_dir}/NoModuleLog.cpp")
add_library(zo_standin STATIC "${zo_standin_dir}/StandIn.cpp" "${zo_standin_dir}/ModuleLog.cpp"
            "${zo_standin_dir}/StandInMain.cpp")

function(zo_standin name)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PRIVATE zo_standin_shipped)
  zo_module(${name} FILE ${name} STANDIN)
  # The module's folder may still add libraries and link options: the test build is made once
  # the folder is read, so that it links the same way.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zo_standin_test_build [[${name}]])")
endfunction()

# The recording test build of stand-in name: its objects, export definitions, libraries and
# link options, with the module log instead of the silent one.
function(zo_standin_test_build name)
  get_target_property(definitions ${name} SOURCES)
  list(FILTER definitions INCLUDE REGEX "\\.def$")
  add_library(${name}_recording SHARED $<TARGET_OBJECTS:${name}> ${definitions})
  get_target_property(libraries ${name} LINK_LIBRARIES)
  list(TRANSFORM libraries REPLACE "^zo_standin_shipped$" zo_standin)
  target_link_libraries(${name}_recording PRIVATE ${libraries})
  get_target_property(options ${name} LINK_OPTIONS)
  if(options)
    target_link_options(${name}_recording PRIVATE ${options})
  endif()
  set_target_properties(${name}_recording PROPERTIES
    OUTPUT_NAME ${name} PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY "${ZO_RECORDING_DIR}"
    ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/recording")
endfunction()
