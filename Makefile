# The front door: everything else is in the CMake presets.
PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build test run clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j$$(nproc)

test: build
	@ctest --preset $(PRESET)

run: build
	@tools/run-game $(BUILD_DIR)

clean:
	rm -rf build
