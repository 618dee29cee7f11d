// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "port/accessible_text.h"
#include "port/command_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "run/dispatch.h"
#include "ui/accessibility.h"
#include "ui/caption_label.h"
#include "ui/fonts.h"
#include "ui/frame_box.h"
#include "ui/picture_box.h"
#include "ui/pictures.h"
#include "ui/push_button.h"

namespace quindara {
namespace {

constexpr int kTimerIntervalMs = 10;
// Space between a bordered label's edge and its text, in pixels.
constexpr int kBorderedLabelIndent = 2;

QRect PixelGeometry(const ControlRow& spec) {
  return QRect(PixelsOf(spec.left), PixelsOf(spec.top), PixelsOf(spec.width),
               PixelsOf(spec.height));
}

bool IsLabel(Kind kind) {
  return kind == Kind::Label || kind == Kind::SunkenLabel || kind == Kind::FlatLabel;
}
bool IsButton(Kind kind) {
  return kind == Kind::Option || kind == Kind::Button || kind == Kind::PictureButton;
}
bool IsMarker(Kind kind) { return kind == Kind::CircleShape || kind == Kind::RectangleShape; }

// A widget that Tab may stop at. Qt takes Tab focus away from the options of a group but the
// one last focused; here the group decides where it is entered.
bool TabStop(QWidget* w, QWidget* window) {
  if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->focusProxy()) return false;
  const Control c = ControlOfWidget(w);
  if (c != Control::kCount && IsOption(c)) return w->focusPolicy() != Qt::NoFocus;
  return w->focusPolicy() & Qt::TabFocus;
}

// A label keeps the size it is placed with (CaptionLabel::Place).
void Place(QWidget* widget, const QRect& geometry) {
  if (auto* label = qobject_cast<CaptionLabel*>(widget))
    label->Place(geometry);
  else
    widget->setGeometry(geometry);
}

// The offscreen platform's made-up screen is no screen a window has to fit.
bool OnARealScreen() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  LoadFonts();
  InstallAccessibility();
  SetUpForm();
  // The form's own surface and controls lie on the stage, which the window centres.
  stage_ = new SurfaceView(this);
  stage_->setObjectName(QStringLiteral("Frm client"));
  stage_->setGeometry(rect());
  stage_->CreateSurface("Frm", palette().color(QPalette::Button));
  // Before the controls: an assistive technology may ask for the window's children while they
  // are being built.
  engine_ = new EnginePicture(*this, this);
  BuildControls();
  ConnectEvents();
  SetTabOrder();
  Widget(Control::BtGo)->setFocus(Qt::OtherFocusReason);
  // Qt may have made interfaces for the controls while they were being built.
  RenewAccessible(this);
  for (QWidget* widget : widgets_) RenewAccessible(widget);
  InstallZoomKeys();
  StartTimer();
  FlushBeforeSleeping();
}

MainWindow::~MainWindow() = default;

QObject& MainWindow::EngineObject() const { return *engine_; }

void MainWindow::SetUpForm() {
  setWindowTitle(QString::fromUtf8(Translated(kFormCaption)));
  setObjectName(QStringLiteral("Frm"));
  setFixedSize(PixelsOf(kFormWidthTwips), PixelsOf(kFormHeightTwips));
  setFont(ControlFont(FontStyle{}));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The focus is shown from the start, not only after the first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void MainWindow::InstallZoomKeys() {
  auto keyOf = [](Command command) { return QKeySequence(QString::fromUtf8(RowOf(command).key)); };
  // Ctrl++ and Ctrl+=, the same key without Shift; the same shortcut twice would be ambiguous
  // and do nothing.
  for (const QKeySequence& keys : {keyOf(Command::ZoomIn), QKeySequence("Ctrl+=")})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { StepZoom(1); });
  connect(new QShortcut(keyOf(Command::ZoomOut), this), &QShortcut::activated, this,
          [this] { StepZoom(-1); });
  connect(new QShortcut(keyOf(Command::ZoomReset), this), &QShortcut::activated, this, [this] {
    if (!fillsScreen_) SetZoom(1.0);
  });
}

