# SPDX-License-Identifier: GPL-3.0-or-later
# Everything a fresh Debian machine needs: `make run` to play, `make test` to check.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DVEXOR_WERROR=ON
endif

.PHONY: all deps configure build run test test-core test-sanitize bench clean fuzz soak format format-check package tidy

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

# Every fuzz target for FUZZ_SECONDS (FUZZ_FORKS processes each), all at once: clang with
# libFuzzer, ASan and UBSan. Counts per target at the end; any finding fails.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FORKS ?= 1
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DVEXOR_FUZZ=ON -DVEXOR_UI=OFF \
	  -DVEXOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target vexor_fuzz
	@bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_FORKS)

# SOAK_GAMES all-computer games under ASan and UBSan over the cores; not part of make test.
# SOAK_SEED=S repeats a run; vexor-soak --game-seed X replays one game.
SOAK_GAMES ?= 2000
soak: deps
	@cmake -S . -B $(SANITIZE_DIR) -DVEXOR_SANITIZE=ON -DVEXOR_UI=OFF -DVEXOR_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target vexor-soak
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(SANITIZE_DIR)/bin/vexor-soak --games $(SOAK_GAMES) --jobs $(JOBS) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# The Debian package, built for /usr in Debian's layout of games (the programs in /usr/games,
# the data in /usr/share/games/vexor) in its own tree without tests, then checked by lintian.
PACKAGE_DIR ?= build-package
# Debian's hardening flags: fortified functions, stack protector, full RELRO, bind now.
# Warnings stay warnings here: GCC 12 at -O2 sees false overlaps in std::string (-Wrestrict).
PACKAGE_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games -DVEXOR_INSTALL_DATA_DIR=share/games/vexor \
	  -DBUILD_TESTING=OFF -DVEXOR_BENCH=OFF \
	  "-DCMAKE_CXX_FLAGS=$$($(PACKAGE_FLAGS) CXXFLAGS) $$($(PACKAGE_FLAGS) CPPFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$($(PACKAGE_FLAGS) LDFLAGS)" $(CMAKE_FLAGS) -DVEXOR_WERROR=OFF >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack
	lintian --fail-on error --info $(PACKAGE_DIR)/vexor_*.deb

bench: build
	./$(BUILD_DIR)/bin/vexor_bench
	./$(BUILD_DIR)/bin/vexor_ui_bench

# The code's format: format-check fails on any file clang-format would change; format fixes.
format-check: deps
	@bash scripts/check-format.sh
format: deps
	@bash scripts/check-format.sh --fix

# clang-tidy with the checks of .clang-tidy over the sources of the rules, the drivers, the
# window and the tools, JOBS at a time; any finding fails.
tidy: configure
	@run-clang-tidy-14 -clang-tidy-binary clang-tidy-14 -p $(BUILD_DIR) -j $(JOBS) -quiet '$(CURDIR)/(src|tools)/'

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR)
