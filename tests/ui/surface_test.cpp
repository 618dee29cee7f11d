// SPDX-License-Identifier: GPL-3.0-or-later
// The three drawing surfaces and the primitives, checked on the pixels of the backing images.
#include <QPaintEvent>
#include <QPushButton>
#include <functional>
#include <numbers>
#include <random>

#include "render/primitives.h"
#include "tests/ui/ui_test_support.h"
#include "ui/image_surface.h"

namespace quindara::test {
namespace {

const QColor kRedQ(255, 0, 0);
constexpr double kPi = std::numbers::pi;

// The drawing origins that start-up sets.
SimState Origins() {
  SimState s;
  s.FormOriginX = 0;
  s.FormOriginY = 800;
  s.DiagOriginX = 300;
  s.DiagOriginY = 7000;
  return s;
}

struct SurfaceCase {
  const char* name;
  std::function<ImageSurface&(MainWindow&)> get;
  QPoint origin;  // logical pixels
};

const SurfaceCase kSurfaces[] = {
    {"Frm", [](MainWindow& w) -> ImageSurface& { return w.Frm(); }, {Px(0), Px(800)}},
    {"Pct", [](MainWindow& w) -> ImageSurface& { return w.Pct(); }, {Px(300), Px(7000)}},
    {"PcC", [](MainWindow& w) -> ImageSurface& { return w.PcC(); }, {0, 0}},
};

TEST(Surfaces, EachHasItsNameBackgroundAndSize) {
  DesktopWindow window;
  const QPalette system = window.palette();
  EXPECT_EQ(window.Frm().Name(), "Frm");
  EXPECT_EQ(window.Pct().Name(), "Pct");
  EXPECT_EQ(window.PcC().Name(), "PcC");
  EXPECT_EQ(window.Frm().Image().size() / window.Frm().Image().devicePixelRatio(), window.size());
  // The picture boxes draw inside their single-line border.
  EXPECT_EQ(window.Pct().Image().size() / window.Pct().Image().devicePixelRatio(),
            QSize(Px(9735) - 2, Px(7335) - 2));
  for (const SurfaceCase& c : kSurfaces) {
    SCOPED_TRACE(c.name);
    ImageSurface& surface = c.get(window);
    surface.Rect(0, 0, 3000, 3000, Rgb(1, 2, 3), true);
    const int before = surface.Clears();
    surface.Clear();
    EXPECT_EQ(surface.Clears(), before + 1);
    const QColor expected = QString(c.name) == "Frm" ? window.palette().color(QPalette::Button)
                                                     : system.color(QPalette::Base);
    EXPECT_EQ(CountColour(surface.Image(), expected),
              surface.Image().width() * surface.Image().height());
  }
}

TEST(Primitives, OriginIsChosenByTheSurfaceName) {
  const SimState s = Origins();
  for (const SurfaceCase& c : kSurfaces) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    ImageSurface& surface = c.get(window);
    DrawLine(s, surface, 0, 0, 100, 0, kRed);
    const QImage& image = surface.Image();
    // From the origin to 100 twips (6.7 pixels) right of it.
    EXPECT_TRUE(ColourNear(image, c.origin.x() + 1, c.origin.y(), kRedQ));
    EXPECT_TRUE(ColourNear(image, c.origin.x() + 5, c.origin.y(), kRedQ));
    EXPECT_FALSE(ColourNear(image, c.origin.x() + 9, c.origin.y(), kRedQ));
    for (const SurfaceCase& other : kSurfaces) {
      if (other.origin == c.origin || !image.rect().contains(other.origin + QPoint(3, 0))) continue;
      EXPECT_FALSE(ColourNear(image, other.origin.x() + 3, other.origin.y(), kRedQ, 2))
          << "drawn at the origin of " << other.name;
    }
  }
}

TEST(Primitives, CircleIsCentredAtTheOriginWithItsRadiusUnshifted) {
  DesktopWindow window;
  const SimState s = Origins();
  DrawCircle(s, window.Pct(), 0, 0, 150, kRed);  // 10 pixels
  const QImage& image = window.Pct().Image();
  const QPoint c(20, Px(7000));
  for (QPoint on : {QPoint(10, 0), QPoint(-10, 0), QPoint(0, 10), QPoint(0, -10)})
    EXPECT_TRUE(ColourNear(image, c.x() + on.x(), c.y() + on.y(), kRedQ)) << on.x() << on.y();
  EXPECT_FALSE(ColourNear(image, c.x(), c.y(), kRedQ, 3));
  EXPECT_FALSE(ColourNear(image, c.x() + 14, c.y(), kRedQ, 2));
}

TEST(Primitives, BoxCornersMayComeInEitherOrder) {
  const SimState s = Origins();
  using Draw = void (*)(const SimState&, Surface&, double, double, double, double, Rgb);
  struct Case {
    const char* name;
    Draw draw;
    bool filled;
  };
  for (const Case& c :
       {Case{"DrawBox", &DrawBox, false}, Case{"DrawFilledBox", &DrawFilledBox, true}}) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    ImageSurface& pct = window.Pct();
    c.draw(s, pct, 0, 0, 500, -400, kRed);
    const QImage first = pct.Image().copy();
    pct.Clear();
    c.draw(s, pct, 500, -400, 0, 0, kRed);
    EXPECT_EQ(pct.Image(), first);
    // The calibration square's place: 20..53 across, 440..467 down.
    const int left = 20, right = 20 + Px(500), bottom = Px(7000), top = Px(7000 - 400);
    for (QPoint corner :
         {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)})
      EXPECT_TRUE(ColourNear(first, corner.x(), corner.y(), kRedQ));
    EXPECT_EQ(PixelAt(first, (left + right) / 2, (top + bottom) / 2) == kRedQ, c.filled);
    EXPECT_FALSE(ColourNear(first, right + 4, top, kRedQ, 1));
  }
}

