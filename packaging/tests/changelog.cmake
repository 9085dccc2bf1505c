# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The Debian changelog made from NEWS, as dpkg reads it: one entry a release,
# newest first, each with its version and items, signed at midnight UTC of
# the day that NEWS gives, with nothing for dpkg-parsechangelog to warn of;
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
foreach(row "0;1.01;1709164800;Two." "1;1.00;1703980800;One, at length. Three.")
    list(GET row 0 offset)
    list(GET row 1 version)
    list(GET row 2 time)
    list(GET row 3 items)
    set(entry ${WORK}/changelog --offset ${offset} --count 1)
    parse(got ${entry} -S Version)
    expect("entry ${offset}: version" "${got}" "${version}")
    parse(got ${entry} -S Timestamp)
    expect("entry ${offset}: time" "${got}" "${time}")
    # Its text, with the layout of a changelog taken out.
    parse(got ${entry} -S Changes)
    string(REGEX REPLACE "[ \n.*]+" " " got "${got}")
    string(REGEX REPLACE "[ \n.*]+" " " wanted " zelmo (${version}) unstable; urgency=medium ${items}")
    expect("entry ${offset}: text" "${got}" "${wanted}")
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