void MainWindow::StartTimer() {
  // The timer runs from the window's creation; it only ends the frame loop's waits. A tick
  // that finds no frame loop active pauses it (nothing else needs it, and an idle window then
  // does not wake 100 times a second); the next wait starts it again.
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("Tim"));
  tim_->setTimerType(Qt::PreciseTimer);
  tim_->setInterval(kTimerIntervalMs);
  connect(tim_, &QTimer::timeout, this, [this] {
    TimerTicked(sim_);
    if (sim_.loopDepth == 0) tim_->stop();
  });
  tim_->start();
}

void MainWindow::FlushBeforeSleeping() {
  // Drawn frames reach the screen when the frame loop waits for its tick, or, inside the loop
  // but outside its waits (a handler's dialog), before the event loop sleeps. Only drawing
  // outside the frame loop asks for a flush of its own, an event a surface.
  for (ImageSurface* surface : {&Frm(), &Pct(), &PcC()})
    surface->SetFlushComing([this] { return sim_.loopDepth > 0; });
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { FlushSurfaces(); });
}

void MainWindow::FlushSurfaces() {
  if (sim_.closed) return;
  Frm().Flush();
  Pct().Flush();
  PcC().Flush();
}

ImageSurface& MainWindow::Frm() { return stage_->Surface(); }

QWidget& MainWindow::Stage() const { return *stage_; }

ImageSurface& MainWindow::Pct() {
  return static_cast<PictureBox*>(Widget(Control::Pct))->Surface();
}

ImageSurface& MainWindow::PcC() {
  return static_cast<PictureBox*>(Widget(Control::PcC))->Surface();
}

Markers* MainWindow::MarkersOf(Control control) {
  const ControlRow& spec = RowOf(control);
  if (!IsMarker(spec.kind)) return nullptr;
  return &static_cast<PictureBox*>(Widget(spec.container))->Client().Markers();
}

const Markers::Marker* MainWindow::MarkerOf(Control control) {
  Markers* markers = MarkersOf(control);
  return markers ? markers->Find(control) : nullptr;
}

QWidget* MainWindow::ClientOf(Control container) {
  if (container == kForm) return stage_;
  QWidget* widget = Widget(container);
  if (RowOf(container).kind == Kind::PictureBox) return &static_cast<PictureBox*>(widget)->Client();
  return widget;
}

QColor MainWindow::ResolveColour(const Colour& colour, QColor fallback) const {
  const QPalette& system = QWidget::palette();
  switch (colour.role) {
    case Colour::Role::Default:
      return fallback;
    case Colour::Role::Window:
      return system.color(QPalette::Base);
    case Colour::Role::WindowText:
      return system.color(QPalette::Text);
    case Colour::Role::Fixed:
      return QColor(colour.rgb.r, colour.rgb.g, colour.rgb.b);
  }
  return fallback;
}

void MainWindow::BuildControls() {
  // The table lists containers before their controls.
  for (const ControlRow& spec : ControlTable()) {
    twips_[static_cast<size_t>(spec.control)] =
        QRectF(spec.left, spec.top, spec.width, spec.height);
    if (IsMarker(spec.kind)) {
      // Painted by the picture box's view; the table's background is the marker's colour.
      MarkersOf(spec.control)
          ->Add(spec.control,
                spec.kind == Kind::CircleShape ? Markers::Form::Circle : Markers::Form::Rectangle,
                ResolveColour(spec.background, Qt::red), PixelGeometry(spec), spec.visible);
      continue;
    }
    QWidget* widget = CreateControl(spec, ClientOf(spec.container));
    widget->setObjectName(QString::fromUtf8(spec.name));
    widget->setFont(ControlFont(spec.font));
    MarkControl(widget, spec.control);
    const AccessibleText& accessible = AccessibleTextOf(spec.control);
    if (accessible.name) widget->setAccessibleName(QString::fromUtf8(Translated(accessible.name)));
    widget->setAccessibleDescription(QString::fromUtf8(Translated(accessible.description)));
    // Every control is shown or hidden explicitly: only what the simulation asks for later
    // changes its visibility.
    widget->setVisible(spec.visible);
    widgets_[static_cast<size_t>(spec.control)] = widget;
  }
  // Siblings stack in creation order; raising from the last listed to the first leaves the
  // first listed on top.
  for (auto it = ControlTable().rbegin(); it != ControlTable().rend(); ++it)
    if (QWidget* widget = Widget(it->control)) widget->raise();
  // A label of a picture box listed after markers lies below them: it paints the parts of
  // them over it.
  for (const ControlRow& spec : ControlTable()) {
    if (!IsLabel(spec.kind) || spec.container == kForm ||
        RowOf(spec.container).kind != Kind::PictureBox)
      continue;
    auto* label = static_cast<CaptionLabel*>(Widget(spec.control));
    Markers* markers = &static_cast<PictureBox*>(Widget(spec.container))->Client().Markers();
    label->SetOverlay([markers, label, control = spec.control](QPainter& p) {
      markers->PaintOver(p, control, label->geometry());
    });
  }
}

