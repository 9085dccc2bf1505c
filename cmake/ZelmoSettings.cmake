# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Zelmo team
# The deployment settings reach C++, XML and the Windows resource script as
# literals; each gets the escapes of its language, so that any value a
# packager sets arrives byte for byte and cannot change the code around it.

# zelmo_replace_all(OUT VALUE FROM TO [FROM TO ...]): each FROM replaced by its TO, in turn.
function(zelmo_replace_all out value)
    # ARGVn, not a list: a list would take a backslash before its ";" for an escape.
    math(EXPR last "${ARGC} - 1")
    foreach(from RANGE 2 ${last} 2)
        math(EXPR to "${from} + 1")
        string(REPLACE "${ARGV${from}}" "${ARGV${to}}" value "${value}")
    endforeach()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# VALUE as the inside of a C++ string literal.
function(zelmo_cxx_string out value)
    zelmo_replace_all(value "${value}" "\\" "\\\\" "\"" "\\\"" "\n" "\\n" "\r" "\\r" "\t" "\\t")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# VALUE as XML character data or attribute text.
function(zelmo_xml_text out value)
    zelmo_replace_all(value "${value}" "&" "&amp;" "<" "&lt;" ">" "&gt;" "\"" "&quot;")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# VALUE as the inside of a resource-script string.
function(zelmo_rc_string out value)
    zelmo_replace_all(value "${value}" "\\" "\\\\" "\"" "\"\"")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(ZELMO_TEXT_SETTINGS SITE1_TITLE SITE1_URL SITE1_LINK_TEXT SITE2_TITLE SITE2_URL SITE2_LINK_TEXT
    MAIL_URL MAIL_TEXT AUTHORS_TEXT)

# zelmo_write_settings(OUTPUT): the settings header, from the ZELMO_<name>
# variables in force where it is called.
function(zelmo_write_settings output)
    foreach(name IN LISTS ZELMO_TEXT_SETTINGS)
        zelmo_cxx_string(ZELMO_${name}_CXX "${ZELMO_${name}}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/shell/settings.h.in ${output} @ONLY)
endfunction()
