# Two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build. `make run` needs only the program's packages
# and builds only the program; `make test` turns on the tests (BUILD_TESTING).
# Each build folder is a preset of CMakePresets.json (`cmake --list-presets`).
JOBS ?= $(shell nproc)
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

configure = cmake --preset $(1) $(2)
build = cmake --build --preset $(1) -j $(JOBS) $(2)
check = ctest --preset $(1) -j $(JOBS)
# A build folder configured before keeps its choice of BUILD_TESTING (after
# `make test` the tests stay configured); a new one is configured without
# the tests, whose packages the program's targets do not install.
keep_testing = $(if $(wildcard $(1)/CMakeCache.txt),,-DBUILD_TESTING=OFF)

DEPS := deps-run deps-test deps-package deps-windows deps-arm64 deps-wasm deps-web deps-web-test
.PHONY: run test build build-all package bench fuzz clean $(DEPS) test-soft
.PHONY: test-sanitized build-sanitized fuzz-smoke build-fuzz
.PHONY: windows windows-i686 test-windows build-windows-tests
.PHONY: arm64 test-arm64 build-arm64-tests wasm test-wasm build-wasm-tests
.PHONY: web test-web build-web-tests

run: deps-run build
	@scripts/run-window.sh build/window/chisq-calc

# One suite after another, in this order, each in its own folder.
test: deps-test build-all
	$(call check,default)
	@for suite in test-soft test-sanitized fuzz-smoke test-windows test-arm64 test-wasm test-web; do \
	  $(MAKE) --no-print-directory $$suite || exit 1; done

# The program alone, or with its tests, benchmark, manual pages and package files.
build:
	$(call configure,default,$(call keep_testing,build))
	$(call build,default,--target chisq-calc chisq-lines)
build-all:
	$(call configure,default,-DBUILD_TESTING=ON)
	$(call build,default)

# The core and lines suites with the extended format in software.
test-soft:
	$(call configure,soft)
	$(call build,soft)
	$(call check,soft)

# The tests again with AddressSanitizer and UndefinedBehaviorSanitizer, the
# end-to-end and package ones left out; any report ends its test.
test-sanitized: build-sanitized
	$(call check,asan)
build-sanitized:
	$(call configure,asan)
	$(call build,asan)

# libFuzzer targets (clang): `make test` runs each for a few seconds from its
# committed corpus alone, `make fuzz` for FUZZ_SECONDS each on a corpus kept
# in the build folder between campaigns.
build-fuzz:
	$(call configure,fuzz)
	$(call build,fuzz)
fuzz-smoke: build-fuzz
	@rm -rf build-fuzz/smoke
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh build-fuzz build-fuzz/smoke \
	  $(FUZZ_SMOKE_SECONDS) 256 $(FUZZ_TARGETS)
fuzz: deps-test build-fuzz
	@ASAN_OPTIONS=$(FUZZ_ASAN_OPTIONS) scripts/run-fuzz.sh build-fuzz build-fuzz/corpus \
	  $(FUZZ_SECONDS) 4096 $(FUZZ_TARGETS)

# chisq-calc_<version>_amd64.deb in this folder, from the program alone.
package: deps-package
	$(call configure,package)
	$(call build,package)
	rm -f build-package/*.deb
	cpack --preset package
	cp build-package/chisq-calc_*_amd64.deb .

# The Windows programs and their zips: x86_64, whose tests run under Wine,
# and i686, built only (this machine kind cannot run 32-bit programs).
windows: deps-windows
	$(call configure,windows-x86_64,$(call keep_testing,build-windows))
	$(call build,windows-x86_64)
	$(call build,windows-x86_64-zip)
	$(MAKE) --no-print-directory windows-i686
windows-i686: deps-windows
	$(call configure,windows-i686)
	$(call build,windows-i686)
	$(call build,windows-i686-zip)
test-windows: build-windows-tests windows-i686
	$(call check,windows-x86_64)
build-windows-tests: deps-windows
	$(call configure,windows-x86_64,-DBUILD_TESTING=ON)
	$(call build,windows-x86_64)

# chisq-lines for aarch64 Linux (static, run under qemu-aarch64) and for node
# (one .js file), each with its tests under that runner: TARGET, test-TARGET.
define emulated_target
$(1): deps-$(1)
	$$(call configure,$(1),$$(call keep_testing,build-$(1)))
	$$(call build,$(1))
test-$(1): build-$(1)-tests
	$$(call check,$(1))
build-$(1)-tests: deps-$(1)
	$$(call configure,$(1),-DBUILD_TESTING=ON)
	$$(call build,$(1))
endef
$(foreach target,arm64 wasm,$(eval $(call emulated_target,$(target))))

# build-web/chisq-calc.html, one file with everything inside; its tests open
# it from disk in headless Chromium, one at a time, against chisq-lines.js.
web: deps-web
	$(call configure,web,$(call keep_testing,build-web))
	$(call build,web,--target chisq-calc-page)
test-web: build-web-tests
	ctest --preset web
build-web-tests: deps-web-test
	$(call configure,web,-DBUILD_TESTING=ON)
	$(call build,web)

$(DEPS): deps-%:
	@scripts/install-deps.sh $*

bench: deps-test
	$(call configure,default,-DBUILD_TESTING=ON)
	$(call build,default,--target chisq-bench chisq-bench-decimal chisq-bench-distribution \
	  chisq-bench-huge-paste chisq-bench-paste-to-box chisq-bench-field-keys chisq-calc chisq-lines)
	$(call configure,soft)
	$(call build,soft,--target chisq-bench)
	$(MAKE) --no-print-directory wasm
	$(MAKE) --no-print-directory web
	build/bench/chisq-bench
	# The calculation on the x87 unit and in software, case by case.
	python3 bench/compare_paths.py --filter '^BM_Calculation/' \
	  x87=build/bench/chisq-bench software=build-soft/bench/chisq-bench
	build/bench/chisq-bench-decimal
	# The chi-square tail and quantile beside Boost.Math's.
	build/bench/chisq-bench-distribution
	# chisq-lines, and beside it the WebAssembly build under node.
	LC_ALL=C.UTF-8 python3 bench/lines_throughput.py --tool build/lines/chisq-lines \
	  --folder build/bench --beside 'node build-wasm/lines/chisq-lines.js'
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
