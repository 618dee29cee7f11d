# SPDX-License-Identifier: GPL-3.0-or-later
# Puts a teachers' guide, converted from Markdown by markdown_py, into a whole HTML page: run
# with -DBODY=<markdown_py's output> -DTEMPLATE=<docs/guida.html.in> -DOUTPUT=<guida.html>
# -DSOURCE=<the guide's file name in docs/> -DLANG=<the guide's language, it or en>. The page's
# title is the guide's first heading.
cmake_policy(VERSION 3.25)
file(READ "${BODY}" body)
# The source's licence comment: the page's template has its own.
string(REGEX REPLACE "^<!--[^>]*-->\n" "" body "${body}")
if(NOT body MATCHES "<h1>([^<]+)</h1>")
  message(FATAL_ERROR "${SOURCE} has no heading to be the page's title")
endif()
set(title "${CMAKE_MATCH_1}")
file(READ "${TEMPLATE}" page)
string(REPLACE "@SOURCE@" "${SOURCE}" page "${page}")
string(REPLACE "@LANG@" "${LANG}" page "${page}")
string(REPLACE "@TITLE@" "${title}" page "${page}")
string(REPLACE "@BODY@" "${body}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