TEST(Primitives, PanelIsFilledAndBorderedInBlack) {
  DesktopWindow window;
  const SimState s = Origins();
  DrawPanel(s, window.Frm(), 1500, 300, 3000, 1500, kBlue);
  const QImage& image = window.Frm().Image();
  const int left = Px(1500), right = Px(3000), top = Px(1100), bottom = Px(2300);
  EXPECT_EQ(PixelAt(image, (left + right) / 2, (top + bottom) / 2), QColor(0, 0, 255));
  EXPECT_EQ(PixelAt(image, left + 2, top + 2), QColor(0, 0, 255));
  const QColor black(0, 0, 0);
  int blackEdges = 0;
  for (QPoint edge : {QPoint(left, (top + bottom) / 2), QPoint(right, (top + bottom) / 2),
                      QPoint((left + right) / 2, top), QPoint((left + right) / 2, bottom)})
    blackEdges += ColourNear(image, edge.x(), edge.y(), black) &&
                  !ColourNear(image, edge.x(), edge.y(), QColor(0, 0, 255), 0);
  EXPECT_EQ(blackEdges, 4);
  // Nothing blue outside the border.
  EXPECT_FALSE(ColourNear(image, left - 1, (top + bottom) / 2, QColor(0, 0, 255), 0));
  EXPECT_FALSE(ColourNear(image, right + 1, (top + bottom) / 2, QColor(0, 0, 255), 0));
}

// Whether the arc drawn covers the circle's point at the angle (radians, counter-clockwise
// from 3 o'clock on the screen).
bool Covers(const QImage& image, QPointF centre, double radius, double angle) {
  const double x = centre.x() + radius * std::cos(angle);
  const double y = centre.y() - radius * std::sin(angle);
  return ColourNear(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                    kRedQ);
}

