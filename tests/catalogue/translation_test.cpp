// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup of the translations, on a table made from tests/catalogue/po/de.po: a text comes
// in the chosen language where its catalogue has it, and as the catalogue's own Italian text
// (the same pointer) wherever it lacks it, has it fuzzy or translated an older Italian text.
#include "port/translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "port/catalogue.h"

namespace quindara {
namespace {

class TranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::Italian); }
};

TEST_F(TranslationTest, ItalianIsTheCatalogueItself) {
  for (const CatalogueText& t : CatalogueTexts()) {
    EXPECT_EQ(Translated(t.id, t.text), t.text) << t.id;
    EXPECT_EQ(Translated(t.text), t.text) << t.id;
  }
}

TEST_F(TranslationTest, GermanWhereTranslatedItalianElsewhere) {
  struct Case {
    const char* id;
    const char* italian;
    const char* german;  // nullptr: the Italian text, its own pointer
  };
  const Case cases[] = {
      {"BtGo", "Go", "Los"},
      {"fase.compressione", Text(Message::PhaseCompression), "Verdichtung  (quasi isotherm)"},
      {"aiuto.programma", Text(Message::HelpAbout),
       "Lehrsimulator eines kleinen Heißluftmotors \"Stirling\"\nmit Gummimembran."},
      {"BtClear", "Clear", nullptr},    // fuzzy
      {"BtStop", "Stop", nullptr},      // translated from "Stopp"
      {"Frm", kFormCaption, nullptr},   // untranslated
      {"BtRel", "Relazione", nullptr},  // not in the file
      {"nessuno", "testo", nullptr},    // no such id
  };
  SetLanguage(Language::German);
  for (const Case& c : cases) {
    const char* shown = Translated(c.id, c.italian);
    if (c.german == nullptr)
      EXPECT_EQ(shown, c.italian) << c.id;
    else
      EXPECT_STREQ(shown, c.german) << c.id;
  }
  // Languages without a catalogue speak Italian.
  for (Language other : {Language::English, Language::French, Language::Slovenian})
    EXPECT_EQ(TranslatedIn(other, "BtGo", "Go"), std::string("Go"));
}

TEST_F(TranslationTest, RowsFoundByTheirPointer) {
  SetLanguage(Language::German);
  EXPECT_STREQ(CaptionOf(Control::BtGo), "Los");
  EXPECT_STREQ(Translated(RowOf(Control::BtGo).text), "Los");
  EXPECT_STREQ(Tr(Message::PhaseCompression), "Verdichtung  (quasi isotherm)");
  // A copy of a row's text is not the row's.
  const std::string copy = RowOf(Control::BtGo).text;
  EXPECT_EQ(Translated(copy.c_str()), copy.c_str());
}

TEST_F(TranslationTest, PluralFormsFollowTheNumber) {
  SetLanguage(Language::German);
  EXPECT_STREQ(TrPlural(Message::PresetMore, 1), "… und %1 weiterer ungültiger Parameter.");
  EXPECT_STREQ(TrPlural(Message::PresetMore, 3), "… und %1 weitere ungültige Parameter.");
  SetLanguage(Language::Italian);
  EXPECT_EQ(TrPlural(Message::PresetMore, 1), Text(Message::PresetMore));

  struct Case {
    PluralRule rule;
    long long n;
    int form;
  };
  const Case cases[] = {
      {PluralRule::OneOther, 0, 1},     {PluralRule::OneOther, 1, 0},
      {PluralRule::OneOther, 2, 1},     {PluralRule::ZeroOneOther, 0, 0},
      {PluralRule::ZeroOneOther, 1, 0}, {PluralRule::ZeroOneOther, 2, 1},
      {PluralRule::Slovenian, 1, 0},    {PluralRule::Slovenian, 101, 0},
      {PluralRule::Slovenian, 2, 1},    {PluralRule::Slovenian, 202, 1},
      {PluralRule::Slovenian, 3, 2},    {PluralRule::Slovenian, 104, 2},
      {PluralRule::Slovenian, 5, 3},    {PluralRule::Slovenian, 11, 3},
      {PluralRule::Slovenian, 0, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PluralForm(c.rule, c.n), c.form) << static_cast<int>(c.rule) << " " << c.n;
}

size_t Characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 && c != '\n';
  return n;
}

TEST_F(TranslationTest, PseudoTextsLongerAccentedArgumentsKept) {
  for (const CatalogueText& t : CatalogueTexts()) {
    const std::string pseudo = PseudoText(t.text);
    EXPECT_GE(2 * Characters(pseudo), 3 * Characters(t.text)) << t.id;
    for (const char* p = t.text; *p != '\0'; ++p) {
      if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
        EXPECT_NE(pseudo.find(std::string(p, 2)), std::string::npos) << t.id;
      }
    }
    size_t breaks = 0, pseudoBreaks = 0;
    for (const char* p = t.text; *p != '\0'; ++p) breaks += *p == '\n';
    for (char c : pseudo) pseudoBreaks += c == '\n';
    EXPECT_EQ(pseudoBreaks, breaks) << t.id;
  }
  EXPECT_EQ(PseudoText("Go"), "Gòò");
  EXPECT_EQ(PseudoText("Vai %1"), "Vààì %1··");
  SetLanguage(Language::Pseudo);
  EXPECT_STREQ(CaptionOf(Control::BtGo), "Gòò");
  EXPECT_EQ(CaptionOf(Control::BtGo), CaptionOf(Control::BtGo));  // made once
}

TEST_F(TranslationTest, LanguagesByCode) {
  for (const LanguageRow& row : LanguageTable()) EXPECT_EQ(LanguageOfCode(row.code), &row);
  EXPECT_EQ(LanguageOfCode("DE"), nullptr);
  EXPECT_EQ(LanguageOfCode(""), nullptr);
  EXPECT_EQ(LanguageCodes(), "it, en, de, sl, fr");
}

}  // namespace
}  // namespace quindara
