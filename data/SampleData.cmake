# zo_sample_data(TARGET name OUTPUT folder)
#   lays out the sample game data in folder as the game reads it (Data\... plus config.ini and
#   serverlist.lst), from the readable sources listed in data/manifest.txt: flat tables are
#   scrambled into .cse, scripts checked and scrambled into .res (or kept plain), every text
#   converted from UTF-8 to code page 936. Builds with the other targets (ALL).
set(ZO_SAMPLE_DATA_SOURCE "${CMAKE_CURRENT_LIST_DIR}")

function(zo_sample_data)
  cmake_parse_arguments(S "" "TARGET;OUTPUT" "" ${ARGN})
  set(manifest "${ZO_SAMPLE_DATA_SOURCE}/manifest.txt")
  file(STRINGS "${manifest}" lines)
  set(outputs)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    string(REGEX MATCH "^([^ \t]+)[ \t]+([^ \t]+)" matched "${line}")
    set(relative "${CMAKE_MATCH_1}")
    set(game "${CMAKE_MATCH_2}")
    set(source "${ZO_SAMPLE_DATA_SOURCE}/${relative}")
    string(REGEX REPLACE "^.*[\\\\/]" "" name "${game}")
    get_filename_component(source_dir "${relative}" DIRECTORY)
    if(source_dir STREQUAL "")
      set(output "${S_OUTPUT}/${name}")
    else()
      set(output "${S_OUTPUT}/Data/${source_dir}/${name}")
    endif()
    string(TOLOWER "${name}" lower)
    if(lower MATCHES "\\.cse$")
      zo_tablecli(OUTPUT "${output}" ARGS scramble --from-utf8 "${source}" "${output}"
                  DEPENDS "${source}" COMMENT "Sample data ${game}")
    elseif(lower MATCHES "\\.res$")
      zo_tablecli(OUTPUT "${output}" ARGS res --from-utf8 "${source}" "${output}"
                  DEPENDS "${source}" COMMENT "Sample data ${game}")
    elseif(lower MATCHES "\\.(scp|lst)$")
      zo_tablecli(OUTPUT "${output}" ARGS scp --from-utf8 "${source}" "${output}"
                  DEPENDS "${source}" COMMENT "Sample data ${game}")
    else()
      get_filename_component(out_dir "${output}" DIRECTORY)
      add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND iconv -f UTF-8 -t CP936 -o "${output}" "${source}"
        DEPENDS "${source}"
        COMMENT "Sample data ${game}"
        VERBATIM)
    endif()
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_target(${S_TARGET} ALL DEPENDS ${outputs})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
endfunction()
