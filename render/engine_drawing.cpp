// SPDX-License-Identifier: GPL-3.0-or-later
// The engine picture. Each group is a table of primitives drawn in the order of its rows, later
// rows painting over earlier ones. In the tables x stands for SlideX, y for SlideY, d for DispX
// and o for SlideOffset, all in main-window twips before the window origin is added.
#include "render/engine_drawing.h"

#include <initializer_list>

namespace quindara {
namespace {

// The engine's colours.
const Rgb kHotWall = kRed;
const Rgb kColdWall = kBlue;
const Rgb kGuide = GrayLevel(150);
const Rgb kBand = GrayLevel(200);
const Rgb kArmBlock = GrayLevel(130);
const Rgb kSlider = kWhite;
const Rgb kDisplacer = kWhite;
const Rgb kChannelBlock = kYellow;
const Rgb kStrip = kYellow;

// The grey ring around the crank: eleven arcs one twip apart, open toward the slider between
// 78 and 123 hundredths of a half turn.
constexpr int kRingRadius = 1300;
constexpr int kRingArcs = 11;
constexpr double kRingStart = 123 * kPi / 100;
constexpr double kRingEnd = 78 * kPi / 100;
constexpr double kCrankDiscRadius = 1000;
constexpr double kCrankHubRadius = 100;

// The return spring of the linear kind, from beside the slider to the end plate.
constexpr double kSpringStartFromSlider = 2000;
constexpr double kSpringEndX = 7000;
constexpr double kSpringHalfHeight = 250.0;
constexpr int16_t kSpringCoils = 20;
constexpr double kSpringEyeRadius = 20;

// The fixed rows of blocks lining the channel and the ribs across the block behind the slider.
constexpr int kChannelBlocks = 8;
constexpr int kRibs = 12;
constexpr double kPitch = 150;

enum Prim { kLine, kFilledBox, kPanel };

struct Row {
  Prim prim;
  double x1, y1, x2, y2;
  Rgb colour;
};

void DrawRow(const SimState& s, Surface& frm, const Row& r) {
  switch (r.prim) {
    case kLine:
      DrawLine(s, frm, r.x1, r.y1, r.x2, r.y2, r.colour);
      break;
    case kFilledBox:
      DrawFilledBox(s, frm, r.x1, r.y1, r.x2, r.y2, r.colour);
      break;
    case kPanel:
      DrawPanel(s, frm, r.x1, r.y1, r.x2, r.y2, r.colour);
      break;
  }
}

void DrawRows(const SimState& s, Surface& frm, std::initializer_list<Row> rows) {
  for (const Row& r : rows) DrawRow(s, frm, r);
}

// Group A: the displacer box's top edge, the hot wall with its pocket, the cold wall's upper
// part and the guide bars, these at the slider height the previous frame left.
void DrawStaticFirstPart(const SimState& s, Surface& frm) {
  const double y = s.SlideY;
  // clang-format off
  DrawRows(s, frm, {
      {kLine,      1090, 0,       1800, 0,       kBlack},     // A1 top edge of the box
      {kFilledBox, 1090, 0,       1140, 2600,    kHotWall},   // A2 hot wall, upper part
      {kFilledBox, 1090, 3400,    1140, 6000,    kHotWall},   // A3 hot wall, lower part
      {kFilledBox, 350,  2600,    400,  3350,    kHotWall},   // A4 pocket: back side
      {kFilledBox, 350,  2650,    1140, 2600,    kHotWall},   // A5 pocket: upper side
      {kFilledBox, 350,  3400,    1140, 3350,    kHotWall},   // A6 pocket: lower side
      {kFilledBox, 1800, 0,       1850, 2200,    kColdWall},  // A7 cold wall, upper part
      {kFilledBox, 1800, y - 850, 4700, y - 810, kGuide},     // A8 upper guide bar
      {kFilledBox, 1800, y + 850, 4700, y + 810, kGuide},     // A9 lower guide bar
  });
  // clang-format on
}

// Group B: the grey ring, drawn with the window's arc operation in window coordinates, then
// the crank disc and hub.
void DrawCrankRing(const SimState& s, Surface& frm) {
  const float cx = static_cast<float>(s.CrankX);
  const float cy = static_cast<float>(s.CrankY + s.FormOriginY);
  for (int k = 0; k < kRingArcs; ++k)
    frm.Arc(cx, cy, static_cast<float>(kRingRadius + k), static_cast<float>(kRingStart),
            static_cast<float>(kRingEnd), kGuide);
  DrawCircle(s, frm, s.CrankX, s.CrankY, kCrankDiscRadius, kBlack);  // B2 crank disc
  DrawCircle(s, frm, s.CrankX, s.CrankY, kCrankHubRadius, kBlack);   // B3 crank hub
}

// Group C: the cold wall's lower part and the box's bottom edge.
void DrawStaticSecondPart(const SimState& s, Surface& frm) {
  // clang-format off
  DrawRows(s, frm, {
      {kFilledBox, 1800, 3790, 1850, 6000, kColdWall},  // C1 cold wall, lower part
      {kLine,      1850, 6000, 1090, 6000, kBlack},     // C2 bottom edge of the box
  });
  // clang-format on
}

}  // namespace

// Group E, after the rod has been solved unseen: the spring, the channel continued to the end
// plate, and the two fixed rows of blocks.
void DrawLinearChannel(const SimState& s, Surface& frm) {
  const double x = s.SlideX;
  const double y = s.SlideY;
  DrawSpring(s, frm, x + kSpringStartFromSlider, kSpringEndX, s.CrankY, kSpringHalfHeight,
             kSpringCoils, kBlack);  // E2
  // clang-format off
  DrawRows(s, frm, {
      {kFilledBox, 7150, y - 850, 4700, y - 810, kGuide},  // E3 upper guide bar, continued
      {kFilledBox, 7150, y + 850, 4700, y + 810, kGuide},  // E4 lower guide bar, continued
      {kFilledBox, 7150, y - 850, 7200, y + 850, kGuide},  // E5 end plate
  });
  // clang-format on
  for (int k = 1; k <= kChannelBlocks; ++k) {  // E6 blocks above and below the channel
    const double left = 4480 + kPitch * k;
    const double right = 4600 + kPitch * k;
    DrawPanel(s, frm, left, y - 800, right, y - 450, kChannelBlock);
    DrawPanel(s, frm, left, y + 800, right, y + 450, kChannelBlock);
  }
}

std::string FixedPartsKey(const SimState& s) {
  return std::string(s.Rotary ? "rotary" : "linear") + " y" + std::to_string(s.SlideY) + " crank" +
         std::to_string(s.CrankX) + "," + std::to_string(s.CrankY) + " origin" +
         std::to_string(s.FormOriginX) + "," + std::to_string(s.FormOriginY);
}

void DrawFixedParts(const SimState& s, Surface& frm) {
  DrawStaticFirstPart(s, frm);
  if (s.Rotary) DrawCrankRing(s, frm);
  DrawStaticSecondPart(s, frm);
}

void DrawCrankPins(const SimState& s, Surface& frm) {
  DrawCircle(s, frm, s.PinX, s.PinY, s.PinRadius, kBlack);    // D1 crank pin
  DrawCircle(s, frm, s.Pin2X, s.Pin2Y, s.PinRadius, kBlack);  // D2 second crank pin
}

void DrawRod(const SimState& s, Surface& frm) {
  DrawCircle(s, frm, s.SlideX, s.SlideY, s.PinRadius, kBlack);   // D3 slider pin
  DrawLine(s, frm, s.PinX, s.PinY, s.SlideX, s.SlideY, kBlack);  // D3 rod
}

void DrawSlider(const SimState& s, Surface& frm) {
  const double x = s.SlideX;
  const double y = s.SlideY;
  const double o = s.SlideOffset;
  // clang-format off
  DrawRows(s, frm, {
      {kPanel, x - 350,      y - 780, x + 800,      y + 780, kSlider},  // F1 slider block
      {kPanel, x - 2600,     y - 200, x - 350,      y + 200, kSlider},  // F2 slider rod
      {kPanel, x - 700,      y - 200, x - 500,      y + 200, kBand},    // F3 band on the rod
      {kPanel, x - o - 1300, y - 200, x - o - 1500, y + 200, kBand},    // F4 second band
      {kPanel, x - o,        y - 200, x - o - 2250, y - 280, kStrip},   // F5 upper strip
      {kPanel, x - o,        y + 200, x - o - 2250, y + 280, kStrip},   // F6 lower strip
  });
  // clang-format on
}

void DrawLinearBlock(const SimState& s, Surface& frm) {
  const double x = s.SlideX;
  const double y = s.SlideY;
  DrawPanel(s, frm, x + 800, y - 400, x + 2800, y + 400, kSlider);  // G1 block behind the slider
  for (int k = 1; k <= kRibs; ++k)                                  // G2 ribs across it
    DrawPanel(s, frm, x + 800 + kPitch * k, y - 400, x + 860 + kPitch * k, y + 400, kBand);
}

void DrawDisplacer(const SimState& s, Surface& frm) {
  const double d = s.DispX;
  const double y = s.SlideY;
  const double o = s.SlideOffset;
  // clang-format off
  DrawRows(s, frm, {
      {kPanel, d,           y + 750, d + 200,     y + 2900, kDisplacer},  // H1 panel, lower half
      {kPanel, d + o + 600, y + 500, d,           y + 310,  kDisplacer},  // H2 lower arm
      {kPanel, d + o + 680, y + 310, d + o + 380, y + 500,  kArmBlock},   // H3 its dark block
      {kPanel, d,           y - 750, d + 200,     y - 2900, kDisplacer},  // H4 panel, upper half
      {kPanel, d + o + 630, y - 500, d,           y - 300,  kDisplacer},  // H5 upper arm
      {kPanel, d + o + 680, y - 300, d + o + 380, y - 500,  kArmBlock},   // H6 its dark block
  });
  // clang-format on
}

// A row of count + 1 parallel strokes, each rising to the right over one pitch with a small
// circle at both ends; the last one ends a pitch beyond endX.
void DrawSpring(const SimState& s, Surface& frm, double startX, double endX, double centreY,
                double halfHeight, int16_t count, Rgb colour) {
  const double pitch = (endX - startX) / count;
  for (int i = 0; i <= count; ++i) {
    const double lowX = startX + i * pitch;
    const double highX = startX + (i + 1) * pitch;
    DrawCircle(s, frm, lowX, centreY + halfHeight, kSpringEyeRadius, colour);
    DrawCircle(s, frm, highX, centreY - halfHeight, kSpringEyeRadius, colour);
    DrawLine(s, frm, lowX, centreY + halfHeight, highX, centreY - halfHeight, colour);
  }
}

}  // namespace quindara
