// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs in the program (files, the overwrite question, printing): their labels and
// buttons in Italian once the toolkit's translations are installed, and a save dialog accepted
// leaves no settings behind.
#include "ui/toolkit_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace quindara {
namespace {

// The texts of a dialog's buttons.
QStringList ButtonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) texts << b->text();
  return texts;
}

QString LabelText(const QWidget& dialog, const char* name) {
  const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
}

// The translator installed for the test, and taken away after it.
class ItalianToolkit {
 public:
  ItalianToolkit() : translator_(InstallToolkitTranslations(*QCoreApplication::instance())) {}
  ~ItalianToolkit() {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }
  ItalianToolkit(const ItalianToolkit&) = delete;
  ItalianToolkit& operator=(const ItalianToolkit&) = delete;
  bool Installed() const { return translator_ != nullptr; }

 private:
  QTranslator* translator_;
};

TEST(ToolkitDialogs, TheFileDialogAndItsQuestionsSpeakItalian) {
  const ItalianToolkit italian;
  ASSERT_TRUE(italian.Installed())
      << "Qt's qtbase_it.qm is missing: install qt6-translations-l10n (scripts/setup.sh)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile existing(dir.filePath(QStringLiteral("dati.csv")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  // The save dialog as the program shows it (Qt's own, not the desktop's), on a file that
  // exists: the overwrite question comes up, and is read and answered No.
  QFileDialog dialog(nullptr, QStringLiteral("Quindara"), dir.path());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(existing.fileName());
  QString question;
  QStringList questionButtons;
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      question = box->text();
      questionButtons = ButtonTexts(*box);
      box->button(QMessageBox::No)->click();
    }
  });
  dialog.show();
  QMetaObject::invokeMethod(&dialog, "accept");
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the overwrite question was not asked";

  QMessageBox box(QMessageBox::Question, QStringLiteral("Quindara"), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

  QPrinter printer;
  QPrintDialog print(&printer);

  struct Case {
    const char* what;
    QStringList shown;
    QString italian;
  };
  const Case cases[] = {
      {"the folder's label", {LabelText(dialog, "lookInLabel")}, QStringLiteral("Cerca in:")},
      {"the name's label", {LabelText(dialog, "fileNameLabel")}, QStringLiteral("&Nome del file:")},
      {"the type's label", {LabelText(dialog, "fileTypeLabel")}, QStringLiteral("File di tipo:")},
      {"the save button", ButtonTexts(dialog), QStringLiteral("&Salva")},
      {"the cancel button", ButtonTexts(dialog), QStringLiteral("Annulla")},
      {"the overwrite question",
       {question.section(QLatin1Char('\n'), 1)},
       QStringLiteral("Vuoi sostituirlo?")},
      {"the overwrite question's yes", questionButtons, QString::fromUtf8("&Sì")},
      {"a question's yes", ButtonTexts(box), QString::fromUtf8("&Sì")},
      {"a question's cancel", ButtonTexts(box), QStringLiteral("Annulla")},
      {"the print button", ButtonTexts(print), QStringLiteral("Stam&pa")},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(c.shown.contains(c.italian)) << c.what << ": " << c.shown.join(" | ").toStdString();
}

// The environment of a child run of these tests with its home in the folder.
QProcessEnvironment HomeIn(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

// A save dialog accepted, in a process of its own with its home in a fresh folder: with the
// program's settings nowhere, nothing is written there; without them, Qt's file dialog writes
// its QtProject.conf there (so that the test sees it when it happens).
TEST(ToolkitDialogs, ASaveDialogAcceptedLeavesNoSettings) {
  struct Case {
    const char* settings;
    bool written;
  };
  for (const Case& c : {Case{"nowhere", false}, Case{"qt", true}}) {
    SCOPED_TRACE(c.settings);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = HomeIn(home.path());
    environment.insert(QStringLiteral("QUINDARA_TEST_SETTINGS"), QString::fromLatin1(c.settings));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ToolkitDialogsChild.DISABLED_SaveDialogAccepted")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    // Every file in the home but the one saved.
    QStringList others = FilesUnder(home.path());
    others.removeAll(home.filePath(QStringLiteral("dati.csv")));
    if (c.written) {
      EXPECT_TRUE(others.contains(home.filePath(QStringLiteral(".config/QtProject.conf"))))
          << others.join(' ').toStdString();
    } else {
      EXPECT_TRUE(others.isEmpty()) << others.join(' ').toStdString();
    }
  }
}

// The child run: the program's settings as QUINDARA_TEST_SETTINGS says, then a save dialog as
// the program opens it, its name typed and accepted; the file is then written as a save would.
TEST(ToolkitDialogsChild, DISABLED_SaveDialogAccepted) {
  const QString settings = qEnvironmentVariable("QUINDARA_TEST_SETTINGS");
  ASSERT_FALSE(settings.isEmpty()) << "run by ToolkitDialogs.ASaveDialogAcceptedLeavesNoSettings";
  if (settings == QLatin1String("nowhere")) KeepNoToolkitSettings();
  const QString home = QDir::homePath();
  QTimer::singleShot(200, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("dati.csv"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const QString chosen = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Quindara"), home,
                                                      QStringLiteral("CSV (*.csv)"));
  ASSERT_EQ(chosen, QDir(home).filePath(QStringLiteral("dati.csv")));
  QFile file(chosen);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace
}  // namespace quindara
