// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "port/command_table.h"
#include "port/message_table.h"
#include "port/translation.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace quindara {
namespace {

// The picture is printed as an image about this many pixels across (some 330 dots per inch
// across a landscape A4), its drawings drawn anew at that scale: a whole number of pixels for
// each of the window's, so that they fall on the image's pixels as on a screen's.
constexpr qreal kPrintedWidthPx = 3600;

// While it lives, every view of the picture shows its drawing drawn anew at the ratio.
class SharperViews {
 public:
  SharperViews(QWidget& picture, qreal ratio) {
    QList<SurfaceView*> views = picture.findChildren<SurfaceView*>();
    if (auto* own = qobject_cast<SurfaceView*>(&picture)) views.push_back(own);
    for (SurfaceView* view : views) {
      const ImageSurface& screen = view->Surface();
      if (ratio <= screen.Image().devicePixelRatio()) continue;
      auto sharper =
          std::make_unique<ImageSurface>(screen.Name(), *view, screen.Background(), ratio);
      sharper->SetZoom(screen.Zoom());
      screen.DrawAgainOn(*sharper);
      view->ShowInstead(sharper.get());
      shown_.push_back({view, std::move(sharper)});
    }
  }
  ~SharperViews() {
    for (Shown& s : shown_) s.view->ShowInstead(nullptr);
  }
  SharperViews(const SharperViews&) = delete;
  SharperViews& operator=(const SharperViews&) = delete;

 private:
  struct Shown {
    SurfaceView* view;
    std::unique_ptr<ImageSurface> surface;
  };
  std::vector<Shown> shown_;
};

void OpenPrintDialog(MainWindow& window) {
  if (window.Closed()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Quindara"));
  QPrintDialog dialog(&printer, &window);
  dialog.setWindowTitle(QString::fromUtf8(Tr(Message::PrintTitle)));
  // The dialog waits inside the frame loop's pump: a run stands still until it is closed.
  if (dialog.exec() != QDialog::Accepted || window.Closed()) return;
  if (!PrintPicture(window, printer))
    QMessageBox::warning(&window, QStringLiteral("Quindara"),
                         QString::fromUtf8(Tr(Message::PrintFailed)));
}

}  // namespace

void InstallPrinting(MainWindow& window) {
  QObject::connect(
      new QShortcut(QKeySequence(QString::fromUtf8(RowOf(Command::Print).key)), &window),
      &QShortcut::activated, &window, [&window] { OpenPrintDialog(window); });
}

bool PrintPicture(MainWindow& window, QPrinter& printer) {
  QWidget& picture = window.Stage();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter starts on the printable area, in the printer's pixels.
  const QRect page = painter.viewport();
  const qreal scale = std::min(page.width() / static_cast<qreal>(picture.width()),
                               page.height() / static_cast<qreal>(picture.height()));
  painter.translate((page.width() - picture.width() * scale) / 2,
                    (page.height() - picture.height() * scale) / 2);
  // Rendered straight on a printer, Qt would make an image of the picture at the printer's own
  // resolution (at 1200 dpi some 300 megabytes) and store it in JPEG, whose colours smear.
  const qreal ratio = std::max(1.0, std::round(std::min(scale, kPrintedWidthPx / picture.width())));
  QImage image(picture.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  {
    const SharperViews sharper(picture, ratio);
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawImage(QRectF(0, 0, picture.width() * scale, picture.height() * scale), image);
  return painter.end();
}

}  // namespace quindara
