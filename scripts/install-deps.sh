#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not there yet.
#   scripts/install-deps.sh run      what building and running the window needs
#   scripts/install-deps.sh package  that, plus what building the .deb needs
#   scripts/install-deps.sh windows  what cross-building for Windows needs
#   scripts/install-deps.sh arm64    what cross-building for aarch64 Linux needs
#   scripts/install-deps.sh wasm     what building for WebAssembly needs
#   scripts/install-deps.sh web      what building the web page needs
#   scripts/install-deps.sh web-test that, plus the browser its tests drive
#   scripts/install-deps.sh test     all of that, plus what the test suites need
set -euo pipefail

# Qt's translations give the fields' menus the session's language.
run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  fonts-ipafont-gothic qt6-translations-l10n
)
# dpkg-shlibdeps (dpkg-dev) and file compute the package's Depends.
package_packages=(
  dpkg-dev file
)
# The mingw-w64 cross compilers (posix threads) for x86_64 and i686, and
# Wine, which runs the x86_64 programs in the tests. libgtest-dev brings the
# GoogleTest sources the Windows tests are built from; tmux the terminal in
# which a test types at Wine's console.
windows_packages=(
  cmake make
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64
  libgtest-dev tmux
)
# The aarch64 cross compiler, and qemu-user, whose qemu-aarch64 runs the
# programs in the tests; GoogleTest's sources, built by the cross compiler.
arm64_packages=(
  cmake make
  g++-aarch64-linux-gnu qemu-user
  libgtest-dev
)
# emscripten (emcc, its C++ library and CMake toolchain file) and node,
# which runs emcc's JavaScript tools and the programs; GoogleTest's sources.
wasm_packages=(
  cmake make
  emscripten nodejs
  libgtest-dev
)
# The web page: emscripten and node as for wasm, no GoogleTest.
web_packages=(
  cmake make
  emscripten nodejs
)
# Its tests: headless Chromium driven through chromedriver by Selenium.
web_test_packages=(
  chromium chromium-driver python3-selenium
)
test_packages=(
  libgtest-dev libbenchmark-dev libboost-math-dev libgmp-dev libmpfr-dev
  xvfb xauth openbox xdotool wmctrl xclip x11-utils x11-apps imagemagick
  desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev clang-format
  python3 locales
  dbus at-spi2-core python3-pyatspi
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  arm64) packages=("${arm64_packages[@]}") ;;
  wasm) packages=("${wasm_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  web-test) packages=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}"
                  "${arm64_packages[@]}" "${wasm_packages[@]}" "${web_packages[@]}"
                  "${web_test_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run|package|windows|arm64|wasm|web|web-test|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
