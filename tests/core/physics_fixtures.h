// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-ups of the physics tests: the engine's fixed geometry on a bare state record, and a
// continuous run on the test window that records the state of every frame at its wait.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run/dispatch.h"
#include "run/frame_loop.h"
#include "sim/defaults.h"
#include "tests/core/fake_window.h"

namespace quindara::test {

inline constexpr double kTestPi = 3.1415;
inline constexpr double kAngleStep = kTestPi / 150;

// The built-in geometry and constants, with no setting applied and nothing computed.
inline SimState EngineGeometry() {
  SimState s;
  SetStartUpDefaults(s);
  s.CrankAngle = s.Crank2Angle = 0;
  return s;
}

struct FrameRecord {
  double crankAngle;
  int32_t dispX;
  int32_t volTotal;
  double pressY;
  double energyTurn;
  int32_t cycleCount;
  std::string labE;
  Rgb labEColour;
  std::string labEI;
};

// Presses Go and records every frame at its wait until `frames` frames have been drawn, then
// presses Stop. atFrame(n) runs at the wait of frame n (counted from 1) once it has been
// recorded, and may queue events for that wait.
inline std::vector<FrameRecord> RunAndRecord(Rig& rig, int frames,
                                             const std::function<void(int)>& atFrame = {}) {
  std::vector<FrameRecord> out;
  const int first = rig.win.Frames();
  int recorded = 0;
  rig.win.onPump = [&] {
    const int frame = rig.win.Frames() - first;
    // A nested single frame (a setting changed during the run) is recorded like any other.
    if (frame == recorded) return;
    recorded = frame;
    const SimState& s = rig.sim.st;
    const ControlProps& labE = rig.win.Props(Control::LabE);
    out.push_back({s.CrankAngle, s.DispX, s.VolTotal, s.PressY, s.EnergyTurn, s.CycleCount,
                   labE.caption, labE.colour, rig.win.Props(Control::LabEI).caption});
    if (atFrame) atFrame(frame);
    if (frame >= frames) rig.win.script.push_front({Ev::Stop});
  };
  BtGo_Click(rig.sim);
  rig.win.onPump = nullptr;
  return out;
}

}  // namespace quindara::test
