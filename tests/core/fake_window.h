// SPDX-License-Identifier: GPL-3.0-or-later
// A window for tests of the core: surfaces that record every primitive, controls that remember
// what was set on them, and a scripted event pump that calls the handlers as the real window
// would from inside the frame loop's wait.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "run/simulator.h"

namespace quindara {

// GoogleTest prints a control by its name.
inline void PrintTo(Control c, std::ostream* os) { *os << ControlName(c); }

}  // namespace quindara

namespace quindara::test {

struct Prim {
  std::string op;  // "clear", "line", "rect", "fill", "circle", "arc"
  std::vector<float> args;
  Rgb colour;
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }
  void Clear() override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) override;
  void Circle(float cx, float cy, float radius, Rgb colour) override;
  void Arc(float cx, float cy, float radius, float startAngle, float endAngle, Rgb colour) override;

  // Everything recorded, and what was recorded since the last Clear. With keep false only the
  // clears are counted, for runs too long to record.
  std::vector<Prim> calls;
  bool keep = true;
  std::vector<Prim> SinceLastClear() const;
  int clears = 0;

 private:
  std::string name_;
};

enum class Ev {
  Tick,
  Go,
  Stop,
  Step,
  StepBack,
  Clear,
  Pp,
  Pm,
  OptL,
  OptR,
  OpT,
  OpV,
  Rel,
  Exit,
  Close
};

struct Event {
  Ev kind;
  int index = 0;
};

// Clicks and keys: held back by a pump that holds user input.
bool IsUserInput(Ev kind);
// The control a user event clicks.
Control ClickedControl(const Event& e);

struct ControlProps {
  std::string caption;
  Rgb colour;
  bool visible = true;
  bool captionSet = false;
  bool colourSet = false;
  bool visibleSet = false;
  float left = 0, top = 0, width = 0, height = 0;
  bool selected = false;
};

class FakeWindow : public Window {
 public:
  FakeWindow();

  Surface& Frm() override { return frm; }
  Surface& Pct() override { return pct; }
  Surface& PcC() override { return pcc; }
  void SetCaption(Control control, const std::string& text) override;
  void SetTextColour(Control control, Rgb colour) override;
  void SetVisible(Control control, bool visible) override;
  void Move(Control control, float left, float top) override;
  void MoveTop(Control control, float top) override;
  void SetGeometry(Control control, float left, float top, float width, float height) override;
  void ShowSelected(Control option) override;
  void RequestClose() override;
  void PumpEvents(bool holdUserInput) override;

  // Calls the handler of one event now, as the real window does.
  void Deliver(const Event& e);

  ControlProps& Props(Control c) { return props[static_cast<size_t>(c)]; }
  // Frames drawn so far: each frame starts by clearing the main window.
  int Frames() const { return frm.clears; }

  Simulator* sim = nullptr;
  RecordingSurface frm{"Frm"};
  RecordingSurface pct{"Pct"};
  RecordingSurface pcc{"PcC"};
  std::array<ControlProps, static_cast<size_t>(Control::kCount)> props;

  // Events the pump delivers, one per pump call; with none left it delivers a tick, or, with
  // stopWhenEmpty, a Stop to a run that would otherwise go on for ever.
  std::deque<Event> script;
  bool stopWhenEmpty = false;
  // Every port call, in order ("caption LabE calcolo...", "pump", "deliver Go" ...).
  std::vector<std::string> log;
  bool logPortCalls = false;
  std::vector<bool> pumpModes;  // holdUserInput of each pump call
  bool windowClosed = false;
  int pumpCalls = 0;
  // A scripted run that never stops is a failed test, not a hang.
  int pumpLimit = 2'000'000;
  // Called before each pump call delivers its event.
  std::function<void()> onPump;
};

// A simulator on a fake window, started up as on the window's first activation.
struct Rig {
  explicit Rig(bool startUp = true);
  FakeWindow win;
  Simulator sim{win};
};

}  // namespace quindara::test
