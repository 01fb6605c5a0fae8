# Two set-up commands: `make run` and `make test`. Both install what is
# missing, configure and build.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test build deps-run deps-test bench fuzz clean

run: deps-run build
	@tools/run-window.sh $(BUILD_DIR)/app/chisq-calc

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps-run:
	@tools/install-deps.sh run

deps-test:
	@tools/install-deps.sh test

bench: deps-run build
	$(BUILD_DIR)/bench/chisq-bench

clean:
	rm -rf $(BUILD_DIR)
