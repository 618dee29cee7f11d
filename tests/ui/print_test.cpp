// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the window's picture on one landscape page of A4 or Letter, whole, fitted to the
// page and centred, on white paper, in the colours of the screen, the selected options' dark
// faces included (printed to a PDF file, rasterised by poppler's pdftoppm); in the PDF one
// lossless image three times finer than the screen, its drawings drawn anew at that scale (read
// back by pdfimages); Ctrl+P opens the dialog.
#include "ui/print.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "run/lesson_commands.h"
#include "tests/ui/ui_test_support.h"
#include "ui/picture_box.h"
#include "ui/push_button.h"

namespace quindara::test {
namespace {

// The pages of a PDF as images at the resolution, or none when pdftoppm fails.
std::vector<QImage> Rasterise(const QString& pdf, int dpi) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  EXPECT_FALSE(tool.isEmpty()) << "pdftoppm is missing: install poppler-utils (scripts/setup.sh)";
  if (tool.isEmpty()) return {};
  const QString prefix = pdf + QStringLiteral("-page");
  QProcess process;
  process.start(tool, {"-r", QString::number(dpi), "-png", pdf, prefix});
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  std::vector<QImage> pages;
  const QFileInfo info(pdf);
  for (const QFileInfo& page : QDir(info.path())
                                   .entryInfoList({info.fileName() + QStringLiteral("-page*.png")},
                                                  QDir::Files, QDir::Name))
    pages.push_back(QImage(page.filePath()).convertToFormat(QImage::Format_RGB32));
  return pages;
}

// Runs one of poppler's tools; its standard output.
QString Poppler(const char* name, const QStringList& arguments) {
  const QString tool = QStandardPaths::findExecutable(QString::fromUtf8(name));
  EXPECT_FALSE(tool.isEmpty()) << name << " is missing: install poppler-utils (scripts/setup.sh)";
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The window printed into a PDF file of dir: its path, or an empty one where printing failed.
// On A4 across, as the print dialog proposes.
QString PrintedPdf(MainWindow& window, const QTemporaryDir& dir, const QString& name) {
  const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  return PrintPicture(window, printer) ? pdf : QString();
}

// The first image of a PDF, as pdfimages extracts it.
QImage PdfImage(const QString& pdf) {
  Poppler("pdfimages", {"-png", pdf, pdf + QStringLiteral("-image")});
  return QImage(pdf + QStringLiteral("-image-000.png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel that is not white paper.
QRect Printed(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x)
      if (qGray(line[x]) < 250) box |= QRect(x, y, 1, 1);
  }
  return box;
}

double Luminance(QColor c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

// Colours after the way through PDF and back: within a few levels.
bool Like(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
         std::abs(a.blue() - b.blue()) <= 3;
}

// The diagram's drawing as a surface three times finer draws it, in each region (logical pixels
// of the diagram's client area, where no control lies on it) of the printed picture.
void ExpectDiagramDrawnAnew(MainWindow& window, const QImage& printed,
                            const std::vector<QRect>& regions) {
  auto* pct = Find<PictureBox>(window, "Pct");
  QWidget view;
  view.resize(pct->Client().size());
  ImageSurface finer("Pct", view, pct->Surface().Background(), 3.0);
  pct->Surface().DrawAgainOn(finer);
  for (const QRect& region : regions) {
    const QPoint at = pct->Client().mapTo(&window.Stage(), region.topLeft());
    const QImage expected = finer.Image().copy(QRect(region.topLeft() * 3, region.size() * 3));
    EXPECT_TRUE(printed.copy(QRect(at * 3, region.size() * 3)) ==
                expected.convertToFormat(QImage::Format_RGB32))
        << region.x() << "," << region.y();
  }
}

TEST(Print, ThePictureFillsOnePageAcrossItsPrintableWidthInTheColoursOfTheScreen) {
  auto window = StartedWindow();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  };
  for (const Case& c : {Case{"A4 across", QPageSize::A4, QPageLayout::Landscape},
                        Case{"Letter across", QPageSize::Letter, QPageLayout::Landscape},
                        Case{"A4 upright", QPageSize::A4, QPageLayout::Portrait},
                        Case{"Letter upright", QPageSize::Letter, QPageLayout::Portrait}}) {
    SCOPED_TRACE(c.name);
    const QString pdf = dir.filePath(QString::fromUtf8(c.name) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(c.size));
    printer.setPageOrientation(c.orientation);
    ASSERT_TRUE(PrintPicture(*window, printer));
    const std::vector<QImage> pages = Rasterise(pdf, 150);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages.front();
    EXPECT_EQ(page.width() > page.height(), c.orientation == QPageLayout::Landscape);
    // White paper round the picture; the picture as wide as the printable area (within the
    // printer's margins, about 1 cm), with the window's shape.
    const QRect box = Printed(page);
    const double printable = printer.pageLayout().paintRect(QPageLayout::Inch).width() * 150;
    EXPECT_EQ(page.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(page.width() - 1, page.height() - 1), QColor(Qt::white));
    EXPECT_GT(box.width(), page.width() - 2 * 90);
    EXPECT_GE(box.width(), 0.98 * printable) << box.width() << " of " << printable;
    EXPECT_GT(box.left(), 0);
    EXPECT_LT(box.right(), page.width() - 1);
    EXPECT_NEAR(box.width() / static_cast<double>(box.height()), 1219.0 / 532, 0.02);
    EXPECT_NEAR(box.center().y(), page.height() / 2.0, 3);
    // The page's pixel at a window pixel's centre.
    const double scale = box.width() / 1219.0;
    auto at = [&](int x, int y) {
      return page.pixelColor(box.left() + static_cast<int>((x + 0.5) * scale),
                             box.top() + static_cast<int>((y + 0.5) * scale));
    };
    // The hot wall's red (three pixels wide), the diagram's white, the face's grey.
    EXPECT_TRUE(Like(at(74, 100), QColor(255, 0, 0))) << at(74, 100).name().toStdString();
    EXPECT_TRUE(Like(at(1000, 300), Qt::white));
    EXPECT_TRUE(Like(at(10, 300), window->palette().color(QPalette::Window)));
    // The selected "100°" and "1 litro" print with their dark face, "50°" and "2 litri" light
    // (each beside its text, inside its bevel).
    for (QPoint selected : {QPoint(790, 61), QPoint(942, 61)}) {
      const QColor face = at(selected.x(), selected.y());
      EXPECT_LT(Luminance(face), 0.35) << face.name().toStdString();
      EXPECT_GT(face.blue(), face.red() + 40) << face.name().toStdString();
    }
    for (QPoint unselected : {QPoint(742, 61), QPoint(990, 61)}) {
      const QColor face = at(unselected.x(), unselected.y());
      EXPECT_GT(Luminance(face), 0.8) << face.name().toStdString();
    }
  }
}

TEST(Print, TheDrawingsAreDrawnAnewAtThePrintersFinerPixels) {
  auto window = StartedWindow();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = PrintedPdf(*window, dir, "A4");
  ASSERT_FALSE(pdf.isEmpty());
  // pdfimages -list: two heading lines, then "page num type width height color comp bpc enc".
  const QStringList listed = Poppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(listed.size(), 3) << listed.join('\n').toStdString();
  const QStringList fields = listed[2].split(' ', Qt::SkipEmptyParts);
  ASSERT_GT(fields.size(), 8);
  EXPECT_EQ(fields[3].toInt(), 3 * 1219);
  EXPECT_EQ(fields[4].toInt(), 3 * 532);
  EXPECT_EQ(fields[8], "image");  // stored without loss, not as "jpeg"
  const QImage printed = PdfImage(pdf);
  ASSERT_EQ(printed.size(), QSize(3 * 1219, 3 * 532));

  ExpectDiagramDrawnAnew(*window, printed, {QRect(150, 60, 200, 270)});
}

// The views a lesson switches on are in the print as on the screen: the ideal cycle, its panel
// and the values on the axes drawn anew at the printer's finer pixels.
TEST(Print, TheDiagramsViewsArePrinted) {
  auto window = StartedWindow();
  RunCommand(window->Sim(), Command::IdealCycle);
  RunCommand(window->Sim(), Command::AxisValues);
  ASSERT_TRUE(window->Sim().views.idealShown);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = PrintedPdf(*window, dir, "views");
  ASSERT_FALSE(pdf.isEmpty());
  const QImage printed = PdfImage(pdf);
  ASSERT_EQ(printed.size(), QSize(3 * 1219, 3 * 532));
  // The panel, the ideal cycle's cold-wall vertical and some pressures' values (logical pixels of
  // the diagram's client area, clear of the markers and the labels).
  ExpectDiagramDrawnAnew(*window, printed,
                         {QRect(100, 297, 210, 60), QRect(380, 185, 20, 55), QRect(0, 60, 18, 80)});
  // And the panel's texts are there to be seen: dark ink in its region.
  auto* pct = Find<PictureBox>(*window, "Pct");
  const QPoint panel = pct->Client().mapTo(&window->Stage(), QPoint(100, 297));
  const QImage printedPanel = printed.copy(QRect(panel * 3, QSize(210, 60) * 3));
  int ink = 0;
  for (int y = 0; y < printedPanel.height(); ++y)
    for (int x = 0; x < printedPanel.width(); ++x) ink += qGray(printedPanel.pixel(x, y)) < 100;
  EXPECT_GT(ink, 1000);
}

TEST(Print, AFileThatCannotBeWrittenIsAFailure) {
  auto window = StartedWindow();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QStringLiteral("/nonexistent-folder/quindara.pdf"));
  EXPECT_FALSE(PrintPicture(*window, printer));
}

TEST(Print, CtrlPOpensThePrintDialogInLandscape) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  bool opened = false;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QTimer::singleShot(200, [&] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      orientation = dialog->printer()->pageLayout().orientation();
      dialog->reject();
    }
  });
  QTest::keyClick(Find(*window, "BtGo"), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(opened);
  EXPECT_EQ(orientation, QPageLayout::Landscape);
}

}  // namespace
}  // namespace quindara::test
