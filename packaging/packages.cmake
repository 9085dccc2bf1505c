# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The Debian packages and the source release, as CPack makes them: the game
# in `zelmo`, which needs no Qt WebEngine; its pictures' data file in
# `zelmo-data`, for all architectures; the site windows' helper in
# `zelmo-browser`, which the game suggests; the commit's tree in
# zelmo-<version>.tar.xz (`--target dist`).

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME zelmo)
# Each package's summary is the first line of its description (cpack-project.cmake
# keeps CPack from putting the project's summary before them).
set(CPACK_DEBIAN_GAME_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
# The board's picture, the same bytes on every architecture, in zelmo-data.
set(CPACK_DEBIAN_DATA_PACKAGE_NAME zelmo-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "pictures for the Zelmo number-guessing game
The board's picture in Zelmo, a number-guessing game of cows and bulls,
as pixels made ready for each pixel ratio that desktops offer, the same on
every architecture.")
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "zelmo-data (= ${CPACK_PACKAGE_VERSION})")
if(ZELMO_HAVE_WEBENGINE)
    list(APPEND CPACK_COMPONENTS_ALL browser)
    set(CPACK_DEBIAN_BROWSER_PACKAGE_NAME zelmo-browser)
    set(CPACK_DEBIAN_BROWSER_PACKAGE_DEPENDS "zelmo (= ${CPACK_PACKAGE_VERSION})")
    set(CPACK_DEBIAN_BROWSER_DESCRIPTION "site windows for the Zelmo number-guessing game
The windows that show the authors' web sites in Zelmo, a number-guessing
game of cows and bulls, in the game's own look, with Qt WebEngine. Without
this package, the game opens those sites in the desktop's web browser.")
    # Suggested, not recommended: apt installs what is recommended, and Qt
    # WebEngine would more than double what `apt install zelmo` brings.
    set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "zelmo-browser (= ${CPACK_PACKAGE_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_SOURCE zelmo)

# The same bytes from every build: data packed as xz, the control files 0644
# whatever the umask, and every time stamp the release time (CPack takes it
# from SOURCE_DATE_EPOCH, which cpack-project.cmake sets when cpack runs).
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in ${PROJECT_BINARY_DIR}/cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-project.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ZelmoDebFixup.cmake)

# The source release, from git (tools/make-release); CPack's own
# package_source stops and says so (cpack-project.cmake).
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_VERBATIM_VARIABLES ON)
add_custom_target(dist
    COMMAND sh ${PROJECT_SOURCE_DIR}/tools/make-release ${CPACK_PACKAGE_VERSION} ${PROJECT_BINARY_DIR}/zelmo-${CPACK_PACKAGE_VERSION}.tar.xz
    COMMENT "Making zelmo-${CPACK_PACKAGE_VERSION}.tar.xz from the commit that HEAD names" VERBATIM)
