// SPDX-License-Identifier: GPL-3.0-or-later
// A fingerprint of everything the core hands to the window over a long scripted run: every
// primitive with its exact coordinates and colour, every caption, colour, visibility and
// position, and the state at the end. The desktop build and the browser build must print the
// same, as they run the same code.
//   frame_trace [FRAMES]
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

// Folds the core's drawing and control calls into one running 64-bit hash, so that two builds can
// be compared by a short printed text. The three surfaces and the window's overrides feed the same
// Fingerprint, so the order of calls counts as much as their content. main ties simulator and
// window together, lets start-up run, then starts the run with one click; the pump hook queues the
// further clicks from inside that call and at last Stop, after which hash and state are printed.
class Fingerprint {
 public:
  // FNV-1a: the xor comes before the multiplication, which wraps modulo 2^64. Swapping the two
  // gives a different hash.
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ull;
    }
  }
  // The terminating zero is hashed too and parts neighbouring texts: "ab" then "c" differs from
  // "a" then "bc".
  void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
  // Takes the raw bits without rounding, so a difference in the last bit shows, and so does 0.0
  // against -0.0.
  void Add(float value) { Add(&value, sizeof value); }
  void Add(Rgb c) { Add(&c, sizeof c); }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

class FingerprintSurface : public Surface {
 public:
  FingerprintSurface(std::string name, Fingerprint& print)
      : name_(std::move(name)), print_(print) {}
  const std::string& Name() const override { return name_; }
  void Clear() override { print_.Add(name_ + " clear"); }
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    Prim("line", {x1, y1, x2, y2}, colour);
  }
  void Rect(float x1, float y1, float x2, float y2, Rgb colour, bool filled) override {
    Prim(filled ? "fill" : "rect", {x1, y1, x2, y2}, colour);
  }
  void Circle(float cx, float cy, float radius, Rgb colour) override {
    Prim("circle", {cx, cy, radius}, colour);
  }
  void Arc(float cx, float cy, float radius, float startAngle, float endAngle,
           Rgb colour) override {
    Prim("arc", {cx, cy, radius, startAngle, endAngle}, colour);
  }

 private:
  // The number of arguments is not hashed; the operation's name settles it, as with 4 floats for a
  // line, 3 for a circle and 5 for an arc.
  void Prim(const char* op, std::initializer_list<float> args, Rgb colour) {
    print_.Add(name_ + " " + op);
    for (float a : args) print_.Add(a);
    print_.Add(colour);
  }
  std::string name_;
  Fingerprint& print_;
};

// The overrides only hash their arguments and do not pass the call on to FakeWindow.
class FingerprintWindow : public FakeWindow {
 public:
  Surface& Frm() override { return frm_; }
  Surface& Pct() override { return pct_; }
  Surface& PcC() override { return pcc_; }
  void SetCaption(Control control, const std::string& text) override {
    print.Add(std::string(ControlName(control)) + " caption " + text);
  }
  void SetTextColour(Control control, Rgb colour) override {
    print.Add(std::string(ControlName(control)) + " colour");
    print.Add(colour);
  }
  void SetVisible(Control control, bool visible) override {
    print.Add(std::string(ControlName(control)) + (visible ? " shown" : " hidden"));
  }
  void Move(Control control, float left, float top) override {
    print.Add(std::string(ControlName(control)) + " move");
    print.Add(left);
    print.Add(top);
  }
  void MoveTop(Control control, float top) override {
    print.Add(std::string(ControlName(control)) + " top");
    print.Add(top);
  }
  void SetGeometry(Control control, float left, float top, float width, float height) override {
    print.Add(std::string(ControlName(control)) + " geometry");
    for (float v : {left, top, width, height}) print.Add(v);
  }
  void ShowSelected(Control option) override {
    print.Add(std::string(ControlName(option)) + " selected");
  }

  // Declared before the surfaces, which hold references to it, so it is built before them and
  // destroyed after them.
  Fingerprint print;
  int64_t framesDrawn = 0;

 private:
  FingerprintSurface frm_{"Frm", print};
  FingerprintSurface pct_{"Pct", print};
  FingerprintSurface pcc_{"PcC", print};
};

// The settings and buttons clicked during the run, one every few hundred frames, round and
// round: every linkage, temperature and membrane, both arrows, and Clear.
Event EventAt(int n) {
  static const Event kEvents[] = {{Ev::OpT, 2}, {Ev::Pp}, {Ev::OpV, 3}, {Ev::OptL},   {Ev::Clear},
                                  {Ev::OpT, 0}, {Ev::Pm}, {Ev::OpV, 1}, {Ev::OptR},   {Ev::OpT, 3},
                                  {Ev::OpV, 2}, {Ev::Pp}, {Ev::Pp},     {Ev::OpT, 1}, {Ev::OpV, 0},
                                  {Ev::Clear},  {Ev::Go}};
  // The table has 17 entries, so click 17 starts again at entry 0. n must not be negative.
  return kEvents[n % (sizeof kEvents / sizeof kEvents[0])];
}

}  // namespace
}  // namespace quindara::test

int main(int argc, char** argv) {
  using namespace quindara;
  using namespace quindara::test;
  // Text that is no number gives 0, and then the first pump already queues Stop.
  const int64_t frames = argc > 1 ? std::atoll(argv[1]) : 30000;
  FingerprintWindow win;
  Simulator sim(win);
  // Simulator needs the window to be built, so the way back can only be set here, before the first
  // event is dispatched.
  win.sim = &sim;
  win.pumpLimit = 1 << 30;
  WindowActivated(sim);
  int clicks = 0;
  bool stopped = false;
  // Set after WindowActivated has returned, so no scripted click falls into that call.
  win.onPump = [&] {
    if (sim.framesDrawn >= frames) {
      // The pump may run again before Stop has taken effect; the flag keeps Stop from being queued
      // twice.
      if (!stopped) win.script.push_back({Ev::Stop});
      stopped = true;
    } else if (sim.framesDrawn % 337 == 0 && win.script.empty()) {
      win.script.push_back(EventAt(clicks++));
    }
  };
  ControlClicked(sim, Control::BtGo);
  const SimState& s = sim.st;
  std::printf("frames %" PRId64 " clicks %d fingerprint %016" PRIx64 "\n", sim.framesDrawn, clicks,
              win.print.Value());
  // Seventeen significant digits identify a double exactly, so equal text means equal values.
  std::printf("CrankAngle %.17g CycleCount %d DispX %d SlideX %.17g AtmY %.17g PressY %.17g\n",
              s.CrankAngle, static_cast<int>(s.CycleCount), static_cast<int>(s.DispX), s.SlideX,
              s.AtmY, s.PressY);
  return 0;
}
