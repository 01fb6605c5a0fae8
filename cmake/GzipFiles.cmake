# gzip_files(<target> <output-list-variable> <file>...)
# Compresses each file into <name>.gz in the current binary directory at
# build time, the way Debian packages carry manual pages and changelogs:
# best compression, and no file name or time stamp in the header, so that
# the same text always gives the same bytes.
function(gzip_files target outputs_var)
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  set(outputs)
  foreach(input IN LISTS ARGN)
    get_filename_component(name ${input} NAME)
    get_filename_component(source ${input} ABSOLUTE)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      COMMAND ${GZIP_EXECUTABLE} -9nf ${copy}
      DEPENDS ${source}
      COMMENT "Compressing ${name}"
      VERBATIM)
    list(APPEND outputs ${copy}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
