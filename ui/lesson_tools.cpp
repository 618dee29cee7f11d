// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lesson_tools.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "port/command_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "run/indicators.h"
#include "run/lesson_commands.h"
#include "run/slow_motion.h"
#include "ui/accessibility.h"
#include "ui/file_save.h"
#include "ui/language_setting.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace quindara {
namespace {

// How often a shown readout looks where the marker has gone.
constexpr int kFollowMs = 40;

QString DefaultFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

// Empty when the picture could not be encoded.
QByteArray Png(const QPixmap& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
  return bytes;
}

bool InDiagramPicture(Control c) {
  return std::find(std::begin(kNotInDiagramPicture), std::end(kNotInDiagramPicture), c) ==
         std::end(kNotInDiagramPicture);
}

QString TextOf(const char* text) { return QString::fromUtf8(Translated(text)); }

}  // namespace

LessonTools::LessonTools(MainWindow& window) : window_(window) {
  for (const Command command : {Command::Instruments, Command::SaveData, Command::SaveWindow,
                                Command::AxisValues, Command::SlowMotion}) {
    connect(new QShortcut(QKeySequence(TextOf(RowOf(command).key)), &window_),
            &QShortcut::activated, this, [this, command] { Run(command); });
  }

  askFileName = [this](const QString& title, const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(&window_, title, proposed, filter);
  };
  showError = [this](const QString& message) {
    QMessageBox::warning(&window_, QStringLiteral("Quindara"), message);
  };

  readout_ = new QLabel(&window_, Qt::ToolTip | Qt::FramelessWindowHint);
  readout_->setObjectName(QStringLiteral("DiagramReadout"));
  readout_->setForegroundRole(QPalette::ToolTipText);
  readout_->setBackgroundRole(QPalette::ToolTipBase);
  readout_->setAutoFillBackground(true);
  readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
  readout_->setMargin(2);
  follow_ = new QTimer(this);
  follow_->setInterval(kFollowMs);
  connect(follow_, &QTimer::timeout, this, [this] {
    if (readout_->isVisible() && !window_.Closed()) ShowReadout(pointer_);
  });

  // The diagram box, its client area and the controls on it: the pointer's moves over any of
  // them, and a right click anywhere on the box.
  QWidget* box = window_.Widget(Control::Pct);
  box->installEventFilter(this);
  QWidget* client = &static_cast<PictureBox*>(box)->Client();
  client->setMouseTracking(true);
  client->installEventFilter(this);
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

void LessonTools::ApplyAfterStartUp(const Preset& preset) {
  if (preset.Empty()) return;
  // Start-up runs on the first activation, or after the fallback's delay: the preset follows
  // it as soon as it has run to its end, as clicks would.
  auto* wait = new QTimer(this);
  wait->setInterval(10);
  connect(wait, &QTimer::timeout, this, [this, wait, preset] {
    if (window_.Closed()) {
      wait->deleteLater();
      return;
    }
    if (!window_.StartUpDone()) return;
    wait->stop();
    wait->deleteLater();
    // In an event of its own: Go's run lasts until Stop.
    QMetaObject::invokeMethod(
        this,
        [this, preset] {
          // The views are told before Go, whose run lasts until Stop.
          for (const PresetStep& step : PresetSteps(preset)) {
            if (window_.Closed()) return;
            if (step.control == Control::BtGo) ShowViews();
            ApplyPresetStep(window_.Sim(), step);
          }
          if (!window_.Closed()) ShowViews();
        },
        Qt::QueuedConnection);
  });
  wait->start();
}

QString LessonTools::ProposedName(const QString& kind, const QString& suffix, const QDateTime& at) {
  return TextOf(kProposedFileName)
      .arg(kind, at.toString(QStringLiteral("yyyyMMdd-HHmmss")), suffix);
}

bool LessonTools::Run(Command command) {
  switch (command) {
    case Command::SaveData:
      return SaveData();
    case Command::SaveWindow:
      return SaveWindowPicture();
    case Command::SaveDiagram:
      return SaveDiagramPicture();
    case Command::AxisValues:
    case Command::SlowMotion: {
      const bool done = RunCommand(window_.Sim(), command).done;
      if (done) ShowViews();
      return done;
    }
    default:
      return RunCommand(window_.Sim(), command).done;
  }
}

void LessonTools::ShowViews() {
  // The diagram box's description says which views are on, for a screen reader.
  const Simulator& sim = window_.Sim();
  QStringList on;
  if (sim.axisValuesShown) on << TextOf(Text(Message::AxisValuesShown));
  if (sim.slowMotion != 1) on << QString::fromStdString(SlowMotionStatus(sim));
  SetAccessibleStatus(window_.Widget(Control::Pct), on.join(QStringLiteral(". ")));
}

bool LessonTools::Save(Command command, const QByteArray& contents) {
  // The data always has its header: only a picture that could not be encoded is empty, and
  // an empty file must not take the place of one that was there.
  if (contents.isEmpty()) {
    showError(TextOf(Text(Message::SavePictureFailed)));
    return false;
  }
  const CommandRow& row = RowOf(command);
  const QString suffix = TextOf(row.extension);
  const QString folder =
      DefaultFolder(suffix == QLatin1String("csv") ? QStandardPaths::DocumentsLocation
                                                   : QStandardPaths::PicturesLocation);
  const QString proposed =
      QDir(folder).filePath(ProposedName(TextOf(row.id), suffix, QDateTime::currentDateTime()));
  const QString path = askFileName(TextOf(row.title), proposed, TextOf(row.filter));
  if (path.isEmpty()) return false;
  // Written whole or not at all: the file takes the path only when all of it is on the disk.
  const QString failure = SaveWhole(path, contents);
  if (!failure.isEmpty()) {
    showError(failure);
    return false;
  }
  return true;
}

bool LessonTools::SaveData() {
  const CommandResult csv = RunCommand(window_.Sim(), Command::SaveData);
  return csv.done && Save(Command::SaveData,
                          QByteArray(csv.data.data(), static_cast<qsizetype>(csv.data.size())));
}

bool LessonTools::SaveWindowPicture() {
  if (!RunCommand(window_.Sim(), Command::SaveWindow).done) return false;
  return Save(Command::SaveWindow, Png(WindowPicture()));
}

bool LessonTools::SaveDiagramPicture() {
  if (!RunCommand(window_.Sim(), Command::SaveDiagram).done) return false;
  return Save(Command::SaveDiagram, Png(DiagramPicture()));
}

QPixmap LessonTools::WindowPicture() const { return window_.grab(); }

QPixmap LessonTools::DiagramPicture() const {
  auto* box = static_cast<PictureBox*>(window_.Widget(Control::Pct));
  QWidget& client = box->Client();
  const qreal dpr = window_.devicePixelRatioF();
  QPixmap picture(box->size() * dpr);
  picture.setDevicePixelRatio(dpr);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // The box with its border and its drawing, then every control on it but its buttons and the
  // settings' frames, in stacking order (the last child painted is on top).
  box->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  client.render(&painter, client.pos(), QRegion(), QWidget::DrawWindowBackground);
  // The client area cuts its controls off, as it does in the window.
  painter.setClipRect(QRect(client.pos(), client.size()));
  for (QObject* object : client.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isHidden() || !InDiagramPicture(ControlOfWidget(child))) continue;
    child->render(&painter, client.pos() + child->pos());
  }
  return picture;
}

