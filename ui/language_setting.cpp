// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language_setting.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include "port/translation.h"
#include "ui/main_window.h"
#include "ui/toolkit_dialogs.h"

namespace quindara {
namespace {

// Stores the chosen language as its code in an INI file and switches the running program over to a
// language; saving and switching are independent, so the diagram's menu calls both.
constexpr char kLanguageKey[] = "lingua";

}  // namespace

QString LanguageSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quindara/quindara.conf");
}

std::optional<Language> SavedLanguage() {
  const QSettings settings(LanguageSettingsPath(), QSettings::IniFormat);
  // A missing key reads as an empty string, and a code that finds no row gives no language, not a
  // default.
  const std::string code =
      settings.value(QString::fromLatin1(kLanguageKey)).toString().toStdString();
  const LanguageRow* row = LanguageOfCode(code);
  if (row == nullptr) return std::nullopt;
  return row->language;
}

bool SaveLanguage(Language language) {
  QSettings settings(LanguageSettingsPath(), QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kLanguageKey), QString::fromLatin1(RowOf(language).code));
  // setValue alone may leave the change in memory; sync writes it now, so that the status below
  // tells of a failed write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

void SwitchLanguage(MainWindow& window, Language language) {
  // Read before SetLanguage replaces it, because Retranslate needs the language being left.
  const Language from = CurrentLanguage();
  if (from == language) return;
  SetLanguage(language);
  if (QCoreApplication* application = QCoreApplication::instance())
    InstallToolkitTranslations(*application);
  window.Retranslate(from);
}

}  // namespace quindara
