# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The release notes, NEWS, as a Debian changelog. NEWS gives each release a
# heading "Zelmo VERSION (Day, DD Mon YYYY)", as the changelog dates it,
# underlined, then items "* ..." whose further lines are indented; each entry
# is signed at midnight UTC of its day.
#   zelmo_debian_changelog(NEWS OUT MAINTAINER)
function(zelmo_debian_changelog news out maintainer)
    file(STRINGS ${news} lines)
    set(text "")
    set(trailer "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Zelmo ([^ ]+) \\(([^)]+)\\)$")
            string(APPEND text "${trailer}zelmo (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(trailer "\n -- ${maintainer}  ${CMAKE_MATCH_2} 00:00:00 +0000\n\n")
        elseif(line MATCHES "^(\\* |  )" AND trailer)
            string(APPEND text "  ${line}\n")
        elseif(NOT line MATCHES "^=*$")
            message(FATAL_ERROR "${news}: \"${line}\" is neither a heading nor an item")
        endif()
    endforeach()
    if(NOT trailer)
        message(FATAL_ERROR "${news}: no \"Zelmo VERSION (Day, DD Mon YYYY)\" heading")
    endif()
    string(STRIP "${text}${trailer}" text)
    # Written only when it changes, so that what is made from it is not made again.
    file(WRITE ${out}.new "${text}\n")
    file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
    file(REMOVE ${out}.new)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
endfunction()
