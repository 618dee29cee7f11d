// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "port/translation.h"

namespace quindara {

QTranslator* InstallToolkitTranslations(QCoreApplication& application) {
  // The one installed before, in another language, goes: the last installed would win.
  static QPointer<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  auto* translator = new QTranslator(&application);
  if (!translator->load(QString::fromLatin1(CurrentLanguageRow().qtTranslation),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  installed = translator;
  return translator;
}

void KeepNoToolkitSettings() {
  // A folder of the resources: it can be read (it holds no settings) and never written.
  const QString nowhere = QStringLiteral(":/no-settings");
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, nowhere);
}

}  // namespace quindara
