# Thin wrapper over CMake presets.
#   make run   installs what is needed, builds and starts Pastoro
#   make test  installs, builds the normal and the sanitizer build, runs the whole suite in both
.PHONY: deps build build-asan run test test-unit bench fuzz format clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: deps
	@cmake --preset asan-ubsan >/dev/null
	@cmake --build --preset asan-ubsan

run: build
	./build/src/main/pastoro $(ARGS)

test: build build-asan
	ctest --preset default
	ctest --preset asan-ubsan

test-unit: build
	ctest --preset default -L unit

bench: build
	scripts/run-benchmarks

format:
	cmake --build --preset default --target format

clean:
	rm -rf build build-asan