TEST(Primitives, ArcsRunCounterClockwiseAlsoAcrossAngleZero) {
  struct Case {
    const char* name;
    double start, end;
    std::vector<double> covered, uncovered;  // angles in degrees
  };
  const Case cases[] = {
      {"upper-right quarter", 0, kPi / 2, {10, 45, 80}, {135, 225, 315}},
      {"right half across 0", 3 * kPi / 2, kPi / 2, {-80, -45, 0, 45, 80}, {135, 180, 225}},
      {"left half", kPi / 2, 3 * kPi / 2, {100, 180, 260}, {-45, 0, 45}},
      {"lower half across 0 the long way", 0, kPi, {10, 90, 170}, {200, 270, 340}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    const QPointF centre(3000.0 / 15, 3000.0 / 15);
    const double radius = 1500.0 / 15;
    window.Frm().Arc(3000, 3000, 1500, static_cast<float>(c.start), static_cast<float>(c.end),
                     kRed);
    for (double a : c.covered)
      EXPECT_TRUE(Covers(window.Frm().Image(), centre, radius, a * kPi / 180)) << a;
    for (double a : c.uncovered)
      EXPECT_FALSE(Covers(window.Frm().Image(), centre, radius, a * kPi / 180)) << a;
  }
}

TEST(Primitives, DegenerateAndFarAwayDrawingIsHarmless) {
  DesktopWindow window;
  ImageSurface& frm = window.Frm();
  const SimState s = Origins();
  DrawLine(s, frm, 1500, 1500, 1500, 1500, kRed);
  EXPECT_LE(CountColour(frm.Image(), kRedQ),
            1 * frm.Image().devicePixelRatio() * frm.Image().devicePixelRatio());
  frm.Clear();
  // Clipped without error; nothing lands inside.
  DrawLine(s, frm, -1e7, -5e6, -1e7, 5e6, kRed);
  DrawBox(s, frm, 1e8, 1e8, 2e8, 2e8, kRed);
  frm.Line(std::nanf(""), 0, 100, 100, kRed);
  frm.Circle(100, 100, std::numeric_limits<float>::infinity(), kRed);
  EXPECT_EQ(CountColour(frm.Image(), kRedQ), 0);
  // Ticks reaching beyond an edge are cut at the edge.
  DrawLine(s, window.Pct(), -1000, -100, 300, -100, kRed);
  EXPECT_TRUE(ColourNear(window.Pct().Image(), 0, Px(6900), kRedQ));
}

TEST(Surfaces, DrawingPersistsAcrossRepaintsAndHidingAndControlsStayAbove) {
  DesktopWindow window;
  // A red field under the Go button and beside it.
  window.Frm().Rect(12000, 0, 14500, 1500, kRed, true);
  QWidget* go = Find(window, "BtGo");
  const QPoint inGo = go->geometry().center();
  const QPoint besideGo(Px(12750), Px(150));
  const QImage shown = window.grab().toImage();
  EXPECT_NE(PixelAt(shown, inGo.x(), inGo.y()), kRedQ);
  EXPECT_EQ(PixelAt(shown, besideGo.x(), besideGo.y()), kRedQ);
  window.show();
  window.hide();
  window.show();
  const QImage again = window.grab().toImage();
  EXPECT_EQ(PixelAt(again, besideGo.x(), besideGo.y()), kRedQ);
  window.hide();
}

TEST(Surfaces, DrawingOnTheHiddenGaugeBoxPersistsAndShowsWhenItIsShown) {
  DesktopWindow window;
  QWidget* pcc = Find(window, "PcC");
  ASSERT_TRUE(pcc->isHidden());
  window.PcC().Line(0, 1500, 255, 1500, kRed);
  window.PcC().Rect(0, 3000, 255, 3300, kBlue, true);
  window.SetVisible(Control::PcC, true);
  const QImage shown = pcc->grab().toImage();
  // The box's client starts inside its one-pixel border.
  EXPECT_TRUE(ColourNear(shown, 1 + 8, 1 + Px(1500), kRedQ));
  EXPECT_TRUE(ColourNear(shown, 1 + 8, 1 + Px(3150), QColor(0, 0, 255)));
  EXPECT_EQ(PixelAt(shown, 1 + 8, 1 + Px(5000)), window.palette().color(QPalette::Base));
}

TEST(Surfaces, AreSharpAtADevicePixelRatioOfTwo) {
  QWidget view;
  view.resize(100, 50);
  ImageSurface surface("Pct", view, Qt::white, 2.0);
  EXPECT_EQ(surface.Image().size(), QSize(200, 100));
  surface.Line(0, 300, 1500, 300, kRed);
  surface.Circle(750, 375, 300, kBlue);
  int reds = 0, others = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const QColor c = surface.Image().pixelColor(x, y);
      if (c == kRedQ)
        ++reds;
      else if (c != QColor(Qt::white) && c != QColor(0, 0, 255))
        ++others;
    }
  // Whole pixels only, no blended edges; the line one logical pixel (two device pixels) thick.
  EXPECT_EQ(others, 0);
  EXPECT_GE(reds, 2 * 190);
  EXPECT_LE(reds, 2 * 202);
  EXPECT_TRUE(ColourNear(surface.Image(), 50, 20, kRedQ, 0));
}

}  // namespace
}  // namespace quindara::test

