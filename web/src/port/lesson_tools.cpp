// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/port/lesson_tools.h"

#include <string>
#include <vector>

#include "port/translation.h"
#include "run/language_option.h"
#include "run/lesson_commands.h"
#include "run/presets.h"
#include "web/src/port/lesson_bridge.h"

namespace quindara {
namespace {

// The first call passes no buffer and only learns the length; the second fills one that is a char
// longer. The vector starts zeroed, so that extra char ends the string. A length of zero or less
// gives an empty query.
std::string AddressQuery() {
  const int length = quindara_address_query(nullptr, 0);
  if (length <= 0) return "";
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  quindara_address_query(buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data());
}

void AnswerPointer(const Simulator& sim) {
  double x = 0, y = 0;
  quindara_pointer_at(&x, &y);
  quindara_readout_ready(ReadoutAt(sim, x, y).c_str());
}

void TellViews(const Simulator& sim, const std::string& status) {
  quindara_views_changed(sim.axisValuesShown ? 1 : 0, sim.slowMotion, status.c_str());
}

void ApplyAddressPreset(Simulator& sim) {
  // The language is the page's already: here only its messages, before the others'.
  PresetPairs pairs = PairsFromQuery(AddressQuery());
  std::vector<std::string> errors;
  TakeLanguage(pairs, errors);
  const PresetParse parse = ParsePreset(pairs);
  errors.insert(errors.end(), parse.errors.begin(), parse.errors.end());
  std::string messages;
  // The newline goes between messages, not after the last: two errors a and b give "a\nb". With no
  // errors the page still gets a notice, an empty one.
  for (const std::string& e : errors) messages += (messages.empty() ? "" : "\n") + e;
  quindara_preset_notice(messages.c_str());
  // The page is told the preset has set the window, and the views it switched on, before the
  // run that avvia=1 starts (it lasts until Stop).
  bool told = false;
  for (const PresetStep& step : PresetSteps(parse.preset)) {
    if (!told && step.control == Control::BtGo) {
      TellViews(sim, "");
      quindara_preset_applied();
      told = true;
    }
    ApplyPresetStep(sim, step);
  }
  // Without a BtGo step the page is told here, once all the steps are in. Either way
  // quindara_preset_applied is called once for each preset.
  if (!told) {
    TellViews(sim, "");
    quindara_preset_applied();
  }
}

// The current settings' query, and the language where it is another the address can name.
std::string LinkQuery(Simulator& sim) {
  std::string query = RunCommand(sim, Command::CopyLink).data;
  // Italian is the fallback language, so a link without the parameter already means it.
  if (CurrentLanguage() == Language::Italian || !CurrentLanguageRow().listed) return query;
  // The & is added only after a settings query that isn't empty; otherwise the language pair
  // stands alone.
  if (!query.empty()) query += '&';
  return query.append(kLanguageParameter).append("=").append(CurrentLanguageRow().code);
}

}  // namespace

void ChooseLanguage() {
  char code[16] = "";
  // A result of 16 or more leaves no room in code for the terminator, so the language stays as it
  // was. A code without a row changes nothing either.
  if (quindara_page_language(code, sizeof code) < static_cast<int>(sizeof code))
    if (const LanguageRow* row = LanguageOfCode(code)) SetLanguage(row->language);
}

bool IsLessonEvent(int event) { return event >= kFirstLessonEvent && event <= kLastLessonEvent; }

void HandleLessonEvent(Simulator& sim, int event) {
  if (sim.closed) return;
  switch (event) {
    case kPresetEvent:
      ApplyAddressPreset(sim);
      break;
    case kToggleInstrumentsEvent:
      RunCommand(sim, Command::Instruments);
      break;
    case kDataEvent: {
      const std::string csv = RunCommand(sim, Command::SaveData).data;
      // The pointer is good only until csv goes out of scope at the end of this case, so the page
      // has to take the bytes during the call.
      quindara_data_ready(csv.data(), static_cast<int>(csv.size()));
      break;
    }
    case kLinkEvent:
      quindara_link_ready(LinkQuery(sim).c_str());
      break;
    case kPointerEvent:
      AnswerPointer(sim);
      break;
    case kAxisValuesEvent:
      // The command runs before TellViews is entered, so the flags read there through sim are
      // those the command left.
      TellViews(sim, RunCommand(sim, Command::AxisValues).status);
      break;
    case kSlowMotionEvent:
      TellViews(sim, RunCommand(sim, Command::SlowMotion).status);
      break;
    default:
      break;
  }
}

}  // namespace quindara
