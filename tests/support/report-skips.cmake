# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Lists the tests that the last ctest run skipped, each with the line that
# says why; ctest runs it after the tests. It reads the run's JUnit results,
# which hold every skip, or where the run wrote none, the notes that
# support/harness.sh's skip leaves, one file a test. Where the environment
# sets ZELMO_TEST_NO_SKIPS, a skip fails the run: there every program that a
# test needs should be installed.
#   cmake -DRESULTS=FILE -DNOTES=FOLDER -P tests/support/report-skips.cmake
set(report "")
if(EXISTS "${RESULTS}")
    file(READ "${RESULTS}" results)
    # Only for reading: no list splits an output at its semicolons.
    string(REPLACE ";" "," results "${results}")
    string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*>[ \t\r\n]*<skipped message=\"[^\"]*\"/>[ \t\r\n]*<system-out>[^<]*"
           skips "${results}")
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
else()
    file(GLOB notes LIST_DIRECTORIES false "${NOTES}/*")
    list(SORT notes)
    foreach(note IN LISTS notes)
        get_filename_component(name "${note}" NAME)
        file(STRINGS "${note}" why LIMIT_COUNT 1)
        string(APPEND report "\n  ${name}: ${why}")
    endforeach()
endif()
if(report STREQUAL "")
    return()
endif()
if("$ENV{ZELMO_TEST_NO_SKIPS}")
    message(FATAL_ERROR "Skipped, where every test must run (ZELMO_TEST_NO_SKIPS is set):${report}")
endif()
message("Skipped, each for want of what it names:${report}")
