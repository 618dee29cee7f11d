// SPDX-License-Identifier: GPL-3.0-or-later
// Expected drawings for the rendering tests: primitives written in a surface's drawing
// coordinates, shifted by its origin the way the primitives shift them, and compared with what
// a RecordingSurface recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "render/primitives.h"
#include "sim/defaults.h"
#include "sim/sim_state.h"
#include "tests/core/fake_window.h"

namespace quindara::test {

using Prims = std::vector<Prim>;

inline Prims Join(std::initializer_list<Prims> parts) {
  Prims out;
  for (const Prims& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Prims& operator+=(Prims& a, const Prims& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A surface with its drawing origin: expectations are written before the origin is added.
struct OnSurface {
  double ox;
  double oy;

  static float F(double v) { return static_cast<float>(v); }
  Prims Line(double x1, double y1, double x2, double y2, Rgb c) const {
    return {{"line", {F(ox + x1), F(oy + y1), F(ox + x2), F(oy + y2)}, c}};
  }
  Prims Fill(double x1, double y1, double x2, double y2, Rgb c) const {
    return {{"fill", {F(ox + x1), F(oy + y1), F(ox + x2), F(oy + y2)}, c}};
  }
  Prims Box(double x1, double y1, double x2, double y2, Rgb c) const {
    return {{"rect", {F(ox + x1), F(oy + y1), F(ox + x2), F(oy + y2)}, c}};
  }
  // A filled box with its black border drawn over it.
  Prims Panel(double x1, double y1, double x2, double y2, Rgb c) const {
    return Join({Fill(x1, y1, x2, y2, c), Box(x1, y1, x2, y2, kBlack)});
  }
  Prims Circle(double cx, double cy, double r, Rgb c) const {
    return {{"circle", {F(ox + cx), F(oy + cy), F(r)}, c}};
  }
};

inline const OnSurface kOnFrm{0, 800};
inline const OnSurface kOnPct{300, 7000};
inline const OnSurface kOnPcC{0, 0};

inline std::string Describe(const Prim& p) {
  std::ostringstream out;
  out << p.op << "(";
  for (size_t i = 0; i < p.args.size(); ++i) out << (i ? ", " : "") << p.args[i];
  out << ") rgb(" << int(p.colour.r) << ", " << int(p.colour.g) << ", " << int(p.colour.b) << ")";
  return out.str();
}

inline bool SamePrim(const Prim& a, const Prim& b, double tolerance) {
  if (a.op != b.op || !(a.colour == b.colour) || a.args.size() != b.args.size()) return false;
  for (size_t i = 0; i < a.args.size(); ++i)
    if (!(std::fabs(double(a.args[i]) - double(b.args[i])) <= tolerance)) return false;
  return true;
}

// The same primitives in the same order, coordinates within tolerance twips.
inline ::testing::AssertionResult SamePrims(const Prims& actual, const Prims& expected,
                                            double tolerance = 2e-3) {
  const size_t n = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i)
    if (!SamePrim(actual[i], expected[i], tolerance))
      return ::testing::AssertionFailure() << "primitive " << i << ": drawn " << Describe(actual[i])
                                           << ", expected " << Describe(expected[i]);
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure()
           << actual.size() << " primitives drawn, " << expected.size() << " expected"
           << (actual.size() > n ? "; first extra: " + Describe(actual[n])
                                 : "; first missing: " + Describe(expected[n]));
  return ::testing::AssertionSuccess();
}

// The fields the drawing reads, at the values start-up gives them.
inline SimState DrawingState() {
  SimState s;
  SetStartUpDefaults(s);
  s.GaugeZeroY = 4700;
  s.SlideY = 3000;
  return s;
}

}  // namespace quindara::test
