// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace quindara {

QTranslator* InstallToolkitTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_it"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

void KeepNoToolkitSettings() {
  // A folder of the resources: it can be read (it holds no settings) and never written.
  const QString nowhere = QStringLiteral(":/no-settings");
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, nowhere);
}

}  // namespace quindara
