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

void ApplyAddressPreset(Simulator& sim) {
  // The language is the page's already: here only its messages, before the others'.
  PresetPairs pairs = PairsFromQuery(AddressQuery());
  std::vector<std::string> errors;
  TakeLanguage(pairs, errors);
  const PresetParse parse = ParsePreset(pairs);
  errors.insert(errors.end(), parse.errors.begin(), parse.errors.end());
  std::string messages;
  for (const std::string& e : errors) messages += (messages.empty() ? "" : "\n") + e;
  quindara_preset_notice(messages.c_str());
  bool told = false;
  for (const PresetStep& step : PresetSteps(parse.preset)) {
    if (!told && step.control == Control::BtGo) {
      quindara_preset_applied();
      told = true;
    }
    ApplyPresetStep(sim, step);
  }
  if (!told) quindara_preset_applied();
}

}  // namespace

void ChooseLanguage() {
  char code[16] = "";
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
      quindara_data_ready(csv.data(), static_cast<int>(csv.size()));
      break;
    }
    case kLinkEvent:
      quindara_link_ready(RunCommand(sim, Command::CopyLink).data.c_str());
      break;
    case kPointerEvent:
      AnswerPointer(sim);
      break;
    default:
      break;
  }
}

}  // namespace quindara
