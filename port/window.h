// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the core sees it: its three drawing surfaces, the few properties of its
// controls that the core changes, closing, and the event pump of the frame loop. Each front end
// implements it once: the Qt window, the browser page, the tests' scripted window.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "port/control.h"
#include "port/surface.h"

namespace quindara {

// Positions from the simulation may be anything: a front end moves a control only to twips that
// can be a position.
inline bool Placeable(std::initializer_list<float> twips) {
  for (float t : twips)
    if (!std::isfinite(t) || std::abs(t) > 1e9f) return false;
  return true;
}

class Window {
 public:
  virtual ~Window() = default;

  virtual Surface& Frm() = 0;
  virtual Surface& Pct() = 0;
  virtual Surface& PcC() = 0;

  virtual void SetCaption(Control control, const std::string& text) = 0;
  virtual void SetTextColour(Control control, Rgb colour) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  // Position in twips, relative to the control's container.
  virtual void Move(Control control, float left, float top) = 0;
  virtual void MoveTop(Control control, float top) = 0;
  virtual void SetGeometry(Control control, float left, float top, float width, float height) = 0;
  // Shows an option button as selected without raising its click.
  virtual void ShowSelected(Control option) = 0;
  // What screen readers hear of the views drawn on the diagram (the kept loops' legend, the ideal
  // cycle's panel), each time it changes; empty when none is shown. A window without them
  // ignores it.
  virtual void DescribeDiagramViews(const std::string& /*text*/) {}
  // Asks the window to close; the request goes through Form_Unload.
  virtual void RequestClose() = 0;
  // Processes the pending events, sleeping until at least one has arrived. With holdUserInput,
  // clicks and keys stay queued; timer ticks, repaints and close requests still pass.
  virtual void PumpEvents(bool holdUserInput) = 0;
};

}  // namespace quindara
