# Cross-build for WebAssembly with Debian's emscripten, programs run by node:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake
# The Qt-free parts and chisq-lines only. Debian's own toolchain file (the
# one emcmake passes) does the rest, and makes node the tests' emulator.
# emcc compiles against Debian's frozen cache (/usr/share/emscripten/cache):
# EM_CACHE must stay unset, since emcc refuses to fill a new cache.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript optimiser, run at link time, loads Debian's node modules
# (acorn) only from there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Exceptions are ignored unless compiled and linked in.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# Programs for node that act as native ones: one .js file with the
# WebAssembly inside (node 20 cannot load the separate .wasm by URL), the
# host's files and standard streams as they are, a heap that grows past the
# first 16 MB, and main's return or exit() as the process's exit status.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sENVIRONMENT=node -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")

# The name of this cross-build: its tests' label and name prefix.
set(CHISQ_CROSS_BUILD wasm)
