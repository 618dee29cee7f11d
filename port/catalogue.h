// SPDX-License-Identifier: GPL-3.0-or-later
// What the program knows and both front ends read, in one place: the controls (control_table),
// the settings and the presets' switches (setting_table), the figures (figure_table), the
// commands (command_table), the texts that belong to none of them (message_table), what screen
// readers meet (accessible_text) and the report (report_text). Every user-visible text of both
// front ends is in one of these rows; CatalogueTexts lists them all, each with an id of its own.
#pragma once

#include <string>
#include <vector>

#include "port/accessible_text.h"
#include "port/command_table.h"
#include "port/control_table.h"
#include "port/figure_table.h"
#include "port/language_table.h"
#include "port/message_table.h"
#include "port/setting_table.h"

namespace quindara {

struct CatalogueText {
  std::string id;     // "OpT(2)", "OpT(2).descrizione", "comando.dati", "fase.compressione"
  const char* text;   // the Italian text, UTF-8
  std::string where;  // where it appears
  int width;          // pixels it may take at 100 % (a control's text); 0 where it wraps
  int pluralBy = 0;   // the %N whose number picks a translation's words; 0 for none
};

// The text with %1, %2 … replaced by the arguments, in order; a %N without its argument stays.
std::string FillText(const char* pattern, const std::vector<std::string>& arguments);

// Every non-empty user-visible text, each once with an id of its own, in the order of the
// tables: the source that translations copy.
std::vector<CatalogueText> CatalogueTexts();

}  // namespace quindara
