// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/instruments.h"

#include <algorithm>
#include <iterator>

#include "run/help_text.h"

namespace quindara {
namespace {

using C = Control;

// ShowInstruments and IsInstrument both go by this one list, so a control added here is shown,
// hidden and recognised together. The report text Tx1 is left out because it has a state of its
// own, reportShown.
constexpr Control kInstruments[] = {
    C::BtRel, C::PcC,     C::BtStepb, C::BtStep,  C::LabVf,   C::Label19,
    C::LabS,  C::Label18, C::Label17, C::Label16, C::Label15, C::LabF,
    C::LabP,  C::LabEI,   C::LabE,    C::Label13, C::Label6,
};

// The readouts as --help and the guide describe them: the caption the window shows beside
// each, and what it means.
struct InstrumentHelp {
  const char* caption;
  const char* meaning;
};

// HelpEntry lays these out, so a caption of up to 20 characters keeps its meaning on the same
// line.
constexpr InstrumentHelp kHelp[] = {
    {"E :  [J/giro]",
     "energia di un giro, l'area del ciclo (\"calcolo...\" finché il giro "
     "dopo un cambiamento non è completo), in J"},
    {"dE: [J]", "energia del passo: corsa per forza, in J"},
    {"p:   [N / cm2]", "pressione relativa, sopra quella atmosferica, in N/cm²"},
    {"f:    [N]", "forza sulla membrana, in N"},
    {"ds: [cm]", "posizione della membrana dalla metà corsa, in cm"},
    {"(senza etichetta)", "volume dell'aria dal lato freddo, in cm³"},
    {"Coppia [Nm]",
     "indicatore della coppia sulla manovella, in N·m: la barra rossa si "
     "sposta dallo 0"},
    {"Step> e <Step", "avanza o torna indietro di un fotogramma e si ferma"},
    {"Relazione", "mostra o nasconde la relazione sul motore simulato"},
};

}  // namespace

// The array is static and has no end mark, so callers bound their loop with
// InstrumentControlCount.
const Control* InstrumentControls() { return kInstruments; }
size_t InstrumentControlCount() { return std::size(kInstruments); }

bool IsInstrument(Control control) {
  return std::find(std::begin(kInstruments), std::end(kInstruments), control) !=
         std::end(kInstruments);
}

// Showing the instruments does not bring back a report that hiding them closed: reportShown is
// cleared along with Tx1 and stays false here.
void ShowInstruments(Simulator& sim, bool shown) {
  if (sim.closed) return;
  // ToggleInstruments and PresetQuery read this flag, not the controls, so visibility has to
  // change through this function.
  sim.instrumentsShown = shown;
  for (Control c : kInstruments) sim.win.SetVisible(c, shown);
  if (!shown && sim.reportShown) {
    sim.reportShown = false;
    sim.win.SetVisible(Control::Tx1, false);
  }
}

// On a closed simulator ShowInstruments returns before it touches the flag, so the toggle then
// changes nothing.
void ToggleInstruments(Simulator& sim) { ShowInstruments(sim, !sim.instrumentsShown); }

std::string InstrumentsHelp() {
  std::string out;
  for (const InstrumentHelp& h : kHelp) out += HelpEntry(h.caption, h.meaning);
  return out;
}

}  // namespace quindara
