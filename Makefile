# Each target installs what is missing, builds and runs.

SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

.PHONY: run test bench sanitize soak client format check-format clean setup build-release build-sanitize

run: build-release
	build/release/examples/example

test: build-release
	ctest --test-dir build/release --output-on-failure --no-tests=error -j $(shell nproc)

# Times the product on small and large models; ends with a line `ratio NAME VALUE` for each row.
bench: build-release
	cmake --build build/release --target bench
	build/release/bench/bench

sanitize: build-sanitize
	ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j $(shell nproc)

# The random edit test over many seeds in parallel, a million edits in all: a progress line, then the count of each
# kind of step and every violation with its seed and steps. `tests/soak build/sanitize/tests/tests_system` runs it
# under the sanitizers.
soak: build-release
	tests/soak build/release/tests/tests_system

# Installs the release build into build/install, then builds and runs a program of another library against it.
client: build-release
	cmake --install build/release --prefix build/install
	cmake -S examples/client -B build/client -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/install
	cmake --build build/client
	build/client/client

format: setup
	@clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

setup:
	@cmake/install-packages

build-release build-sanitize: build-%: setup
	@test -f build/$*/build.ninja || cmake --preset $*
	cmake --build build/$*
