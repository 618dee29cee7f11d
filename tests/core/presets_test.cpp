// SPDX-License-Identifier: GPL-3.0-or-later
// Presets: the table of cases (each parameter's values and bad ones) from an address to the
// window, the address written back, the help, and random input (the reading of addresses and
// arguments as pairs: preset_input_test.cpp).
#include "run/presets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "port/catalogue.h"
#include "run/dispatch.h"
#include "run/instruments.h"
#include "run/lesson_commands.h"
#include "run/utf8_text.h"
#include "tests/core/fake_window.h"

namespace quindara::test {
namespace {

using C = Control;

// What a started simulator shows after a preset.
struct Outcome {
  Control temperature = C::OpT1;  // start-up's
  Control membrane = C::OpV0;
  Control linkage = C::kCount;  // none selected
  int presses = 0;              // up-arrow clicks, negative for the down arrow
  bool instruments = false;
  bool started = false;  // a run was started
  bool axisValues = false;
  int slowMotion = 1;
};

// One row of the table. The query goes through PairsFromQuery and ParsePreset, and the preset that
// comes out is applied to a fresh simulator, whose state is compared with the expected outcome.
// The outer size of errors is checked too, so a surplus message fails the row as much as a lacking
// one.
struct Case {
  const char* query;
  Outcome expected;
  // Words every message must contain, in the order of the messages; none for a valid preset.
  std::vector<std::vector<std::string>> errors;
};

const Case kCases[] = {
    {"", {}, {}},
    {"temperatura=50", {C::OpT0}, {}},
    {"temperatura=100", {C::OpT1}, {}},
    {"temperatura=150", {C::OpT2}, {}},
    {"temperatura=200", {C::OpT3}, {}},
    {"membrana=1", {C::OpT1, C::OpV0}, {}},
    {"membrana=2", {C::OpT1, C::OpV1}, {}},
    {"membrana=3", {C::OpT1, C::OpV2}, {}},
    {"membrana=5", {C::OpT1, C::OpV3}, {}},
    {"meccanismo=rotativo", {C::OpT1, C::OpV0, C::OptR}, {}},
    {"meccanismo=lineare", {C::OpT1, C::OpV0, C::OptL}, {}},
    {"pressione=3", {C::OpT1, C::OpV0, C::kCount, 3}, {}},
    {"pressione=-2", {C::OpT1, C::OpV0, C::kCount, -2}, {}},
    {"pressione=%2B20", {C::OpT1, C::OpV0, C::kCount, 20}, {}},
    {"pressione=-20", {C::OpT1, C::OpV0, C::kCount, -20}, {}},
    {"pressione=0", {}, {}},
    {"strumenti=1", {C::OpT1, C::OpV0, C::kCount, 0, true}, {}},
    {"avvia=1", {C::OpT1, C::OpV0, C::kCount, 0, false, true}, {}},
    {"temperatura=150&membrana=3&meccanismo=lineare&pressione=-2&strumenti=1&avvia=1",
     {C::OpT2, C::OpV2, C::OptL, -2, true, true},
     {}},
    // The order of the address does not matter: the table's does.
    {"avvia=1&pressione=1&temperatura=200", {C::OpT3, C::OpV0, C::kCount, 1, false, true}, {}},
    // The last of repeated values wins; a refused repeat leaves the valid one.
    {"temperatura=50&temperatura=200", {C::OpT3}, {}},
    {"temperatura=150&temperatura=999",
     {C::OpT2},
     {{"«999»", "«temperatura»", "50, 100, 150, 200"}}},
    {"a=1&&&temperatura=50", {C::OpT0}, {{"«a»", "sconosciuto", "temperatura, membrana"}}},
    // Bad values are refused with their message; every valid parameter still applies.
    {"temperatura=75&membrana=2", {C::OpT1, C::OpV1}, {{"«75»", "«temperatura»"}}},
    {"membrana=4&meccanismo=lineare",
     {C::OpT1, C::OpV0, C::OptL},
     {{"«4»", "«membrana»", "1, 2, 3, 5"}}},
    // Values in any case, as the buttons write them.
    {"meccanismo=Rotativo", {C::OpT1, C::OpV0, C::OptR}, {}},
    {"meccanismo=LINEARE&strumenti=1", {C::OpT1, C::OpV0, C::OptL, 0, true}, {}},
    {"meccanismo=lineari", {}, {{"«lineari»", "«meccanismo»", "rotativo, lineare"}}},
    // A mistyped name is told the one it was probably meant to be, and refused.
    {"temperature=100&membrana=2",
     {C::OpT1, C::OpV1},
     {{"«temperature»", "Forse intendevi «temperatura»?", "temperatura, membrana"}}},
    {"pressione=21", {}, {{"«21»", "«pressione»", "da -20 a 20"}}},
    {"pressione=2.5&pressione=abc&pressione=", {}, {{"«2.5»"}, {"«abc»"}, {"«»", "pressione"}}},
    {"strumenti=0&avvia=si", {}, {{"«0»", "«strumenti»", ": 1."}, {"«si»", "«avvia»"}}},
    {"valori=1", {C::OpT1, C::OpV0, C::kCount, 0, false, false, true}, {}},
    {"lento=2", {C::OpT1, C::OpV0, C::kCount, 0, false, false, false, 2}, {}},
    {"lento=4&valori=1&avvia=1", {C::OpT1, C::OpV0, C::kCount, 0, false, true, true, 4}, {}},
    {"lento=3&valori=1",
     {C::OpT1, C::OpV0, C::kCount, 0, false, false, true},
     {{"«3»", "«lento»", "2, 4"}}},
    {"lento=1&lento=&valori=si",
     {},
     {{"«1»", "«lento»", "2, 4"}, {"«»", "lento"}, {"«si»", "«valori»", ": 1."}}},
    {"temperatura=150%C2%B0&TEMPERATURA=150",
     {},
     {{"«150°»", "«temperatura»"}, {"«TEMPERATURA»", "sconosciuto"}}},
};

// An unknown name and the one it is told it was meant to be: the nearest at most two edits
// away in any case, else the only name it begins; none when nothing is that close.
TEST(Presets, AnUnknownNameIsToldTheNearestOne) {
  const struct {
    const char* name;
    const char* near;  // empty: no suggestion
  } cases[] = {
      {"temperature", "temperatura"},
      {"TEMPERATURA", "temperatura"},
      {"Temperatura", "temperatura"},
      {"temperatur", "temperatura"},
      {"membrna", "membrana"},
      {"meccansmo", "meccanismo"},
      {"presione", "pressione"},
      {"strumento", "strumenti"},
      {"avia", "avvia"},
      {"temp", "temperatura"},
      {"pres", "pressione"},
      {"av", "avvia"},
      {"me", ""},
      {"m", ""},
      {"colore", ""},
      {"temperaturaxyz", ""},
      {"velocita", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string prefix : {"", "--"}) {
      const PresetParse parse = ParsePreset({{c.name, "1"}}, prefix);
      ASSERT_EQ(parse.errors.size(), 1u);
      const std::string expected =
          *c.near == '\0' ? FillText(Text(Message::PresetUnknown),
                                     {QuotedText(prefix + c.name), PresetNames(prefix)})
                          : FillText(Text(Message::PresetUnknownNear),
                                     {QuotedText(prefix + c.name), QuotedText(prefix + c.near),
                                      PresetNames(prefix)});
      EXPECT_EQ(parse.errors[0], expected);
    }
  }
}

// The teachers' guide, in Italian and in English, links each activity to the installed page
// with its preset: each link's address is one the page takes whole.
TEST(Presets, TheGuidesLinksArePresetsThePageTakes) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "the browser build's tests read no files";
#endif
  for (const char* name : {"guida.md", "guide.md"}) {
    SCOPED_TRACE(name);
    std::string guidePath = __FILE__;
    guidePath.replace(guidePath.rfind("tests/core/"), std::string::npos, "docs/");
    std::ifstream file(guidePath + name);
    ASSERT_TRUE(file) << guidePath << name;
    const std::string guide((std::istreambuf_iterator<char>(file)), {});
    const std::string link = "](../../quindara/quindara.html?";
    size_t links = 0;
    for (size_t at = guide.find(link); at != std::string::npos; at = guide.find(link, at + 1)) {
      const size_t start = at + link.size();
      const std::string query = guide.substr(start, guide.find(')', start) - start);
      SCOPED_TRACE(query);
      const PresetParse parse = ParsePreset(PairsFromQuery(query));
      EXPECT_TRUE(parse.errors.empty()) << testing::PrintToString(parse.errors);
      EXPECT_FALSE(parse.preset.Empty());
      ++links;
    }
    EXPECT_GE(links, 4u) << "one link at least for each of the four activities";
  }
}

// Where the atmospheric line is after clicking the arrows as a user, from the same settings.
double AtmYAfterClicks(const Outcome& o) {
  // Only the temperature, the membrane and the arrows are replayed. The linkage, the instruments
  // and the run are left out, so the comparison in the table test also requires that these leave
  // AtmY as it was.
  Rig rig;
  ControlClicked(rig.sim, o.temperature);
  ControlClicked(rig.sim, o.membrane);
  // The sign picks the arrow and the magnitude the number of clicks: -2 clicks BtPm twice, 0
  // clicks nothing.
  for (int i = 0; i < std::abs(o.presses); ++i)
    ControlClicked(rig.sim, o.presses > 0 ? C::BtPp : C::BtPm);
  return rig.sim.st.AtmY;
}

bool Contains(const std::string& text, const std::string& word) {
  return text.find(word) != std::string::npos;
}

TEST(Presets, TableOfCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.query);
    const PresetParse parse = ParsePreset(PairsFromQuery(c.query));
    ASSERT_EQ(parse.errors.size(), c.errors.size());
    for (size_t i = 0; i < c.errors.size(); ++i)
      for (const std::string& word : c.errors[i])
        EXPECT_TRUE(Contains(parse.errors[i], word)) << parse.errors[i] << " lacks " << word;

