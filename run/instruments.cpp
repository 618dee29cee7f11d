// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/instruments.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "port/figure_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "run/help_text.h"
#include "run/indicators.h"

namespace quindara {
namespace {

using C = Control;

// One list decides which controls are shown, hidden and recognised as instruments, so a control
// added here joins all three. The help text is built separately, from the figure table and two
// fixed entries.
constexpr Control kInstruments[] = {
    C::BtRel, C::PcC,     C::BtStepb, C::BtStep,  C::LabVf,   C::Label19,
    C::LabS,  C::Label18, C::Label17, C::Label16, C::Label15, C::LabF,
    C::LabP,  C::LabEI,   C::LabE,    C::Label13, C::Label6,
};

}  // namespace

// The pointer carries no length: walk it with InstrumentControlCount. The array is static, so the
// pointer stays valid.
const Control* InstrumentControls() { return kInstruments; }
size_t InstrumentControlCount() { return std::size(kInstruments); }

bool IsInstrument(Control control) {
  return std::find(std::begin(kInstruments), std::end(kInstruments), control) !=
         std::end(kInstruments);
}

void ShowInstruments(Simulator& sim, bool shown) {
  if (sim.closed) return;
  sim.instrumentsShown = shown;
  for (Control c : kInstruments) sim.win.SetVisible(c, shown);
  // Sp1 is not in the list. Hiding must restore its table size here, because later frames then
  // move only its top and would keep the height it takes beyond the scale.
  ShowTorqueMarker(sim.st, sim.win, shown);
  // The flag is cleared along with Tx1 so that the two agree.
  if (!shown && sim.reportShown) {
    sim.reportShown = false;
    sim.win.SetVisible(Control::Tx1, false);
  }
}

void ToggleInstruments(Simulator& sim) { ShowInstruments(sim, !sim.instrumentsShown); }

// Rows without a helpHead are left out.
std::string InstrumentsHelp() {
  std::string out;
  // The figures in the order of their rows, each with the caption the window shows beside it;
  // then the buttons.
  for (const FigureRow& row : FigureTable())
    if (row.helpHead != nullptr)
      out +=
          HelpEntry(HelpHeadIsCaption(row)
                        ? CaptionOf(row.captionedBy)
                        : Translated(std::string("grandezza.") + row.name + ".testa", row.helpHead),
                    Translated(row.meaning));
  out += HelpEntry(Tr(Message::HelpSteps), Tr(Message::HelpStepsMeaning));
  out += HelpEntry(Tr(Message::HelpReport), Tr(Message::HelpReportMeaning));
  return out;
}

}  // namespace quindara
