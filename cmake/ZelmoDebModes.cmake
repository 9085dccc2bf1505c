# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack gives the three members of a .deb the modes that the umask leaves
# them; every member header gets 100644 instead, as dpkg-deb writes it, so
# that the whole .deb, not only what is inside, is the same under any umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is no ar archive")
    endif()
    set(header 8)
    while(header LESS size)
        # A member header: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n" 2.
        file(READ "${package}" length OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${length}" 48 10 length)
        string(STRIP "${length}" length)
        math(EXPR mode "${header} + 40")
        execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
            sh "${package}" ${mode} COMMAND_ERROR_IS_FATAL ANY)
        # Members start at even offsets.
        math(EXPR header "${header} + 60 + ${length} + ${length} % 2")
    endwhile()
endforeach()
