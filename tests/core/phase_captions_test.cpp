// SPDX-License-Identifier: GPL-3.0-or-later
// The phase captions: the four closed intervals, the gaps between them, and the captions as the
// frames step through a revolution.
#include "run/phase_captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/frame_loop.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

const char* const kCompression = "compressione  (pseudo isoterma)";
const char* const kHeating = "sposta per scaldare  (pseudo isocora)";
const char* const kExpansion = "espansione   (pseudo isoterma)";
const char* const kCooling = "sposta per raffreddare  (pseudo isocora)";

std::string Id(Control c) { return ControlName(c); }

TEST(PhaseCaptions, EveryBoundAndGap) {
  struct Case {
    double angle;
    const char* caption;   // null: nothing changes
    bool temperatureText;  // LabM(2) shown
  };
  const Case cases[] = {
      {0, kCompression, false},     {1.0, kCompression, false},  {2.198, kCompression, false},
      {2.2, nullptr, false},        {2.208, kHeating, true},     {3.1415, kHeating, true},
      {3.15, nullptr, false},       {3.1515, kExpansion, false}, {4.0, kExpansion, false},
      {5.338, kExpansion, false},   {5.34, nullptr, false},      {5.348, kCooling, true},
      {6.283, kCooling, true},      {6.2831, nullptr, false},    {-1e-9, nullptr, false},
      {-0.0913891, nullptr, false}, {-4.0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    FakeWindow win;
    win.logPortCalls = true;
    SimState s;
    s.CrankAngle = c.angle;
    ShowPhase(s, win);
    std::vector<std::string> expected;
    if (c.caption)
      expected = {"caption " + Id(Control::LabM0) + " " + c.caption,
                  "visible " + Id(Control::LabM2) + (c.temperatureText ? " 1" : " 0")};
    // The caption first, then the explanation; nothing else.
    EXPECT_EQ(win.log, expected);
  }
}

// The captions as they stand on the window.
struct Shown {
  std::string caption;
  bool temperatureText;
  bool operator==(const Shown&) const = default;
};
Shown ShownOn(FakeWindow& win) {
  return {win.Props(Control::LabM0).caption, win.Props(Control::LabM2).visible};
}
void PrintTo(const Shown& s, std::ostream* out) {
  *out << "\"" << s.caption << "\" " << (s.temperatureText ? "temperatura" : "volume");
}

TEST(PhaseCaptions, ThroughTheFrames) {
  Rig rig;
  SimState& s = rig.sim.st;
  // After start-up the angle is still negative: no phase yet, the temperature text shown.
  EXPECT_LT(s.CrankAngle, 0);
  EXPECT_FALSE(rig.win.Props(Control::LabM0).captionSet);
  EXPECT_EQ(ShownOn(rig.win), (Shown{"", true}));

  // Forward: the first caption comes with the first frame at an angle of 0 or more.
  while (s.CrankAngle + 3.1415 / 150 < 0) {
    BtStep_Click(rig.sim);
    EXPECT_EQ(ShownOn(rig.win), (Shown{"", true}));
  }
  BtStep_Click(rig.sim);
  EXPECT_EQ(ShownOn(rig.win), (Shown{kCompression, false}));

  // Backward from the cooling shift through every phase to below 0.
  s.CrankAngle = s.Crank2Angle = 6.28;
  std::vector<Shown> seen;
  while (s.CrankAngle > -0.1) {
    BtStepb_Click(rig.sim);
    if (seen.empty() || !(seen.back() == ShownOn(rig.win))) seen.push_back(ShownOn(rig.win));
  }
  EXPECT_EQ(seen,
            (std::vector<Shown>{
                {kCooling, true}, {kExpansion, false}, {kHeating, true}, {kCompression, false}}));
}

}  // namespace
}  // namespace quindara::test
