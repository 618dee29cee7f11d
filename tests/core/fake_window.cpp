// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/core/fake_window.h"

#include <stdexcept>

#include "run/dispatch.h"

namespace quindara::test {

// Stands in for the real window in core tests: it records what is drawn and set, and feeds in
// scripted events. Drawing calls become Prim entries on a surface, while port calls update a
// control's ControlProps and, with logPortCalls on, add a line to the log. PumpEvents picks one
// event per call and hands it to Deliver, which calls the handler the real window would call. The
// sim pointer must be set before anything is pumped, delivered or asked to close; Rig does this in
// its constructor.
void RecordingSurface::Clear() {
  // Counted even with keep off, because Frames() reads this counter.
  ++clears;
  if (keep) calls.push_back({"clear", {}, Rgb()});
}
void RecordingSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  if (keep) calls.push_back({"line", {x1, y1, x2, y2}, colour});
}
void RecordingSurface::Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) {
  if (keep) calls.push_back({filled ? "fill" : "rect", {x1, y1, x2, y2}, colour});
}
void RecordingSurface::Circle(float cx, float cy, float radius, Rgb colour) {
  if (keep) calls.push_back({"circle", {cx, cy, radius}, colour});
}
void RecordingSurface::Arc(float cx, float cy, float radius, float startAngle, float endAngle,
                           Rgb colour) {
  if (keep) calls.push_back({"arc", {cx, cy, radius, startAngle, endAngle}, colour});
}
// Each recorded clear empties the result, so line, clear, fill, circle gives fill, circle. With no
// clear recorded, the whole list comes back.
std::vector<Prim> RecordingSurface::SinceLastClear() const {
  std::vector<Prim> out;
  for (const Prim& p : calls) {
    if (p.op == "clear")
      out.clear();
    else
      out.push_back(p);
  }
  return out;
}

// Ticks and close requests get through a held pump; everything else waits.
bool IsUserInput(Ev kind) { return kind != Ev::Tick && kind != Ev::Close; }

Control ClickedControl(const Event& e) {
  const auto index = static_cast<int16_t>(e.index);
  switch (e.kind) {
    case Ev::Go:
      return Control::BtGo;
    case Ev::Stop:
      return Control::BtStop;
    case Ev::Step:
      return Control::BtStep;
    case Ev::StepBack:
      return Control::BtStepb;
    case Ev::Clear:
      return Control::BtClear;
    case Ev::Pp:
      return Control::BtPp;
    case Ev::Pm:
      return Control::BtPm;
    case Ev::OptL:
      return Control::OptL;
    case Ev::OptR:
      return Control::OptR;
    case Ev::OpT:
      return OptionControl(OptionGroup::Temperature, index);
    case Ev::OpV:
      return OptionControl(OptionGroup::Membrane, index);
    case Ev::Rel:
      return Control::BtRel;
    case Ev::Exit:
      return Control::btexit;
    case Ev::Tick:
    case Ev::Close:
      break;
  }
  // kCount is no control: props has exactly that many entries, so Props(kCount) would index one
  // past the end.
  return Control::kCount;
}

// Writes visible directly, so visibleSet stays false until SetVisible is called.
FakeWindow::FakeWindow() {
  // Initially hidden controls, as the window lays them out.
  for (Control c :
       {Control::BtRel, Control::Tx1, Control::PcC, Control::BtStepb, Control::BtStep, Control::Lb2,
        Control::LabVf, Control::Label19, Control::LabS, Control::Label18, Control::Label17,
        Control::Label16, Control::Label15, Control::LabF, Control::LabP, Control::LabEI,
        Control::LabE, Control::Label13, Control::Label6})
    Props(c).visible = false;
}

namespace {
std::string Num(float v) { return std::to_string(v); }
}  // namespace

