# Everything a fresh Debian machine needs: `make run` to play, `make test` to check.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DVEXOR_WERROR=ON
endif

.PHONY: all deps configure build run test test-core test-sanitize bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/vexor

test: test-core test-sanitize

test-core: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The rules and file tests again, built with AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DVEXOR_SANITIZE=ON -DVEXOR_UI=OFF -DVEXOR_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bin/vexor_bench

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
