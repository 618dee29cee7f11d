// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson tools of the desktop window: the instruments on Ctrl+D at their places, zoomed,
// reached by Tab and by screen readers; the saves through the dialog's seam, whole or with the
// failure's message; the pictures; the diagram's menu and pointer readout; the values on the
// axes and slow motion by their keys; presets after start-up.
#include "ui/lesson_tools.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "port/control_table.h"
#include "port/message_table.h"
#include "run/data_export.h"
#include "run/instruments.h"
#include "tests/ui/ui_test_support.h"
#include "ui/accessibility.h"
#include "ui/picture_box.h"

namespace quindara::test {
namespace {

using C = Control;

std::vector<Control> Instruments() {
  return std::vector<Control>(InstrumentControls(),
                              InstrumentControls() + InstrumentControlCount());
}

// The accessible names under the window, depth first.
void Names(QAccessibleInterface* iface, QStringList& out) {
  out << iface->text(QAccessible::Name);
  for (int i = 0; i < iface->childCount(); ++i) Names(iface->child(i), out);
}

QStringList AccessibleNames(MainWindow& window) {
  QStringList names;
  Names(QAccessible::queryAccessibleInterface(&window), names);
  return names;
}

QRect Zoomed(Control c, double zoom) {
  const ControlRow& s = RowOf(c);
  auto px = [&](double t) { return static_cast<int>(std::nearbyint(t * zoom / 15)); };
  return QRect(px(s.left), px(s.top), px(s.width), px(s.height));
}

TEST(LessonTools, CtrlDShowsTheInstrumentsAtTheirPlacesAndHidesThem) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const QStringList namesBefore = AccessibleNames(*window);
  for (Control c : Instruments()) EXPECT_FALSE(window->Widget(c)->isVisible()) << ControlName(c);

  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
  for (Control c : Instruments()) {
    SCOPED_TRACE(ControlName(c));
    EXPECT_TRUE(window->Widget(c)->isVisible());
    EXPECT_EQ(window->Widget(c)->geometry(), Zoomed(c, 1.0));
  }
  // What they hold, as the core last wrote it.
  auto* labE = Find<QLabel>(*window, "LabE");
  EXPECT_EQ(labE->text(), "calcolo...");
  EXPECT_EQ(labE->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(Find<QLabel>(*window, "LabP")->text().isEmpty());
  // The gauge's marker shows inside its box (the box's view paints it).
  const Markers::Marker* sp1 = window->MarkerOf(C::Sp1);
  ASSERT_NE(sp1, nullptr);
  EXPECT_TRUE(sp1->visible && window->Widget(C::PcC)->isVisible());

  // Screen readers meet them, each caption and value with its unit.
  const QStringList names = AccessibleNames(*window);
  for (const char* name :
       {"E :  [J/giro]", "calcolo...", "Coppia", "Step>", "<Step", "Relazione", "Coppia [Nm]"})
    EXPECT_TRUE(names.contains(name)) << name;
  const QString pressure = Find<QLabel>(*window, "LabP")->text() + " N/cm²";
  EXPECT_TRUE(names.contains(pressure)) << pressure.toStdString();

  // Zoomed with the window.
  window->SetZoom(1.5);
  for (Control c : Instruments())
    EXPECT_EQ(window->Widget(c)->geometry(), Zoomed(c, 1.5)) << ControlName(c);
  for (Control c : {C::Label15, C::Label16, C::Label17, C::Label18, C::Label19, C::Label6})
    ExpectFits(window->Widget(c), Find<QLabel>(*window, ControlName(c))->text(), 1.5);

  // The key works wherever the focus is, also in the report's text box.
  QTest::mouseClick(window->Widget(C::BtRel), Qt::LeftButton);
  window->Widget(C::Tx1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  for (Control c : Instruments()) EXPECT_FALSE(window->Widget(c)->isVisible()) << ControlName(c);
  EXPECT_FALSE(window->Widget(C::Tx1)->isVisible());
  window->SetZoom(1.0);
  EXPECT_EQ(AccessibleNames(*window), namesBefore);
}

TEST(LessonTools, TabReachesTheShownInstrumentsInTheTableOrder) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto stops = [&] {
    Find(*window, "BtGo")->setFocus(Qt::OtherFocusReason);
    std::vector<QString> out;
    for (int i = 0; i < 16; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      out.push_back(QApplication::focusWidget()->objectName());
      if (out.back() == "BtGo") break;
    }
    return out;
  };
  const std::vector<QString> hidden = stops();
  for (const char* name : {"BtStep", "BtStepb", "PcC", "BtRel"})
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), name), 0) << name;

  ToggleInstruments(window->Sim());
  const std::vector<QString> shown = stops();
  // Every stop but the option groups', in ascending tab index.
  std::vector<int> indexes;
  for (const QString& name : shown) {
    const QWidget* w = Find(*window, name);
    const Control c = ControlOfWidget(w);
    if (!IsOption(c)) indexes.push_back(RowOf(c).tabIndex);
  }
  indexes.pop_back();  // BtGo again
  EXPECT_TRUE(std::is_sorted(indexes.begin(), indexes.end()));
  for (const char* name : {"BtStep", "BtStepb", "PcC", "BtRel"})
    EXPECT_EQ(std::count(shown.begin(), shown.end(), name), 1) << name;

  // The report, once open, is a stop of its own that Tab leaves again.
  QTest::mouseClick(window->Widget(C::BtRel), Qt::LeftButton);
  const std::vector<QString> report = stops();
  EXPECT_EQ(std::count(report.begin(), report.end(), "Tx1"), 1);
  EXPECT_EQ(report.back(), "BtGo");
}

