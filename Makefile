# The two entry points the README promises: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: setup build run test package package-check screenshot clean format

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

format:
	find src tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-package
