# zo_host_tool(name SOURCES file... [DEPENDS header...]) builds a small generator with the build
# machine's own compiler, also in the cross configuration (where targets are Windows programs);
# it is rebuilt when a source or one of the DEPENDS files changes. The tool's path is in
# ${name}_PATH; depend on it in add_custom_command(DEPENDS ...).
function(zo_host_tool name)
  cmake_parse_arguments(H "" "" "SOURCES;INCLUDES;DEPENDS" ${ARGN})
  set(out "${CMAKE_BINARY_DIR}/host-tools/${name}")
  set(includes "-I${CMAKE_SOURCE_DIR}")
  foreach(dir IN LISTS H_INCLUDES)
    list(APPEND includes "-I${dir}")
  endforeach()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/host-tools"
    COMMAND c++ -std=c++17 -O2 ${includes} -o "${out}" ${H_SOURCES}
    DEPENDS ${H_SOURCES} ${H_DEPENDS}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    COMMENT "Building host tool ${name}"
    VERBATIM)
  add_custom_target(${name}_host DEPENDS "${out}")
  set(${name}_PATH "${out}" PARENT_SCOPE)
endfunction()
