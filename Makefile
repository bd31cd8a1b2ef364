# SPDX-License-Identifier: GPL-3.0-or-later
# Everything a fresh Debian machine needs: `make run` to play, `make test` to check.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DVEXOR_WERROR=ON
endif

.PHONY: all deps configure build run test test-core test-sanitize bench clean fuzz soak format format-check package tidy \
  dist deb reproducible screenshots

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
	cd $(PACKAGE_DIR) && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack
	lintian --fail-on error --info $(PACKAGE_DIR)/vexor_*.deb

# The version, from the one place it is set.
VERSION := $(shell sed -n 's/^project.vexor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Every file's time in a package is the last commit's, so two clones build the same bytes.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)

# The upstream tarball of the last commit, vexor-VERSION.tar.xz, that debian/watch and a
# distribution start from.
dist:
	git archive --format=tar --prefix=vexor-$(VERSION)/ HEAD | xz -9 -T1 >vexor-$(VERSION).tar.xz
	@echo "vexor-$(VERSION).tar.xz"

# The Debian packages from debian/ as a distribution builds them, in a clean clone of the
# last commit: dpkg-buildpackage -us -uc -b, then lintian (no error, no warning), the
# packages' contents and the autopkgtest scripts on them. Slow: a whole optimised build.
DEB_DIR ?= build-deb
deb: deps
	@bash scripts/install-deps.sh --packaging
	bash scripts/build-deb.sh $(DEB_DIR) $(JOBS)

# make package in two fresh clones of the last commit, and the two .debs compared byte for
# byte. Slow: two optimised builds.
REPRO_DIR ?= build-reproducible
reproducible: deps
	bash scripts/check-reproducible.sh $(REPRO_DIR) $(JOBS)

# The screenshots the metainfo names, drawn from the game's windows on the offscreen
# platform into $(BUILD_DIR)/screenshots.
screenshots: build
	cd $(BUILD_DIR) && VEXOR_SCREENSHOT_DIR=$(CURDIR)/$(BUILD_DIR)/screenshots QT_QPA_PLATFORM=offscreen \
	  SDL_AUDIODRIVER=dummy ./bin/vexor_ui_tests --gtest_filter='MetainfoScreenshots.*'
	@ls $(BUILD_DIR)/screenshots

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
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(PACKAGE_DIR) $(DEB_DIR) $(REPRO_DIR)
