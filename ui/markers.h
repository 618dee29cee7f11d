// SPDX-License-Identifier: GPL-3.0-or-later
// The red markers of the diagram (Spx, Spy, Sp0) and of the gauge (Sp1): solid shapes that the
// view they lie on paints over its picture, in the places the core gives them, instead of
// widgets of their own. Moving one repaints its old and new place and nothing else; they are
// not in the accessibility tree (the diagram's description reads them out, the gauge's says
// when its marker is beyond the scale). A rectangle marker that reaches an end of its view
// stands beyond the gauge's scale there and is drawn as an arrowhead pointing out of it.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QRect>
#include <vector>

#include "port/control.h"

class QPainter;
class QRegion;
class QWidget;

namespace quindara {

class Markers {
 public:
  enum class Form { Circle, Rectangle };
  // The end of its view a rectangle marker reaches, if any.
  enum class End { None, Top, Bottom };
  struct Marker {
    Control control;
    Form form;
    QColor fill;
    QRect geometry;  // in the view's pixels
    bool visible;
    End told = End::None;  // what assistive technologies were last told
  };

  explicit Markers(QWidget& view) : view_(view) {}

  // Markers are added in the table's order, the one listed first on top.
  void Add(Control control, Form form, QColor fill, const QRect& geometry, bool visible);
  // Null for a control that is no marker of this view.
  const Marker* Find(Control control) const;
  void SetGeometry(Control control, const QRect& geometry);
  void SetVisible(Control control, bool visible);
  // The end the marker stands at, as assistive technologies were last told of it (at most every
  // kToldMs while its view is shown): End::None for a circle, or for a control that is no
  // marker.
  End Told(Control control) const;

  // Paints the markers within the region, over the view's picture.
  void Paint(QPainter& painter, const QRegion& region) const;
  // Paints, on a control of the view listed after some markers (so lying below them), the
  // parts of those markers that lie over it. The painter is in the control's own pixels.
  void PaintOver(QPainter& painter, Control below, const QRect& belowGeometry) const;

 private:
  End EndOf(const Marker& marker) const;
  void PaintOne(QPainter& painter, const Marker& marker) const;
  Marker* FindMutable(Control control);
  // A marker that came to or left an end: its view's box tells assistive technologies of its
  // new description, at most every kToldMs.
  void NoteEnd(Marker& marker);
  void Tell();

  QWidget& view_;
  std::vector<Marker> markers_;
  QElapsedTimer lastTold_;
  bool tellPending_ = false;
};

}  // namespace quindara
