# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Run by cpack on the staged files before it packs them
# (CPACK_PRE_BUILD_SCRIPTS), to do what Debian's dh_strip and dh_compress do
# and cpack does not: the programs lose the compilers' .comment, and the
# manual pages are compressed with gzip -9n.
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(file IN LISTS staged)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${CPACK_OBJCOPY_EXECUTABLE} --remove-section=.comment ${file} COMMAND_ERROR_IS_FATAL ANY)
    elseif(file MATCHES "/share/man/.*\\.[0-9]$")
        execute_process(COMMAND ${GZIP} -9 -n ${file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
