# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The Debian changelog made from NEWS, and as dpkg reads it: one entry a
# release, newest first, each with its version and items, signed at midnight
# UTC of the day that NEWS gives, with nothing for dpkg-parsechangelog to warn of;
# and the project's own NEWS, whose newest release is this version, on the
# weekday that it names.
#   cmake -DPACKAGING=DIR -DNEWS=FILE -DVERSION=V -DWORK=DIR -P packaging/tests/changelog.cmake
include(${PACKAGING}/changelog.cmake)
find_program(PARSE dpkg-parsechangelog)
if(NOT PARSE)
    message("zelmo-test: skipped: dpkg-parsechangelog is not on PATH")
    return()
endif()

function(expect what got wanted)
    if(NOT "${got}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: \"${got}\", not \"${wanted}\"")
    endif()
    message(STATUS "${what}: ${got}")
endfunction()

# parse(OUT CHANGELOG OPTION...): what dpkg-parsechangelog says, which must be all it says.
function(parse out changelog)
    execute_process(COMMAND ${PARSE} -l ${changelog} ${ARGN} RESULT_VARIABLE failed
        OUTPUT_VARIABLE value ERROR_VARIABLE warnings OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR warnings)
        message(FATAL_ERROR "dpkg-parsechangelog ${ARGN} on ${changelog}: ${warnings}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Two releases, the newer on a leap day.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/NEWS "Zelmo 1.01 (Thu, 29 Feb 2024)\n=============================\n\n* Two.\n\n"
                        "Zelmo 1.00 (Sun, 31 Dec 2023)\n=============================\n\n* One,\n  at length.\n* Three.\n")
zelmo_debian_changelog(${WORK}/NEWS ${WORK}/changelog "Zelmo team <team@example.org>")
file(READ ${WORK}/changelog got)
expect("changelog" "${got}" "zelmo (1.01) unstable; urgency=medium

  * Two.

 -- Zelmo team <team@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

zelmo (1.00) unstable; urgency=medium

  * One,
    at length.
  * Three.

 -- Zelmo team <team@example.org>  Sun, 31 Dec 2023 00:00:00 +0000
")
foreach(row "0;1.01;1709164800" "1;1.00;1703980800")
    list(GET row 0 offset)
    list(GET row 1 version)
    list(GET row 2 time)
    set(entry ${WORK}/changelog --offset ${offset} --count 1)
    parse(got ${entry} -S Version)
    expect("entry ${offset}: version" "${got}" "${version}")
    parse(got ${entry} -S Timestamp)
    expect("entry ${offset}: time" "${got}" "${time}")
endforeach()

# The project's own release notes: this version, on the weekday that NEWS names.
zelmo_debian_changelog(${NEWS} ${WORK}/project-changelog "Zelmo team <team@example.org>")
parse(got ${WORK}/project-changelog --count 1 -S Version)
expect("NEWS: newest version" "${got}" "${VERSION}")
parse(time ${WORK}/project-changelog --count 1 -S Timestamp)
parse(date ${WORK}/project-changelog --count 1 -S Date)
set(ENV{SOURCE_DATE_EPOCH} ${time})
string(TIMESTAMP weekday "%a" UTC)
string(SUBSTRING "${date}" 0 3 named)
expect("NEWS: the weekday of ${date}" "${named}" "${weekday}")
