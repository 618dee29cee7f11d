// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/translation.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <unordered_map>

#include "port/catalogue.h"
#include "port/control_table.h"
#include "port/translation_data.h"

namespace quindara {
namespace {

// Looks up the text for a catalogue id in the chosen language and falls back to the Italian text
// it was given. The lookups that name no language read g_language and pass it on, and they all end
// in TranslatedPluralIn, which picks between the Italian itself, a generated pseudo text and a
// catalogue entry. SetLanguage changes only later lookups; pointers already handed out keep their
// old text.
Language g_language = Language::Italian;

const TranslationCatalogue* CatalogueOf(Language language) {
  const char* code = RowOf(language).code;
  for (size_t i = 0; i < kTranslationCatalogueCount; ++i)
    if (std::strcmp(kTranslationCatalogues[i].code, code) == 0) return &kTranslationCatalogues[i];
  return nullptr;
}

// The entry of an id that translates this very Italian text, or nullptr.
const TranslationEntry* EntryOf(Language language, std::string_view id, const char* italian) {
  const TranslationCatalogue* catalogue = CatalogueOf(language);
  if (catalogue == nullptr || catalogue->entries == nullptr) return nullptr;
  const TranslationEntry* end = catalogue->entries + catalogue->count;
  // The binary search needs the entries in the byte order of their ids, which is how string_view
  // compares them.
  const TranslationEntry* e = std::lower_bound(
      catalogue->entries, end, id,
      [](const TranslationEntry& entry, std::string_view key) { return entry.id < key; });
  // The test for end must come first, since an id sorting after all entries leaves nothing to
  // dereference.
  if (e == end || e->id != id || std::strcmp(e->italian, italian) != 0) return nullptr;
  return e;
}

// The pseudo-language's texts, made once each; a map's strings stay where they are.
const char* PseudoOf(std::string_view id, const char* italian) {
  static std::map<std::string, std::string, std::less<>> made;
  // The Italian text is part of the key, so one id asked for with two different texts gets two
  // results; the separator keeps id and text from running together.
  std::string key = std::string(id) + '\x1f' + italian;
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(std::move(key), PseudoText(italian)).first;
  return it->second.c_str();
}

// Where each catalogue text's pointer belongs: its id.
const std::unordered_map<const char*, std::string>& IdsOfTexts() {
  static const std::unordered_map<const char*, std::string> ids = [] {
    std::unordered_map<const char*, std::string> out;
    // Keys are addresses, not characters: an equal string stored elsewhere is not found. If two
    // rows share a pointer, emplace keeps the first id.
    for (const CatalogueText& t : CatalogueTexts()) out.emplace(t.text, t.id);
    return out;
  }();
  return ids;
}

}  // namespace

void SetLanguage(Language language) { g_language = language; }
Language CurrentLanguage() { return g_language; }
const LanguageRow& CurrentLanguageRow() { return RowOf(g_language); }

const LanguageRow* LanguageOfCode(std::string_view code) {
  for (const LanguageRow& row : LanguageTable())
    if (code == row.code) return &row;
  return nullptr;
}

std::string LanguageCodes() {
  std::string out;
  for (const LanguageRow& row : LanguageTable())
    if (row.listed) out += (out.empty() ? "" : ", ") + std::string(row.code);
  return out;
}

int PluralForm(PluralRule rule, long long n) {
  switch (rule) {
    case PluralRule::OneOther:
      return n == 1 ? 0 : 1;
    case PluralRule::ZeroOneOther:
      return n == 0 || n == 1 ? 0 : 1;
    case PluralRule::Slovenian: {
      const long long r = n % 100;
      // Only the last two digits count: 1 and 101 take form 0, 2 and 102 form 1, 3 and 104 form 2,
      // while 0, 5 and 111 take form 3.
      return r == 1 ? 0 : r == 2 ? 1 : r == 3 || r == 4 ? 2 : 3;
    }
  }
  return 0;
}

const char* TranslatedPluralIn(Language language, std::string_view id, const char* italian,
                               long long n) {
  if (language == Language::Italian) return italian;
  if (language == Language::Pseudo) return PseudoOf(id, italian);
  const TranslationEntry* e = EntryOf(language, id, italian);
  if (e == nullptr) return italian;
  // An entry with fewer forms than its rule uses gives its last one: form 3 of a two-form entry
  // becomes form 1.
  const int form = std::min(PluralForm(RowOf(language).plural, n), e->formCount - 1);
  const char* text = e->forms[form];
  // A form left empty counts as untranslated.
  return text != nullptr && *text != '\0' ? text : italian;
}

const char* TranslatedIn(Language language, std::string_view id, const char* italian) {
  // The number 1 selects form 0 under every plural rule.
  return TranslatedPluralIn(language, id, italian, 1);
}
const char* Translated(std::string_view id, const char* italian) {
  return TranslatedIn(g_language, id, italian);
}
const char* TranslatedPlural(std::string_view id, const char* italian, long long n) {
  return TranslatedPluralIn(g_language, id, italian, n);
}

const char* Translated(const char* catalogueText) {
  if (g_language == Language::Italian || catalogueText == nullptr) return catalogueText;
  const auto& ids = IdsOfTexts();
  const auto it = ids.find(catalogueText);
  return it == ids.end() ? catalogueText : Translated(it->second, catalogueText);
}

const char* Tr(Message message) {
  // The enum's value is the row index, so messages and rows must stay in the same order.
  const MessageRow& row = MessageTable()[static_cast<size_t>(message)];
  return Translated(row.id, row.text);
}
const char* TrPlural(Message message, long long n) {
  const MessageRow& row = MessageTable()[static_cast<size_t>(message)];
  return TranslatedPlural(row.id, row.text, n);
}
const char* CaptionOf(Control control) {
  const ControlRow& row = RowOf(control);
  return Translated(row.name, row.text);
}

std::string PseudoText(const char* italian) {
  static constexpr const char* kAccented[][2] = {
      {"a", "à"}, {"e", "è"}, {"i", "ì"}, {"o", "ò"}, {"u", "ù"},
      {"A", "À"}, {"E", "È"}, {"I", "Ì"}, {"O", "Ò"}, {"U", "Ù"},
  };
  auto accented = [](char c) -> std::string {
    for (const auto& pair : kAccented)
      if (c == pair[0][0]) return pair[1];
    return std::string(1, c);
  };
  std::string out;
  size_t characters = 0, made = 0, letters = 0;
  for (const char* p = italian; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // A placeholder is copied whole, adding two to both counts.
    if (c == '%' && p[1] >= '1' && p[1] <= '9') {
      out += p[0];
      out += p[1];
      ++p;
      characters += 2;
      made += 2;
      continue;
    }
    // UTF-8 continuation bytes are copied but not counted, so "è" counts as one character.
    if ((c & 0xC0) != 0x80 && c != '\n') {
      ++characters;
      ++made;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    out += letter ? accented(*p) : std::string(1, *p);
    // Every second letter is doubled, counted across words: "motore" becomes "mòòtòòrèè".
    if (letter && ++letters % 2 == 0) {
      out += accented(static_cast<char>(std::tolower(c)));
      ++made;
    }
  }
  // Compares in whole numbers for one and a half times the length: "150" has few letters to
  // double, so it is padded to "150··", where 10 is no longer below 9.
  while (2 * made < 3 * characters) {
    out += "·";
    ++made;
  }
  return out;
}

}  // namespace quindara
