# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layer check on the broken tree and holds its report against the tables below: the
# check fails, writes no stamp, names every include and every pair of files marked rejected,
# and none marked kept.
#   cmake -DCHECK=<check_layers.cmake> -DROOT=<broken tree> -DSTAMP=<file> -P expect_rejections.cmake
cmake_minimum_required(VERSION 3.25)

# file | include | verdict
set(includes
  "ui/window.cpp|<QWidget>|kept"
  "ui/window.cpp|\"run/dispatch.h\"|kept"
  "ui/window.cpp|\"ui/label.h\"|kept"
  "ui/window.cpp|<emscripten.h>|rejected"
  "ui/window.cpp|\"app/main.h\"|rejected"
  "ui/window.cpp|\"web/src/port/web_window.h\"|rejected"
  "ui/label.h|<QLabel>|kept"
  "web/src/port/web_window.cpp|<emscripten.h>|kept"
  "web/src/port/web_window.cpp|\"run/dispatch.h\"|kept"
  "web/src/port/web_window.cpp|\"app/main.h\"|rejected"
  "web/src/port/web_window.cpp|\"ui/window.h\"|rejected"
  "web/src/page/deep/module.h|<QObject>|rejected"
  "web/tests/reference.cpp|\"ui/window.h\"|kept"
  "app/main.cpp|<QApplication>|kept"
  "app/main.cpp|\"ui/window.h\"|kept"
  "app/main.cpp|<emscripten.h>|rejected"
  "app/main.cpp|\"web/src/port/web_window.h\"|rejected"
  "run/page_hook.cpp|<emscripten/emscripten.h>|rejected"
  "run/page_hook.cpp|\"ui/window.h\"|rejected")

# unit | unit | verdict: two files (a header and its source are one) that include each other
set(pairs
  "ui/tool|ui/window|rejected"
  "web/src/port/bridge|web/src/port/web_window|rejected"
  "ui/label|ui/window|kept"
  # Of two layers: the lower one's include is the fault, named as such.
  "render/drawing|run/frame_loop|kept")

file(REMOVE "${STAMP}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${ROOT}" "-DSTAMP=${STAMP}" -P "${CHECK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE report)
string(APPEND report "${out}")

set(wrong "")
if(status EQUAL 0)
  string(APPEND wrong "  the check passed\n")
endif()
if(EXISTS "${STAMP}")
  string(APPEND wrong "  the check wrote its stamp\n")
endif()
foreach(row ${includes} ${pairs})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 first)
  list(GET fields 1 second)
  list(GET fields 2 verdict)
  if(row IN_LIST includes)
    set(named "  ${first}: #include ${second} (")
    # A row of the table that the tree does not hold would prove nothing.
    file(STRINGS "${ROOT}/${first}" held REGEX "^#include ")
    if(NOT "#include ${second}" IN_LIST held)
      string(APPEND wrong "  ${first} does not hold #include ${second}\n")
    endif()
  else()
    set(named "  ${first} and ${second} include each other")
  endif()
  string(FIND "${report}" "${named}" at)
  if(verdict STREQUAL "rejected" AND at EQUAL -1)
    string(APPEND wrong "  not named:${named}\n")
  elseif(verdict STREQUAL "kept" AND NOT at EQUAL -1)
    string(APPEND wrong "  named, though kept:${named}\n")
  endif()
endforeach()

if(wrong)
  message(FATAL_ERROR "The layer check's report is not the expected one:\n${wrong}"
                      "Its report:\n${report}")
endif()
message(STATUS "The layer check named every rejected include and pair, and nothing kept")
