// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/control_table.h"

#include "port/figure_table.h"
#include "port/report_text.h"
#include "port/setting_table.h"

namespace quindara {
namespace {

using C = Control;
using K = Kind;

// Holds the window's controls as one constant table, a row for each Control with its kind,
// container, place, size, visibility, tab number, text, font and colours. ControlTable hands out
// the whole table and ControlName reads a single name from it. The rows stand in the order of the
// enum, which is also the stacking order, and a compile-time check keeps them there. Captions of
// options and figures are not written here but fetched from the setting and figure tables while
// the program is compiled. The constants below keep the rows short enough to read as columns.
constexpr FontStyle kDefault{8.25, false};
// The names drop the fraction of the size: kBold8 is 8.25, kBold9 is 9.75 and kBold13 is 13.5.
// This one serves the report in Tx1 alone.
constexpr FontStyle kBold8{8.25, true};
constexpr FontStyle kBold9{9.75, true};
// For the program's name and version in the title row.
constexpr FontStyle kBold13{13.5, true};
// For the letters P and V at the ends of the diagram's axes.
constexpr FontStyle kBold18{18.0, true};

// Sets nothing and so leaves the choice to Colour's own defaults; rows use it where they ask for
// no particular colour.
constexpr Colour kSystem{};
// Only the role is given and the Rgb stays empty, as the role says which colour is meant. Rows
// that take kWindow as background take kWindowText as foreground; keep the two together, so that
// text and ground are chosen as a pair.
constexpr Colour kWindow{Colour::Role::Window, {}};
constexpr Colour kWindowText{Colour::Role::WindowText, {}};
// For colours that carry a meaning and must not change with a role: the red markers, the green 10
// J, and the isotherms' labels in red, blue and green. The description of Pct in
// accessible_text.cpp names the isotherms' colours and the green square in words, so a change here
// needs the same change there.
constexpr Colour Fixed(int r, int g, int b) { return {Colour::Role::Fixed, Rgb(r, g, b)}; }
// The ground of the axis, isotherm and 10 J labels that lie on the diagram.
constexpr Colour kWhite = Fixed(255, 255, 255);
// The three hot-wall isotherms, 100, 150 and 200 °C; the 50 °C label is blue and the 25 °C label
// green.
constexpr Colour kRedText = Fixed(255, 0, 0);

constexpr bool kShown = true;
// Says something of the control itself, not of what it lies in: Sp1 is kShown although its
// container PcC is kHidden, so showing PcC brings its marker with it.
constexpr bool kHidden = false;
// For frames, labels, shapes and the sun, which take no tab number. It has to be negative, because
// 0 is a real number, that of BtGo. Buttons, options, the text box and the picture boxes each have
// a number of their own; the numbers leave gaps, and OptR (54) comes before OptL (55), as the two
// stand from left to right.
constexpr int kNoTab = -1;

// The captions that a setting's or a figure's row holds.
constexpr const char* OptionCaption(Control option) { return SettingValueOf(option)->caption; }
// The result of the lookup is used without a test, which holds because kTable is constexpr: if no
// figure named the label and the lookup gave nullptr, the program would not compile. A figure's
// caption is thus changed in the figure's row, and the label follows.
constexpr const char* FigureCaption(Control label) { return FigureCaptionedBy(label)->caption; }

// The visible text of Label14. It stands at namespace scope because a constexpr table can only
// point to something with static storage. Like any other caption in the table it is also listed by
// CatalogueTexts, under the id "Label14".
constexpr char kForumAddress[] = "http://forum.quindara.example";

// clang-format off
constexpr std::array<ControlRow, kControlCount> kTable{{
  // control      name         kind              container  left   top    width  height visible tab     text                 font      background  foreground
  {C::Frame1,   "Frame1",    K::Frame,         kForm,     9600,  -240,  2775,  615,  kShown,  kNoTab, "",                  kDefault, kSystem,    kSystem},
  {C::OptL,     "OptL",      K::Option,        C::Frame1, 1560,  240,   1215,  375,  kShown,  55,     OptionCaption(C::OptL), kDefault, kSystem,    kSystem},
  {C::OptR,     "OptR",      K::Option,        C::Frame1, 0,     240,   1455,  375,  kShown,  54,     OptionCaption(C::OptR), kDefault, kSystem,    kSystem},
  {C::BtRel,    "BtRel",     K::Button,        kForm,     8400,  0,     975,   375,  kHidden, 19,     "Relazione",         kDefault, kSystem,    kSystem},
  {C::Tx1,      "Tx1",       K::TextBox,       kForm,     240,   2400,  2055,  4695, kHidden, 18,     kReportText,         kBold8,   kSystem,    kSystem},
  {C::PcC,      "PcC",       K::PictureBox,    kForm,     7800,  360,   255,   6855, kHidden, 13,     "",                  kDefault, kWindow,    kWindowText},
  {C::Sp1,      "Sp1",       K::RectangleShape, C::PcC,   0,     480,   255,   40,   kShown,  kNoTab, "",                  kDefault, Fixed(255, 0, 0), kSystem},
  {C::BtStepb,  "BtStepb",   K::Button,        kForm,     14520, 0,     615,   375,  kHidden, 6,      "<Step",             kDefault, kSystem,    kSystem},
  {C::BtStep,   "BtStep",    K::Button,        kForm,     13800, 0,     615,   375,  kHidden, 5,      "Step>",             kDefault, kSystem,    kSystem},
  {C::Pct,      "Pct",       K::PictureBox,    kForm,     8400,  360,   9735,  7335, kShown,  3,      "",                  kDefault, kWindow,    kWindowText},
  {C::BtPp,     "BtPp",      K::PictureButton, C::Pct,    1200,  0,     375,   375,  kShown,  37,     "",                  kDefault, kSystem,    kSystem},
  {C::BtPm,     "BtPm",      K::PictureButton, C::Pct,    1200,  360,   375,   375,  kShown,  36,     "",                  kDefault, kSystem,    kSystem},
  {C::Frm2,     "Frm2",      K::FlatFrame,     C::Pct,    5640,  120,   3855,  615,  kShown,  kNoTab, "Volume camera membrana", kDefault, kWindow, kWindowText},
  {C::OpV3,     "OpV(3)",    K::Option,        C::Frm2,   2160,  240,   735,   375,  kShown,  32,     OptionCaption(C::OpV3), kDefault, kSystem,    kSystem},
  {C::OpV2,     "OpV(2)",    K::Option,        C::Frm2,   1440,  240,   735,   375,  kShown,  29,     OptionCaption(C::OpV2), kDefault, kSystem,    kSystem},
  {C::OpV1,     "OpV(1)",    K::Option,        C::Frm2,   720,   240,   735,   375,  kShown,  28,     OptionCaption(C::OpV1), kDefault, kSystem,    kSystem},
  {C::OpV0,     "OpV(0)",    K::Option,        C::Frm2,   0,     240,   735,   375,  kShown,  27,     OptionCaption(C::OpV0), kDefault, kSystem,    kSystem},
  {C::Lb1,      "Lb1",       K::SunkenLabel,   C::Frm2,   3000,  240,   735,   375,  kShown,  kNoTab, "Label1",            kBold9,   kSystem,    kSystem},
  {C::Frm1,     "Frm1",      K::FlatFrame,     C::Pct,    2640,  120,   2895,  615,  kShown,  kNoTab, "Temperatura parete calda", kDefault, kWindow, kWindowText},
  {C::OpT3,     "OpT(3)",    K::Option,        C::Frm1,   2160,  240,   735,   375,  kShown,  30,     OptionCaption(C::OpT3), kDefault, kSystem,    kSystem},
  {C::OpT2,     "OpT(2)",    K::Option,        C::Frm1,   1440,  240,   735,   375,  kShown,  25,     OptionCaption(C::OpT2), kDefault, kSystem,    kSystem},
  {C::OpT1,     "OpT(1)",    K::Option,        C::Frm1,   720,   240,   735,   375,  kShown,  24,     OptionCaption(C::OpT1), kDefault, kSystem,    kSystem},
  {C::OpT0,     "OpT(0)",    K::Option,        C::Frm1,   0,     240,   735,   375,  kShown,  23,     OptionCaption(C::OpT0), kDefault, kSystem,    kSystem},
  {C::BtClear,  "BtClear",   K::Button,        C::Pct,    1800,  360,   615,   375,  kShown,  12,     "Clear",             kDefault, kSystem,    kSystem},
  {C::Label21,  "Label21",   K::Label,         C::Pct,    8280,  6480,  855,   375,  kShown,  kNoTab, "[dm3]",             kBold9,   kWhite,     kSystem},
  {C::Label20,  "Label20",   K::Label,         C::Pct,    480,   840,   855,   375,  kShown,  kNoTab, "[N/cm2]",           kBold9,   kWhite,     kSystem},
  {C::Label2,   "Label2",    K::Label,         C::Pct,    240,   120,   255,   375,  kShown,  kNoTab, "P",                 kBold18,  kWhite,     kSystem},
  {C::Label44,  "Label4(4)", K::Label,         C::Pct,    8880,  3600,  615,   255,  kShown,  kNoTab, "200°C",             kBold9,   kWhite,     kRedText},
  {C::Label43,  "Label4(3)", K::Label,         C::Pct,    8880,  3960,  615,   255,  kShown,  kNoTab, "150°C",             kBold9,   kWhite,     kRedText},
  {C::Label1,   "Label1",    K::Label,         C::Pct,    840,   6600,  435,   255,  kShown,  kNoTab, "10 J",              kBold9,   kWhite,     Fixed(0, 192, 0)},
  {C::Spy,      "Spy",       K::CircleShape,   C::Pct,    2880,  2760,  135,   75,   kShown,  kNoTab, "",                  kDefault, Fixed(255, 0, 0), kSystem},
  {C::Spx,      "Spx",       K::CircleShape,   C::Pct,    2040,  1800,  135,   75,   kShown,  kNoTab, "",                  kDefault, Fixed(255, 0, 0), kSystem},
  {C::Sp0,      "Sp0",       K::CircleShape,   C::Pct,    1920,  2640,  135,   70,   kShown,  kNoTab, "",                  kDefault, Fixed(255, 0, 0), kSystem},
  {C::Label42,  "Label4(2)", K::Label,         C::Pct,    8880,  4320,  615,   255,  kShown,  kNoTab, "100°C",             kBold9,   kWhite,     kRedText},
  {C::Label41,  "Label4(1)", K::Label,         C::Pct,    9000,  4680,  615,   255,  kShown,  kNoTab, "50°C",              kBold9,   kWhite,     Fixed(0, 0, 255)},
  {C::Label40,  "Label4(0)", K::Label,         C::Pct,    9000,  4920,  615,   255,  kShown,  kNoTab, "25°C",              kBold9,   kWhite,     Fixed(0, 128, 0)},
  {C::Label3,   "Label3",    K::Label,         C::Pct,    9360,  6840,  375,   375,  kShown,  kNoTab, "V",                 kBold18,  kWhite,     kSystem},
  {C::Lb2,      "Lb2",       K::Label,         C::Pct,    4680,  960,   735,   255,  kHidden, kNoTab, "Label1",            kDefault, kSystem,    kSystem},
  {C::btexit,   "btexit",    K::Button,        kForm,     15960, 0,     615,   375,  kShown,  2,      "X",                 kDefault, kSystem,    kSystem},
  {C::BtStop,   "BtStop",    K::Button,        kForm,     15240, 0,     615,   375,  kShown,  1,      "Stop",              kDefault, kSystem,    kSystem},
  {C::BtGo,     "BtGo",      K::Button,        kForm,     13080, 0,     615,   375,  kShown,  0,      "Go",                kDefault, kSystem,    kSystem},
  {C::LabM0,    "LabM(0)",   K::FlatLabel,     kForm,     2760,  720,   4095,  255,  kShown,  kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::Label22,  "Label22",   K::Label,         kForm,     0,     0,     2775,  375,  kShown,  kNoTab, "Quindara",          kBold13,  kSystem,    kSystem},
  {C::LabVf,    "LabVf",     K::FlatLabel,     kForm,     6360,  4800,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::Label19,  "Label19",   K::Label,         kForm,     4920,  5880,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label19), kBold9,   kSystem,    kSystem},
  {C::LabS,     "LabS",      K::FlatLabel,     kForm,     6360,  6240,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::Label18,  "Label18",   K::Label,         kForm,     4920,  6240,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label18), kBold9,   kSystem,    kSystem},
  {C::Label17,  "Label17",   K::Label,         kForm,     4920,  5520,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label17), kBold9,   kSystem,    kSystem},
  {C::Label16,  "Label16",   K::Label,         kForm,     4920,  6600,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label16), kBold9,   kSystem,    kSystem},
  {C::Label15,  "Label15",   K::Label,         kForm,     4920,  6960,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label15), kBold9,   kSystem,    kSystem},
  {C::LabF,     "LabF",      K::FlatLabel,     kForm,     6360,  6600,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::LabP,     "LabP",      K::FlatLabel,     kForm,     6360,  6960,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::LabEI,    "LabEI",     K::FlatLabel,     kForm,     6360,  5880,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::LabE,     "LabE",      K::FlatLabel,     kForm,     6360,  5520,  1095,  255,  kHidden, kNoTab, "",                  kBold9,   kWindow,    kWindowText},
  {C::Label14,  "Label14",   K::Label,         kForm,     720,   7560,  4815,  255,  kShown,  kNoTab, kForumAddress,       kBold9,   kSystem,    kSystem},
  {C::Image1,   "Image1",    K::Picture,       kForm,     120,   7440,  450,   450,  kShown,  kNoTab, "",                  kDefault, kSystem,    kSystem},
  {C::Label13,  "Label13",   K::Label,         kForm,     7560,  5115,  135,   255,  kHidden, kNoTab, "0",                 kDefault, kSystem,    kSystem},
  {C::Label6,   "Label6",    K::Label,         kForm,     7080,  7440,  1335,  255,  kHidden, kNoTab, FigureCaption(C::Label6), kBold9,   kSystem,    kSystem},
  {C::Label5,   "Label5",    K::Label,         kForm,     3240,  0,     1335,  375,  kShown,  kNoTab, "Ver. 1.2",          kBold13,  kSystem,    kSystem},
  {C::LabM2,    "LabM(2)",   K::FlatLabel,     kForm,     2400,  1200,  4815,  255,  kShown,  kNoTab, "cambia temperatura a volume quasi costante", kBold9, kWindow, kWindowText},
  {C::LabM1,    "LabM(1)",   K::FlatLabel,     kForm,     2400,  1200,  4815,  255,  kShown,  kNoTab, "cambia volume a temperatura quasi costante", kBold9, kWindow, kWindowText},
}};
// clang-format on

