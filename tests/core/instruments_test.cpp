// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments: Ctrl+D shows exactly the listed controls with what they hold, and hides them;
// their buttons run their own handlers.
#include "run/instruments.h"

#include <gtest/gtest.h>

#include <vector>

#include "port/control_table.h"
#include "run/dispatch.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

using C = Control;

// A snapshot in enum order, so index i belongs to static_cast<Control>(i) and two snapshots
// compare as a whole.
std::vector<bool> Visibility(FakeWindow& w) {
  std::vector<bool> v;
  for (size_t i = 0; i < kControlCount; ++i) v.push_back(w.Props(static_cast<Control>(i)).visible);
  return v;
}

TEST(Instruments, ToggleShowsAndHidesExactlyTheListedControls) {
  const std::vector<Control> expected = {C::LabVf,   C::LabP,    C::LabF,    C::LabS,    C::LabEI,
                                         C::LabE,    C::Label15, C::Label16, C::Label17, C::Label18,
                                         C::Label19, C::PcC,     C::Label13, C::Label6,  C::BtStep,
                                         C::BtStepb, C::BtRel};
  ASSERT_EQ(InstrumentControlCount(), expected.size());
  for (Control c : expected) EXPECT_TRUE(IsInstrument(c)) << ControlName(c);

  Rig rig;
  const std::vector<bool> before = Visibility(rig.win);
  for (Control c : expected) EXPECT_FALSE(rig.win.Props(c).visible) << ControlName(c);
  EXPECT_FALSE(RowOf(C::LabE).visible);

  ToggleInstruments(rig.sim);
  const std::vector<bool> shown = Visibility(rig.win);
  for (size_t i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    EXPECT_EQ(shown[i], IsInstrument(c) ? true : before[i]) << ControlName(c);
  }
  // They show what they already held: start-up wrote the panel, and showing writes nothing.
  EXPECT_EQ(rig.win.Props(C::LabE).caption, "calcolo...");
  EXPECT_EQ(rig.win.Props(C::LabE).colour, kRed);
  EXPECT_FALSE(rig.win.Props(C::LabP).caption.empty());

  ToggleInstruments(rig.sim);
  EXPECT_EQ(Visibility(rig.win), before);
}

// Tx1 is not an instrument, so hiding the instruments has to close it separately, and reportShown
// must drop along with it.
TEST(Instruments, HidingThemHidesTheReportTheirButtonOpened) {
  Rig rig;
  ToggleInstruments(rig.sim);
  ControlClicked(rig.sim, C::BtRel);
  EXPECT_TRUE(rig.win.Props(C::Tx1).visible);
  ToggleInstruments(rig.sim);
  EXPECT_FALSE(rig.win.Props(C::Tx1).visible);
  EXPECT_FALSE(rig.sim.reportShown);
  // Shown again, the report stays closed until its button opens it.
  ToggleInstruments(rig.sim);
  EXPECT_FALSE(rig.win.Props(C::Tx1).visible);
  ControlClicked(rig.sim, C::BtRel);
  EXPECT_TRUE(rig.win.Props(C::Tx1).visible);
}

TEST(Instruments, StepButtonsDrawOneFrameAndStop) {
  Rig rig;
  ToggleInstruments(rig.sim);
  // Start-up has already drawn frames, so the steps are counted from here.
  const int frames = rig.win.Frames();
  const double angle = rig.sim.st.CrankAngle;
  ControlClicked(rig.sim, C::BtStep);
  EXPECT_EQ(rig.win.Frames(), frames + 1);
  EXPECT_GT(rig.sim.st.CrankAngle, angle);
  ControlClicked(rig.sim, C::BtStepb);
  EXPECT_EQ(rig.win.Frames(), frames + 2);
  // Compared with a few units of rounding allowed, since adding a step and taking it off again
  // need not restore the exact bits.
  EXPECT_DOUBLE_EQ(rig.sim.st.CrankAngle, angle);
  EXPECT_FALSE(rig.sim.st.Running);
}

TEST(Instruments, HelpNamesEachReadoutWithItsUnit) {
  const std::string help = InstrumentsHelp();
  for (const char* word :
       {"E :  [J/giro]", "in J", "N/cm²", "in N", "in cm", "cm³", "N·m", "Step>", "Relazione"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  // Every caption the shown instruments carry heads a line of its own, as the window shows it.
  int captions = 0;
  for (const ControlRow& row : ControlTable()) {
    if (!IsInstrument(row.control) || row.kind != Kind::Label || *row.text == '\0') continue;
    if (std::string(row.text) == "0") continue;  // the gauge's zero, not a caption
    ++captions;
    EXPECT_NE(("\n" + help).find(std::string("\n  ") + row.text + " "), std::string::npos)
        << row.name;
  }
  EXPECT_EQ(captions, 6);
}

}  // namespace
}  // namespace quindara::test
