// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/control.h"

namespace quindara {
namespace {

// The indexed groups are listed in the enum from the last index to the first, as the stacking
// order has them: OpT(3), OpT(2), OpT(1), OpT(0).
constexpr int FirstOfIndexed(OptionGroup group) {
  return static_cast<int>(group == OptionGroup::Temperature ? Control::OpT0 : Control::OpV0);
}

bool Between(Control c, Control first, Control last) {
  return static_cast<int>(c) >= static_cast<int>(first) &&
         static_cast<int>(c) <= static_cast<int>(last);
}

}  // namespace

bool IsOption(Control control) {
  return control == Control::OptL || control == Control::OptR ||
         Between(control, Control::OpT3, Control::OpT0) ||
         Between(control, Control::OpV3, Control::OpV0);
}

OptionGroup GroupOf(Control option) {
  if (Between(option, Control::OpT3, Control::OpT0)) return OptionGroup::Temperature;
  if (Between(option, Control::OpV3, Control::OpV0)) return OptionGroup::Membrane;
  return OptionGroup::Linkage;
}

Control OptionControl(OptionGroup group, int16_t index) {
  if (group == OptionGroup::Linkage) {
    if (index == 0) return Control::OptL;
    if (index == 1) return Control::OptR;
    return Control::kCount;
  }
  if (index < 0 || index >= kOptionsPerGroup) return Control::kCount;
  return static_cast<Control>(FirstOfIndexed(group) - index);
}

int16_t OptionIndex(Control option) {
  const OptionGroup group = GroupOf(option);
  if (group == OptionGroup::Linkage) return option == Control::OptL ? 0 : 1;
  return static_cast<int16_t>(FirstOfIndexed(group) - static_cast<int>(option));
}

}  // namespace quindara