    Rig rig;
    rig.win.stopWhenEmpty = true;
    bool started = false;
    rig.win.onPump = [&] { started = started || rig.sim.runCounters != nullptr; };
    ApplyPreset(rig.sim, parse.preset);

    const Outcome& e = c.expected;
    EXPECT_TRUE(rig.win.Props(e.temperature).selected);
    EXPECT_TRUE(rig.win.Props(e.membrane).selected);
    EXPECT_EQ(rig.sim.selected[static_cast<size_t>(OptionGroup::Linkage)], e.linkage);
    if (e.linkage != C::kCount) {
      EXPECT_EQ(rig.sim.st.Rotary, e.linkage == C::OptR);
    }
    EXPECT_EQ(rig.sim.st.AtmY, AtmYAfterClicks(e));
    EXPECT_EQ(rig.win.Props(C::LabE).visible, e.instruments);
    EXPECT_EQ(rig.win.Props(C::PcC).visible, e.instruments);
    EXPECT_EQ(started, e.started);
    EXPECT_EQ(rig.sim.axisValuesShown, e.axisValues);
    EXPECT_EQ(rig.sim.axisValuesDrawn.empty(), !e.axisValues);
    EXPECT_EQ(rig.sim.slowMotion, e.slowMotion);
    // Go's run was ended by the script's Stop.
    EXPECT_FALSE(rig.sim.st.Running);
  }
}

