// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface on one of the page's canvases: the primitives go to the canvas in logical
// pixels, where the canvas keeps them until it is cleared.
#pragma once

#include <string>

#include "port/surface.h"

namespace quindara {

class WebSurface final : public Surface {
 public:
  // index: 0 for Frm, 1 for Pct, 2 for PcC, as the page numbers its canvases.
  WebSurface(std::string name, int index) : name_(std::move(name)), index_(index) {}

  const std::string& Name() const override { return name_; }
  void Clear() override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) override;
  void Circle(float cx, float cy, float radius, Rgb colour) override;
  void Arc(float cx, float cy, float radius, float startAngle, float endAngle, Rgb colour) override;
  // The engine's fixed parts are restored from a copy, and only where the last frame drew over
  // them: the canvas changes, and the page repaints, only where the picture moves.
  bool RestoreSnapshot(const std::string& key) override;
  void SaveSnapshot(const std::string& key) override;

  // After the window has closed nothing reaches the canvas any more.
  void Detach() { detached_ = true; }

 private:
  std::string name_;
  int index_;
  bool detached_ = false;
};

}  // namespace quindara
