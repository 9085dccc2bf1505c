# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS):
# each .deb through zelmo-deb-normalize, so that it is the same bytes on any
# file system and under any umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/zelmo-deb-normalize" "${package}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