// The address written back reproduces the settings, and reads back as itself.
TEST(Presets, QueryOfTheCurrentSettingsReproducesThem) {
  Rig rig;
  EXPECT_EQ(PresetQuery(rig.sim), "temperatura=100&membrana=1");

  ControlClicked(rig.sim, C::OpT3);
  ControlClicked(rig.sim, C::OptL);
  ControlClicked(rig.sim, C::OpV3);
  for (int i = 0; i < 3; ++i) ControlClicked(rig.sim, C::BtPm);
  ControlClicked(rig.sim, C::BtPp);
  ToggleInstruments(rig.sim);
  RunCommand(rig.sim, Command::AxisValues);
  for (int i = 0; i < 2; ++i) RunCommand(rig.sim, Command::SlowMotion);
  const std::string query = PresetQuery(rig.sim);
  EXPECT_EQ(query,
            "temperatura=200&membrana=5&meccanismo=lineare&pressione=-2&strumenti=1&valori=1&"
            "lento=4");

  const PresetParse parse = ParsePreset(PairsFromQuery("?" + query));
  EXPECT_TRUE(parse.errors.empty());
  Rig again;
  ApplyPreset(again.sim, parse.preset);
  EXPECT_EQ(PresetQuery(again.sim), query);
  EXPECT_EQ(again.sim.st.AtmY, rig.sim.st.AtmY);

  // While running, the address starts the engine too.
  rig.win.onPump = [&] {
    if (rig.sim.runCounters != nullptr && rig.sim.st.Running) {
      EXPECT_EQ(PresetQuery(rig.sim), query + "&avvia=1");
      rig.win.script.push_back({Ev::Stop});
    }
  };
  ControlClicked(rig.sim, C::BtGo);
  EXPECT_EQ(PresetQuery(rig.sim), query);
}

