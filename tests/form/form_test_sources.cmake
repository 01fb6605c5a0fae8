# The form's unit tests, one GoogleTest program on every target (Linux,
# Windows under Wine, aarch64 under qemu, WebAssembly under node):
# form_test_sources for the builds that include this file.
set(form_test_dir ${CMAKE_CURRENT_LIST_DIR})
set(form_test_sources
  ${form_test_dir}/application_title_test.cpp
  ${form_test_dir}/box_copy_test.cpp
  ${form_test_dir}/grapheme_boundaries_test.cpp
  ${form_test_dir}/layout_scale_test.cpp
  ${form_test_dir}/log_append_test.cpp
  ${form_test_dir}/shown_message_test.cpp
  ${form_test_dir}/utf16_test.cpp
)
