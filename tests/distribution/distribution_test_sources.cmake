# The distribution's tests that run on every target (Linux, Windows under
# Wine, aarch64 under qemu, WebAssembly under node).
set(distribution_test_sources ${CMAKE_CURRENT_LIST_DIR}/distribution_cases_test.cpp)
