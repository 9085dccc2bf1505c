# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# What makes the installed files and the packages the same bytes wherever,
# whenever and by whomever they are built: one release time, no build paths,
# fixed permissions and no RUNPATH.

# zelmo_changelog_epoch(OUT FILE): the time of the newest entry of a Debian
# changelog, in seconds since 1970, from its " -- name <mail>  date" line.
function(zelmo_changelog_epoch out file)
    file(STRINGS ${file} lines REGEX "^ -- .*  ")
    if(NOT lines)
        message(FATAL_ERROR "${file}: no \" -- name <mail>  date\" line")
    endif()
    list(GET lines 0 line)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT line MATCHES "  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${file}: no date in \"${line}\"")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND month_names ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "${file}: no month \"${CMAKE_MATCH_2}\" in \"${line}\"")
    endif()
    # Days since 1970-01-01 of a date in the proleptic Gregorian calendar,
    # counted in years that start on 1 March.
    math(EXPR shifted "(${month} + 10) % 12")
    math(EXPR year "${CMAKE_MATCH_3} - 1 + (${month} + 10) / 12")
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${shifted} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
    if(CMAKE_MATCH_7 STREQUAL "-")
        math(EXPR offset "-${offset}")
    endif()
    math(EXPR epoch "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} - ${offset}")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# The release time, SOURCE_DATE_EPOCH: the packager's own if set; in a git
# checkout the last commit's; in a source release the one it was made with
# (packaging/source-date-epoch); else the changelog's newest entry.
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
    zelmo_changelog_epoch(ZELMO_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR}/packaging/changelog)
    set(epoch_from "packaging/changelog")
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
