// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: every caption fits its box at every zoom (condensed, never
// cut), shown in the pseudo-language whose texts are half as long again; a switch back to
// Italian leaves the very pixels of a window that never left it; the menu's choice is kept;
// --lingua; Qt's own dialogs in each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

#include "port/translation.h"
#include "run/instruments.h"
#include "ui/command_line.h"
#include "ui/language_setting.h"
#include "ui/lesson_tools.h"
#include "ui/toolkit_dialogs.h"
#include "ui_test_support.h"

namespace quindara {
namespace {

using test::StartedWindow;

// The language set for a test, and Italian again after it, Qt's dialogs with it; the menu's
// choice kept in a folder of the test's.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }
  void TearDown() override {
    SetLanguage(Language::Italian);
    InstallToolkitTranslations(*QCoreApplication::instance());
    qunsetenv("XDG_CONFIG_HOME");
  }
  QTemporaryDir config_;
};

std::vector<std::string> CutCaptions(MainWindow& window) {
  std::vector<std::string> cut;
  for (const ControlRow& spec : ControlTable()) {
    int needed = 0, room = 0;
    if (window.CaptionWidths(spec.control, needed, room) && needed > room)
      cut.push_back(std::string(spec.name) + " needs " + std::to_string(needed) + " of " +
                    std::to_string(room));
  }
  return cut;
}

// Every language but Italian, whose captions are the table's as they always were; the
// pseudo-language's are half as long again as the Italian ones.
TEST_F(LanguageTest, CaptionsFitAtEveryZoomInEveryLanguage) {
  for (const LanguageRow& row : LanguageTable()) {
    if (row.language == Language::Italian) continue;
    SetLanguage(row.language);
    auto window = StartedWindow();
    // The instruments' captions too, and every caption the frames set.
    ToggleInstruments(window->Sim());
    for (qreal zoom : {0.5, 0.75, 1.0, 1.5, 2.0, 3.0}) {
      window->SetZoom(zoom);
      for (Message m : {Message::PhaseCompression, Message::PhaseHeating, Message::PhaseExpansion,
                        Message::PhaseCooling}) {
        window->SetCaption(Control::LabM0, Tr(m));
        window->SetCaption(Control::LabE, Tr(Message::Calculating));
        const std::vector<std::string> cut = CutCaptions(*window);
        EXPECT_TRUE(cut.empty()) << row.code << " at " << zoom << ": "
                                 << ::testing::PrintToString(cut);
      }
    }
    window->SetZoom(1.0);
    const QString shot = qEnvironmentVariable("QUINDARA_SCREENSHOT_DIR");
    if (!shot.isEmpty())
      window->grab().save(shot + QStringLiteral("/%1.png").arg(QLatin1String(row.code)));
  }
}

TEST_F(LanguageTest, BackToItalianLeavesThePixelsOfAWindowThatStayedItalian) {
  auto italian = StartedWindow();
  const QImage before = italian->grab().toImage();
  italian.reset();

  SetLanguage(Language::Pseudo);
  auto window = StartedWindow();
  const QImage pseudo = window->grab().toImage();
  EXPECT_NE(pseudo, before);
  SwitchLanguage(*window, Language::Italian);
  EXPECT_EQ(window->grab().toImage(), before);
  for (const ControlRow& spec : ControlTable()) {
    auto* button = qobject_cast<QAbstractButton*>(window->Widget(spec.control));
    if (button != nullptr && *spec.text != '\0') {
      EXPECT_EQ(button->text(), QString::fromUtf8(spec.text)) << spec.name;
    }
  }
}

TEST_F(LanguageTest, TheDiagramMenuChoosesAndKeepsTheLanguage) {
  EXPECT_EQ(SavedLanguage(), std::nullopt);
  auto window = StartedWindow();
  auto languages = [&](std::unique_ptr<QMenu>& menu) {
    menu.reset(window->Tools().DiagramMenu(window.get()));
    QMenu* sub = menu->actions().back()->menu();
    EXPECT_NE(sub, nullptr);
    return sub;
  };
  std::unique_ptr<QMenu> menu;
  QMenu* sub = languages(menu);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("Lingua"));
  QStringList names, checked;
  for (QAction* a : sub->actions()) {
    names << a->text();
    if (a->isChecked()) checked << a->text();
  }
  EXPECT_EQ(names, QStringList({"Italiano", "English", "Deutsch", QString::fromUtf8("Slovenščina"),
                                QString::fromUtf8("Français")}));
  EXPECT_EQ(checked, QStringList({"Italiano"}));
  sub->actions()[2]->trigger();
  EXPECT_EQ(CurrentLanguage(), Language::German);
  EXPECT_EQ(SavedLanguage(), Language::German);
  sub = languages(menu);
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->actions()[2]->isChecked());
  EXPECT_FALSE(sub->actions()[0]->isChecked());
}

TEST_F(LanguageTest, LinguaOnTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::optional<Language> language;
    const char* error;  // the one message, or nullptr
  };
  const Case cases[] = {
      {{"--lingua", "de"}, Language::German, nullptr},
      {{"--lingua=EN"}, Language::English, nullptr},
      {{"--temperatura", "150", "--lingua", "sl"}, Language::Slovenian, nullptr},
      {{"--lingua", "xx"}, Language::Pseudo, nullptr},
      {{"--lingua", "es"},
       std::nullopt,
       "Valore «es» non valido per «--lingua»: valori ammessi: it, en, de, sl, fr."},
      {{"--lingua"},
       std::nullopt,
       "Manca il valore di «--lingua»: valori ammessi: it, en, de, sl, fr."},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.language, c.language) << c.args[0];
    if (c.error == nullptr) {
      EXPECT_EQ(line.action, CommandLine::Action::Run) << c.args[0];
    } else {
      EXPECT_EQ(line.action, CommandLine::Action::UsageError);
      EXPECT_EQ(line.errors, std::vector<std::string>({c.error}));
    }
  }
  // --help in the language given, which it lists but for the pseudo-language.
  const CommandLine help = ParseCommandLine({"--help", "--lingua", "xx"});
  EXPECT_EQ(help.action, CommandLine::Action::Help);
  EXPECT_EQ(help.language, Language::Pseudo);
  const std::string text = HelpText();
  EXPECT_NE(text.find("--lingua LINGUA"), std::string::npos);
  EXPECT_EQ(text.find("xx"), std::string::npos);
  SetLanguage(Language::Pseudo);
  EXPECT_NE(HelpText().find(PseudoText(Text(Message::HelpUsage))), std::string::npos);
}

TEST_F(LanguageTest, QtDialogsSpeakTheLanguage) {
  struct Case {
    Language language;
    const char* lookIn;  // the file dialog's folder label
    const char* cancel;  // a question's cancel button; Qt has none in Slovenian
  };
  const Case cases[] = {{Language::Italian, "Cerca in:", "Annulla"},
                        {Language::English, "Look in:", "Cancel"},
                        {Language::German, "Suchen in:", "Abbrechen"},
                        {Language::French, "Voir dans :", "Annuler"},
                        {Language::Slovenian, "Išči v:", "Cancel"}};
  for (const Case& c : cases) {
    SetLanguage(c.language);
    InstallToolkitTranslations(*QCoreApplication::instance());
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), QString::fromUtf8(c.lookIn)) << RowOf(c.language).code;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quindara"), QString(),
                    QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel))
        << RowOf(c.language).code;
  }
}

}  // namespace
}  // namespace quindara