// The dialog's seam answers with a path; failures are collected instead of a message box.
struct Saving {
  explicit Saving(LessonTools& tools) {
    tools.askFileName = [this](const QString& title, const QString& proposed, const QString&) {
      titles << title;
      proposals << proposed;
      return answer;
    };
    tools.showError = [this](const QString& message) { errors << message; };
  }
  QString answer;
  QStringList titles, proposals, errors;
};

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LessonTools, SavesTheDataAndThePicturesWhole) {
  auto window = StartedWindow();
  LessonTools& tools = window->Tools();
  Saving saving(tools);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  saving.answer = dir.filePath("dati.csv");
  ASSERT_TRUE(tools.SaveData());
  const std::string csv = DataCsv(window->Sim().recorder);
  EXPECT_EQ(Contents(saving.answer), QByteArray::fromStdString(csv));
  EXPECT_TRUE(Contents(saving.answer).startsWith("\xEF\xBB\xBF"));

  saving.answer = dir.filePath("finestra.png");
  ASSERT_TRUE(tools.SaveWindowPicture());
  QImage picture(saving.answer);
  const QImage shown = window->grab().toImage();
  EXPECT_EQ(picture.size(), shown.size());
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));

  // At another zoom, the picture has the window's pixels at that zoom.
  window->SetZoom(1.5);
  saving.answer = dir.filePath("finestra-150.png");
  ASSERT_TRUE(tools.SaveWindowPicture());
  EXPECT_EQ(QImage(saving.answer).size(), window->size() * window->devicePixelRatioF());
  EXPECT_EQ(window->size(), QSize(Px(kFormWidthTwips * 1.5), Px(kFormHeightTwips * 1.5)));
  window->SetZoom(1.0);

  saving.answer = dir.filePath("diagramma.png");
  ASSERT_TRUE(tools.SaveDiagramPicture());
  QImage diagram(saving.answer);
  EXPECT_EQ(diagram.size(), window->Widget(C::Pct)->size() * window->devicePixelRatioF());

  EXPECT_EQ(saving.titles, QStringList({"Salva i dati", "Salva la finestra", "Salva la finestra",
                                        "Salva il diagramma"}));
  const QRegularExpression proposed(
      R"(/quindara-(dati|finestra|diagramma)-20\d{6}-\d{6}\.(csv|png)$)");
  for (const QString& p : saving.proposals)
    EXPECT_TRUE(proposed.match(p).hasMatch()) << p.toStdString();
  EXPECT_TRUE(saving.errors.isEmpty());

  // Cancelled: nothing written, nothing said.
  saving.answer.clear();
  EXPECT_FALSE(tools.SaveData());
  EXPECT_TRUE(saving.errors.isEmpty());
}

// The tests run as root, whom permissions do not stop: a folder that does not exist, and a
// file standing where the folder should be, fail for everyone.
TEST(LessonTools, AFailedSaveShowsItsReasonAndLeavesNoFile) {
  auto window = StartedWindow();
  LessonTools& tools = window->Tools();
  Saving saving(tools);
  QTemporaryDir dir;
  QFile blocker(dir.filePath("cartella"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString paths[] = {dir.filePath("manca/dati.csv"), dir.filePath("cartella/dati.csv")};
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    saving.errors.clear();
    saving.answer = path;
    EXPECT_FALSE(tools.SaveData());
    ASSERT_EQ(saving.errors.size(), 1);
    EXPECT_TRUE(saving.errors[0].startsWith("Impossibile salvare il file «" + path + "»: "))
        << saving.errors[0].toStdString();
    EXPECT_GT(saving.errors[0].size(), ("Impossibile salvare il file «" + path + "»: .").size());
    EXPECT_FALSE(QFile::exists(path));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"cartella"}));
}