TEST(Presets, HelpListsEveryParameterWithItsValues) {
  // Wrapped lines read as one.
  std::string help;
  for (char c : PresetHelp("--")) {
    if (c == '\n') c = ' ';
    if (c != ' ' || help.empty() || help.back() != ' ') help += c;
  }
  for (const SettingRow& spec : SettingTable()) {
    EXPECT_TRUE(Contains(help, std::string("--") + spec.name)) << spec.name;
    if (spec.action == SettingAction::Option) {
      EXPECT_TRUE(Contains(help, AllowedValues(spec))) << spec.name;
    }
  }
  EXPECT_TRUE(Contains(help, "da -20 a 20"));
}

// Valid UTF-8, as a notice or a terminal shows a message.
bool IsUtf8(const std::string& s) {
  // Walks the text one character at a time; i always stands on a lead byte. An empty string
  // passes.
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 110 is 6 and means two bytes, 1110 is 14 and
    // means three, 11110 is 30 and means four. For "è", C3 A8, C3 >> 5 is 6, so n is 2. A
    // continuation byte in lead position matches nothing and gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // Refusing 0 also keeps the loop moving, since i advances by n. The second test catches a
    // character cut off at the end, such as a lone C3, before the bytes after it are read.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Strings together whole names, separators, values, broken escapes and broken UTF-8, so that the
// input often comes close to a valid preset and gets past the first checks, which purely random
// bytes would rarely do.
std::string RandomText(std::mt19937_64& rng) {
  static const char* const kPieces[] = {"temperatura",
                                        "membrana",
                                        "meccanismo",
                                        "pressione",
                                        "strumenti",
                                        "avvia",
                                        "=",
                                        "&",
                                        "%",
                                        "%C3%A8",
                                        "%FF",
                                        "%2",
                                        "+",
                                        "-",
                                        "1",
                                        "50",
                                        "20",
                                        "-21",
                                        "lineare",
                                        "è",
                                        "\xC3",
                                        "\xF0\x9F\x94\xA5",
                                        "\n",
                                        "\x01",
                                        "?",
                                        "--",
                                        ""};
  std::string out;
  const size_t pieces = rng() % 12;
  for (size_t i = 0; i < pieces; ++i) out += kPieces[rng() % std::size(kPieces)];
  // About one text in sixteen gets a long tail of a single repeated byte, up to 99999 of them,
  // which tries the limits on length and, for bytes from 0x80 up, the handling of invalid UTF-8.
  if (rng() % 16 == 0) out += std::string(rng() % 100000, static_cast<char>(rng() % 256));
  return out;
}

// Random addresses and argument lists: never a crash or a hang, every message valid UTF-8 and
// short, and whatever is valid applies.
TEST(Presets, RandomInputNeverBreaksAnything) {
  const char* seedText = std::getenv("QUINDARA_RANDOM_SEED");
  // The generator's sequence is fixed by the standard, so the same seed repeats the same texts.
  // The state carries over from round to round: to reach a failing round, the run has to start
  // again from round 0 with the seed shown in the trace.
  const uint64_t seed = seedText != nullptr ? std::strtoull(seedText, nullptr, 10) : 18;
  std::mt19937_64 rng(seed);
  for (int round = 0; round < 300; ++round) {
    std::string query;
    const size_t parts = rng() % 8;
    for (size_t i = 0; i < parts; ++i) query += RandomText(rng);
    std::vector<std::string> args;
    for (size_t i = 0; i < parts; ++i) args.push_back(RandomText(rng));
    SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round));

    std::vector<std::string> errors;
    const PresetPairs fromArgs = PairsFromArguments(args, errors);
    for (const PresetPairs& pairs : {PairsFromQuery(query), fromArgs}) {
      const PresetParse parse = ParsePreset(pairs);
      EXPECT_LE(parse.errors.size(), kMaxPresetMessages + 1);
      for (const std::string& e : parse.errors) {
        EXPECT_TRUE(IsUtf8(e)) << e;
        // size() counts bytes. A single value can be close to 100000 bytes long, so a message that
        // quoted it whole would fail here.
        EXPECT_LT(e.size(), 400u) << e;
      }
      Rig rig;
      // Random text can contain avvia=1 and start a run, which has to end without any scripted
      // event; the pump limit bounds the wait should it not.
      rig.win.stopWhenEmpty = true;
      rig.win.pumpLimit = 100000;
      ApplyPreset(rig.sim, parse.preset);
      EXPECT_FALSE(rig.sim.st.Running);
      // Whatever part of the random input was accepted, the address written from the resulting
      // settings must read back without a single message.
      EXPECT_EQ(ParsePreset(PairsFromQuery(PresetQuery(rig.sim))).errors.size(), 0u);
    }
    for (const std::string& e : errors) EXPECT_TRUE(IsUtf8(e)) << e;
  }
}

}  // namespace
}  // namespace quindara::test