QWidget* MainWindow::CreateControl(const ControlRow& spec, QWidget* container) {
  const QString text = QString::fromUtf8(CaptionOf(spec.control));
  const QRect geometry = PixelGeometry(spec);
  QWidget* widget = nullptr;
  switch (spec.kind) {
    case Kind::Frame:
    case Kind::FlatFrame: {
      auto* frame = new FrameBox(spec.kind == Kind::FlatFrame, container);
      frame->SetCaption(text);
      widget = frame;
      break;
    }
    case Kind::Option:
    case Kind::Button:
    case Kind::PictureButton: {
      auto* button = new PushButton(text, container);
      button->setCheckable(spec.kind == Kind::Option);
      if (spec.kind == Kind::PictureButton) {
        const ControlPicture& arrow = *PictureOf(spec.control);
        button->setIcon(DrawnPicture(arrow, devicePixelRatioF()));
        button->setIconSize(QSize(arrow.width, arrow.height));
      }
      widget = button;
      break;
    }
    case Kind::TextBox: {
      auto* box = new QPlainTextEdit(container);
      box->setReadOnly(true);
      box->setLineWrapMode(QPlainTextEdit::NoWrap);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setPlainText(text);
      widget = box;
      break;
    }
    case Kind::PictureBox: {
      auto* box = new PictureBox(container);
      box->Build(geometry, spec.name, ResolveColour(spec.background, Qt::white));
      box->setFocusPolicy(Qt::TabFocus);
      widget = box;
      break;
    }
    case Kind::Label:
    case Kind::SunkenLabel:
    case Kind::FlatLabel: {
      auto* label = new CaptionLabel(container);
      label->setText(text);
      if (spec.kind == Kind::SunkenLabel) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      if (spec.kind == Kind::FlatLabel) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      label->setIndent(spec.kind == Kind::Label ? 0 : kBorderedLabelIndent);
      widget = label;
      break;
    }
    case Kind::CircleShape:
    case Kind::RectangleShape:
      // Markers are no widgets (BuildControls).
      return nullptr;
    case Kind::Picture: {
      auto* picture = new QLabel(container);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      picture->setPixmap(DrawnPicture(*PictureOf(spec.control), devicePixelRatioF()));
      widget = picture;
      break;
    }
  }
  Place(widget, geometry);
  ApplyColours(widget, spec);
  return widget;
}

void MainWindow::ApplyColours(QWidget* widget, const ControlRow& spec) {
  QPalette pal = widget->palette();
  // A colour the table leaves open stays the system's default for the kind of control.
  auto setGiven = [&](QPalette::ColorRole role, const Colour& colour) {
    if (colour.role != Colour::Role::Default) pal.setColor(role, ResolveColour(colour, {}));
  };
  if (IsLabel(spec.kind) || spec.kind == Kind::Frame || spec.kind == Kind::FlatFrame) {
    // Labels and frames are opaque, in the button face unless the table says otherwise.
    widget->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, ResolveColour(spec.background, pal.color(QPalette::Button)));
    setGiven(QPalette::WindowText, spec.foreground);
  } else if (spec.kind == Kind::PictureBox) {
    setGiven(QPalette::WindowText, spec.foreground);
  } else if (IsButton(spec.kind)) {
    setGiven(QPalette::ButtonText, spec.foreground);
  }
  widget->setPalette(pal);
}

