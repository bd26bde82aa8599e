# Thin wrapper over CMake presets.
#   make run   installs what is needed, builds and starts Pastoro
#   make test  installs, builds the normal and the sanitizer build, runs the whole suite in both,
#              then runs each fuzz target for 60 s
#   make fuzz  runs each fuzz target for FUZZ_SECONDS (default 60)
#   make update-translations  refreshes translations/*.ts from the sources (lupdate)
.PHONY: deps build build-asan build-fuzz run test test-unit bench fuzz fuzz-ci format clean \
	update-translations

FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: deps
	@cmake --preset asan-ubsan >/dev/null
	@cmake --build --preset asan-ubsan

build-fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

run: build
	./build/src/main/pastoro $(ARGS)

test: build build-asan
	ctest --preset default
	ctest --preset asan-ubsan
	@$(MAKE) --no-print-directory fuzz-ci

fuzz: build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz

# What CI runs: 60 s per target whatever FUZZ_SECONDS says.
fuzz-ci: build-fuzz
	FUZZ_SECONDS=60 ctest --preset fuzz

test-unit: build
	ctest --preset default -L unit

bench: build
	scripts/run-benchmarks

update-translations: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target update_translations

format:
	cmake --build --preset default --target format

clean:
	rm -rf build build-asan build-fuzz
