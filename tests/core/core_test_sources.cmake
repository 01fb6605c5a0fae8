# The core's unit tests that run on every target (Linux, Windows under Wine,
# aarch64 under qemu, WebAssembly under node): core_test_sources, with the
# folder's path, for the builds that include this file.
set(core_test_dir ${CMAKE_CURRENT_LIST_DIR})
set(core_test_sources
  ${core_test_dir}/calculation_test.cpp
  ${core_test_dir}/conversions_test.cpp
  ${core_test_dir}/de_integrate_test.cpp
  ${core_test_dir}/de_nodes_test.cpp
  ${core_test_dir}/de_transform_test.cpp
  ${core_test_dir}/decimal_digits_test.cpp
  ${core_test_dir}/decimal_to_extended_test.cpp
  ${core_test_dir}/density_test.cpp
  ${core_test_dir}/error_text_test.cpp
  ${core_test_dir}/extended_arithmetic_test.cpp
  ${core_test_dir}/extended_exp_cases_test.cpp
  ${core_test_dir}/extended_product_test.cpp
  ${core_test_dir}/float_format_test.cpp
  ${core_test_dir}/general_format_test.cpp
  ${core_test_dir}/portable_int128_test.cpp
  ${core_test_dir}/repair_rule_test.cpp
  ${core_test_dir}/soft_extended_test.cpp
)
# The floating-point control registers exist on x86 only.
if(CHISQ_X86_PROCESSOR)
  list(APPEND core_test_sources ${core_test_dir}/fpu_control_test.cpp)
endif()
