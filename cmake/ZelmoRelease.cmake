# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# What makes the installed files and the packages the same bytes wherever,
# whenever and by whomever they are built: one release time, no build paths,
# fixed permissions and no RUNPATH.

include(${PROJECT_SOURCE_DIR}/packaging/changelog.cmake)

zelmo_release_epoch(ZELMO_SOURCE_DATE_EPOCH epoch_from ${PROJECT_SOURCE_DIR})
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