namespace quindara::test {
namespace {

// Collects the regions a widget is asked to repaint.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint)
      painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  // The region repainted once the pending repaints have been delivered.
  QRegion Settle() {
    painted = QRegion();
    QTest::qWait(50);
    return painted;
  }
  QRegion painted;

 private:
  QWidget* widget_;
};

TEST(Surfaces, ACopyOfTheImageKeepsItsPixelsWhileTheSurfaceDrawsOn) {
  // The surface's painter lives from frame to frame; a copy taken of its image (an export, a
  // test) must not receive what is drawn after it, nor take the surface's later drawing away.
  auto window = StartedWindow();
  ImageSurface& frm = window->Frm();
  frm.Clear();
  frm.SaveSnapshot("copy test");
  frm.Line(1500, 3000, 3000, 3000, kRed);
  const QImage copy = frm.Image();
  const int redInCopy = CountColour(copy, kRedQ);
  ASSERT_GT(redInCopy, 0);
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(frm.RestoreSnapshot("copy test"));
    frm.Rect(1500, 4000, 3000, 4500, kRed, true);
    frm.Flush();
    window->repaint();
  }
  EXPECT_EQ(CountColour(copy, kRedQ), redInCopy);
  const QImage now = frm.Image();
  EXPECT_EQ(now.pixelColor(150, 200), window->Frm().Background()) << "the line was restored away";
  EXPECT_EQ(now.pixelColor(150, 283), kRedQ) << "the filled rectangle was drawn";
}

TEST(Surfaces, RepaintWhatWasDrawnAndWhatAClearErased) {
  auto window = StartedWindow();
  // The form's surface is shown by the window's stage, which covers the window.
  PaintSpy spy(&window->Stage());
  // Erasing the engine picture of start-up repaints it.
  window->Frm().Clear();
  EXPECT_GT(spy.Settle().boundingRect().width(), Px(5000));
  window->Frm().Line(1500, 3000, 3000, 3000, kRed);
  QRegion region = spy.Settle();
  EXPECT_TRUE(region.contains(QPoint(150, 200)));
  EXPECT_LT(region.boundingRect().width(), window->width() / 4);
  EXPECT_LT(region.boundingRect().height(), window->height() / 4);
  // The clear repaints the line's place, and nothing else changed.
  window->Frm().Clear();
  region = spy.Settle();
  EXPECT_TRUE(region.contains(QPoint(150, 200)));
  EXPECT_LT(region.boundingRect().width(), window->width() / 4);
  window->Frm().Clear();
  EXPECT_TRUE(spy.Settle().isEmpty());
}

}  // namespace
}  // namespace quindara::test