void MainWindow::ConnectEvents() {
  for (const ControlRow& spec : ControlTable()) {
    if (spec.kind == Kind::Button || spec.kind == Kind::PictureButton) {
      const Control control = spec.control;
      connect(static_cast<QAbstractButton*>(Widget(control)), &QAbstractButton::clicked, this,
              [this, control] { ControlClicked(sim_, control); });
    }
  }
  for (size_t g = 0; g < kOptionGroupCount; ++g) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const ControlRow& spec : ControlTable())
      if (spec.kind == Kind::Option && GroupOf(spec.control) == static_cast<OptionGroup>(g))
        group->addButton(static_cast<QAbstractButton*>(Widget(spec.control)),
                         static_cast<int>(spec.control));
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { ControlClicked(sim_, static_cast<Control>(id)); });
    groups_[g] = group;
  }
}

void MainWindow::SetTabOrder() {
  std::vector<const ControlRow*> order;
  for (const ControlRow& spec : ControlTable())
    if (spec.tabIndex >= 0) order.push_back(&spec);
  std::sort(order.begin(), order.end(),
            [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
  for (size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(Widget(order[i - 1]->control), Widget(order[i]->control));
}

bool MainWindow::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  if (!from) return QWidget::focusNextPrevChild(next);
  auto groupOf = [this](QWidget* w) -> QButtonGroup* {
    const Control c = ControlOfWidget(w);
    return c != Control::kCount && IsOption(c) ? groups_[static_cast<size_t>(GroupOf(c))] : nullptr;
  };
  // The stops once round the focus chain. An option group is one stop, where the chain first
  // meets one of its options (the tab indexes of two groups interleave).
  struct Stop {
    QWidget* widget;
    QButtonGroup* group;
    std::vector<QWidget*> members;  // in chain order
  };
  std::vector<QWidget*> chain;
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
    if (TabStop(w, this) && ControlOfWidget(w) != Control::kCount) chain.push_back(w);
  // The chain is a ring: it starts at tab index 0.
  std::stable_sort(chain.begin(), chain.end(), [](QWidget* a, QWidget* b) {
    return RowOf(ControlOfWidget(a)).tabIndex < RowOf(ControlOfWidget(b)).tabIndex;
  });
  std::vector<Stop> stops;
  for (QWidget* w : chain) {
    QButtonGroup* group = groupOf(w);
    auto same = [&](const Stop& s) { return group && s.group == group; };
    if (auto it = std::find_if(stops.begin(), stops.end(), same); it != stops.end())
      it->members.push_back(w);
    else
      stops.push_back({w, group, {w}});
  }
  const auto at = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) {
    return s.widget == from || std::count(s.members.begin(), s.members.end(), from);
  });
  if (at == stops.end()) return QWidget::focusNextPrevChild(next);
  const size_t n = stops.size();
  const size_t here = static_cast<size_t>(at - stops.begin());
  const Stop& target = stops[next ? (here + 1) % n : (here + n - 1) % n];
  // A group is entered at its selected option; with none selected, at its first option going
  // forward and at its last going back.
  QWidget* w = target.widget;
  if (target.group) {
    QAbstractButton* checked = target.group->checkedButton();
    if (checked && std::count(target.members.begin(), target.members.end(), checked))
      w = checked;
    else
      w = next ? target.members.front() : target.members.back();
  }
  w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

int MainWindow::ZoomPx(double twips) const {
  return static_cast<int>(std::nearbyint(twips * zoom_ / kTwipsPerPixel));
}

QRect MainWindow::ZoomedGeometry(Control control) const {
  const QRectF& t = twips_[static_cast<size_t>(control)];
  return QRect(ZoomPx(t.x()), ZoomPx(t.y()), std::max(0, ZoomPx(t.width())),
               std::max(0, ZoomPx(t.height())));
}

void MainWindow::SetZoom(qreal zoom) {
  zoom = std::clamp(zoom, kZoomSteps.front(), kZoomSteps.back());
  if (zoom == zoom_ || sim_.closed) return;
  zoom_ = zoom;
  ApplyZoom();
}

void MainWindow::StepZoom(int steps) {
  // In full screen the picture already has the largest scale that fits.
  if (fillsScreen_) return;
  // The step nearest a zoom, then as many steps on.
  auto nearest = [](qreal zoom) {
    size_t at = 0;
    for (size_t i = 0; i < kZoomSteps.size(); ++i)
      if (std::abs(kZoomSteps[i] - zoom) < std::abs(kZoomSteps[at] - zoom)) at = i;
    return static_cast<int>(at);
  };
  const int at = nearest(zoom_);
  int to = std::clamp(at + steps, 0, static_cast<int>(kZoomSteps.size()) - 1);
  // Going up, the window stays on its screen: the largest step that fits is the last, and a
  // window already larger (Ctrl+0 on a small screen) grows no more.
  if (steps > 0 && OnARealScreen())
    to = std::max(at, std::min(to, nearest(LargestStepThatFits(kZoomSteps.back()))));
  SetZoom(kZoomSteps[static_cast<size_t>(to)]);
}

qreal MainWindow::LargestStepThatFits(qreal atMost) const {
  // Room for a title bar and a window manager's edges, which are not known before the window
  // is shown.
  constexpr int kFrameRoom = 48;
  const QScreen* s = screen();
  if (!s) return 1.0;
  const QSize room = s->availableSize() - QSize(kFrameRoom / 4, kFrameRoom);
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
    if (*it > atMost) continue;
    const double w = kFormWidthTwips * *it / kTwipsPerPixel;
    const double h = kFormHeightTwips * *it / kTwipsPerPixel;
    if (w <= room.width() && h <= room.height()) return *it;
  }
  return kZoomSteps.front();
}

