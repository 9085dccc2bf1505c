# SPDX-License-Identifier: GPL-3.0-or-later
# The deployment settings reach C++, XML and the Windows resource script as
# literals; each gets the escapes of its language, so that any value a
# packager sets arrives byte for byte and cannot change the code around it.

# zelmo_cxx_string(OUT VALUE): VALUE as the inside of a C++ string literal.
function(zelmo_cxx_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# zelmo_xml_text(OUT VALUE): VALUE as XML character data or attribute text.
function(zelmo_xml_text out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# zelmo_rc_string(OUT VALUE): VALUE as the inside of a resource-script string.
function(zelmo_rc_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\"\"" value "${value}")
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
