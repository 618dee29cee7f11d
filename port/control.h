// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the main window's controls, and the option groups among them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quindara {

// Every control of the main window, in stacking order: a control listed earlier lies above the
// controls listed after it. Indexed controls drop the parentheses: LabM0 is LabM(0), Label44 is
// Label4(4).
enum class Control {
  Frame1,
  OptL,
  OptR,
  BtRel,
  Tx1,
  PcC,
  Sp1,
  BtStepb,
  BtStep,
  Pct,
  BtPp,
  BtPm,
  Frm2,
  OpV3,
  OpV2,
  OpV1,
  OpV0,
  Lb1,
  Frm1,
  OpT3,
  OpT2,
  OpT1,
  OpT0,
  BtClear,
  Label21,
  Label20,
  Label2,
  Label44,
  Label43,
  Label1,
  Spy,
  Spx,
  Sp0,
  Label42,
  Label41,
  Label40,
  Label3,
  Lb2,
  btexit,
  BtStop,
  BtGo,
  LabM0,
  Label22,
  LabVf,
  Label19,
  LabS,
  Label18,
  Label17,
  Label16,
  Label15,
  LabF,
  LabP,
  LabEI,
  LabE,
  Label14,
  Image1,
  Label13,
  Label6,
  Label5,
  LabM2,
  LabM1,
  kCount
};

inline constexpr size_t kControlCount = static_cast<size_t>(Control::kCount);

// The control's name as the window shows it to tests and accessibility tools: "OpT(2)",
// "LabM(0)", "BtGo".
const char* ControlName(Control control);

// The three groups of push-button-style options. The options of one group are exclusive.
enum class OptionGroup { Linkage, Temperature, Membrane };
inline constexpr size_t kOptionGroupCount = 3;
// Options in a group; the linkage group has two.
inline constexpr int16_t kOptionsPerGroup = 4;

// Whether the control is an option, and which group it belongs to.
bool IsOption(Control control);
OptionGroup GroupOf(Control option);
// The option of a group with the given index (OpT(2) for Temperature, 2; OptL is index 0 and
// OptR index 1 of the linkage group), or Control::kCount for an index outside the group.
Control OptionControl(OptionGroup group, int16_t index);
// The index of an option in its group: OpT(2) -> 2.
int16_t OptionIndex(Control option);

}  // namespace quindara
