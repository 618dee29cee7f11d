#include "tests/core/fake_window.h"

#include <stdexcept>

#include "sim/diagram_handlers.h"
#include "sim/frame_loop.h"
#include "sim/settings.h"
#include "sim/startup.h"

namespace quindara::test {

void RecordingSurface::Clear() {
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

bool IsUserInput(Ev kind) { return kind != Ev::Tick && kind != Ev::Close; }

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
  p.captionSet = true;
  if (logPortCalls)
    log.push_back("caption " + std::to_string(static_cast<int>(control)) + " " + text);
}
void FakeWindow::SetTextColour(Control control, Rgb colour) {
  ControlProps& p = Props(control);
  p.colour = colour;
  p.colourSet = true;
  if (logPortCalls) log.push_back("colour " + std::to_string(static_cast<int>(control)));
}
void FakeWindow::SetVisible(Control control, bool visible) {
  ControlProps& p = Props(control);
  p.visible = visible;
  p.visibleSet = true;
  if (logPortCalls)
    log.push_back("visible " + std::to_string(static_cast<int>(control)) + (visible ? " 1" : " 0"));
}
void FakeWindow::Move(Control control, float left, float top) {
  ControlProps& p = Props(control);
  p.left = left;
  p.top = top;
  if (logPortCalls) log.push_back("move " + std::to_string(static_cast<int>(control)));
}
void FakeWindow::MoveTop(Control control, float top) {
  Props(control).top = top;
  if (logPortCalls) log.push_back("movetop " + std::to_string(static_cast<int>(control)));
}
void FakeWindow::SetGeometry(Control control, float left, float top, float width, float height) {
  ControlProps& p = Props(control);
  p.left = left;
  p.top = top;
  p.width = width;
  p.height = height;
  if (logPortCalls)
    log.push_back("geometry " + std::to_string(static_cast<int>(control)) + " " + Num(left) + " " +
                  Num(top) + " " + Num(width) + " " + Num(height));
}
void FakeWindow::ShowSelected(Control option) {
  // Options of one group are exclusive.
  auto group = [](Control c) {
    if (c == Control::OptL || c == Control::OptR) return 0;
    if (c >= Control::OpV3 && c <= Control::OpV0) return 1;
    if (c >= Control::OpT3 && c <= Control::OpT0) return 2;
    return -1;
  };
  for (size_t i = 0; i < props.size(); ++i)
    if (group(static_cast<Control>(i)) == group(option)) props[i].selected = false;
  Props(option).selected = true;
  if (logPortCalls)
    log.push_back("select " + std::to_string(static_cast<int>(option)) + " after " +
                  std::to_string(Frames()) + " frames");
}
void FakeWindow::RequestClose() {
  if (windowClosed) return;
  bool cancel = false;
  Form_Unload(*sim, cancel);
  if (logPortCalls) log.push_back(cancel ? "close refused" : "close accepted");
  if (!cancel) windowClosed = true;
}

void FakeWindow::PumpEvents(bool holdUserInput) {
  if (++pumpCalls > pumpLimit) throw std::runtime_error("scripted run never ended");
  pumpModes.push_back(holdUserInput);
  if (logPortCalls) log.push_back(holdUserInput ? "pump held" : "pump");
  if (onPump) onPump();
  Event e{Ev::Tick};
  if (stopWhenEmpty && script.empty() && !holdUserInput && sim->st.Running) e = {Ev::Stop};
  for (auto it = script.begin(); it != script.end(); ++it) {
    if (holdUserInput && IsUserInput(it->kind)) continue;
    e = *it;
    script.erase(it);
    break;
  }
  Deliver(e);
}

void FakeWindow::Deliver(const Event& e) {
  Simulator& s = *sim;
  if (logPortCalls && e.kind != Ev::Tick)
    log.push_back("deliver " + std::to_string(static_cast<int>(e.kind)));
  if (windowClosed) return;
  switch (e.kind) {
    case Ev::Tick:
      Tim_Timer(s);
      break;
    case Ev::Go:
      BtGo_Click(s);
      break;
    case Ev::Stop:
      BtStop_Click(s);
      break;
    case Ev::Step:
      BtStep_Click(s);
      break;
    case Ev::StepBack:
      BtStepb_Click(s);
      break;
    case Ev::Clear:
      BtClear_Click(s);
      break;
    case Ev::Pp:
      BtPp_Click(s);
      break;
    case Ev::Pm:
      BtPm_Click(s);
      break;
    case Ev::OptL:
      ShowSelected(Control::OptL);
      OptL_Click(s);
      break;
    case Ev::OptR:
      ShowSelected(Control::OptR);
      OptR_Click(s);
      break;
    case Ev::OpT:
      ShowSelected(static_cast<Control>(static_cast<int>(Control::OpT0) - e.index));
      OpT_Click(s, static_cast<int16_t>(e.index));
      break;
    case Ev::OpV:
      ShowSelected(static_cast<Control>(static_cast<int>(Control::OpV0) - e.index));
      OpV_Click(s, static_cast<int16_t>(e.index));
      break;
    case Ev::Rel:
      BtRel_Click(s);
      break;
    case Ev::Exit:
      btexit_Click(s);
      break;
    case Ev::Close:
      RequestClose();
      break;
  }
}

Rig::Rig(bool startUp) {
  win.sim = &sim;
  if (startUp) WindowActivated(sim);
}

}  // namespace quindara::test
