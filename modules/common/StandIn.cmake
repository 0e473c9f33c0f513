# The shared template of the least-that-works module stand-ins: each module folder includes
# this file and calls zo_standin(Name sources...) to build Name.dll with its fixed exports.
include_guard(GLOBAL)

add_library(zo_standin STATIC "${CMAKE_CURRENT_LIST_DIR}/StandIn.cpp"
            "${CMAKE_CURRENT_LIST_DIR}/StandInMain.cpp")

function(zo_standin name)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PRIVATE zo_standin)
  zo_module(${name} FILE ${name})
endfunction()
