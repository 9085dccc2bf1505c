# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Building, testing and running over the CMake presets. It installs no
# package (./make does that first, then comes here), so it is also what a
# packager's tools run (debhelper's plain `dh $@` takes this route): `make`,
# `make test` or `make check`, and `make install DESTDIR=...`.
PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)
# The prefix that the build is configured with and `make install` installs
# under, and the game's folder in it. Those who stage an install into
# DESTDIR make packages, which live in /usr, with the games in /usr/games;
# for an install of your own, say prefix=/usr/local (or bindir=bin).
prefix ?= /usr
bindir ?= games
MAKEFLAGS += --no-print-directory

# A packager's build is the packager's. Their CXXFLAGS, or
# DEB_BUILD_OPTIONS=noopt, stand alone (build type None) unless BUILD_TYPE
# (or CMAKE_BUILD_TYPE) names one; CMake reads no CPPFLAGS, so they join
# CXXFLAGS. nocheck, or BUILD_TESTING=OFF, builds no tests. Every command is
# shown, as build logs need, unless DEB_BUILD_OPTIONS=terse or V=0.
comma := ,
deb_options := $(subst $(comma), ,$(DEB_BUILD_OPTIONS))
ifneq ($(CPPFLAGS),)
export CXXFLAGS := $(CXXFLAGS) $(CPPFLAGS)
endif
BUILD_TYPE ?= $(or $(CMAKE_BUILD_TYPE),$(if $(CXXFLAGS)$(filter noopt,$(deb_options)),None))
BUILD_TESTING ?= $(if $(filter nocheck,$(deb_options)),OFF,ON)
V ?= $(if $(filter terse,$(deb_options)),0,1)
Q := $(if $(filter 0,$(V)),@)
# Builds and tests as many jobs at once as make was given (-jN; dh gives
# DEB_BUILD_OPTIONS=parallel=N so), else one a processor.
JOBS ?= $(shell nproc)
jobs = $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(JOBS))
# A cross-build, as dpkg-buildpackage -a asks for one: CMake is told the
# system and the processor, and takes the compilers from CC and CXX, which
# dh passes (a CMAKE_TOOLCHAIN_FILE in the environment CMake reads itself).
ifneq ($(DEB_HOST_GNU_TYPE),$(DEB_BUILD_GNU_TYPE))
cross := -DCMAKE_SYSTEM_NAME=$(patsubst linux,Linux,$(patsubst hurd,GNU,$(patsubst kfreebsd,kFreeBSD,$(DEB_HOST_ARCH_OS)))) \
	-DCMAKE_SYSTEM_PROCESSOR=$(DEB_HOST_GNU_CPU)
endif

.PHONY: all configure build test check install run bench snapshots clean

all: build

configure:
	$(Q)cmake --preset $(PRESET) -DCMAKE_INSTALL_PREFIX=$(prefix) -DCMAKE_INSTALL_BINDIR=$(bindir) \
		$(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE)) -DBUILD_TESTING=$(BUILD_TESTING) $(cross)

build: configure
	$(Q)cmake --build --preset $(PRESET) -j$(jobs) $(if $(filter 0,$(V)),,--verbose)

test check: build
	$(Q)ctest --preset $(PRESET) -j$(jobs)

install: build
	$(Q)DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR)

run:
	@tools/run-game --check-display
	@$(MAKE) build V=0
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
