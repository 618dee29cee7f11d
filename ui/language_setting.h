// SPDX-License-Identifier: GPL-3.0-or-later
// The language the user chose in the diagram's menu, kept between runs: the one thing the
// program writes of its own, in $XDG_CONFIG_HOME/quindara/quindara.conf (key "lingua"). Choosing
// one shows every text of the window in it at once, Qt's own dialogs too.
#pragma once

#include <QString>
#include <optional>

#include "port/language_table.h"

namespace quindara {

class MainWindow;

QString LanguageSettingsPath();
// The language kept, if any and if it is one the program knows (as --lingua, the
// pseudo-language too).
std::optional<Language> SavedLanguage();
// Keeps the language for the next runs; false where the file could not be written.
bool SaveLanguage(Language language);
// Makes the language the program's: its texts, Qt's dialogs, the window's captions.
void SwitchLanguage(MainWindow& window, Language language);

}  // namespace quindara
