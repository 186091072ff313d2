# The entry points the README promises: `make run`, `make test` and `make bench`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR ?= build-bench

.PHONY: setup build run test bench clean format

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/src/converter

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300

# Figures against floor programs, in a Release build of its own.
bench:
	@bash scripts/setup.sh bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONVERTER_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR)
	@bash bench/run.sh $(BENCH_DIR)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
