#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The front door on a bare Debian: installs what is missing for the command
# given (make and the compiler among it), then hands over to make.
# `./make run`, `./make test`.
set -eu
cd "$(dirname "$0")"
# Say at once that there is no display, before hundreds of megabytes arrive.
[ "${1:-}" = run ] && tools/run-game --check-display
case ${1:-} in
# With every program that a test needs installed, a skipped test is a fault.
test|check) profile=test; export ZELMO_TEST_NO_SKIPS=1 ;;
bench) profile=ci ;;
*) profile=build ;;
esac
tools/install-deps "$profile"
exec make "$@"
