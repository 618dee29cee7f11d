// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own dialogs (files, printing, the overwrite question) as the program wants them:
// in the program's language, and keeping nothing of theirs between runs.
#pragma once

class QCoreApplication;
class QTranslator;

namespace quindara {

// Installs Qt's own translations in the current language (Debian's qt6-translations-l10n;
// qtbase_it for Italian) into the application, in place of those it installed before, and
// returns the translator, owned by the application; none when they are not installed, and then
// the dialogs stay in English.
QTranslator* InstallToolkitTranslations(QCoreApplication& application);

// Qt's file dialog keeps its history, folder and view in the user's settings of "QtProject"
// (~/.config/QtProject.conf) when it closes, and no option of it turns that off: the user's
// settings are pointed into the program's resources, where nothing can be written, so that the
// program keeps nothing between runs. Call it before any dialog is made.
void KeepNoToolkitSettings();

}  // namespace quindara