void MainWindow::ApplyZoom() {
  const qreal dpr = devicePixelRatioF();
  const QSize form(ZoomPx(kFormWidthTwips), ZoomPx(kFormHeightTwips));
  // In full screen the window keeps the screen's size and the stage is centred on it.
  if (!fillsScreen_) setFixedSize(form);
  stage_->setGeometry(
      QRect(QPoint((width() - form.width()) / 2, (height() - form.height()) / 2), form));
  setFont(ControlFont(FontStyle{}, zoom_));
  const int line = std::max(1, static_cast<int>(std::nearbyint(zoom_)));
  // Containers come before their controls in the table, so that a box has its new client
  // area when its controls are placed on it.
  for (const ControlRow& spec : ControlTable()) {
    const QRect geometry = ZoomedGeometry(spec.control);
    if (Markers* markers = MarkersOf(spec.control)) {
      markers->SetGeometry(spec.control, geometry);
      continue;
    }
    QWidget* widget = Widget(spec.control);
    widget->setFont(ControlFont(spec.font, zoom_));
    switch (spec.kind) {
      case Kind::PictureBox:
        static_cast<PictureBox*>(widget)->Zoom(geometry, zoom_);
        break;
      case Kind::PictureButton: {
        auto* button = static_cast<QPushButton*>(widget);
        const ControlPicture& arrow = *PictureOf(spec.control);
        button->setIcon(DrawnPicture(arrow, dpr, zoom_));
        button->setIconSize(QSize(arrow.width, arrow.height) * zoom_);
        static_cast<PushButton*>(widget)->SetZoom(zoom_);
        widget->setGeometry(geometry);
        break;
      }
      case Kind::Picture:
        static_cast<QLabel*>(widget)->setPixmap(DrawnPicture(*PictureOf(spec.control), dpr, zoom_));
        widget->setGeometry(geometry);
        break;
      case Kind::Frame:
      case Kind::FlatFrame:
        static_cast<FrameBox*>(widget)->SetZoom(zoom_);
        widget->setGeometry(geometry);
        break;
      case Kind::Label:
      case Kind::SunkenLabel:
      case Kind::FlatLabel: {
        auto* label = static_cast<CaptionLabel*>(widget);
        if (spec.kind == Kind::FlatLabel) label->setLineWidth(line);
        if (spec.kind != Kind::Label)
          label->setIndent(static_cast<int>(std::nearbyint(kBorderedLabelIndent * zoom_)));
        label->Place(geometry);
        break;
      }
      case Kind::Option:
      case Kind::Button:
        static_cast<PushButton*>(widget)->SetZoom(zoom_);
        widget->setGeometry(geometry);
        break;
      default:
        widget->setGeometry(geometry);
        break;
    }
  }
  for (const ControlRow& spec : ControlTable()) FitCaption(spec.control);
  Frm().SetZoom(zoom_);
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  StepZoom(event->angleDelta().y() > 0 ? 1 : -1);
  event->accept();
}

