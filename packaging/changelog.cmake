# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The release time and the dates in the release notes, as functions that a
# build and a test (in script mode) both use.

# zelmo_date_epoch(OUT YEAR MONTH DAY): midnight UTC of a date, in seconds
# since 1970, counted in years of the proleptic Gregorian calendar that start
# on 1 March.
function(zelmo_date_epoch out year month day)
    math(EXPR shifted "(${month} + 9) % 12")
    math(EXPR y "${year} - 1 + (${month} + 9) / 12")
    math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${shifted} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR epoch "${days} * 86400")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# The release notes, NEWS: each release a heading "Zelmo VERSION (YYYY-MM-DD)",
# underlined, then items "* ..." whose further lines are indented.
set(ZELMO_NEWS_HEADING "^Zelmo ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

# zelmo_news_epoch(OUT FILE): the newest release's date in NEWS, as seconds.
function(zelmo_news_epoch out file)
    file(STRINGS ${file} headings REGEX "${ZELMO_NEWS_HEADING}")
    if(NOT headings)
        message(FATAL_ERROR "${file}: no \"Zelmo VERSION (YYYY-MM-DD)\" heading")
    endif()
    list(GET headings 0 heading)
    string(REGEX MATCH "${ZELMO_NEWS_HEADING}" heading "${heading}")
    zelmo_date_epoch(epoch ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# zelmo_debian_changelog(NEWS OUT MAINTAINER): NEWS as a Debian changelog,
# one entry a release, each dated at midnight UTC of its day.
function(zelmo_debian_changelog news out maintainer)
    file(STRINGS ${news} lines)
    set(text "")
    set(entry "")
    foreach(line IN LISTS lines)
        if(line MATCHES "${ZELMO_NEWS_HEADING}")
            if(entry)
                string(APPEND text "${entry}\n${trailer}\n")
            endif()
            zelmo_date_epoch(epoch ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
            # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set.
            set(saved "$ENV{SOURCE_DATE_EPOCH}")
            set(ENV{SOURCE_DATE_EPOCH} ${epoch})
            string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
            set(ENV{SOURCE_DATE_EPOCH} "${saved}")
            set(entry "zelmo (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(trailer " -- ${maintainer}  ${date}\n")
        elseif(line MATCHES "^\\* ")
            string(APPEND entry "  ${line}\n")
        elseif(line MATCHES "^  ")
            string(APPEND entry "  ${line}\n")
        elseif(NOT line MATCHES "^=*$")
            message(FATAL_ERROR "${news}: \"${line}\" is neither a heading nor an item")
        endif()
    endforeach()
    if(NOT entry)
        message(FATAL_ERROR "${news}: no \"Zelmo VERSION (YYYY-MM-DD)\" heading")
    endif()
    string(APPEND text "${entry}\n${trailer}")
    # Written only when it changes, so that what is made from it is not made again.
    file(WRITE ${out}.new "${text}")
    file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
    file(REMOVE ${out}.new)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
endfunction()

# zelmo_release_epoch(OUT FROM SOURCE_DIR): the release time, SOURCE_DATE_EPOCH:
# the packager's own if set; in a git checkout the last commit's; in a source
# release the one it was made with (packaging/source-date-epoch); else the
# newest release's day in NEWS. FROM names where it came from.
function(zelmo_release_epoch out from source_dir)
    set(epoch "")
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
        set(origin "the environment")
    endif()
    find_package(Git QUIET)
    if(NOT epoch AND GIT_FOUND AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir} log -1 --format=%ct
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set(origin "the last commit")
    endif()
    if(NOT epoch AND EXISTS ${source_dir}/packaging/source-date-epoch)
        file(STRINGS ${source_dir}/packaging/source-date-epoch epoch REGEX "^[0-9]+$")
        set(origin "the source release")
    endif()
    if(NOT epoch)
        zelmo_news_epoch(epoch ${source_dir}/NEWS)
        set(origin "NEWS")
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH \"${epoch}\" (from ${origin}) is no number of seconds")
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
    set(${from} ${origin} PARENT_SCOPE)
endfunction()
