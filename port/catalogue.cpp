// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/catalogue.h"

#include "port/report_text.h"

namespace quindara {
namespace {

// Collects the texts of the tables into one list with ids, and fills numbers and words into their
// %N places. CatalogueTexts walks the tables one after another, builds each id from a row's name
// and a suffix, and lets PluralBy mark the texts whose words follow a number. The checks ahead of
// it run at compile time and hold the figure, command and message rows to the order of their
// enums.
template <typename Rows, typename Key>
constexpr bool RowsFollow(const Rows& rows, Key key) {
  // Only a row whose key equals its own index passes, so two swapped rows fail at the first of
  // them.
  for (size_t i = 0; i < rows.size(); ++i)
    if (static_cast<size_t>(key(rows[i])) != i) return false;
  return true;
}
static_assert(RowsFollow(FigureTable(), [](const FigureRow& r) { return r.figure; }),
              "the figures' rows follow enum Figure");
// RowOf(Command) takes the row at the command's number without a search; out of order it would
// hand out another command's key and texts.
static_assert(RowsFollow(CommandTable(), [](const CommandRow& r) { return r.command; }),
              "the commands' rows follow enum Command");
static_assert(RowsFollow(MessageTable(), [](const MessageRow& r) { return r.message; }),
              "the messages' rows follow enum Message");

// The texts with a number filled in whose words depend on it in some language, and which %N.
struct PluralText {
  // Must equal an id that CatalogueTexts builds, letter for letter; otherwise the entry has no
  // effect.
  const char* id;
  int pluralBy;
};
constexpr PluralText kPluralTexts[] = {
    {"preset.altri", 1},
    {"preset.argomenti.altri", 1},
    {"pagina.indirizzo.molti", 1},
    {"salva.motivo.incompleto", 1},
};

int PluralBy(const std::string& id) {
  for (const PluralText& p : kPluralTexts)
    if (id == p.id) return p.pluralBy;
  return 0;
}

}  // namespace

// Goes through the pattern once and never rereads what it has put in, so an argument that itself
// contains "%2" stays as it is. kProposedFileName with "dati", "20261225-091542" and "csv" gives
// "quindara-dati-20261225-091542.csv".
std::string FillText(const char* pattern, const std::vector<std::string>& arguments) {
  std::string out;
  for (const char* p = pattern; *p != '\0'; ++p) {
    // Turns %1 to %9 into the index 0 to 8; arguments.size() stands for "nothing to fill in here".
    // Only one digit counts, so "%10" is the first argument followed by a 0.
    const size_t n = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? static_cast<size_t>(p[1] - '1')
                                                               : arguments.size();
    if (n < arguments.size()) {
      out += arguments[n];
      // Steps over the digit; the loop's own step takes the percent sign.
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

std::vector<CatalogueText> CatalogueTexts() {
  std::vector<CatalogueText> out;
  // Null and empty texts are dropped here, so the calls below pass whatever a row holds. The id is
  // copied, not moved, because PluralBy still reads it afterwards.
  auto add = [&](std::string id, const char* text, std::string where, int width) {
    if (text != nullptr && *text != '\0')
      out.push_back({id, text, std::move(where), width, PluralBy(id)});
  };
  add("Frm", kFormCaption, "the window's title bar", PixelsOf(kFormWidthTwips));
  add("Frm.descrizione", kFormDescription, "what a screen reader says of the window", 0);
  add("Motore", kEnginePictureName, "the engine picture's accessible name", 0);
  add("Motore.descrizione", kEnginePictureDescription, "what a screen reader says of it", 0);
  for (const ControlRow& row : ControlTable()) {
    const std::string name = row.name;
    // The report is Tx1's text in the control table; it is left out here and added below under the
    // same id with no width, or it would be listed twice.
    add(name, row.control == Control::Tx1 ? nullptr : row.text, "caption of " + name,
        PixelsOf(row.width));
    const AccessibleText& a = AccessibleTextOf(row.control);
    add(name + ".nome", a.name, "accessible name of " + name, 0);
    add(name + ".unita", a.unit, "after the value of " + name + " in its accessible name", 0);
    add(name + ".descrizione", a.description, "accessible description of " + name, 0);
  }
  add("Tx1", kReportText, "the report in the text box Tx1, lines of at most 34 characters", 0);
  for (const SettingRow& row : SettingTable()) {
    const std::string name = row.name;
    add("impostazione." + name, row.meaning, "--help, beside --" + name, 0);
    add("impostazione." + name + ".valore", row.valueLabel, "--help: --" + name + " VALORE", 12);
  }
  for (const FigureRow& row : FigureTable()) {
    const std::string name = row.name;
    add("grandezza." + name, row.name, "a column's header in the data file", 0);
    add("grandezza." + name + ".unita", row.unit, "its unit in the file and the readout", 0);
    add("grandezza." + name + ".aiuto", row.meaning, "--help, the instruments' line", 0);
    if (!HelpHeadIsCaption(row))
      add("grandezza." + name + ".testa", row.helpHead, "--help, the head of the instruments' line",
          0);
  }
  for (const CommandRow& row : CommandTable()) {
    const std::string id = std::string("comando.") + row.id;
    add(id, row.title, "menu entry, save dialog's title or the page's button", 0);
    add(id + ".suggerimento", row.tip, "tooltip of the page's button", 0);
    add(id + ".aiuto", row.help, "--help, the keys' line", 0);
    add(id + ".filtro", row.filter, "the save dialog's file type", 0);
    // Keys such as "Ctrl+D" are not listed for translation; words such as "clic destro" are.
    if (*row.key == '\0') add(id + ".tasti", row.helpKeys, "--help: how the command is reached", 0);
  }
  for (const MessageRow& row : MessageTable()) add(row.id, row.text, row.where, row.width);
  for (const LanguageRow& row : LanguageTable())
    if (row.listed)
      add(std::string("lingua.") + row.code, row.name,
          "a language in the Lingua menu, written as that language writes it", 0);
  return out;
}

}  // namespace quindara
