# chisq_add_windows_resources(TARGET DESCRIPTION): gives an .exe target the
# program's resources: the icon MAINICON, the manifest (common controls 6,
# dpi awareness) and a version resource naming the file and DESCRIPTION.
function(chisq_add_windows_resources target description)
  # The folder of this file, wherever the function is called from.
  set(CHISQ_RC_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(CHISQ_RC_NAME ${target})
  set(CHISQ_RC_FILE_NAME ${target}.exe)
  set(CHISQ_RC_DESCRIPTION "${description}")
  set(version ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} 0 0)
  if(PROJECT_VERSION_PATCH)
    list(REMOVE_AT version 2)
    list(INSERT version 2 ${PROJECT_VERSION_PATCH})
  endif()
  string(REPLACE ";" "," CHISQ_RC_VERSION_COMMAS "${version}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${CHISQ_RC_DIR}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres reads the icon and manifest when the .rc is compiled. The
  # property belongs to the folder that defines the target, which need not
  # be the one calling (chisq-lines is defined in lines/).
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS
    "${CHISQ_RC_DIR}/chisq-calc.ico;${CHISQ_RC_DIR}/chisq.manifest")
endfunction()
