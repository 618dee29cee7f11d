// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/port/web_window.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "port/accessible_text.h"
#include "port/translation.h"
#include "run/dispatch.h"
#include "web/src/port/lesson_tools.h"
#include "web/src/port/page_bridge.h"

namespace quindara {

// Records the same captions, places and visibility that Build sends to the page, because the
// setters compare with this record and skip what is unchanged. If the two differed, a needed
// change could be taken for no change. The colour stays -1, outside the 0xRRGGBB range, so the
// first colour set gets through.
WebWindow::WebWindow() {
  for (const ControlRow& spec : ControlTable()) {
    Shown& shown = Of(spec.control);
    shown.caption = CaptionOf(spec.control);
    shown.visible = spec.visible;
    shown.left = PixelsOf(spec.left);
    shown.top = PixelsOf(spec.top);
    shown.width = PixelsOf(spec.width);
    shown.height = PixelsOf(spec.height);
  }
}

void WebWindow::Build() {
  // The table lists containers before their controls.
  for (const ControlRow& spec : ControlTable()) {
    // A control directly on the form gets -1, since the form is no control the page could look up
    // by index.
    const int container = spec.container == kForm ? -1 : static_cast<int>(spec.container);
    quindara_create_control(
        static_cast<int>(spec.control), spec.name, static_cast<int>(spec.kind), container,
        PixelsOf(spec.left), PixelsOf(spec.top), PixelsOf(spec.width), PixelsOf(spec.height),
        spec.visible ? 1 : 0, spec.tabIndex, CaptionOf(spec.control), FontPixels(spec.font.points),
        spec.font.bold ? 1 : 0, static_cast<int>(spec.background.role), Packed(spec.background.rgb),
        static_cast<int>(spec.foreground.role), Packed(spec.foreground.rgb));
  }
  // The same names and descriptions as the desktop window's.
  for (const ControlRow& spec : ControlTable()) {
    const AccessibleText& a = AccessibleTextOf(spec.control);
    quindara_describe_control(static_cast<int>(spec.control), a.name ? Translated(a.name) : "",
                              a.unit ? Translated(a.unit) : "", Translated(a.description));
  }
  quindara_describe_pictures(Translated(kEnginePictureName), Translated(kEnginePictureDescription),
                             Translated(kFormDescription));
  quindara_controls_built(Translated(kFormCaption), PixelsOf(kFormWidthTwips),
                          PixelsOf(kFormHeightTwips));
}

void WebWindow::Run() {
  while (!sim_.closed) PumpEvents(false);
}

void WebWindow::PumpEvents(bool holdUserInput) {
  const SimState& s = sim_.st;
  quindara_report(static_cast<double>(sim_.framesDrawn), s.Running ? 1 : 0, sim_.loopDepth,
                  s.CrankAngle, s.CycleCount, s.DispX, s.SlideX, s.AtmY);
  const int hold = holdUserInput ? 1 : 0;
  int event = quindara_next_event(hold);
  // Waking is not taken as proof of an event: the queue is asked again until it yields one. Both
  // calls need the same hold, or the wait could end for an event that the queue then keeps back.
  while (event == kNoEvent) {
    quindara_wait_event(hold);
    event = quindara_next_event(hold);
  }
  // Every event that may pass and is pending, as a desktop event loop's pass handles them.
  while (event != kNoEvent && !sim_.closed) {
    // Handling an event can close the window, so closed is tested before each dispatch; an event
    // already fetched by then is dropped.
    Dispatch(event);
    event = quindara_next_event(hold);
  }
}

void WebWindow::Dispatch(int event) {
  switch (event) {
    case kTickEvent:
      TimerTicked(sim_);
      break;
    case kActivationEvent:
      WindowActivated(sim_);
      break;
    default:
      if (IsLessonEvent(event)) HandleLessonEvent(sim_, event);
      // The upper bound keeps the cast within the control table. For example, event 103 is a click
      // on the control of index 3.
      if (event >= kFirstClickEvent && event < kFirstClickEvent + static_cast<int>(kControlCount))
        ControlClicked(sim_, static_cast<Control>(event - kFirstClickEvent));
      break;
  }
}

void WebWindow::RequestClose() {
  if (sim_.closed) return;
  // When CloseRequested answers false the window stays open and the surfaces stay attached.
  if (CloseRequested(sim_)) Close();
}

// The surfaces are detached before the page is told, so drawing calls that still come from the
// core end in WebSurface.
void WebWindow::Close() {
  frm_.Detach();
  pct_.Detach();
  pcc_.Detach();
  quindara_closed();
}

bool WebWindow::Seen(Control control) const {
  // Climbs from the control through its containers and stops at the first hidden one. The form
  // itself is not tested.
  for (Control c = control; c != kForm; c = RowOf(c).container)
    if (!Of(c).visible) return false;
  return true;
}

void WebWindow::ShowPending() {
  // The whole table is gone through because showing one container can reveal many controls. Those
  // still inside another hidden container keep their flags for a later call.
  for (const ControlRow& spec : ControlTable()) {
    Shown& shown = Of(spec.control);
    if (!(shown.captionPending || shown.placePending) || !Seen(spec.control)) continue;
    const int index = static_cast<int>(spec.control);
    if (shown.captionPending) quindara_set_caption(index, shown.caption.c_str());
    if (shown.placePending) quindara_set_position(index, shown.left, shown.top);
    shown.captionPending = shown.placePending = false;
  }
}

void WebWindow::SetCaption(Control control, const std::string& text) {
  Shown& shown = Of(control);
  if (sim_.closed || shown.caption == text) return;
  // The record is updated even when the page is not, so only the latest text is held back: after
  // "1", "2" and "3" on a hidden control, the page gets just "3".
  shown.caption = text;
  // The hidden indicators are written every frame: nothing of that need reach the page.
  shown.captionPending = !Seen(control);
  if (!shown.captionPending) quindara_set_caption(static_cast<int>(control), text.c_str());
}

void WebWindow::SetTextColour(Control control, Rgb colour) {
  Shown& shown = Of(control);
  // Colours have no pending flag: a change goes to the page at once, even for a hidden control.
  if (sim_.closed || shown.colour == Packed(colour)) return;
  shown.colour = Packed(colour);
  quindara_set_text_colour(static_cast<int>(control), shown.colour);
}

void WebWindow::SetVisible(Control control, bool visible) {
  Shown& shown = Of(control);
  if (sim_.closed || shown.visible == visible) return;
  // Seen reads this flag, so it has to be set before ShowPending, which would otherwise still skip
  // the control.
  shown.visible = visible;
  // What was held back goes out before the control appears, so its old caption or place is not
  // shown first.
  if (visible) ShowPending();
  quindara_set_visible(static_cast<int>(control), visible ? 1 : 0);
}

void WebWindow::Move(Control control, float left, float top) {
  Shown& shown = Of(control);
  if (sim_.closed || !Placeable({left, top})) return;
  // The comparison is in whole pixels: a move in twips that ends on the same pixel sends nothing.
  if (shown.left == PixelsOf(left) && shown.top == PixelsOf(top)) return;
  shown.left = PixelsOf(left);
  shown.top = PixelsOf(top);
  // The torque marker moves every frame inside its hidden gauge.
  shown.placePending = !Seen(control);
  if (!shown.placePending) quindara_set_position(static_cast<int>(control), shown.left, shown.top);
}

void WebWindow::MoveTop(Control control, float top) {
  if (!Placeable({top})) return;
  // The recorded left is in pixels and Move takes twips, so it is converted back first.
  Move(control, static_cast<float>(Of(control).left * kTwipsPerPixel), top);
}

void WebWindow::SetGeometry(Control control, float left, float top, float width, float height) {
  Shown& shown = Of(control);
  if (sim_.closed || !Placeable({left, top, width, height})) return;
  shown.left = PixelsOf(left);
  shown.top = PixelsOf(top);
  // A negative size is recorded and sent as 0.
  shown.width = std::max(0, PixelsOf(width));
  shown.height = std::max(0, PixelsOf(height));
  // The place goes out right below, hidden or not, so nothing is left to hold back.
  shown.placePending = false;
  quindara_set_geometry(static_cast<int>(control), shown.left, shown.top, shown.width,
                        shown.height);
}

void WebWindow::ShowSelected(Control option) {
  // Controls that are not options are ignored. No selection is recorded here, so repeated calls
  // each reach the page.
  if (sim_.closed || !IsOption(option)) return;
  quindara_show_selected(static_cast<int>(option));
}

}  // namespace quindara
