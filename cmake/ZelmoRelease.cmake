# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# What makes the installed files and the packages the same bytes wherever,
# whenever and by whomever they are built: one release time, no build paths,
# fixed permissions and no RUNPATH.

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

# The release time, SOURCE_DATE_EPOCH: the packager's own if set; in a git
# checkout the last commit's; in a source release the one it was made with
# (packaging/source-date-epoch); else the newest release's day in NEWS.
set(ZELMO_EPOCH_FILE ${PROJECT_SOURCE_DIR}/packaging/source-date-epoch)
set(ZELMO_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZELMO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(epoch_from "the environment")
endif()
find_package(Git QUIET)
if(NOT ZELMO_SOURCE_DATE_EPOCH AND GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE ZELMO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(epoch_from "the last commit")
endif()
if(NOT ZELMO_SOURCE_DATE_EPOCH AND EXISTS ${ZELMO_EPOCH_FILE})
    file(STRINGS ${ZELMO_EPOCH_FILE} stamp REGEX "^[0-9]+$")
    set(ZELMO_SOURCE_DATE_EPOCH "${stamp}")
    set(epoch_from "the source release")
endif()
if(NOT ZELMO_SOURCE_DATE_EPOCH)
    zelmo_news_epoch(ZELMO_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR}/NEWS)
    set(epoch_from "NEWS")
endif()
if(NOT ZELMO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH \"${ZELMO_SOURCE_DATE_EPOCH}\" (from ${epoch_from}) is no number of seconds")
endif()
message(STATUS "Release time: SOURCE_DATE_EPOCH=${ZELMO_SOURCE_DATE_EPOCH}, from ${epoch_from}")

# No build folder in the binaries: not in the debug information, the build id
# or __FILE__. The build folder comes last, as it may lie inside the source.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

# Folders made while installing are 0755 whatever the umask (files have their
# modes from install() already).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Qt is found in the system's library folder: the installed programs need no
# RUNPATH, though qt_standard_project_setup() would give them $ORIGIN ones.
set(CMAKE_SKIP_INSTALL_RPATH ON)

# zelmo_install_program(TARGET DESTINATION COMPONENT): a program, installed;
# a stripped install (cpack, `cmake --install --strip`) drops the compilers'
# .comment as well, as Debian's dh_strip does.
function(zelmo_install_program target destination component)
    install(TARGETS ${target} RUNTIME DESTINATION ${destination} COMPONENT ${component})
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()
