# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# A build that names no build type is optimised and hardened as distributions
# harden theirs. A packager's own choice wins: CMAKE_BUILD_TYPE=None adds
# nothing to their flags, and a hardening flag of their own stands in for ours.
# Programs are position-independent by the compilers' own default, and Qt's
# targets compile them with -fPIC as Qt asks: CMake's PIE setting would put
# -fPIE on the link line, where link-time optimisation then copies Qt's data
# into the program.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING
        "Build type: RelWithDebInfo unless given; None adds no flags to CXXFLAGS and LDFLAGS" FORCE)
endif()

option(ZELMO_HARDENING "Add the usual hardening flags to the optimised build types" ON)
if(ZELMO_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Only where it optimises, as _FORTIFY_SOURCE warns without; undefined
    # first, as some compilers define it at another level.
    set(optimised "$<CONFIG:RelWithDebInfo,Release,MinSizeRel>")
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    endif()
    if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
        add_compile_options("$<${optimised}:-fstack-protector-strong>")
    endif()
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "relro")
        add_link_options("$<${optimised}:LINKER:-z,relro>")
    endif()
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,now|-z now|bindnow")
        add_link_options("$<${optimised}:LINKER:-z,now>")
    endif()
endif()
