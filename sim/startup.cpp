/*
 * Takes the simulator from a zeroed record to its first picture. WindowActivated lets
 * Form_Activate run once; that loads the defaults, applies the option clicks, then draws the gauge
 * scale, a frame and the diagram. The defaults must come first, because ApplyTemperature computes
 * its reference pressures from volumes and temperatures set there.
 */
#include "sim/startup.h"

#include "render/pv_diagram.h"
#include "render/torque_gauge.h"
#include "sim/frame_loop.h"
#include "sim/settings.h"

namespace quindara {
namespace {

constexpr double kPi = 3.1415;

}  // namespace

void SetStartUpDefaults(SimState& s) {
  s.Rotary = true;
  s.CrankRadius = 350.0;
  s.MembraneVol = 1000;
  s.MembraneArea = 400;
  s.DisplacerVol = 10000;
  s.CrankAngle = -kPi / 13.2;
  s.Crank2Angle = -kPi / 13.2;
  s.PhaseLead = kPi / 18;
  s.Running = false;
  s.StepBack = false;
  s.PinRadius = 50.0;
  s.StepDivisor = 150;
  // Provisional: choosing a temperature replaces it, with about -3629 for the 100° option.
  s.AtmY = -4000;
  s.FormOriginX = 0;
  s.FormOriginY = 800;
  s.SlideOffset = 350;
  s.CrankX = 5650;
  s.CrankY = 3000;
  s.DiagOriginX = 300;
  s.DiagOriginY = 7000;
  s.PressScale = 5000;
  s.DispHotStop = 1170;
  s.DispColdStop = 1600;
  s.TAmb = 298;
  s.TCold = 323;
}

void Form_Activate(Simulator& sim) {
  SimState& s = sim.st;
  SetStartUpDefaults(s);
  // Selecting an option in code raises its click, as a user's click would.
  sim.win.ShowSelected(Control::OpV0);
  OpV_Click(sim, 0);
  OpV_Click(sim, 0);
  sim.win.ShowSelected(Control::OpT1);
  OpT_Click(sim, 1);
  OpT_Click(sim, 1);
  // Drops the work summed during the clicks, so that only the frame below counts.
  s.EnergyTurn = 0.0;
  s.GaugeZeroY = 4700;
  DrawGaugeScale(s, sim.win.PcC());
  RunOneFrame(sim, false);
  DrawDiagram(s, sim.win.Pct());
  sim.win.SetGeometry(Control::Tx1, 5, 5, 8500, 7200);
}

void WindowActivated(Simulator& sim) {
  if (sim.started || sim.closed) return;
  // Set before the call, so that an activation arriving during start-up cannot restart it.
  sim.started = true;
  Form_Activate(sim);
}

void OptL_Click(Simulator& sim) { sim.st.Rotary = false; }

void OptR_Click(Simulator& sim) { sim.st.Rotary = true; }

void BtRel_Click(Simulator& sim) {
  sim.reportShown = !sim.reportShown;
  sim.win.SetVisible(Control::Tx1, sim.reportShown);
}

}  // namespace quindara
