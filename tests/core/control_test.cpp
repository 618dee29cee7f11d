// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the controls and the arithmetic of the option groups.
#include "port/control.h"

#include <gtest/gtest.h>

#include <string>

#include "port/control_table.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

// Each case is taken from group and index to the control and then back through GroupOf and
// OptionIndex, so the two directions can't drift apart. For example, Temperature with 2 must give
// OpT2, and OpT2 must give Temperature and 2 again.
TEST(Options, IndexAndControlConvertBothWaysInEveryGroup) {
  const struct {
    OptionGroup group;
    int16_t index;
    Control control;
    const char* name;
  } cases[] = {
      {OptionGroup::Linkage, 0, Control::OptL, "OptL"},
      {OptionGroup::Linkage, 1, Control::OptR, "OptR"},
      {OptionGroup::Temperature, 0, Control::OpT0, "OpT(0)"},
      {OptionGroup::Temperature, 2, Control::OpT2, "OpT(2)"},
      {OptionGroup::Temperature, 3, Control::OpT3, "OpT(3)"},
      {OptionGroup::Membrane, 0, Control::OpV0, "OpV(0)"},
      {OptionGroup::Membrane, 1, Control::OpV1, "OpV(1)"},
      {OptionGroup::Membrane, 3, Control::OpV3, "OpV(3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OptionControl(c.group, c.index), c.control);
    EXPECT_TRUE(IsOption(c.control));
    EXPECT_EQ(GroupOf(c.control), c.group);
    EXPECT_EQ(OptionIndex(c.control), c.index);
    EXPECT_EQ(std::string(ControlName(c.control)), c.name);
  }
}

// Control::kCount is the "no such control" result, and loops that walk a group upwards from index
// 0 stop on it. Linkage ends after index 1 and the other two groups after index 3, so 2 and 4 are
// the first indices past the end.
TEST(Options, AnIndexOutsideItsGroupNamesNoControl) {
  const struct {
    OptionGroup group;
    int16_t index;
  } cases[] = {{OptionGroup::Linkage, 2},     {OptionGroup::Linkage, -1},
               {OptionGroup::Temperature, 4}, {OptionGroup::Temperature, -1},
               {OptionGroup::Membrane, 4},    {OptionGroup::Membrane, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(OptionControl(c.group, c.index), Control::kCount) << c.index;
}

// Every option of the table, and only those, belongs to the group of its frame.
TEST(Options, TheTablesOptionsAreTheGroupsOptions) {
  for (const ControlRow& spec : ControlTable()) {
    SCOPED_TRACE(spec.name);
    // Comparing the two booleans catches both an option that IsOption misses and another kind of
    // control that it accepts.
    EXPECT_EQ(IsOption(spec.control), spec.kind == Kind::Option);
    if (!IsOption(spec.control)) continue;
    const Control frame = spec.container;
    // Any frame other than Frame1 and Frm1 counts as Membrane here, so a new option group needs
    // its own branch.
    const OptionGroup expected = frame == Control::Frame1 ? OptionGroup::Linkage
                                 : frame == Control::Frm1 ? OptionGroup::Temperature
                                                          : OptionGroup::Membrane;
    EXPECT_EQ(GroupOf(spec.control), expected);
    // Two options sharing a group and index would fail here, since OptionControl returns only one
    // of them.
    EXPECT_EQ(OptionControl(expected, OptionIndex(spec.control)), spec.control);
  }
}

}  // namespace
}  // namespace quindara::test
