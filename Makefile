# Two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build. `make run` needs only the program's packages
# and builds only the program; `make test` turns on the tests (BUILD_TESTING).
# Each build folder is a preset of CMakePresets.json (`cmake --list-presets`),
# and each suite of `make test` its workflow: configure, build, test.
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)
FUZZ_SMOKE_SECONDS ?= 10
FUZZ_SECONDS ?= 600
# The sanitizers' default checks: the fake stacks of use-after-return
# checking cost three quarters of the fuzzers' executions.
FUZZ_ASAN_OPTIONS := detect_leaks=1
# The fuzz targets are those fuzz/CMakeLists.txt lists in the build folder.
FUZZ_TARGETS = $$(cat build-fuzz/fuzz/fuzz-targets.txt)
# Debian's emscripten builds against its own frozen cache; another one named
# here would be empty, and emcc refuses to fill it.
unexport EM_CACHE

# `make bench BENCH_BESIDE=<folder>`, with the folder of another build with
# its tests (an earlier commit, say), also sets that build's calculation and
# chisq-lines beside these.
BENCH_BESIDE ?=

configure = cmake --preset $(1) $(2)
build = cmake --build --preset $(1) $(2)
workflow = cmake --workflow --preset $(1)
# The programs alone: a build folder configured before keeps its choice of
# BUILD_TESTING (after `make test` the tests stay configured); a new one is
# configured without the tests, whose packages these targets do not install.
keep_testing = -DBUILD_TESTING=$(or $(shell sed -n 's/^BUILD_TESTING:BOOL=//p' \
  $(1)/CMakeCache.txt 2>/dev/null),OFF)

SUITES := test-soft test-sanitized fuzz-smoke test-windows test-arm64 test-wasm test-web
DEPS := deps-run deps-test deps-package deps-windows deps-arm64 deps-wasm deps-web deps-web-test
.PHONY: run test build build-all package bench fuzz clean build-fuzz $(SUITES) $(DEPS)
.PHONY: windows windows-i686 arm64 wasm web

run: deps-run build
	@scripts/run-window.sh build/window/chisq-calc

# The suites one after another, in this order, each in its own folder.
test: deps-test
	$(call workflow,default)
	@for suite in $(SUITES); do $(MAKE) --no-print-directory $$suite || exit 1; done

# The program alone, or with its tests, benchmark, manual pages and package files.
build:
	$(call configure,default,$(call keep_testing,build))
	$(call build,default,--target chisq-calc chisq-lines)
build-all:
	$(call configure,default)
	$(call build,default)

# The core and lines suites with the extended format in software; the tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer, the end-to-end
# and package ones left out.
test-soft:
	$(call workflow,soft)
test-sanitized:
	$(call workflow,asan)

# libFuzzer targets (clang): `make test` runs each for a few seconds from its
# committed corpus alone, `make fuzz` for FUZZ_SECONDS each on a corpus kept
# in the build folder between campaigns.
build-fuzz:
	$(call workflow,fuzz)
fuzz-smoke: build-fuzz
	@rm -rf build-fuzz/smoke
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh build-fuzz build-fuzz/smoke \
	  $(FUZZ_SMOKE_SECONDS) 256 $(FUZZ_TARGETS)
fuzz: deps-test build-fuzz
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh build-fuzz build-fuzz/corpus \
	  $(FUZZ_SECONDS) 4096 $(FUZZ_TARGETS)

# chisq-calc_<version>_amd64.deb in this folder, from the program alone.
package: deps-package
	rm -f build-package/*.deb
	$(call workflow,package)
	cp build-package/chisq-calc_*_amd64.deb .

# The Windows programs and their zips: x86_64, whose tests run under Wine,
# and i686, built only (this machine kind cannot run 32-bit programs).
windows: deps-windows
	$(call configure,windows-x86_64,$(call keep_testing,build-windows))
	$(call build,windows-x86_64)
	$(call build,windows-x86_64-zip)
	$(MAKE) --no-print-directory windows-i686
windows-i686: deps-windows
	$(call workflow,windows-i686)
test-windows: windows-i686
	$(call workflow,windows-x86_64)

# chisq-lines for aarch64 Linux (static) and for node (one .js file), and
# build-web/chisq-calc.html, the page with everything inside; each with its
# tests, under qemu-aarch64, node and headless Chromium.
arm64 wasm: %: deps-%
	$(call configure,$*,$(call keep_testing,build-$*))
	$(call build,$*)
web: deps-web
	$(call configure,web,$(call keep_testing,build-web))
	$(call build,web,--target chisq-calc-page)
test-arm64 test-wasm: test-%: deps-%
	$(call workflow,$*)
test-web: deps-web-test
	$(call workflow,web)

$(DEPS): deps-%:
	@scripts/install-deps.sh $*

bench: deps-test
	$(call configure,default)
	$(call build,default,--target chisq-bench chisq-bench-first-call chisq-bench-decimal \
	  chisq-bench-distribution chisq-bench-huge-paste chisq-bench-paste-to-box \
	  chisq-bench-field-keys chisq-calc chisq-lines)
	$(call configure,soft)
	$(call build,soft,--target chisq-bench)
	$(MAKE) --no-print-directory wasm
	$(MAKE) --no-print-directory web
	build/bench/chisq-bench
	# The calculation on the x87 unit and in software, case by case.
	python3 bench/compare_paths.py --filter '^BM_Calculation/' \
	  x87=build/bench/chisq-bench software=build-soft/bench/chisq-bench
	# The first calculation of a run beside later ones, a new run for each,
	# cold and after a calculation for another DF.
	for input in "3.841459 1" "124.342 100" "500 200" "1e6 240"; do \
	  build/bench/chisq-bench-first-call $$input; \
	  build/bench/chisq-bench-first-call $$input 7.5 3; done
	$(if $(BENCH_BESIDE),python3 bench/compare_paths.py --filter '^BM_Calculation/' \
	  before=$(BENCH_BESIDE)/bench/chisq-bench now=build/bench/chisq-bench)
	$(if $(BENCH_BESIDE),LC_ALL=C.UTF-8 python3 bench/lines_throughput.py \
	  --tool build/lines/chisq-lines --folder build/bench \
	  --beside $(BENCH_BESIDE)/lines/chisq-lines)
	build/bench/chisq-bench-decimal
	# The chi-square tail and quantile beside Boost.Math's.
	build/bench/chisq-bench-distribution
	# chisq-lines, and beside it the WebAssembly build under node.
	LC_ALL=C.UTF-8 python3 bench/lines_throughput.py --tool build/lines/chisq-lines \
	  --folder build/bench --beside 'node build-wasm/lines/chisq-lines.js'
	# The same lines' p-values (--upper), on a fifth of them.
	LC_ALL=C.UTF-8 python3 bench/lines_throughput.py --tool build/lines/chisq-lines \
	  --folder build/bench --lines 200000 --option=--upper \
	  --beside 'node build-wasm/lines/chisq-lines.js'
	LC_ALL=C.UTF-8 build/bench/chisq-bench-huge-paste
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen build/bench/chisq-bench-paste-to-box
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen build/bench/chisq-bench-field-keys
	# The paste in the real window under an X server, beside `xclip -o`.
	python3 tests/e2e/drive_window.py --program build/window/chisq-calc measure_paste 3
	# The web page in headless Chromium: its size, first answer and one Calc.
	/usr/bin/python3 bench/web_page_bench.py --page build-web/chisq-calc.html

clean:
	rm -rf build build-asan build-fuzz build-package build-soft build-windows \
	  build-windows-i686 build-arm64 build-wasm build-web chisq-calc_*_amd64.deb
