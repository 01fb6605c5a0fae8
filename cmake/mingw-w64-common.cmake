# What the two mingw-w64 toolchain files share; each sets CHISQ_MINGW_TRIPLE
# first. The posix-threads compilers: std::thread and std::mutex need them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${CHISQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CHISQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CHISQ_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CHISQ_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with no DLL beside it: the C++ library, libgcc and winpthread
# linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