QMenu* LessonTools::DiagramMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const CommandRow& row : CommandTable()) {
    if (!row.inDiagramMenu || row.frontEnds == FrontEnds::Page) continue;
    QAction* action =
        menu->addAction(TextOf(row.title), this, [this, command = row.command] { Run(command); });
    if (*row.key != '\0') action->setShortcut(QKeySequence(TextOf(row.key)));
    // The views a command switches show their state: checked while on, the rate in its tip.
    const Simulator& sim = window_.Sim();
    if (row.command == Command::AxisValues) {
      action->setCheckable(true);
      action->setChecked(sim.axisValuesShown);
    } else if (row.command == Command::SlowMotion) {
      action->setCheckable(true);
      action->setChecked(sim.slowMotion != 1);
      action->setToolTip(QString::fromStdString(SlowMotionStatus(sim)));
    }
  }
  menu->setToolTipsVisible(true);
  // The languages, each in its own words, the present one checked; the choice is kept for the
  // next runs.
  QMenu* languages = menu->addMenu(QString::fromUtf8(Tr(Message::LanguageMenu)));
  for (const LanguageRow& row : LanguageTable()) {
    if (!row.listed) continue;
    QAction* action = languages->addAction(TextOf(row.name), this, [this, l = row.language] {
      SaveLanguage(l);
      SwitchLanguage(window_, l);
    });
    action->setCheckable(true);
    action->setChecked(row.language == CurrentLanguage());
  }
  return menu;
}

