// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: builds every control from the control table, implements the window port on
// Qt (surfaces on QImage, captions, visibility, geometry, closing, the event pump), and hands
// Qt's events to the core's dispatching.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "port/control_table.h"
#include "port/language_table.h"
#include "run/simulator.h"
#include "ui/control_widgets.h"
#include "ui/image_surface.h"
#include "ui/markers.h"

class QAbstractButton;
class QButtonGroup;

namespace quindara {

class EnginePicture;
class SurfaceView;

class MainWindow : public QWidget, public Window, public ControlWidgets {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window port.
  ImageSurface& Frm() override;
  ImageSurface& Pct() override;
  ImageSurface& PcC() override;
  void SetCaption(Control control, const std::string& text) override;
  void SetTextColour(Control control, Rgb colour) override;
  void SetVisible(Control control, bool visible) override;
  void Move(Control control, float left, float top) override;
  void MoveTop(Control control, float top) override;
  void SetGeometry(Control control, float left, float top, float width, float height) override;
  void ShowSelected(Control option) override;
  void RequestClose() override;
  void PumpEvents(bool holdUserInput) override;

  // The control's widget; null for the markers, which their picture box's view paints.
  QWidget* Widget(Control control) const override { return widgets_[static_cast<size_t>(control)]; }
  QWidget& FormWidget() override { return *this; }
  QObject& EngineObject() const override;
  // A marker's colour, place in its view and visibility; null for a control that is no marker.
  const Markers::Marker* MarkerOf(Control control);
  // The window's picture: the form's surface and its controls. It covers the window, except
  // while the window fills the screen, where it lies centred on the window's face colour.
  QWidget& Stage() const override;
  // The engine picture as assistive technologies see it.
  EnginePicture& Engine() const { return *engine_; }
  Simulator& Sim() { return sim_; }
  // The start-up sequence of the first activation has run to its end.
  bool StartUpDone() const { return sim_.startUpDone; }
  // A close request was accepted: nothing touches the controls or the surfaces any more.
  bool Closed() const { return sim_.closed; }

  // Zoom, as browsers have it: Ctrl++, Ctrl+- and Ctrl+0, and Ctrl with the mouse wheel, step
  // through these factors; everything grows with them, the layout in twips stays.
  static constexpr std::array<qreal, 13> kZoomSteps{0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                                    1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
  qreal Zoom() const override { return zoom_; }
  void SetZoom(qreal zoom);
  // One step up (+1) or down (-1) from the present zoom, kept within the steps.
  void StepZoom(int steps);
  // The largest step up to 100 % at which the window with room for a title bar fits the
  // available part of its screen.
  qreal ZoomToFit() const { return LargestStepThatFits(1.0); }
  // The largest step up to atMost at which the window with room for a title bar fits the
  // available part of its screen; the smallest step when none does.
  qreal LargestStepThatFits(qreal atMost) const;
  // While the window fills the screen, the screen gives its size: the zoom keys do nothing
  // (the picture already has the largest scale that fits) and a zoom leaves the window's size
  // alone and centres the stage on it.
  void SetFillsScreen(bool fills) { fillsScreen_ = fills; }
  bool FillsScreen() const { return fillsScreen_; }

  // Shows every text in the current language, the window having shown the language `from`:
  // the controls' own captions, the phase and the energy's captions the frames set, the
  // numbers' decimal point, the accessible names and descriptions, the title.
  void Retranslate(Language from);
  // A caption's width at its font against the room its control gives it, in pixels; false for
  // a control that shows no one-line caption.
  bool CaptionWidths(Control control, int& needed, int& room) const;

  // If no activation has come this long after the window was first shown, start-up runs
  // anyway: a window that is shown but never activated must not stay blank.
  static constexpr int kStartUpFallbackMs = 300;

 protected:
  // What every frame-loop wait does before it pumps: asks for the frame's repaints and makes
  // sure the timer is ticking.
  void PrepareWait();
  // Asks for the repaints of what the surfaces drew since they were last flushed.
  void FlushSurfaces();
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab: an option group is one stop, entered at its selected option.
  bool focusNextPrevChild(bool next) override;

 private:
  // The form's title, name, size, font and face colour.
  void SetUpForm();
  void BuildControls();
  QWidget* CreateControl(const ControlRow& spec, QWidget* container);
  void ApplyColours(QWidget* widget, const ControlRow& spec);
  void ConnectEvents();
  void SetTabOrder();
  QColor ResolveColour(const Colour& colour, QColor fallback) const;
  // The markers of the view a marker lies on; null for a control that is no marker.
  Markers* MarkersOf(Control control);
  // The widget that holds a container's controls: the client area of a picture box.
  QWidget* ClientOf(Control container);
  // Twips to the window's pixels at the present zoom.
  int ZoomPx(double twips) const;
  QRect ZoomedGeometry(Control control) const;
  // Gives every control its zoomed place, size, font and picture.
  void ApplyZoom();
  // In a language other than Italian, a caption wider than its room is condensed to fit
  // (FittedFont), never cut; Italian's captions keep the table's font as they always have.
  void FitCaption(Control control);
  bool condensed_ = false;  // a caption was condensed once
  // Ctrl++, Ctrl+= and Ctrl+- step the zoom; Ctrl+0 sets it back to 100 %.
  void InstallZoomKeys();
  // The 10 ms timer, Tim.
  void StartTimer();
  // Drawing outside the frame loop's waits reaches the screen before the event loop sleeps.
  void FlushBeforeSleeping();

  // Runs start-up if it has not run yet: called on every activation, and by the fallback.
  void Activated();

  Simulator sim_{*this};
  std::array<QWidget*, kControlCount> widgets_{};
  std::array<QButtonGroup*, kOptionGroupCount> groups_{};
  // Each control's place and size in twips, as the table gives it or the core last set it.
  std::array<QRectF, kControlCount> twips_{};
  qreal zoom_ = 1.0;
  bool fillsScreen_ = false;
  SurfaceView* stage_;
  EnginePicture* engine_ = nullptr;
  QTimer* tim_;
  bool shownOnce_ = false;
};

}  // namespace quindara
