# Cross-build for 32-bit Windows with Debian's mingw-w64 (posix threads):
#   cmake -S . -B build-windows-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
# Built, never run: this machine kind cannot execute 32-bit programs.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CHISQ_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# double and float in SSE registers, rounded to their own precision at every
# step: GCC 12 has no standard excess precision for C++, and x87 arithmetic
# would keep double intermediates in 80 bits. long double stays x87.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# Address-space layout randomisation and no execution from data pages (a
# 32-bit image has no high-entropy addresses).
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--dynamicbase,--nxcompat")
