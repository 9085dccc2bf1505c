# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# What the tests' shell wrappers share, sourced by them: a skip that names
# what is missing, and waits on an event with a last-resort limit.

# Ends the test as skipped: ctest takes this line for a skip
# (SKIP_REGULAR_EXPRESSION in tests/CMakeLists.txt), whatever the exit status.
# Under ctest it is also noted in ZELMO_TEST_SKIPS, under the test's name,
# for the list of skips after the run.
skip() {
    echo "zelmo-test: skipped: $*"
    if [ -n "${ZELMO_TEST_SKIPS:-}" ] && [ -n "${ZELMO_TEST_NAME:-}" ]; then
        mkdir -p "$ZELMO_TEST_SKIPS" && echo "$*" >"$ZELMO_TEST_SKIPS/$ZELMO_TEST_NAME"
    fi
    exit 77
}

# needs PROGRAM...: skips the test, naming the first of them that is not on PATH.
needs() {
    for program; do
        command -v "$program" >/dev/null 2>&1 || skip "$program is not on PATH"
    done
}

# How long a wait may take on the slowest machine a test runs on (2 busy
# cores, or half of one), before it counts as never: ZELMO_TEST_PATIENCE
# seconds, 120 unless the environment says otherwise.
patience=${ZELMO_TEST_PATIENCE:-120}

# Whether process PID still runs: a child that has ended stays a zombie
# until it is waited for, and kill -0 still reaches it.
running() {
    [ -r "/proc/$1/stat" ] || return 1
    # The state is the field after the name, which is in parentheses.
    state=$(sed 's/.*) //' "/proc/$1/stat")
    case $state in Z*|X*) return 1 ;; esac
}

# wait_for WHAT PID LOG COMMAND...: runs COMMAND until it succeeds, as the
# event it looks for happens. Stops the script with WHAT and LOG when
# process PID, which should make it happen, ends first, or after $patience
# seconds.
wait_for() {
    what=$1 pid=$2 log=$3
    shift 3
    deadline=$(($(date +%s) + patience))
    until "$@"; do
        if ! running "$pid"; then
            echo "$what: its process ended first" >&2
            cat "$log" >&2
            exit 1
        fi
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "$what: not within $patience s" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.05
    done
}
