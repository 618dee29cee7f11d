// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lesson_tools.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include "run/data_export.h"
#include "run/indicators.h"
#include "run/instruments.h"
#include "ui/accessibility.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace quindara {
namespace {

// Where the readout stands from the pointer, in pixels.
constexpr int kReadoutGap = 16;
// Room kept around the current point's marker that the readout never covers.
constexpr int kMarkerRoom = 4;
// How often a shown readout looks where the marker has gone.
constexpr int kFollowMs = 40;

QString DefaultFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

QByteArray Png(const QPixmap& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

bool IsDiagramButton(Control c) {
  return c == Control::BtClear || c == Control::BtPp || c == Control::BtPm;
}

}  // namespace

LessonTools::LessonTools(MainWindow& window) : window_(window) {
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), &window_), &QShortcut::activated,
          this, [this] {
            if (!window_.Closed()) ToggleInstruments(window_.Sim());
          });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), &window_), &QShortcut::activated,
          this, [this] { SaveData(); });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), &window_), &QShortcut::activated,
          this, [this] { SaveWindowPicture(); });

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
          if (!window_.Closed()) ApplyPreset(window_.Sim(), preset);
        },
        Qt::QueuedConnection);
  });
  wait->start();
}

QString LessonTools::ProposedName(const QString& kind, const QString& suffix, const QDateTime& at) {
  return QStringLiteral("quindara-%1-%2.%3")
      .arg(kind, at.toString(QStringLiteral("yyyyMMdd-HHmm")), suffix);
}

bool LessonTools::Save(const QString& title, const QString& kind, const QString& suffix,
                       const QString& filter, const QByteArray& contents) {
  const QString folder =
      DefaultFolder(suffix == QLatin1String("csv") ? QStandardPaths::DocumentsLocation
                                                   : QStandardPaths::PicturesLocation);
  const QString proposed =
      QDir(folder).filePath(ProposedName(kind, suffix, QDateTime::currentDateTime()));
  const QString path = askFileName(title, proposed, filter);
  if (path.isEmpty()) return false;
  // Written whole or not at all: the file appears only when everything is on the disk.
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
  if (!written) {
    showError(QStringLiteral("Impossibile salvare il file «%1»: %2.")
                  .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
  }
  return true;
}

bool LessonTools::SaveData() {
  if (window_.Closed()) return false;
  const std::string csv = DataCsv(window_.Sim().recorder);
  return Save(QStringLiteral("Salva i dati"), QStringLiteral("dati"), QStringLiteral("csv"),
              QStringLiteral("Dati CSV (*.csv)"),
              QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

bool LessonTools::SaveWindowPicture() {
  if (window_.Closed()) return false;
  return Save(QStringLiteral("Salva la finestra"), QStringLiteral("finestra"),
              QStringLiteral("png"), QStringLiteral("Immagine PNG (*.png)"), Png(WindowPicture()));
}

bool LessonTools::SaveDiagramPicture() {
  if (window_.Closed()) return false;
  return Save(QStringLiteral("Salva il diagramma"), QStringLiteral("diagramma"),
              QStringLiteral("png"), QStringLiteral("Immagine PNG (*.png)"), Png(DiagramPicture()));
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
  // The box with its border and its drawing, then every control on it but its buttons, in
  // stacking order (the last child painted is on top).
  box->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  client.render(&painter, client.pos(), QRegion(), QWidget::DrawWindowBackground);
  // The client area cuts its controls off, as it does in the window.
  painter.setClipRect(QRect(client.pos(), client.size()));
  for (QObject* object : client.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isHidden() || IsDiagramButton(ControlOfWidget(child))) continue;
    child->render(&painter, client.pos() + child->pos());
  }
  return picture;
}

QMenu* LessonTools::DiagramMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->addAction(QStringLiteral("Salva i dati"), this, [this] { SaveData(); });
  menu->addAction(QStringLiteral("Salva la finestra"), this, [this] { SaveWindowPicture(); });
  menu->addAction(QStringLiteral("Salva il diagramma"), this, [this] { SaveDiagramPicture(); });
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
  const SimState& s = window_.Sim().st;
  QWidget& client = static_cast<PictureBox*>(window_.Widget(Control::Pct))->Client();
  const qreal twipsPerPixel = kTwipsPerPixel / window_.Zoom();
  double volume = 0, pressure = 0;
  if (!DiagramPointAt(s, at.x() * twipsPerPixel, at.y() * twipsPerPixel, volume, pressure)) {
    HideReadout();
    return;
  }
  pointer_ = at;
  readout_->setText(QString::fromStdString(PointReadout(volume, pressure)));
  readout_->adjustSize();
  // Beside the pointer, on the first side that leaves the current point's marker free.
  const QRect keepFree =
      MarkerOnScreen().adjusted(-kMarkerRoom, -kMarkerRoom, kMarkerRoom, kMarkerRoom);
  const QPoint pointer = client.mapToGlobal(at);
  const QSize size = readout_->size();
  const QPoint sides[] = {
      {kReadoutGap, kReadoutGap},
      {kReadoutGap, -kReadoutGap - size.height()},
      {-kReadoutGap - size.width(), kReadoutGap},
      {-kReadoutGap - size.width(), -kReadoutGap - size.height()},
  };
  QRect place;
  for (const QPoint& side : sides) {
    place = QRect(pointer + side, size);
    if (!place.intersects(keepFree)) break;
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
