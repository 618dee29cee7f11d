// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the browser: the page's controls built from the control table, the
// canvases as surfaces, and the event pump that sleeps (Asyncify) until the page queues an
// event, then hands it to the core's dispatching.
#pragma once

#include <array>
#include <string>

#include "port/control_table.h"
#include "run/simulator.h"
#include "web/src/port/web_surface.h"

namespace quindara {

class WebWindow final : public Window {
 public:
  WebWindow();

  // Builds the page's controls from the table.
  void Build();
  // The page's event loop while no frame loop is active; returns once the window has closed.
  void Run();

  // The window port.
  Surface& Frm() override { return frm_; }
  Surface& Pct() override { return pct_; }
  Surface& PcC() override { return pcc_; }
  void SetCaption(Control control, const std::string& text) override;
  void SetTextColour(Control control, Rgb colour) override;
  void SetVisible(Control control, bool visible) override;
  void Move(Control control, float left, float top) override;
  void MoveTop(Control control, float top) override;
  void SetGeometry(Control control, float left, float top, float width, float height) override;
  void ShowSelected(Control option) override;
  void DescribeDiagramViews(const std::string& text) override;
  void RequestClose() override;
  void PumpEvents(bool holdUserInput) override;

 private:
  // What the page last showed of each control: only changes reach the page.
  struct Shown {
    std::string caption;
    // A hidden control's new caption and place reach the page when it is shown (it, and every
    // container it lies in).
    bool captionPending = false;
    bool placePending = false;
    int colour = -1;
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
  };

  void Dispatch(int event);
  void Close();
  // Whether the control is shown and so is every container it lies in.
  bool Seen(Control control) const;
  // Hands the page what was held back of the controls that are seen now.
  void ShowPending();
  Shown& Of(Control control) { return shown_[static_cast<size_t>(control)]; }
  const Shown& Of(Control control) const { return shown_[static_cast<size_t>(control)]; }

  Simulator sim_{*this};
  WebSurface frm_{"Frm", SurfaceIndex(kForm)};
  WebSurface pct_{"Pct", SurfaceIndex(Control::Pct)};
  WebSurface pcc_{"PcC", SurfaceIndex(Control::PcC)};
  std::array<Shown, kControlCount> shown_;
};

}  // namespace quindara
