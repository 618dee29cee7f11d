// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/startup.h"

#include "render/pv_diagram.h"
#include "render/torque_gauge.h"
#include "run/frame_loop.h"
#include "run/option_groups.h"
#include "run/settings_handlers.h"
#include "sim/defaults.h"

namespace quindara {
namespace {

// Where start-up places the hidden report box, in twips.
constexpr float kReportLeft = 5;
constexpr float kReportTop = 5;
constexpr float kReportWidth = 8500;
constexpr float kReportHeight = 7200;

}  // namespace

void Form_Activate(Simulator& sim) {
  SimState& s = sim.st;
  SetStartUpDefaults(s);
  // Selecting an option in code raises its click, as a user's click would.
  ShowOptionSelected(sim, Control::OpV0);
  OpV_Click(sim, 0);
  OpV_Click(sim, 0);
  ShowOptionSelected(sim, Control::OpT1);
  OpT_Click(sim, 1);
  OpT_Click(sim, 1);
  s.EnergyTurn = 0.0;
  s.GaugeZeroY = 4700;
  DrawGaugeScale(s, sim.win.PcC());
  RunOneFrame(sim, false);
  DrawDiagram(s, sim.win.Pct());
  sim.win.SetGeometry(Control::Tx1, kReportLeft, kReportTop, kReportWidth, kReportHeight);
}

void OptL_Click(Simulator& sim) { sim.st.Rotary = false; }

void OptR_Click(Simulator& sim) { sim.st.Rotary = true; }

void BtRel_Click(Simulator& sim) {
  sim.reportShown = !sim.reportShown;
  sim.win.SetVisible(Control::Tx1, sim.reportShown);
}

}  // namespace quindara
