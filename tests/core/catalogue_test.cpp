// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's rows hold together: each text has an id of its own, the settings' values
// click the options of one group, the figures' columns leave no gap, a pattern's %N is filled.
#include "port/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quindara::test {
namespace {

TEST(Catalogue, EveryTextHasAnIdOfItsOwn) {
  std::set<std::string> ids;
  for (const CatalogueText& t : CatalogueTexts()) {
    EXPECT_FALSE(t.id.empty()) << t.text;
    EXPECT_TRUE(ids.insert(t.id).second) << "twice: " << t.id;
    EXPECT_FALSE(t.where.empty()) << t.id;
  }
  // The captions, the accessible texts, the messages and the commands are all among them.
  for (const char* id : {"BtGo", "OpT(2)", "Label17", "Pct.descrizione", "OpV(3).descrizione",
                         "LabE.descrizione", "comando.dati", "fase.compressione", "Tx1"})
    EXPECT_EQ(ids.count(id), 1u) << id;
}

TEST(Catalogue, EachOptionSettingClicksTheOptionsOfOneGroup) {
  for (const SettingRow& row : SettingTable()) {
    if (row.action != SettingAction::Option) continue;
    const OptionGroup group = GroupOf(row.values[0].control);
    std::set<Control> controls;
    for (size_t i = 0; i < row.valueCount; ++i) {
      const Control c = row.values[i].control;
      ASSERT_TRUE(IsOption(c)) << row.name << " " << row.values[i].value;
      EXPECT_EQ(GroupOf(c), group) << row.name << " " << row.values[i].value;
      // The option's caption is the one the window shows.
      EXPECT_STREQ(RowOf(c).text, row.values[i].caption);
      controls.insert(c);
    }
    // Every option of the group, each once.
    for (int16_t i = 0; OptionControl(group, i) != Control::kCount; ++i)
      EXPECT_EQ(controls.count(OptionControl(group, i)), 1u) << row.name << " " << i;
  }
}

TEST(Catalogue, TheDataFilesColumnsFollowOnWithoutGaps) {
  for (auto column : {&FigureRow::frameColumn, &FigureRow::revolutionColumn}) {
    std::set<int> columns;
    for (const FigureRow& row : FigureTable())
      if (row.*column != kNoColumn) {
        EXPECT_TRUE(columns.insert(row.*column).second) << row.name;
      }
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(*columns.begin(), 0);
    EXPECT_EQ(*columns.rbegin(), static_cast<int>(columns.size()) - 1);
  }
}

TEST(Catalogue, FillTextPutsEachArgumentInItsPlace) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"Valore %1 non valido per %2.",
       {"«x»", "«temperatura»"},
       "Valore «x» non valido per «temperatura»."},
      {"%2 prima di %1", {"a", "b"}, "b prima di a"},
      {"%1%1", {"ab"}, "abab"},
      {"resta %3 e 100 %", {"a"}, "resta %3 e 100 %"},
      {"%1", {"%2"}, "%2"},
      {"fine %", {}, "fine %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillText(c.pattern, c.arguments), c.expected) << c.pattern;
}

}  // namespace
}  // namespace quindara::test
