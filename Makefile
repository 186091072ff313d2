# SPDX-License-Identifier: GPL-3.0-or-later
# The entry points the README promises: `make run`, `make test` and `make bench`. Each installs
# the packages of its purposes (scripts/packages/<purpose>.txt) first.
BUILD_DIR ?= build
RUN_DIR ?= build-run
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR ?= build-bench
SETUP = bash scripts/setup.sh

.PHONY: build run test test-sanitize fuzz bench package package-check screenshot clean format

# For users: the program alone, without the tests, in a folder of its own, then started.
run:
	@$(SETUP) program
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF
	cmake --build $(RUN_DIR) --target converter
	$(RUN_DIR)/src/converter

# The program and every test.
build:
	@$(SETUP) program tests
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR)

# The random walk replays this seed, so that a result can be repeated; .ci/run walks a fresh one
# as well. WALK_SEED=<n> make test replays another.
WALK_SEED ?= 1999

test: build
	@echo "Random walk seed: WALK_SEED=$(WALK_SEED)"
	WALK_SEED=$(WALK_SEED) ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300

# The whole suite again, program included, under AddressSanitizer (leaks too) and
# UndefinedBehaviorSanitizer; the first report fails the test that met it.
SANITIZE_DIR ?= build-asan
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize:
	@$(SETUP) program tests
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCONVERTER_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	@echo "Random walk seed: WALK_SEED=$(WALK_SEED)"
	$(SANITIZE_ENV) WALK_SEED=$(WALK_SEED) ctest --test-dir $(SANITIZE_DIR) --output-on-failure --timeout 600

# libFuzzer on reading and writing numbers and on the report's lines: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 20
fuzz:
	@$(SETUP) program fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh

# A Debian package of a Release build, in build-package/. It is built with CMake's default
# generator, in parallel, as packagers build; and reproducibly: every time in the package is the
# last commit's (or, outside git, the changelog's).
# Make works this out whatever the target: where neither git nor dpkg-dev is there yet, as before
# `make run` has installed anything, it says nothing.
SOURCE_DATE_EPOCH ?= $(shell { git log -1 --format=%ct || \
	dpkg-parsechangelog -l data/changelog -STimestamp; } 2>/dev/null)
package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
package:
	@$(SETUP) program package
	@# A folder another generator made cannot be reused: it is made afresh.
	@grep -qs '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$$' build-package/CMakeCache.txt || rm -rf build-package
	cmake -S . -B build-package -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build-package --parallel $$(nproc)
	cd build-package && cpack

# Checks the package with hardening-check and lintian, builds it again in another folder to
# compare the bytes, installs it on a bare Debian 12 made for the purpose and runs the program.
package-check: package build
	@$(SETUP) package-check
	bash scripts/check_package.sh build-package/converter_*.deb $(BUILD_DIR)

# Refreshes the README's picture from the on-screen tests' screenshot.
screenshot: test
	cp $(BUILD_DIR)/artifacts/converter-window@1x.png docs/converter-window.png

# Figures against floor programs, in a Release build of its own.
bench:
	@$(SETUP) program tests bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONVERTER_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR)
	@bash bench/run.sh $(BENCH_DIR)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) $(SANITIZE_DIR) build-fuzz $(BENCH_DIR) build-package
