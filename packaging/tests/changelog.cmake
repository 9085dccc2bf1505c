# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The release time and the Debian changelog's dates, from each of their
# sources in turn:
#   cmake -DZELMO_CMAKE_DIR=packaging -DWORK=folder -P packaging/tests/changelog.cmake
include(${ZELMO_CMAKE_DIR}/changelog.cmake)
find_package(Git REQUIRED)

function(expect what got wanted)
    if(NOT "${got}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: \"${got}\", not \"${wanted}\"")
    endif()
    message(STATUS "${what}: ${got}")
endfunction()

function(epoch_of source_dir wanted wanted_from)
    zelmo_release_epoch(epoch from ${source_dir})
    expect("release time (${wanted_from})" "${epoch} from ${from}" "${wanted} from ${wanted_from}")
endfunction()

# A source tree with two releases, the newer first, on a leap day.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
file(MAKE_DIRECTORY ${tree}/packaging)
file(WRITE ${tree}/NEWS "Zelmo 1.01 (2024-02-29)\n=======================\n\n* Two.\n\n"
                        "Zelmo 1.00 (2023-12-31)\n=======================\n\n* One,\n  at length.\n")
unset(ENV{SOURCE_DATE_EPOCH})

# Outside git, with no release time of its own: midnight of NEWS's newest day.
epoch_of(${tree} 1709164800 NEWS)
# The Debian changelog dates each entry at midnight of its own day.
zelmo_debian_changelog(${tree}/NEWS ${WORK}/changelog "Zelmo team <team@example.org>")
file(STRINGS ${WORK}/changelog trailers REGEX "^ -- ")
expect("changelog dates" "${trailers}"
       " -- Zelmo team <team@example.org>  Thu, 29 Feb 2024 00:00:00 +0000; -- Zelmo team <team@example.org>  Sun, 31 Dec 2023 00:00:00 +0000")

# A source release carries the time it was made with.
file(WRITE ${tree}/packaging/source-date-epoch "1712345678\n")
epoch_of(${tree} 1712345678 "the source release")

# In git, the last commit's time, over the release's file.
foreach(step "init -q" "add -A" "-c user.name=t -c user.email=t@example.org commit -q -m one")
    separate_arguments(args UNIX_COMMAND "${step}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_COMMITTER_DATE=@1700000000 GIT_AUTHOR_DATE=@1600000000
                            ${GIT_EXECUTABLE} -C ${tree} ${args} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "git ${step} failed")
    endif()
endforeach()
epoch_of(${tree} 1700000000 "the last commit")

# The packager's own time over all of them.
set(ENV{SOURCE_DATE_EPOCH} 1234567890)
epoch_of(${tree} 1234567890 "the environment")