void MainWindow::Activated() {
  if (sim_.closed) return;
  WindowActivated(sim_);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  // Only what the stage leaves uncovered: the margins of full screen.
  QPainter p(this);
  p.fillRect(event->rect(), palette().color(QPalette::Window));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  stage_->move((width() - stage_->width()) / 2, (height() - stage_->height()) / 2);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  // A screen smaller than the window (a netbook, a 1024 x 768 projector) gets it smaller.
  if (OnARealScreen()) SetZoom(ZoomToFit());
  // Some platforms do not activate a newly shown window by themselves: ask for it once the
  // window is on the screen, and run start-up anyway if the activation never comes.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!sim_.closed) activateWindow();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(kStartUpFallbackMs, this, &MainWindow::Activated);
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Start-up draws seven frames with their waits: it runs after the activation has been
  // delivered, not inside it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QMetaObject::invokeMethod(this, &MainWindow::Activated, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!sim_.closed) {
    if (!CloseRequested(sim_)) {
      event->ignore();
      return;
    }
    // The timer stays until the window is destroyed, and every wait starts it: a loop still
    // unwinding never waits for a tick that does not come.
    Frm().Detach();
    Pct().Detach();
    PcC().Detach();
  }
  event->accept();
}

// The window port.

void MainWindow::SetCaption(Control control, const std::string& text) {
  if (sim_.closed || !Widget(control)) return;
  const QString caption = QString::fromStdString(text);
  QWidget* widget = Widget(control);
  switch (RowOf(control).kind) {
    case Kind::Label:
    case Kind::SunkenLabel:
    case Kind::FlatLabel:
      // QLabel tells assistive technologies of a new text itself (a name-change event): that
      // is how a new phase caption is announced. A hidden label takes its text when shown.
      static_cast<CaptionLabel*>(widget)->SetCaption(caption);
      break;
    case Kind::Option:
    case Kind::Button:
    case Kind::PictureButton:
      static_cast<QAbstractButton*>(widget)->setText(caption);
      break;
    case Kind::Frame:
    case Kind::FlatFrame:
      static_cast<FrameBox*>(widget)->SetCaption(caption);
      break;
    case Kind::TextBox:
      static_cast<QPlainTextEdit*>(widget)->setPlainText(caption);
      break;
    default:
      break;
  }
  FitCaption(control);
}

