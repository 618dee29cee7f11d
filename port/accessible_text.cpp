// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/accessible_text.h"

#include <array>

#include "port/figure_table.h"
#include "port/setting_table.h"

namespace quindara {
namespace {

using C = Control;

// Gives each control the name, unit and description that a screen reader meets, and the order in
// which it meets them. MakeTexts fills one entry per Control at compile time: first the texts
// written out here, then those held in the setting and figure rows. AccessibleTextOf looks a
// control up by its enum number, while ReadingOrder and InReadingOrder work from kOrder alone.
// kOrder follows neither the stacking nor the tab order: OptR precedes OptL because it stands
// further left, and a container precedes its contents.
constexpr Control kOrder[] = {
    // The title row, left to right.
    C::Label22, C::Label5, C::Frame1, C::OptR, C::OptL, C::BtRel, C::BtGo, C::BtStep, C::BtStepb,
    C::BtStop, C::btexit,
    // The engine with its phase captions, the report that covers it, the credits below it.
    C::LabM0, C::LabM2, C::LabM1, kEnginePicture, C::Tx1, C::Image1, C::Label14,
    // The numeric indicators and the torque gauge, each caption before its value.
    C::LabVf, C::Label17, C::LabE, C::Label19, C::LabEI, C::Label18, C::LabS, C::Label16, C::LabF,
    C::Label15, C::LabP, C::PcC, C::Label13, C::Label6,
    // The diagram and the controls on it.
    C::Pct, C::BtPp, C::BtPm, C::BtClear, C::Frm1, C::OpT0, C::OpT1, C::OpT2, C::OpT3, C::Frm2,
    C::OpV0, C::OpV1, C::OpV2, C::OpV3, C::Lb1, C::Lb2};

// The description is "" and not nullptr, so that a control without a text of its own still gives a
// string that can be read.
constexpr AccessibleText kNone{nullptr, nullptr, ""};

// Each set replaces a control's whole entry, so where two calls name the same control the later
// one wins: a table's row overrides a text written out above the loops.
constexpr std::array<AccessibleText, kControlCount> MakeTexts() {
  std::array<AccessibleText, kControlCount> t{};
  for (AccessibleText& text : t) text = kNone;
  auto set = [&](Control c, AccessibleText text) { t[static_cast<size_t>(c)] = text; };
  set(C::Frame1, {"Meccanismo", nullptr, "Collegamento tra la membrana e la manovella"});
  set(C::BtGo, {nullptr, nullptr, "Avvia l'animazione"});
  set(C::BtStop, {nullptr, nullptr, "Ferma l'animazione"});
  set(C::btexit, {nullptr, nullptr, "Esci dal programma"});
  set(C::BtStep, {nullptr, nullptr, "Avanza di un fotogramma"});
  set(C::BtStepb, {nullptr, nullptr, "Torna indietro di un fotogramma"});
  set(C::BtRel, {nullptr, nullptr, "Mostra o nasconde la relazione sul motore"});
  set(C::Tx1, {"Relazione", nullptr, "Relazione sul motore simulato"});
  set(C::LabM0, {nullptr, nullptr, "Fase del ciclo"});
  set(C::LabM1, {nullptr, nullptr, "Che cosa cambia in questa fase"});
  set(C::LabM2, {nullptr, nullptr, "Che cosa cambia in questa fase"});
  set(C::Image1, {"Sole", nullptr, "Il sole che scalda la parete calda"});
  set(C::Label14, {nullptr, nullptr, "Indirizzo del forum dell'autore"});
  set(C::Pct,
      {"Diagramma pressione–volume", nullptr,
       "Asse verticale P, pressione in [N/cm2]; asse orizzontale V, volume in [dm3]. "
       "Isoterme: 25°C ambiente in verde, 50°C parete fredda in blu, 100°C, 150°C e 200°C "
       "parete calda in rosso. Linea nera orizzontale: pressione atmosferica; linee grigie: "
       "pressioni e volumi estremi. Il quadrato verde in basso a sinistra vale 10 J. "
       "Il ciclo cresce di un segmento per fotogramma; tre punti rossi segnano la pressione "
       "e il volume del momento."});
  set(C::BtPp, {"Alza la linea della pressione atmosferica", nullptr,
                "Sposta in su la linea della pressione atmosferica nel diagramma"});
  set(C::BtPm, {"Abbassa la linea della pressione atmosferica", nullptr,
                "Sposta in giù la linea della pressione atmosferica nel diagramma"});
  set(C::BtClear, {nullptr, nullptr, "Cancella il diagramma"});
  set(C::Frm1, {nullptr, nullptr, "Scegli la temperatura della parete calda"});
  set(C::Frm2, {nullptr, nullptr, "Scegli il volume della camera della membrana"});
  // The settings' options, and the figures' values and captions, from their rows: each value
  // with its unit in its name, what it is in its description.
  for (const SettingRow& row : SettingTable())
    for (size_t i = 0; i < row.valueCount; ++i)
      if (row.values[i].control != Control::kCount && *row.values[i].description != '\0')
        set(row.values[i].control, {nullptr, nullptr, row.values[i].description});
  // One figure can fill two entries, the control that shows its value and the label that captions
  // it. Control::kCount means that it has no such control; used as an index it would lie one past
  // the array's end.
  for (const FigureRow& row : FigureTable()) {
    if (row.shownBy != Control::kCount)
      set(row.shownBy, {row.shownName, row.shownUnit, row.description});
    // The name stays nullptr because the caption is itself visible text and serves as the name.
    if (row.captionedBy != Control::kCount)
      set(row.captionedBy, {nullptr, nullptr, row.captionDescription});
  }
  set(C::Label13, {nullptr, nullptr, "Lo zero della scala della coppia"});
  return t;
}

// Being constexpr, the table is ready before any code runs, and an index outside it in MakeTexts
// stops the build.
constexpr std::array<AccessibleText, kControlCount> kTexts = MakeTexts();

}  // namespace

const char kEnginePictureDescription[] =
    "Il motore in movimento: a sinistra la parete calda rossa e la parete fredda blu con il "
    "dislocatore che passa dall'una all'altra, al centro la membrana, a destra la manovella "
    "con la biella o la molla.";

const char kFormDescription[] =
    "Simulatore di un motore ad aria calda con membrana: a sinistra il motore animato, a "
    "destra il diagramma pressione–volume del suo ciclo.";

// The control must not be kCount, which has no entry. kEnginePicture has that very value and
// stands in ReadingOrder, so a caller walking the order handles it first, with kEnginePictureName
// and kEnginePictureDescription.
const AccessibleText& AccessibleTextOf(Control control) {
  return kTexts[static_cast<size_t>(control)];
}

// No end marker closes the array: the kCount at index 14 is the engine picture, with 33 entries
// after it.
const Control* ReadingOrder() { return kOrder; }
size_t ReadingOrderSize() { return sizeof(kOrder) / sizeof(kOrder[0]); }

// True for kEnginePicture too, since its value is in the list; false for Sp1, say.
bool InReadingOrder(Control control) {
  for (Control c : kOrder)
    if (c == control) return true;
  return false;
}

}  // namespace quindara
