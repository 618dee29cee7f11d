// SPDX-License-Identifier: GPL-3.0-or-later
// The calls from the module into the engine's side of the page (web/src/port/library.js, which
// calls web/src/worker/engine.js): building the controls, drawing on the canvases, the event
// queue and the sleep of the event pump.
#pragma once

#include <cstdint>

#include "port/surface.h"

namespace quindara {
// A colour as the page's functions take it: 0xRRGGBB.
inline int Packed(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

// The events queued for the pump (quindara_next_event): none pending, a timer tick, the window's
// activation, and a click on the control of index i as kFirstClick + i. The page's scripts get
// these values from the build (page_constants.cpp).
inline constexpr int kNoEvent = -1;
inline constexpr int kTickEvent = 0;
inline constexpr int kActivationEvent = 1;
inline constexpr int kFirstClickEvent = 100;
}  // namespace quindara

extern "C" {

// Controls, by their index in the control table.
void quindara_create_control(int index, const char* name, int kind, int container, int left,
                             int top, int width, int height, int visible, int tabIndex,
                             const char* text, int fontPixels, int bold, int backgroundRole,
                             int background, int foregroundRole, int foreground);
// What a screen reader meets: a control's own name (empty: its visible text), the unit read
// after its visible text, and its description (each may be empty); then the two pictures that
// are no control of their own, the engine and the window.
void quindara_describe_control(int index, const char* name, const char* unit,
                               const char* description);
void quindara_describe_pictures(const char* engineName, const char* engineDescription,
                                const char* windowDescription);
void quindara_controls_built(const char* caption, int width, int height);
void quindara_set_caption(int index, const char* text);
void quindara_set_text_colour(int index, int rgb);
void quindara_set_visible(int index, int visible);
void quindara_set_position(int index, int left, int top);
void quindara_set_geometry(int index, int left, int top, int width, int height);
void quindara_show_selected(int index);

// Drawing on a surface's canvas, in logical pixels: 0 is Frm, 1 Pct, 2 PcC.
void quindara_clear(int surface);
void quindara_line(int surface, float x1, float y1, float x2, float y2, int rgb);
void quindara_rect(int surface, float x1, float y1, float x2, float y2, int rgb, int filled);
void quindara_circle(int surface, float cx, float cy, float radius, int rgb);
void quindara_arc(int surface, float cx, float cy, float radius, float start, float end, int rgb);
// Copies of a canvas's picture kept by key: restoring returns 0 when there is no such copy.
void quindara_save_snapshot(int surface, const char* key);
int quindara_restore_snapshot(int surface, const char* key);

// The event queue, of the events coded above. (A page has no close request that could be
// refused: closing the tab during a run asks the user instead, see page/main.js.)
int quindara_next_event(int holdUserInput);
// Sleeps (Asyncify) until an event that may pass has been queued.
void quindara_wait_event(int holdUserInput);
// What the page shows of the simulation's state, at every pump: tests and the unload prompt
// read it.
void quindara_report(double framesDrawn, int running, int loopDepth, double crankAngle,
                     int cycleCount, int dispX, double slideX, double atmY);
void quindara_closed();
}
