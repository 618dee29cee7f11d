// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a user makes, one row each, as plain data that the model, the controls, the
// screen reader's texts, the presets (the page's address, the program's options) and their help
// all read: the name in an address or an option, each value with the caption of the option it
// clicks and the model's values, the arrows' step and range; then the switches a preset can give
// (the instruments, the values on the axes, Go) and the slow motion's rates. Rows in the order a
// preset applies them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "port/control.h"

namespace quindara {

enum class SettingAction {
  Option,       // one of the values: clicks that value's option
  Presses,      // a whole number: that many clicks of the up control, of the down one if negative
  Instruments,  // "1": shows the instruments
  Start,        // "1": clicks Go
  AxisValues,   // "1": writes the values on the diagram's axes
  SlowMotion,   // one of the values: the run at its rate divided by the value's model
};

struct SettingValue {
  const char* value;        // in an address or an option: "150"
  Control control;          // the option it clicks; Control::kCount where it clicks none
  const char* caption;      // the option's caption: "150°"
  const char* description;  // what a screen reader says of the option
  // The model's values: the hot wall in K; the membrane chamber's volume in cm³ and the
  // membrane's area in cm²; the slow motion's divisor of the rate.
  int32_t model = 0;
  int32_t modelArea = 0;
};

struct SettingRow {
  const char* name;  // "temperatura": the address's parameter, the option "--temperatura"
  SettingAction action;
  const char* meaning;     // for the help
  const char* valueLabel;  // "GRADI" in "--temperatura GRADI"; empty for a switch
  std::array<SettingValue, 4> values;
  size_t valueCount;
  // Presses: the range of a preset, the step of one press in diagram twips (downward), the
  // controls that move the line up and down.
  int minimum = 0, maximum = 0;
  double step = 0;
  Control up = Control::kCount, down = Control::kCount;
};

enum class Setting {
  Temperature,
  Membrane,
  Linkage,
  Pressure,
  Instruments,
  AxisValues,
  SlowMotion,
  Start
};
inline constexpr size_t kSettingCount = 8;

// The value an option row or a switch takes, "1" for a switch.
inline constexpr char kSwitchOn[] = "1";

// An address may be megabytes long: the page hands the presets at most this many parameters,
// each cut to a length no valid one reaches (so that it stays invalid, and its message names it).
inline constexpr int kMaxAddressParameters = 64;
inline constexpr int kMaxAddressParameterLength = 256;

namespace setting_rows {
using C = Control;
inline constexpr Control kNone = Control::kCount;
inline constexpr SettingValue kUnused{"", kNone, "", ""};

// clang-format off
inline constexpr std::array<SettingRow, kSettingCount> kRows = {{
    {"temperatura", SettingAction::Option, "temperatura della parete calda, in °C", "GRADI",
     {{{"50",  C::OpT0, "50°",  "Parete calda a 50 °C",  323},
       {"100", C::OpT1, "100°", "Parete calda a 100 °C", 373},
       {"150", C::OpT2, "150°", "Parete calda a 150 °C", 423},
       {"200", C::OpT3, "200°", "Parete calda a 200 °C", 473}}}, 4},
    {"membrana", SettingAction::Option, "volume della camera della membrana, in litri", "LITRI",
     {{{"1", C::OpV0, "1 litro", "Camera della membrana da 1 litro",  1000, 400},
       {"2", C::OpV1, "2 litri", "Camera della membrana da 2 litri",  2000, 800},
       {"3", C::OpV2, "3 litri", "Camera della membrana da 3 litri",  3000, 1200},
       {"5", C::OpV3, "5 litri", "Camera della membrana da 5 litri",  5000, 2000}}}, 4},
    {"meccanismo", SettingAction::Option, "il meccanismo", "TIPO",
     {{{"rotativo", C::OptR, "Rotativo", "Meccanismo rotativo, con manovella e biella"},
       {"lineare",  C::OptL, "Lineare",  "Meccanismo lineare, con molla di richiamo"},
       kUnused, kUnused}}, 2},
    {"pressione", SettingAction::Presses,
     "sposta la linea della pressione atmosferica di tanti passi (su se positivo, giù se "
     "negativo), come le frecce del diagramma", "PASSI",
     {{kUnused, kUnused, kUnused, kUnused}}, 0, -20, 20, 50, C::BtPp, C::BtPm},
    {"strumenti", SettingAction::Instruments,
     "mostra gli strumenti: pannello numerico, coppia, Step e Relazione (come Ctrl+D)", "",
     {{{kSwitchOn, kNone, "", ""}, kUnused, kUnused, kUnused}}, 1},
    {"valori", SettingAction::AxisValues,
     "scrive i valori sugli assi del diagramma (come Ctrl+Shift+V)", "",
     {{{kSwitchOn, kNone, "", ""}, kUnused, kUnused, kUnused}}, 1},
    {"lento", SettingAction::SlowMotion,
     "al rallentatore: il motore a metà (2) o a un quarto (4) della velocità (come Ctrl+L)",
     "VOLTE",
     {{{"2", kNone, "", "", 2}, {"4", kNone, "", "", 4}, kUnused, kUnused}}, 2},
    {"avvia", SettingAction::Start, "avvia il motore dopo l'apertura (come Go)", "",
     {{{kSwitchOn, C::BtGo, "", ""}, kUnused, kUnused, kUnused}}, 1},
}};
// clang-format on
}  // namespace setting_rows

inline constexpr const std::array<SettingRow, kSettingCount>& SettingTable() {
  return setting_rows::kRows;
}
inline constexpr const SettingRow& RowOf(Setting setting) {
  return setting_rows::kRows[static_cast<size_t>(setting)];
}

// The row and value an option control stands for, or nullptr where it is not a setting's.
inline constexpr const SettingValue* SettingValueOf(Control control) {
  for (const SettingRow& row : setting_rows::kRows)
    if (row.action == SettingAction::Option)
      for (size_t i = 0; i < row.valueCount; ++i)
        if (row.values[i].control == control) return &row.values[i];
  return nullptr;
}

}  // namespace quindara
