# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Building, testing and running over the CMake presets. It installs no
# package (./make does that first, then comes here), so it is also what a
# packager's makefile route runs: `make`, `make test` or `make check`, and
# `make install DESTDIR=...`.
PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)
# Builds as many jobs at once as make was given (a packager's tools say),
# else one a processor.
JOBS ?= $(shell nproc)
parallel = $(or $(filter -j%,$(MAKEFLAGS)),-j$(JOBS))
# The prefix that the build is configured with and `make install` installs
# under, and the game's folder in it. Those who stage an install into
# DESTDIR make packages, which live in /usr, with the games in /usr/games;
# for an install of your own, say prefix=/usr/local (or bindir=bin).
prefix ?= /usr
bindir ?= games
MAKEFLAGS += --no-print-directory

.PHONY: all configure build test check install run bench snapshots clean

all: build

configure:
	@cmake --preset $(PRESET) -DCMAKE_INSTALL_PREFIX=$(prefix) -DCMAKE_INSTALL_BINDIR=$(bindir) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) $(parallel)

test check: build
	@ctest --preset $(PRESET)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)

run:
	@tools/run-game --check-display
	@$(MAKE) build
	@tools/run-game $(BUILD_DIR)

# The board and start-up are measured at each pixel ratio that desktops offer.
bench: build
	@bench/run-startup $(BUILD_DIR) 31
	@bench/run-board $(BUILD_DIR) 7
	@$(BUILD_DIR)/bench/picture_formats_bench
	@$(BUILD_DIR)/bench/guess_bench
	@bench/run-link $(BUILD_DIR)

snapshots: build
	@$(BUILD_DIR)/tools/snapshot snapshots
	@$(BUILD_DIR)/tools/snapshot snapshots --scale 1.5
	@$(BUILD_DIR)/tools/snapshot snapshots --scale 2
	@$(BUILD_DIR)/tools/snapshot snapshots --scale 3
	@echo "snapshots/: one PNG per asset and screen, at 1x, 1.5x, 2x and 3x"

clean:
	rm -rf build
