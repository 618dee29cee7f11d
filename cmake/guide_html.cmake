# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the teachers' guide, converted from Markdown by markdown_py, into a whole HTML page: run
# with -DBODY=<markdown_py's output> -DTEMPLATE=<docs/guida.html.in> -DOUTPUT=<guida.html>.
cmake_policy(VERSION 3.25)
file(READ "${BODY}" body)
# The source's licence comment: the page's template has its own.
string(REGEX REPLACE "^<!--[^>]*-->\n" "" body "${body}")
file(READ "${TEMPLATE}" page)
string(REPLACE "@BODY@" "${body}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