namespace quindara::test {
namespace {

TEST(Surfaces, APrimitiveChangesNoPixelOutsideWhatARestoreCopiesBack) {
  // Restoring a snapshot copies back only the rectangles drawn over it, each a primitive's
  // box widened for the pen: every pixel a primitive sets must lie in them, at any zoom, for
  // any fraction of a pixel its coordinates fall on.
  DesktopWindow window;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(200, 9000), size(0, 700), angle(-7, 7);
  for (double zoom : {1.0, 1.5, 0.67, 0.5}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    window.SetZoom(zoom);
    ImageSurface& s = window.Pct();
    s.Clear();
    s.SaveSnapshot("blank");
    const QImage blank = s.Image();
    for (int i = 0; i < 400; ++i) {
      const float x = at(random), y = at(random), w = size(random), h = size(random);
      // Whole pixels and half pixels as well as any fraction.
      const float step = i % 3 == 0 ? 15.0f : i % 3 == 1 ? 7.5f : 0.0f;
      auto snap = [&](float v) { return step > 0 ? std::round(v / step) * step : v; };
      switch (i % 5) {
        case 0:
          s.Line(snap(x), snap(y), snap(x + w - 350), snap(y + h - 350), kBlack);
          break;
        case 1:
          s.Rect(snap(x), snap(y), snap(x + w), snap(y + h / 20), kBlack, false);
          break;
        case 2:
          s.Rect(snap(x), snap(y), snap(x + w / 20), snap(y + h), kBlack, true);
          break;
        case 3:
          s.Circle(snap(x), snap(y), snap(w / 8), kBlack);
          break;
        case 4:
          s.Arc(snap(x), snap(y), snap(w / 4), angle(random), angle(random), kBlack);
          break;
      }
      ASSERT_TRUE(s.RestoreSnapshot("blank"));
      ASSERT_EQ(s.Image(), blank) << "primitive " << i;
    }
  }
}

}  // namespace
}  // namespace quindara::test

