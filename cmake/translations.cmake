# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: po/LL.po turned by po/po_table.py (Python's standard library only) into a
# C++ table. quindara_add_translations(TARGET OUTPUT PO_FILES...) compiles it into TARGET.
find_program(QUINDARA_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT QUINDARA_PYTHON)
  find_program(QUINDARA_PYTHON NAMES python3 REQUIRED)
endif()
set(QUINDARA_PO_TABLE ${CMAKE_CURRENT_LIST_DIR}/../po/po_table.py)

function(quindara_add_translations target output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${QUINDARA_PYTHON} ${QUINDARA_PO_TABLE} ${output} ${ARGN}
    DEPENDS ${QUINDARA_PO_TABLE} ${ARGN}
    COMMENT "Making the table of the translations"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