constexpr bool RowsFollowTheEnum() {
  // Compares each row's control with the row's own index. If the row of OptL were missing, OptR
  // (number 2) would stand at index 1 and the check would fail there. The order matters for more
  // than the lookup: LabM(2) and LabM(1) share one place and size, and LabM(2) lies on top because
  // it is listed first.
  for (size_t i = 0; i < kControlCount; ++i)
    if (static_cast<size_t>(kTable[i].control) != i) return false;
  return true;
}

}  // namespace

// Returns the table itself, not a copy, so references to its rows and pointers to their texts hold
// for as long as the program runs. A control's row is the one at index
// static_cast<size_t>(control), and a walk from first to last goes from the topmost control down.
const std::array<ControlRow, kControlCount>& ControlTable() {
  // Checked when this file is compiled, whether or not the function is ever called. It stands here
  // because kTable and the check are visible in this file only. A new control therefore needs its
  // row at the same position as its name in the enum.
  static_assert(RowsFollowTheEnum(), "the rows must follow the order of enum Control");
  return kTable;
}

// Declared in control.h but defined here, where the names are. The same names begin the
// catalogue's ids, as in "OpT(2).descrizione", so renaming a control also changes the msgctxt
// under which its translations are found.
const char* ControlName(Control control) {
  // kCount has no row, and looking it up would read past the table's end. It does turn up as a
  // value: OptionControl returns it for an index outside a group, and the engine picture uses it
  // in the reading order.
  if (control == Control::kCount) return "(none)";
  return RowOf(control).name;
}

}  // namespace quindara
