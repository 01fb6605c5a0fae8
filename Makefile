# Two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build. `make run` needs only the program's packages
# and builds only the program; `make test` turns on the tests (BUILD_TESTING).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)

# The unit and widget tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the test that caused it.
ASAN_DIR ?= build-asan
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
export ASAN_OPTIONS ?= detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS ?= print_stacktrace=1
# Leaks inside system libraries, not ours: glibc 2.36's newlocale keeps the
# LOCPATH search list it builds (only when LOCPATH is set, as a test of a
# comma-separator locale does), and fontconfig keeps its configuration when
# the program ends through exit() from inside a calculation.
LSAN_SUPPRESSIONS := leak:__newlocale leak:__argz_add_sep leak:libfontconfig.so

# The Windows programs, cross-built with mingw-w64 (cmake/mingw-w64-*.cmake):
# x86_64, whose tests run under Wine, and i686, built only (this machine kind
# cannot run 32-bit programs).
WINDOWS_DIR ?= build-windows
WINDOWS_I686_DIR ?= build-windows-i686

# The Qt-free parts and chisq-lines for aarch64 Linux (run under
# qemu-aarch64) and for WebAssembly (run by node), each with its tests.
ARM64_DIR ?= build-arm64
WASM_DIR ?= build-wasm
# The calculator as one web page (web/), with chisq-lines.js from the same
# build for its tests, which drive headless Chromium (label web).
WEB_DIR ?= build-web
# Debian's emscripten builds against its own frozen cache; another one named
# here would be empty, and emcc refuses to fill it.
unexport EM_CACHE

# `make bench BENCH_BESIDE=<folder>`, with the folder of another build with
# its tests (an earlier commit, say), also sets that build's calculation and
# chisq-lines beside these.
BENCH_BESIDE ?=

# The calculation benchmark again with the extended format carried by our
# own integer arithmetic (CHISQ_SOFT_EXTENDED), as on processors without an
# x87 unit; `make bench` sets its times beside the x87 unit's.
SOFT_DIR ?= build-soft

# libFuzzer targets, built with clang; `make test` runs each for a few
# seconds on its committed corpus, `make fuzz` for FUZZ_SECONDS each on a
# corpus kept in the build directory between campaigns.
FUZZ_DIR ?= build-fuzz
FUZZ_SMOKE_SECONDS ?= 10
FUZZ_SECONDS ?= 600
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
# The sanitizers' default checks: the fake stacks of use-after-return
# checking cost three quarters of the executions.
FUZZ_ASAN_OPTIONS := detect_leaks=1

.PHONY: run test build build-all package deps-run deps-test deps-package bench fuzz clean
.PHONY: test-sanitized build-sanitized fuzz-smoke build-fuzz
.PHONY: windows windows-i686 deps-windows test-windows build-windows-tests
.PHONY: arm64 deps-arm64 test-arm64 build-arm64-tests wasm deps-wasm test-wasm build-wasm-tests
.PHONY: web deps-web test-web build-web-tests deps-web-test

run: deps-run build
	@scripts/run-window.sh $(BUILD_DIR)/window/chisq-calc

test: deps-test build-all
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitized
	$(MAKE) --no-print-directory fuzz-smoke
	$(MAKE) --no-print-directory test-windows
	$(MAKE) --no-print-directory test-arm64
	$(MAKE) --no-print-directory test-wasm
	$(MAKE) --no-print-directory test-web

# The end-to-end and package tests drive the real program from outside and
# are left out here, by their labels.
test-sanitized: build-sanitized
	@printf '%s\n' $(LSAN_SUPPRESSIONS) > $(ASAN_DIR)/lsan-suppressions.txt
	LSAN_OPTIONS=suppressions=$(CURDIR)/$(ASAN_DIR)/lsan-suppressions.txt \
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS) \
	  -LE '^(e2e|install)$$'

build-sanitized:
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(ASAN_DIR) -j $(JOBS)

build-fuzz:
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DBUILD_TESTING=ON -DCHISQ_FUZZ=ON -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_DIR) --target fuzz_targets -j $(JOBS)

