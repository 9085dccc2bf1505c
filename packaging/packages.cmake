# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The Debian packages, as CPack makes them, and the source release; the
# top-level CMakeLists.txt includes this when ZELMO_PACKAGES is ON:
#   zelmo          the game, which needs no Qt WebEngine and suggests zelmo-browser
#   zelmo-data     its pictures' data, the same on every architecture
#   zelmo-browser  the site windows' helper
#   zelmo-VERSION.tar.xz, the commit that HEAD names (--target dist)
# `cpack` in the build folder makes the packages. Run under umask 022, as
# dpkg-buildpackage runs, it writes the same bytes from every build.

# No build folder in the programs, unless the packager maps paths their own
# way (Debian's dpkg-buildflags does); at the link too, where link-time
# optimisation compiles. A build folder inside the source is mapped with it.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_FLAGS MATCHES "-f(file|debug)-prefix-map=")
    set(maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" build_inside)
    if(NOT build_inside)
        list(APPEND maps -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    endif()
    add_compile_options(${maps})
    add_link_options(${maps})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmo)
set(CPACK_PACKAGE_VENDOR "Zelmo team")
set(CPACK_PACKAGE_CONTACT "Zelmo team <${ZELMO_MAIL_TEXT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-fixups.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE zelmo)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Each package's summary is the first line of its description
# (cpack-project.cmake keeps CPack from putting the project's before it).
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME zelmo)
set(CPACK_DEBIAN_GAME_DESCRIPTION "number-guessing game of cows and bulls, in Russian
The computer thinks of a number of three, four or five digits, all
different and not starting with 0. Each guess is answered with its cows,
the digits in their place, and its bulls, the digits found elsewhere, and
is listed in a history of 26 rows on two pages. The game, Зорвинка, speaks
Russian; it has a rules box, an options screen for the number of digits,
and windows with the authors' web sites.")
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "zelmo-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "libqt6svg6, fonts-wine, fonts-dejavu-extra, fonts-liberation, fonts-comic-neue, fonts-urw-base35, qt6-translations-l10n")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME zelmo-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "pictures for the Zelmo number-guessing game
The board's picture in Zelmo, a number-guessing game of cows and bulls,
made ready for each pixel ratio that desktops offer, the same on every
architecture.")
if(ZELMO_HAVE_WEBENGINE)
    list(APPEND CPACK_COMPONENTS_ALL browser)
    set(CPACK_DEBIAN_BROWSER_PACKAGE_NAME zelmo-browser)
    set(CPACK_DEBIAN_BROWSER_PACKAGE_DEPENDS "zelmo (= ${PROJECT_VERSION})")
    set(CPACK_DEBIAN_BROWSER_DESCRIPTION "site windows for the Zelmo number-guessing game
The windows that show the authors' web sites in Zelmo, a number-guessing
game of cows and bulls, in the game's own look, with Qt WebEngine. Without
this package, the game opens those sites in the desktop's web browser.")
    # Suggested, not recommended: apt installs what is recommended, and Qt
    # WebEngine would more than double what `apt install zelmo` brings.
    set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "zelmo-browser (= ${PROJECT_VERSION})")
endif()

# The Debian copyright file and the changelog, made from NEWS, in every
# package's own doc folder, as Debian wants; a plain install has neither.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
set(debian ${PROJECT_BINARY_DIR}/packaging/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${debian}/copyright @ONLY)
zelmo_debian_changelog(${PROJECT_SOURCE_DIR}/NEWS ${debian}/changelog "${CPACK_PACKAGE_CONTACT}")
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian}/changelog.gz COMMAND ${GZIP} -9 -n -k -f ${debian}/changelog
    DEPENDS ${debian}/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian}/changelog.gz)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} name)
    install(FILES ${debian}/copyright ${debian}/changelog.gz COMPONENT ${component} EXCLUDE_FROM_ALL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${name}_PACKAGE_NAME})
endforeach()

# The release time, SOURCE_DATE_EPOCH: the changelog's newest entry, as
# dpkg-buildpackage takes it.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${debian}/changelog -S Timestamp
    OUTPUT_VARIABLE ZELMO_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in ${PROJECT_BINARY_DIR}/cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-project.cmake)
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)

set(ZELMO_RELEASE ${PROJECT_BINARY_DIR}/zelmo-${PROJECT_VERSION}.tar.xz)
add_custom_target(dist COMMAND sh ${PROJECT_SOURCE_DIR}/tools/make-release ${PROJECT_VERSION} ${ZELMO_RELEASE}
    COMMENT "Making zelmo-${PROJECT_VERSION}.tar.xz from the commit that HEAD names" VERBATIM)
