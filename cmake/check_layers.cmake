# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file includes a layer above its own or beside it, a toolkit its layer may not
# use, a path through .., or when two files of one layer include each other.
# Layers from the bottom: port, sim, render, run; above them the front ends ui (Qt) and web
# (emscripten, its C++ anywhere under web/src), and app above ui. Every layer may include port;
# render may read sim only through sim/sim_state.h; ui and web never include each other, and
# nothing includes app.
#   cmake -DROOT=<source dir> -DSTAMP=<file to touch when the check passes> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(LAYERS port sim render run ui web app)
set(allowed_port "port")
set(allowed_sim "port;sim")
set(allowed_render "port;render")
set(allowed_run "port;sim;render;run")
set(allowed_ui "port;sim;render;run;ui")
set(allowed_web "port;sim;render;run;web")
set(allowed_app "port;sim;render;run;ui;app")
# The toolkit each front end is written on; the core has none.
set(toolkit_ui "Qt")
set(toolkit_app "Qt")
set(toolkit_web "emscripten")
# Where each layer's files are, below the root: the layer's folder, but for the page.
set(folder_web "web/src")
# Two units (a header and its source) that include each other, known and kept: the window makes
# and renews the controls' accessible interfaces, which read the window's controls.
set(cycles_kept "ui/accessibility and ui/main_window")

set(problems "")
# Every include of a file of the same layer, as "unit>unit" (a unit is a path without its
# extension: a header and its source are one), and the first line that makes it.
set(edges "")
foreach(layer ${LAYERS})
  if(DEFINED folder_${layer})
    set(folder "${folder_${layer}}")
  else()
    set(folder "${layer}")
  endif()
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    string(REGEX REPLACE "\\.[^./]*$" "" unit "${name}")
    foreach(line ${includes})
      set(toolkit "")
      if(line MATCHES "<(Q[A-Za-z]*|qt[a-z0-9]*/)")
        set(toolkit "Qt")
      elseif(line MATCHES "<emscripten")
        set(toolkit "emscripten")
      endif()
      if(toolkit AND NOT toolkit STREQUAL "${toolkit_${layer}}")
        if(toolkit_${layer})
          string(APPEND problems
                 "  ${name}: ${line} (${layer}/ may include ${toolkit_${layer}}, not ${toolkit})\n")
        else()
          string(APPEND problems "  ${name}: ${line} (no Qt or emscripten below the front ends)\n")
        endif()
      elseif(line MATCHES "\\.\\./")
        string(APPEND problems "  ${name}: ${line} (include from the source root, not through ..)\n")
      elseif(line MATCHES "[\"<](port|sim|render|run|ui|web|app)/([^\">]+)[\">]")
        set(target_layer "${CMAKE_MATCH_1}")
        set(target "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(layer STREQUAL "render" AND target STREQUAL "sim/sim_state.h")
          continue()
        endif()
        if(NOT target_layer IN_LIST allowed_${layer})
          string(REPLACE ";" "/, " may "${allowed_${layer}}")
          if(layer STREQUAL "render")
            string(APPEND may "/, sim/sim_state.h")
          else()
            string(APPEND may "/")
          endif()
          string(APPEND problems "  ${name}: ${line} (${layer}/ may include ${may})\n")
        elseif(target_layer STREQUAL layer)
          string(REGEX REPLACE "\\.[^./]*$" "" target_unit "${target}")
          if(NOT DEFINED "via_${unit}+${target_unit}")
            set("via_${unit}+${target_unit}" "${name}: ${line}")
            list(APPEND edges "${unit}>${target_unit}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# A unit that includes another which includes it back: neither stands above the other.
foreach(edge ${edges})
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(from STRLESS to AND DEFINED "via_${to}+${from}" AND
     NOT "${from} and ${to}" IN_LIST cycles_kept)
    string(APPEND problems "  ${from} and ${to} include each other: ${via_${from}+${to}}; "
                           "${via_${to}+${from}}\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that break the layering:\n${problems}")
endif()
file(WRITE "${STAMP}" "")
