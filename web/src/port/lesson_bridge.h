// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools between the module and the page (web/src/port/lesson_library.js): the events the
// page queues for them, and the calls that hand the page what the core computed.
#pragma once

namespace quindara {
// Events of the lesson tools, queued by the page beside those of page_bridge.h. They change no
// frame but the preset's, which comes once start-up's picture is shown, before any user input.
inline constexpr int kPresetEvent = 2;
inline constexpr int kToggleInstrumentsEvent = 3;  // Ctrl+D
inline constexpr int kDataEvent = 4;               // the data file: Ctrl+E, the diagram's menu
inline constexpr int kLinkEvent = 5;               // the link of the current settings
inline constexpr int kPointerEvent = 6;            // the pointer over the diagram moved
inline constexpr int kAxisValuesEvent = 7;         // Ctrl+Shift+V
inline constexpr int kSlowMotionEvent = 8;         // Ctrl+L
inline constexpr int kFirstLessonEvent = kPresetEvent;
inline constexpr int kLastLessonEvent = kSlowMotionEvent;
}  // namespace quindara

extern "C" {
// The address's query as the page hands it over (bounded, without the '?'): its length in bytes,
// written NUL-terminated into buffer when size exceeds that.
int quindara_address_query(char* buffer, int size);
// The language's code the page chose ("de"), as quindara_address_query hands the query.
int quindara_page_language(char* buffer, int size);
// The preset's messages, one a line; empty when every parameter was valid. Then, once its steps
// have set the window (before the run that avvia=1 starts), the page is told so.
void quindara_preset_notice(const char* messages);
void quindara_preset_applied();
// Replies to the events above: the data file's bytes (handed as they are: a text decoder would
// drop the byte-order mark), the query that reproduces the current settings, and the readout of
// the point under the pointer (empty where there is none).
void quindara_data_ready(const char* csv, int length);
void quindara_link_ready(const char* query);
// The point under the pointer, in twips of the diagram box.
void quindara_pointer_at(double* twipsX, double* twipsY);
void quindara_readout_ready(const char* text);
// The views switched on: the values on the axes (0 or 1), the slow motion's divisor (1 for the
// normal rate), and what the command that changed them says (empty after a preset).
void quindara_views_changed(int axisValues, int slowMotion, const char* status);
}
