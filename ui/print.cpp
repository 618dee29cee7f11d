// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <algorithm>

#include "ui/main_window.h"

namespace quindara {
namespace {

void OpenPrintDialog(MainWindow& window) {
  if (window.Closed()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Quindara"));
  QPrintDialog dialog(&printer, &window);
  dialog.setWindowTitle(QStringLiteral("Stampa"));
  // The dialog waits inside the frame loop's pump: a run stands still until it is closed.
  if (dialog.exec() != QDialog::Accepted || window.Closed()) return;
  if (!PrintPicture(window, printer))
    QMessageBox::warning(&window, QStringLiteral("Quindara"),
                         QStringLiteral("La stampa non è riuscita."));
}

}  // namespace

void InstallPrinting(MainWindow& window) {
  QObject::connect(new QShortcut(QKeySequence::Print, &window), &QShortcut::activated, &window,
                   [&window] { OpenPrintDialog(window); });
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
  painter.scale(scale, scale);
  picture.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return painter.end();
}

}  // namespace quindara
