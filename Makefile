# The entry points the README promises: `make run`, `make test` and `make bench`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR ?= build-bench

.PHONY: setup build run test bench package package-check screenshot clean format

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/converter

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300

# A Debian package of a Release build, in build-package/.
package: setup
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build-package
	cd build-package && cpack

# Installs the package on a bare Debian 12 made for the purpose and runs the installed program.
package-check: package build
	bash scripts/check_package.sh build-package/converter_*.deb $(BUILD_DIR)

# Refreshes the README's picture from the on-screen tests' screenshot.
screenshot: test
	cp $(BUILD_DIR)/artifacts/converter-window@1x.png docs/converter-window.png

# Figures against floor programs, in a Release build of its own.
bench:
	@bash scripts/setup.sh bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONVERTER_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR)
	@bash bench/run.sh $(BENCH_DIR)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) build-package