namespace {

// What a control showing `shown` in the language `from` shows in `to`: its own caption, a
// caption the frames set (a phase, the energy's "calcolo..."), or a number with the other
// language's decimal point; nothing where it shows none of these.
std::optional<QString> InLanguage(const ControlRow& row, const QString& shown, Language from,
                                  Language to) {
  struct Candidate {
    std::string_view id;
    const char* italian;
  };
  std::vector<Candidate> candidates{{row.name, row.text}};
  for (Message m : {Message::PhaseCompression, Message::PhaseHeating, Message::PhaseExpansion,
                    Message::PhaseCooling, Message::Calculating}) {
    const MessageRow& message = MessageTable()[static_cast<size_t>(m)];
    candidates.push_back({message.id, message.text});
  }
  for (const Candidate& c : candidates)
    if (c.italian != nullptr && *c.italian != '\0' &&
        shown == QString::fromUtf8(TranslatedIn(from, c.id, c.italian)))
      return QString::fromUtf8(TranslatedIn(to, c.id, c.italian));
  const QChar fromPoint = QLatin1Char(RowOf(from).indicatorPoint);
  const QChar toPoint = QLatin1Char(RowOf(to).indicatorPoint);
  static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?(E[-+][0-9]+)?$"));
  if (fromPoint != toPoint && number.match(shown).hasMatch())
    return QString(shown).replace(fromPoint, toPoint);
  return std::nullopt;
}

}  // namespace

bool MainWindow::CaptionWidths(Control control, int& needed, int& room) const {
  QWidget* widget = Widget(control);
  if (widget == nullptr) return false;
  QString text;
  switch (RowOf(control).kind) {
    case Kind::Label:
    case Kind::SunkenLabel:
    case Kind::FlatLabel: {
      const auto* label = static_cast<const CaptionLabel*>(widget);
      text = label->Caption();
      room = label->contentsRect().width() - std::max(0, label->indent());
      break;
    }
    case Kind::Option:
    case Kind::Button: {
      const auto* button = static_cast<const PushButton*>(widget);
      text = button->text();
      room = button->CaptionRoom();
      break;
    }
    case Kind::Frame:
    case Kind::FlatFrame: {
      const auto* frame = static_cast<const FrameBox*>(widget);
      text = frame->Caption();
      room = frame->width() - 2 * frame->CaptionLeft();
      break;
    }
    default:
      return false;
  }
  needed = QFontMetrics(widget->font()).horizontalAdvance(text);
  return true;
}

void MainWindow::FitCaption(Control control) {
  if (CurrentLanguage() == Language::Italian && !condensed_) return;
  QWidget* widget = Widget(control);
  const ControlRow& spec = RowOf(control);
  if (widget == nullptr || spec.kind == Kind::TextBox) return;
  const QFont base = ControlFont(spec.font, zoom_);
  QFont fitted = base;
  int needed = 0, room = 0;
  if (CurrentLanguage() != Language::Italian) {
    if (widget->font() != base) widget->setFont(base);
    if (CaptionWidths(control, needed, room) && needed > room) {
      QString text;
      if (auto* label = qobject_cast<CaptionLabel*>(widget))
        text = label->Caption();
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
      else if (auto* frame = qobject_cast<FrameBox*>(widget))
        text = frame->Caption();
      fitted = FittedFont(base, text, room);
    }
  }
  if (widget->font() != fitted) widget->setFont(fitted);
  condensed_ = condensed_ || fitted != base;
}

void MainWindow::Retranslate(Language from) {
  setWindowTitle(QString::fromUtf8(Translated(kFormCaption)));
  for (const ControlRow& spec : ControlTable()) {
    QWidget* widget = Widget(spec.control);
    if (widget == nullptr) continue;
    QString shown;
    switch (spec.kind) {
      case Kind::Label:
      case Kind::SunkenLabel:
      case Kind::FlatLabel:
        shown = static_cast<CaptionLabel*>(widget)->Caption();
        break;
      case Kind::Option:
      case Kind::Button:
      case Kind::PictureButton:
        shown = static_cast<QAbstractButton*>(widget)->text();
        break;
      case Kind::Frame:
      case Kind::FlatFrame:
        shown = static_cast<FrameBox*>(widget)->Caption();
        break;
      case Kind::TextBox:
        shown = static_cast<QPlainTextEdit*>(widget)->toPlainText();
        break;
      default:
        continue;
    }
    if (const std::optional<QString> text = InLanguage(spec, shown, from, CurrentLanguage()))
      SetCaption(spec.control, text->toStdString());
    const AccessibleText& accessible = AccessibleTextOf(spec.control);
    if (accessible.name) widget->setAccessibleName(QString::fromUtf8(Translated(accessible.name)));
    widget->setAccessibleDescription(QString::fromUtf8(Translated(accessible.description)));
  }
}

