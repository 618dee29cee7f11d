// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/port/lesson_tools.h"

#include <string>
#include <vector>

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
  const PresetParse parse = ParsePreset(PairsFromQuery(AddressQuery()));
  std::string messages;
  for (const std::string& e : parse.errors) messages += (messages.empty() ? "" : "\n") + e;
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
    case kKeepLoopEvent:
      RunCommand(sim, Command::KeepLoop);
      break;
    case kRemoveKeptLoopsEvent:
      RunCommand(sim, Command::RemoveKeptLoops);
      break;
    case kIdealCycleEvent:
      RunCommand(sim, Command::IdealCycle);
      break;
    default:
      break;
  }
}

}  // namespace quindara