namespace quindara::test {
namespace {

TEST(Surfaces, ARectangleHasThePixelsQtPaintsForItWhereverItLies) {
  // At 100 % a surface sets a rectangle's outline itself instead of through Qt's stroker: the
  // pixels must be those Qt paints, for rectangles anywhere, of any size, on whole, half and
  // nearly whole pixels, and partly outside the picture, filled or not, and panels.
  DesktopWindow window;
  ImageSurface& surface = window.Pct();
  surface.Clear();
  const QImage start = surface.Image();
  QImage expected = start.copy();
  const qreal ratio = expected.devicePixelRatio();
  const float width = static_cast<float>(start.width() / ratio * kTwipsPerPixel);
  const float height = static_cast<float>(start.height() / ratio * kTwipsPerPixel);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> x(-300, width + 300), y(-300, height + 300);
  std::uniform_int_distribution<int> small(-40, 40), colour(0, 255);
  for (int i = 0; i < 1500; ++i) {
    float x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
    switch (i % 5) {
      case 1:  // tiny, or flat
        x2 = x1 + static_cast<float>(small(random));
        y2 = y1 + static_cast<float>(small(random));
        break;
      case 2:  // whole twips
        for (float* v : {&x1, &y1, &x2, &y2}) *v = std::round(*v);
        break;
      case 3:  // whole and half pixels
        for (float* v : {&x1, &y1, &x2, &y2}) *v = std::round(*v / 7.5f) * 7.5f;
        break;
      case 4:  // just off whole pixels
        for (float* v : {&x1, &y1, &x2, &y2})
          *v = std::round(*v / 15) * 15 + static_cast<float>(small(random) % 3) * 0.001f;
        break;
    }
    const Rgb c{static_cast<uint8_t>(colour(random)), static_cast<uint8_t>(colour(random)),
                static_cast<uint8_t>(colour(random))};
    const bool filled = i % 2 == 1;
    // Some filled ones are panels: the black outline comes after the filling, on its corners.
    const bool panel = i % 4 == 3;
    surface.Rect(x1, y1, x2, y2, c, filled);
    if (panel) surface.Rect(x1, y1, x2, y2, Rgb{0, 0, 0}, false);
    {
      QPainter p(&expected);
      p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
      QPen pen(QColor(c.r, c.g, c.b));
      pen.setWidthF(ratio);
      pen.setCosmetic(true);
      p.setPen(pen);
      p.setBrush(filled ? QBrush(QColor(c.r, c.g, c.b)) : QBrush(Qt::NoBrush));
      p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
      if (panel) {
        pen.setColor(Qt::black);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
      }
    }
    ASSERT_EQ(surface.Image(), expected)
        << "rectangle " << i << ": " << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
  EXPECT_NE(surface.Image(), start);
}

TEST(Surfaces, PaintingAFrameAtOnceGivesThePictureOfPaintingEachPrimitiveAtOnce) {
  // A surface paints what was drawn when it is next shown or read and leaves out a shape that
  // a later one paints over, also over a restored snapshot: the picture must be that of
  // clearing, then painting every primitive as it comes. Shapes are drawn from a small set, so
  // that the same one comes again, in another colour, filled or not, with others between.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> at(300, 6000), size(0, 900), angle(-7, 7);
  struct Shape {
    int kind;
    float x, y, w, h, a, b;
  };
  std::vector<Shape> shapes;
  for (int i = 0; i < 12; ++i)
    shapes.push_back(
        {i % 5, at(random), at(random), size(random), size(random), angle(random), angle(random)});
  const Rgb colours[] = {kBlack, kRed, kWhite, GrayLevel(150)};
  struct Drawing {
    const Shape* shape;
    Rgb colour;
    bool filled;
  };
  auto pick = [&] {
    return Drawing{&shapes[std::uniform_int_distribution<size_t>(0, shapes.size() - 1)(random)],
                   colours[std::uniform_int_distribution<int>(0, 3)(random)],
                   std::uniform_int_distribution<int>(0, 1)(random) == 1};
  };
  auto draw = [](ImageSurface& surface, const Drawing& d) {
    const Shape& s = *d.shape;
    switch (s.kind) {
      case 0:
        surface.Line(s.x, s.y, s.x + s.w, s.y + s.h, d.colour);
        break;
      case 1:
      case 2:
        surface.Rect(s.x, s.y, s.x + s.w, s.y + s.h / 3, d.colour, d.filled);
        break;
      case 3:
        surface.Circle(s.x, s.y, s.w / 4, d.colour);
        break;
      case 4:
        surface.Arc(s.x, s.y, s.w / 3, s.a, s.b, d.colour);
        break;
    }
  };
  for (double zoom : {1.0, 1.5, 0.67, 2.0}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    DesktopWindow eachWindow, frameWindow;
    eachWindow.SetZoom(zoom);
    frameWindow.SetZoom(zoom);
    ImageSurface& each = eachWindow.Pct();
    ImageSurface& frame = frameWindow.Pct();
    // What each frame restores: a few shapes drawn on the cleared surface.
    std::vector<Drawing> fixed;
    for (int i = 0; i < 6; ++i) fixed.push_back(pick());
    frame.Clear();
    for (const Drawing& d : fixed) draw(frame, d);
    frame.SaveSnapshot("fixed");
    for (int f = 0; f < 16; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      ASSERT_TRUE(frame.RestoreSnapshot("fixed"));
      each.Clear();
      for (const Drawing& d : fixed) {
        draw(each, d);
        each.Image();
      }
      for (int i = 0; i < 25; ++i) {
        const Drawing d = pick();
        draw(frame, d);
        draw(each, d);
        each.Image();
      }
      ASSERT_EQ(each.Image(), frame.Image());
    }
  }
}

}  // namespace
}  // namespace quindara::test
