# windows_text_file(<input> <output> [BOM])
# Writes <input> to <output> at configure time as Windows programs such as
# Notepad read text best: lines ending in CR LF and, with BOM, a UTF-8 byte
# order mark first, without which older Notepads take the text for the ANSI
# code page. @VAR@ references are replaced. The source stays UTF-8 with LF in
# git; a change to it configures the build again.
function(windows_text_file input output)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BOM" "" "")
  get_filename_component(input ${input} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  file(READ ${input} text)
  set(bom "")
  if(arg_BOM)
    string(ASCII 239 187 191 bom)  # EF BB BF
  endif()
  file(CONFIGURE OUTPUT ${output} CONTENT "${bom}${text}" @ONLY NEWLINE_STYLE CRLF)
endfunction()