# The fuzz targets are those fuzz/CMakeLists.txt lists; the configured
# build directory holds that list.
FUZZ_TARGETS = $$(cat $(FUZZ_DIR)/fuzz/fuzz-targets.txt)

# The smoke run starts each time from the committed corpus alone; the longer
# campaigns keep theirs in the build directory between runs.
fuzz-smoke: build-fuzz
	@rm -rf $(FUZZ_DIR)/smoke
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_DIR)/smoke \
	  $(FUZZ_SMOKE_SECONDS) 256 $(FUZZ_TARGETS)

fuzz: deps-test build-fuzz
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_DIR)/corpus \
	  $(FUZZ_SECONDS) 4096 $(FUZZ_TARGETS)

# The program alone. A build directory configured before keeps its choice of
# BUILD_TESTING (after `make test` the tests stay configured, only the
# program is built); a new one is configured without the tests, whose
# packages `make run` does not install.
build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target chisq-calc chisq-lines

# The program with its tests, benchmark, manual pages and package files.
build-all:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# chisq-calc_<version>_amd64.deb in this folder, built in a directory of its
# own from the program alone.
package: deps-package
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && cpack
	cp $(PACKAGE_DIR)/chisq-calc_*_amd64.deb .

# chisq-calc.exe and chisq-lines.exe for x86_64 and the zip with them, their
# README.txt and the licence; then the same for i686. A build directory keeps
# its choice of BUILD_TESTING, as for `make build`.
windows: deps-windows
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  $(if $(wildcard $(WINDOWS_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cmake --build $(WINDOWS_DIR) --target windows-zip
	$(MAKE) --no-print-directory windows-i686

# The 32-bit programs: built, never run (this machine kind refuses 32-bit
# programs).
windows-i686: deps-windows
	cmake -S . -B $(WINDOWS_I686_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF
	cmake --build $(WINDOWS_I686_DIR) -j $(JOBS)
	cmake --build $(WINDOWS_I686_DIR) --target windows-zip

# The x86_64 programs with their tests, run under Wine (label windows); the
# i686 programs are built too.
test-windows: build-windows-tests windows-i686
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS) -L windows

build-windows-tests:
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

deps-windows:
	@scripts/install-deps.sh windows

# chisq-lines for aarch64 Linux, static (cmake/aarch64-linux-gnu.cmake). A
# build directory keeps its choice of BUILD_TESTING, as for `make build`.
arm64: deps-arm64
	cmake -S . -B $(ARM64_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  $(if $(wildcard $(ARM64_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(ARM64_DIR) -j $(JOBS)

# The aarch64 programs with their tests, run under qemu-aarch64 (label arm64).
test-arm64: build-arm64-tests
	ctest --test-dir $(ARM64_DIR) --output-on-failure -j $(JOBS) -L arm64

build-arm64-tests: deps-arm64
	cmake -S . -B $(ARM64_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(ARM64_DIR) -j $(JOBS)

deps-arm64:
	@scripts/install-deps.sh arm64

# chisq-lines.js for node, one file (cmake/wasm32-emscripten.cmake). A build
# directory keeps its choice of BUILD_TESTING, as for `make build`.
wasm: deps-wasm
	cmake -S . -B $(WASM_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  $(if $(wildcard $(WASM_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(WASM_DIR) -j $(JOBS)

# The WebAssembly programs with their tests, run by node (label wasm).
test-wasm: build-wasm-tests
	ctest --test-dir $(WASM_DIR) --output-on-failure -j $(JOBS) -L wasm

build-wasm-tests: deps-wasm
	cmake -S . -B $(WASM_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(WASM_DIR) -j $(JOBS)

deps-wasm:
	@scripts/install-deps.sh wasm

# build-web/chisq-calc.html: the page, one file with everything inside. A
# build directory keeps its choice of BUILD_TESTING, as for `make build`.
web: deps-web
	cmake -S . -B $(WEB_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCHISQ_WEB_PAGE=ON \
	  $(if $(wildcard $(WEB_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(WEB_DIR) -j $(JOBS) --target chisq-calc-page

# The page opened from disk in headless Chromium, against chisq-lines.js of
# the same build (label web).
test-web: build-web-tests
	ctest --test-dir $(WEB_DIR) --output-on-failure -L web

build-web-tests: deps-web-test
	cmake -S . -B $(WEB_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake \
	  -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCHISQ_WEB_PAGE=ON -DBUILD_TESTING=ON
	cmake --build $(WEB_DIR) -j $(JOBS)

deps-web:
	@scripts/install-deps.sh web

deps-web-test:
	@scripts/install-deps.sh web-test

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

deps-package:
	@scripts/install-deps.sh package

bench: deps-test
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target chisq-bench chisq-bench-first-call chisq-bench-decimal chisq-bench-distribution chisq-bench-huge-paste chisq-bench-paste-to-box chisq-bench-field-keys chisq-calc chisq-lines
	cmake -S . -B $(SOFT_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON -DCHISQ_SOFT_EXTENDED=ON
	cmake --build $(SOFT_DIR) -j $(JOBS) --target chisq-bench
	$(MAKE) --no-print-directory wasm
	$(MAKE) --no-print-directory web
	$(BUILD_DIR)/bench/chisq-bench
	# The calculation on the x87 unit and in software, case by case.
	python3 bench/compare_paths.py --filter '^BM_Calculation/' \
	  x87=$(BUILD_DIR)/bench/chisq-bench software=$(SOFT_DIR)/bench/chisq-bench
	# The first calculation of a run beside later ones, a new run for each,
	# cold and after a calculation for another DF.
	for input in "3.841459 1" "124.342 100" "500 200" "1e6 240"; do \
	  $(BUILD_DIR)/bench/chisq-bench-first-call $$input; \
	  $(BUILD_DIR)/bench/chisq-bench-first-call $$input 7.5 3; done
	$(if $(BENCH_BESIDE),python3 bench/compare_paths.py --filter '^BM_Calculation/' \
	  before=$(BENCH_BESIDE)/bench/chisq-bench now=$(BUILD_DIR)/bench/chisq-bench)
	$(if $(BENCH_BESIDE),LC_ALL=C.UTF-8 python3 bench/lines_throughput.py \
	  --tool $(BUILD_DIR)/lines/chisq-lines --folder $(BUILD_DIR)/bench \
	  --beside $(BENCH_BESIDE)/lines/chisq-lines)
	$(BUILD_DIR)/bench/chisq-bench-decimal
	# The chi-square tail and quantile beside Boost.Math's.
	$(BUILD_DIR)/bench/chisq-bench-distribution
	# chisq-lines, and beside it the WebAssembly build under node.
	LC_ALL=C.UTF-8 python3 bench/lines_throughput.py --tool $(BUILD_DIR)/lines/chisq-lines \
	  --folder $(BUILD_DIR)/bench --beside 'node $(WASM_DIR)/lines/chisq-lines.js'
	# The same lines' p-values (--upper), on a fifth of them.
	LC_ALL=C.UTF-8 python3 bench/lines_throughput.py --tool $(BUILD_DIR)/lines/chisq-lines \
	  --folder $(BUILD_DIR)/bench --lines 200000 --option=--upper \
	  --beside 'node $(WASM_DIR)/lines/chisq-lines.js'
	LC_ALL=C.UTF-8 $(BUILD_DIR)/bench/chisq-bench-huge-paste
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/chisq-bench-paste-to-box
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/chisq-bench-field-keys
	# The paste in the real window under an X server, beside `xclip -o`.
	python3 tests/e2e/drive_window.py --program $(BUILD_DIR)/window/chisq-calc measure_paste 3
	# The web page in headless Chromium: its size, first answer and one Calc.
	/usr/bin/python3 bench/web_page_bench.py --page $(WEB_DIR)/chisq-calc.html

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) chisq-calc_*_amd64.deb \
	  $(WINDOWS_DIR) $(WINDOWS_I686_DIR) $(ARM64_DIR) $(WASM_DIR) $(WEB_DIR) $(SOFT_DIR)
