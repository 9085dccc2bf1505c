# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Lists the tests that the last ctest run skipped, each with the line that
# says why, from the run's JUnit results; ctest runs it after the tests.
# Where the environment sets ZELMO_TEST_NO_SKIPS, a skip fails the run:
# there every program that a test needs should be installed.
#   cmake -DRESULTS=FILE -P tests/support/report-skips.cmake
set(strict "$ENV{ZELMO_TEST_NO_SKIPS}")
if(NOT EXISTS "${RESULTS}")
    if(strict)
        message(FATAL_ERROR "No JUnit results in ${RESULTS} to look for skips in: run ctest with its preset, "
                            "which writes them, or with --output-junit ${RESULTS}.")
    endif()
    return()
endif()
file(READ "${RESULTS}" results)
# Only for reading: no list splits an output at its semicolons.
string(REPLACE ";" "," results "${results}")
string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*>[ \t\r\n]*<skipped message=\"[^\"]*\"/>[ \t\r\n]*<system-out>[^<]*"
       skips "${results}")
if(NOT skips)
    return()
endif()
set(report "")
foreach(skip IN LISTS skips)
    string(REGEX MATCH "<testcase name=\"([^\"]*)\"" _ "${skip}")
    set(name "${CMAKE_MATCH_1}")
    # The line that the test's own skip printed, else how ctest saw it.
    if(skip MATCHES "zelmo-test: skipped: ([^\r\n]*)")
        set(why "${CMAKE_MATCH_1}")
    else()
        string(REGEX MATCH "<skipped message=\"([^\"]*)\"" _ "${skip}")
        set(why "${CMAKE_MATCH_1}")
    endif()
    # XML's entities, whose semicolons are commas here.
    string(REPLACE "&lt," "<" why "${why}")
    string(REPLACE "&gt," ">" why "${why}")
    string(REPLACE "&quot," "\"" why "${why}")
    string(REPLACE "&apos," "'" why "${why}")
    string(REPLACE "&amp," "&" why "${why}")
    string(APPEND report "\n  ${name}: ${why}")
endforeach()
if(strict)
    message(FATAL_ERROR "Skipped, where every test must run (ZELMO_TEST_NO_SKIPS is set):${report}")
endif()
message("Skipped, each for want of what it names:${report}")