QRect LessonTools::MarkerOnScreen() const {
  // Where the current point's marker stands, from the state as the frame placed it.
  const ControlRow& spec = RowOf(Control::Sp0);
  const MarkerCorner corner = CurrentPointMarker(window_.Sim().st);
  const qreal scale = window_.Zoom() / kTwipsPerPixel;
  const QRectF twips(corner.left, corner.top, spec.width, spec.height);
  QWidget& client = static_cast<PictureBox*>(window_.Widget(Control::Pct))->Client();
  const QRect pixels(QPointF(twips.topLeft() * scale).toPoint(),
                     QPointF(twips.bottomRight() * scale).toPoint());
  return QRect(client.mapToGlobal(pixels.topLeft()), pixels.size());
}

void LessonTools::ShowReadout(QPoint at) {
  QWidget& client = static_cast<PictureBox*>(window_.Widget(Control::Pct))->Client();
  const qreal twipsPerPixel = kTwipsPerPixel / window_.Zoom();
  const std::string text = ReadoutAt(window_.Sim(), at.x() * twipsPerPixel, at.y() * twipsPerPixel);
  if (text.empty()) {
    HideReadout();
    return;
  }
  pointer_ = at;
  readout_->setText(QString::fromStdString(text));
  readout_->adjustSize();
  // Beside the pointer, in the first place that keeps clear of the current point's marker and
  // inside the screen, else the first inside it.
  const QRect keepFree = MarkerOnScreen().adjusted(-kReadoutMarkerRoom, -kReadoutMarkerRoom,
                                                   kReadoutMarkerRoom, kReadoutMarkerRoom);
  const QPoint pointer = client.mapToGlobal(at);
  const QSize size = readout_->size();
  const QScreen* screen = window_.screen();
  const QRect visible = screen ? screen->availableGeometry() : QRect();
  QRect place;
  int best = -1;
  for (const ReadoutPlace& p : kReadoutPlaces) {
    const QPoint corner(pointer.x() + qRound(p.gapsX * kReadoutGap + p.widthsX * size.width()),
                        pointer.y() + qRound(p.gapsY * kReadoutGap + p.heightsY * size.height()));
    const QRect box(corner, size);
    const int score =
        (box.intersects(keepFree) ? 0 : 2) + (visible.isNull() || visible.contains(box) ? 1 : 0);
    if (score > best) {
      best = score;
      place = box;
    }
    if (score == 3) break;
  }
  readout_->move(place.topLeft());
  readout_->show();
  // The marker moves with every frame of a run: the readout follows, to keep it free.
  follow_->start();
}

void LessonTools::HideReadout() {
  readout_->hide();
  follow_->stop();
}

bool LessonTools::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || window_.Closed()) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      QWidget& client = static_cast<PictureBox*>(window_.Widget(Control::Pct))->Client();
      ShowReadout(widget->mapTo(&client, static_cast<QMouseEvent*>(event)->position().toPoint()));
      break;
    }
    case QEvent::Leave:
      if (widget == window_.Widget(Control::Pct)) HideReadout();
      break;
    case QEvent::ContextMenu: {
      HideReadout();
      QMenu* menu = DiagramMenu(&window_);
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace quindara