TEST(LessonTools, DiagramPictureHasItsLabelsButNotItsButtonsAndSettings) {
  auto window = StartedWindow();
  const QImage diagram = window->Tools().DiagramPicture().toImage();
  const QImage box = window->Widget(C::Pct)->grab().toImage();
  auto inBox = [&](Control c) {
    return window->Widget(c)->geometry().translated(
        static_cast<PictureBox*>(window->Widget(C::Pct))->Client().pos());
  };
  auto same = [&](const QRect& r) {
    const qreal dpr = diagram.devicePixelRatio();
    const QRect d(r.topLeft() * dpr, r.size() * dpr);
    return diagram.copy(d).convertToFormat(QImage::Format_RGB32) ==
           box.copy(d).convertToFormat(QImage::Format_RGB32);
  };
  // The labels and the calibration square's caption as the window shows them; where the
  // buttons and the settings' frames stand, the diagram instead.
  for (Control c :
       {C::Label1, C::Label2, C::Label3, C::Label20, C::Label21, C::Label40, C::Label44})
    EXPECT_TRUE(same(inBox(c))) << ControlName(c);
  for (Control c : {C::BtClear, C::BtPp, C::BtPm, C::Frm1, C::Frm2})
    EXPECT_FALSE(same(inBox(c))) << ControlName(c);
  // Where a setting's frame stood, the diagram's white.
  const QRect frame = inBox(C::Frm2);
  const qreal dpr = diagram.devicePixelRatio();
  EXPECT_EQ(diagram.pixelColor(QPoint(frame.left() + 3, frame.top() + 3) * dpr), QColor(Qt::white));
}

// The values on the axes by their key: each value's ink in its place in the diagram's image,
// nothing else changed, and the image as before once the key takes them away again.
TEST(LessonTools, CtrlShiftVWritesTheAxisValuesAndTakesThemAway) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const QImage before = window->Pct().Image().copy();
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(window->Sim().axisValuesShown);
  const QImage with = window->Pct().Image().copy();
  const std::vector<AxisValue>& values = window->Sim().axisValuesDrawn;
  ASSERT_FALSE(values.empty());
  auto inValue = [&](int x, int y) {
    return std::any_of(values.begin(), values.end(), [&](const AxisValue& v) {
      return x >= v.left && x <= v.right && y >= v.top && y <= v.bottom;
    });
  };
  int changed = 0, outside = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == before.pixel(x, y)) continue;
      ++changed;
      if (!inValue(x, y)) ++outside;
    }
  EXPECT_GT(changed, static_cast<int>(values.size()) * 8);
  EXPECT_EQ(outside, 0);
  // Every value has its darkest pixel, the glyphs' full ink, inside its box.
  for (const AxisValue& v : values) {
    int darkest = 255;
    for (int y = v.top; y <= v.bottom; ++y)
      for (int x = v.left; x <= v.right; ++x) darkest = std::min(darkest, qGray(with.pixel(x, y)));
    EXPECT_LT(darkest, 40) << v.text;
  }
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(window->Sim().axisValuesShown);
  EXPECT_EQ(window->Pct().Image(), before);
  // Ctrl+L goes round the rates; the diagram's description says the views that are on.
  QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(window->Widget(C::Pct));
  const QString own = diagram->text(QAccessible::Description);
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(),
            own.toStdString() + ". " + Text(Message::AxisValuesShown));
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  for (auto [rate, said] :
       {std::pair{2, Message::SlowMotionHalf}, std::pair{4, Message::SlowMotionQuarter},
        std::pair{1, Message::SlowMotionNormal}}) {
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->Sim().slowMotion, rate);
    EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(),
              rate == 1 ? own.toStdString() : own.toStdString() + ". " + Text(said));
  }
}