void MainWindow::SetTextColour(Control control, Rgb colour) {
  if (sim_.closed || !Widget(control)) return;
  QWidget* widget = Widget(control);
  const Kind kind = RowOf(control).kind;
  const QPalette::ColorRole role = IsButton(kind)          ? QPalette::ButtonText
                                   : kind == Kind::TextBox ? QPalette::Text
                                                           : QPalette::WindowText;
  const QColor wanted(colour.r, colour.g, colour.b);
  if (widget->palette().color(role) == wanted) return;
  QPalette pal = widget->palette();
  pal.setColor(role, wanted);
  widget->setPalette(pal);
}

void MainWindow::SetVisible(Control control, bool visible) {
  if (sim_.closed) return;
  if (Markers* markers = MarkersOf(control)) {
    markers->SetVisible(control, visible);
    return;
  }
  QWidget* widget = Widget(control);
  if (widget->isHidden() != visible) return;
  if (!QAccessible::isActive()) {
    widget->setVisible(visible);
    return;
  }
  // Showing or hiding a control may cover or uncover a sibling (LabM(2) and LabM(1)).
  const std::vector<Control> before = ExposedSiblings(*this, control);
  widget->setVisible(visible);
  NotifyExposureChange(*this, control, before);
}

void MainWindow::Move(Control control, float left, float top) {
  if (sim_.closed || !Placeable({left, top})) return;
  twips_[static_cast<size_t>(control)].moveTo(left, top);
  if (Markers* markers = MarkersOf(control)) {
    markers->SetGeometry(control, ZoomedGeometry(control));
    return;
  }
  Widget(control)->move(ZoomPx(left), ZoomPx(top));
}

void MainWindow::MoveTop(Control control, float top) {
  if (sim_.closed || !Placeable({top})) return;
  twips_[static_cast<size_t>(control)].moveTop(top);
  if (Markers* markers = MarkersOf(control)) {
    markers->SetGeometry(control, ZoomedGeometry(control));
    return;
  }
  QWidget* widget = Widget(control);
  widget->move(widget->x(), ZoomPx(top));
}

void MainWindow::SetGeometry(Control control, float left, float top, float width, float height) {
  if (sim_.closed || !Placeable({left, top, width, height})) return;
  twips_[static_cast<size_t>(control)] = QRectF(left, top, width, height);
  if (Markers* markers = MarkersOf(control)) {
    markers->SetGeometry(control, ZoomedGeometry(control));
    return;
  }
  Place(Widget(control), ZoomedGeometry(control));
}

void MainWindow::ShowSelected(Control option) {
  if (sim_.closed || !IsOption(option)) return;
  // setChecked raises no click, so no handler runs here: the core calls it itself.
  static_cast<QAbstractButton*>(Widget(option))->setChecked(true);
}

void MainWindow::RequestClose() {
  if (sim_.closed) return;
  close();
}

void MainWindow::PrepareWait() {
  // The frame is complete: its changes go to the screen in one repaint.
  FlushSurfaces();
  // The tick that ends the wait must come.
  if (!tim_->isActive()) tim_->start();
}

void MainWindow::PumpEvents(bool holdUserInput) {
  PrepareWait();
  QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents;
  if (holdUserInput) flags |= QEventLoop::ExcludeUserInputEvents;
  QCoreApplication::processEvents(flags);
  // Clicks and keys read from the display during a held pass stay in Qt's platform queue, and
  // with the glib dispatcher only a pass after a wake-up hands them out; the wake-ups of the
  // wait are spent by then. Once the tick has ended the single frame's wait, one wake-up lets
  // the next pass outside it deliver them even when nothing else comes (the engine stopped, no
  // repaint). Only then: a wake-up before the tick would keep the held passes from sleeping.
  if (holdUserInput && !sim_.st.FrameWait)
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
      dispatcher->wakeUp();
}

}  // namespace quindara