void FakeWindow::SetCaption(Control control, const std::string& text) {
  ControlProps& p = Props(control);
  p.caption = text;
  // Tells a caption set to empty text from one never set.
  p.captionSet = true;
  if (logPortCalls) log.push_back("caption " + std::string(ControlName(control)) + " " + text);
}
void FakeWindow::SetTextColour(Control control, Rgb colour) {
  ControlProps& p = Props(control);
  p.colour = colour;
  p.colourSet = true;
  if (logPortCalls) log.push_back("colour " + std::string(ControlName(control)));
}
void FakeWindow::SetVisible(Control control, bool visible) {
  ControlProps& p = Props(control);
  p.visible = visible;
  p.visibleSet = true;
  if (logPortCalls)
    log.push_back("visible " + std::string(ControlName(control)) + (visible ? " 1" : " 0"));
}
void FakeWindow::Move(Control control, float left, float top) {
  ControlProps& p = Props(control);
  p.left = left;
  p.top = top;
  if (logPortCalls) log.push_back("move " + std::string(ControlName(control)));
}
void FakeWindow::MoveTop(Control control, float top) {
  Props(control).top = top;
  if (logPortCalls) log.push_back("movetop " + std::string(ControlName(control)));
}
void FakeWindow::SetGeometry(Control control, float left, float top, float width, float height) {
  ControlProps& p = Props(control);
  p.left = left;
  p.top = top;
  p.width = width;
  p.height = height;
  if (logPortCalls)
    log.push_back("geometry " + std::string(ControlName(control)) + " " + Num(left) + " " +
                  Num(top) + " " + Num(width) + " " + Num(height));
}
void FakeWindow::ShowSelected(Control option) {
  // Options of one group are exclusive.
  for (size_t i = 0; i < props.size(); ++i) {
    const auto c = static_cast<Control>(i);
    // IsOption is tested first, so GroupOf(c) is asked only about options.
    if (IsOption(c) && GroupOf(c) == GroupOf(option)) props[i].selected = false;
  }
  Props(option).selected = true;
  if (logPortCalls)
    log.push_back("select " + std::string(ControlName(option)) + " after " +
                  std::to_string(Frames()) + " frames");
}
// A refused request leaves the window open and may be repeated; after an accepted one, further
// requests return without asking the simulator or logging.
void FakeWindow::RequestClose() {
  if (windowClosed) return;
  const bool accepted = CloseRequested(*sim);
  if (logPortCalls) log.push_back(accepted ? "close accepted" : "close refused");
  if (accepted) windowClosed = true;
}

void FakeWindow::PumpEvents(bool holdUserInput) {
  // The count goes up before the test, so with a limit of 3 the fourth call throws.
  if (++pumpCalls > pumpLimit) throw std::runtime_error("scripted run never ended");
  pumpModes.push_back(holdUserInput);
  if (logPortCalls) log.push_back(holdUserInput ? "pump held" : "pump");
  // Runs before the event is chosen, so a hook can still extend the script for this same call.
  if (onPump) onPump();
  Event e{Ev::Tick};
  // A Stop is user input, so it is not made up while input is held.
  if (stopWhenEmpty && script.empty() && !holdUserInput && sim->st.Running) e = {Ev::Stop};
  for (auto it = script.begin(); it != script.end(); ++it) {
    // Held events keep their place: from Go, Close a held pump delivers Close and leaves Go in
    // front.
    if (holdUserInput && IsUserInput(it->kind)) continue;
    e = *it;
    // Erased before delivery, so a handler that pumps again does not meet the same event. The loop
    // must end here, as the iterator is no longer valid.
    script.erase(it);
    break;
  }
  Deliver(e);
}

void FakeWindow::Deliver(const Event& e) {
  Simulator& s = *sim;
  if (logPortCalls && e.kind != Ev::Tick)
    log.push_back(std::string("deliver ") +
                  (e.kind == Ev::Close ? "close" : ControlName(ClickedControl(e))));
  // Comes after the logging, so an event dropped by a closed window still leaves its "deliver"
  // line.
  if (windowClosed) return;
  switch (e.kind) {
    case Ev::Tick:
      TimerTicked(s);
      break;
    case Ev::Close:
      RequestClose();
      break;
    default:
      ControlClicked(s, ClickedControl(e));
      break;
  }
}

Rig::Rig(bool startUp) {
  // Must come before WindowActivated, whose frames pump events through this pointer. With startUp
  // false a test can set onPump first and activate the window itself.
  win.sim = &sim;
  if (startUp) WindowActivated(sim);
}

}  // namespace quindara::test