TEST(LessonTools, DiagramMenuOffersTheSavesTheViewsAndTheLanguages) {
  auto window = StartedWindow();
  std::unique_ptr<QMenu> menu(window->Tools().DiagramMenu(window.get()));
  QStringList texts;
  for (QAction* a : menu->actions()) texts << a->text();
  EXPECT_EQ(texts, QStringList({"Salva i dati", "Salva la finestra", "Salva il diagramma",
                                "Valori sugli assi", "Al rallentatore", "Lingua"}));
  Saving saving(window->Tools());
  menu->actions()[2]->trigger();
  EXPECT_EQ(saving.titles, QStringList({"Salva il diagramma"}));
  // The views are checked while on, the slow motion's rate in its tip; each entry switches.
  for (int i : {3, 4}) EXPECT_FALSE(menu->actions()[i]->isChecked());
  menu->actions()[3]->trigger();
  menu->actions()[4]->trigger();
  EXPECT_TRUE(window->Sim().axisValuesShown);
  EXPECT_EQ(window->Sim().slowMotion, 2);
  std::unique_ptr<QMenu> again(window->Tools().DiagramMenu(window.get()));
  for (int i : {3, 4}) EXPECT_TRUE(again->actions()[i]->isChecked());
  EXPECT_EQ(again->actions()[4]->toolTip().toStdString(), Text(Message::SlowMotionHalf));
}

TEST(LessonTools, ReadoutShowsThePointUnderThePointerAndLeavesTheMarkerFree) {
  auto window = StartedWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const SimState& s = window->Sim().st;
  QWidget& client = static_cast<PictureBox*>(window->Widget(C::Pct))->Client();
  QLabel* readout = window->Tools().Readout();
  for (double zoom : {1.0, 1.5}) {
    window->SetZoom(zoom);
    SCOPED_TRACE(zoom);
    // On the atmospheric line at 11.4 litres; then right on the current point's marker.
    const QPoint onLine(static_cast<int>(std::nearbyint((s.DiagOriginX + 5700) * zoom / 15)),
                        static_cast<int>(std::nearbyint((s.DiagOriginY + s.AtmY) * zoom / 15)));
    // The marker is painted by the diagram's view.
    const Markers::Marker* marker = window->MarkerOf(C::Sp0);
    const QPoint onMarker = marker->geometry.center();
    for (const QPoint& at : {onLine, onMarker}) {
      QTest::mouseMove(&client, at);
      ASSERT_TRUE(QTest::qWaitFor([&] { return readout->isVisible(); }, kWaitMs));
      // Away from the marker, above right of the pointer, as the page places it.
      if (at == onLine) {
        EXPECT_EQ(readout->pos(),
                  client.mapToGlobal(at) + QPoint(kReadoutGap, -kReadoutGap - readout->height()));
      }
      double v = 0, p = 0;
      ASSERT_TRUE(DiagramPointAt(s, at.x() * 15 / zoom, at.y() * 15 / zoom, v, p));
      EXPECT_EQ(readout->text().toStdString(), PointReadout(v, p));
      const QRect markerOnScreen(client.mapToGlobal(marker->geometry.topLeft()),
                                 marker->geometry.size());
      EXPECT_FALSE(readout->geometry().intersects(markerOnScreen));
    }
    EXPECT_TRUE(readout->text().startsWith("V "));
  }
  // The marker moves under a readout that stays: the readout moves off it.
  const Markers::Marker* marker = window->MarkerOf(C::Sp0);
  QTest::mouseMove(&client, marker->geometry.center() - QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return readout->isVisible(); }, kWaitMs));
  for (int i = 0; i < 30; ++i) {
    QTest::mouseClick(window->Widget(C::BtStep), Qt::LeftButton);
    QTest::qWait(60);
    const QRect markerOnScreen(client.mapToGlobal(marker->geometry.topLeft()),
                               marker->geometry.size());
    EXPECT_FALSE(readout->geometry().intersects(markerOnScreen)) << i;
  }
  QTest::mouseMove(&client, QPoint(10, 10));
  double v = 0, p = 0;
  DiagramPointAt(s, 10 * 15 / 1.5, 10 * 15 / 1.5, v, p);
  EXPECT_EQ(readout->text().toStdString(), PointReadout(v, p));
}

TEST(LessonTools, PresetAppliesAfterStartUp) {
  DesktopWindow window;
  std::vector<std::string> errors;
  const PresetParse parse = ParsePreset(
      PairsFromArguments({"--temperatura", "200", "--meccanismo=lineare", "--strumenti"}, errors));
  ASSERT_TRUE(parse.errors.empty());
  window.Tools().ApplyAfterStartUp(parse.preset);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Widget(C::LabE)->isVisible(); }, kWaitMs));
  EXPECT_TRUE(window.StartUpDone());
  EXPECT_TRUE(static_cast<QAbstractButton*>(window.Widget(C::OpT3))->isChecked());
  EXPECT_TRUE(static_cast<QAbstractButton*>(window.Widget(C::OptL))->isChecked());
  EXPECT_FALSE(window.Sim().st.Rotary);
}

}  // namespace
}  // namespace quindara::test
