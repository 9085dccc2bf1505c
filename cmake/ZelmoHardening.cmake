# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# A build that names no build type is optimised and hardened as distributions
# harden theirs. A packager's own choice wins: CMAKE_BUILD_TYPE=None adds
# nothing to their flags, and a hardening flag of their own in CXXFLAGS or
# LDFLAGS stands in for ours.

get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT CMAKE_BUILD_TYPE AND NOT multi_config)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING
        "Build type: RelWithDebInfo unless given; None adds no flags to CXXFLAGS and LDFLAGS" FORCE)
endif()

# Programs are position-independent (PIE) by the compilers' own default; Qt's
# targets compile them with -fPIC, as Qt asks. CMake's own PIE setting would
# add -fPIE at the link too, where link-time optimisation then compiles with
# it and copies Qt's data into the program (R_X86_64_COPY).

option(ZELMO_HARDENING "Add the usual hardening flags to the optimised build types" ON)
if(ZELMO_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Only where it optimises: _FORTIFY_SOURCE warns without optimisation.
    set(optimised "$<CONFIG:RelWithDebInfo,Release,MinSizeRel>")
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        # Some compilers define it already, at another level.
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
