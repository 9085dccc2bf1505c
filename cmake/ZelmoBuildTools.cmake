# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The programs that the build itself runs, such as those that render the
# artwork, are made for the machine that builds. A cross-build
# (CMAKE_CROSSCOMPILING) has them from a native build of this project in an
# ExternalProject, under the same target names as imported executables, so
# that custom commands run them as they stand.
#   zelmo_add_build_tool(NAME SOURCES source... [LIBS library...] [INCLUDES folder...])

set(ZELMO_NATIVE_TOOLS_DIR ${PROJECT_BINARY_DIR}/native-tools)
if(NOT CMAKE_CROSSCOMPILING)
    # What the native build for a cross-build builds.
    add_custom_target(zelmo_build_tools)
endif()

function(zelmo_add_build_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ZELMO_BUILD_TOOLS ${name})
    if(CMAKE_CROSSCOMPILING)
        add_executable(${name} IMPORTED GLOBAL)
        set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${ZELMO_NATIVE_TOOLS_DIR}/build-tools/${name})
        add_dependencies(${name} zelmo_native_tools)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/build-tools)
    add_dependencies(zelmo_build_tools ${name})
endfunction()

# The native build, once the configure has seen every tool. It takes the
# build machine's compiler and flags (CXX_FOR_BUILD, CXXFLAGS_FOR_BUILD,
# CPPFLAGS_FOR_BUILD, LDFLAGS_FOR_BUILD, as dpkg-buildflags names them),
# never the host's from the environment, and builds the tools alone.
function(zelmo_add_native_tools)
    get_property(tools GLOBAL PROPERTY ZELMO_BUILD_TOOLS)
    list(TRANSFORM tools PREPEND ${ZELMO_NATIVE_TOOLS_DIR}/build-tools/ OUTPUT_VARIABLE programs)
    set(cxx "$ENV{CXX_FOR_BUILD}")
    if(NOT cxx)
        set(cxx c++)
    endif()
    include(ExternalProject)
    ExternalProject_Add(zelmo_native_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${ZELMO_NATIVE_TOOLS_DIR}
        CMAKE_CACHE_ARGS
            -DCMAKE_TOOLCHAIN_FILE:FILEPATH=
            -DCMAKE_CXX_COMPILER:STRING=${cxx}
            "-DCMAKE_CXX_FLAGS:STRING=$ENV{CXXFLAGS_FOR_BUILD} $ENV{CPPFLAGS_FOR_BUILD}"
            "-DCMAKE_EXE_LINKER_FLAGS:STRING=$ENV{LDFLAGS_FOR_BUILD}"
            -DCMAKE_BUILD_TYPE:STRING=Release
            -DPKG_CONFIG_EXECUTABLE:STRING=pkg-config
            -DBUILD_TESTING:BOOL=OFF
            -DZELMO_BROWSER_HELPER:STRING=OFF
            -DZELMO_PACKAGES:BOOL=OFF
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${ZELMO_NATIVE_TOOLS_DIR} --target zelmo_build_tools
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${programs}
        INSTALL_COMMAND "")
endfunction()
if(CMAKE_CROSSCOMPILING)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zelmo_add_native_tools)
endif()
