// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/presets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "port/catalogue.h"
#include "run/dispatch.h"
#include "run/help_text.h"
#include "run/instruments.h"
#include "sim/settings.h"

namespace quindara {
namespace {

using C = Control;
constexpr Control kNone = Control::kCount;

// The table, in the order the presets are applied: the settings first, as start-up leaves the
// window, then the atmospheric line (which a setting would move back), the instruments, Go.
const std::array<SettingRow, kPresetCount>& kPresets = SettingTable();

bool IsSwitch(const SettingRow& spec) {
  return spec.action == SettingAction::Instruments || spec.action == SettingAction::Start;
}

// Row of a name, or kPresetCount.
size_t PresetIndexOf(const std::string& name) {
  for (size_t i = 0; i < kPresetCount; ++i)
    if (name == kPresets[i].name) return i;
  return kPresetCount;
}

// A text from outside as a message quotes it: valid UTF-8 at most kQuotedLength characters
// long, control characters and invalid bytes shown as U+FFFD.
constexpr size_t kQuotedLength = 40;
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t SequenceLength(const std::string& s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  uint32_t cp = 0;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

std::string Quoted(const std::string& text) {
  std::string out = "«";
  size_t characters = 0;
  for (size_t i = 0; i < text.size();) {
    if (characters == kQuotedLength) {
      out += "…";
      break;
    }
    const size_t n = SequenceLength(text, i);
    const auto b = static_cast<unsigned char>(text[i]);
    if (n == 0 || b < 0x20 || b == 0x7F) {
      out += kReplacement;
      i += n == 0 ? 1 : n;
    } else {
      out.append(text, i, n);
      i += n;
    }
    ++characters;
  }
  return out + "»";
}

std::string Names(const std::string& prefix) {
  std::string out;
  for (const SettingRow& p : kPresets) out += (out.empty() ? "" : ", ") + prefix + p.name;
  return out;
}

std::string BadValue(const SettingRow& spec, const std::string& value, const std::string& prefix) {
  return FillText(Text(Message::PresetBadValue),
                  {Quoted(value), Quoted(prefix + spec.name), AllowedValues(spec)});
}

// A whole number as written by hand: an optional sign and a few digits.
bool ParseWhole(const std::string& text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  const size_t digits = text.size() - i;
  if (digits == 0 || digits > 4) return false;
  int v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

// The value of a row for a text, or false.
bool ValueOf(const SettingRow& spec, const std::string& text, int& value) {
  if (spec.action == SettingAction::Presses)
    return ParseWhole(text, value) && value >= spec.minimum && value <= spec.maximum;
  for (size_t i = 0; i < spec.valueCount; ++i) {
    if (text == spec.values[i].value) {
      value = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Arrow presses that take the atmospheric line from where the current settings put it to where
// it is now.
int PressesSinceSetting(const SimState& s) {
  SimState settled = s;
  ApplyTemperature(settled, s.TempIndex);
  const double presses = (settled.AtmY - s.AtmY) / RowOf(Setting::Pressure).step;
  if (!std::isfinite(presses)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(presses, -1e6, 1e6)));
}

}  // namespace

bool Preset::Empty() const {
  return std::none_of(given.begin(), given.end(), [](bool g) { return g; });
}

std::string AllowedValues(const SettingRow& spec) {
  if (spec.action == SettingAction::Presses)
    return FillText(Text(Message::PresetRange),
                    {std::to_string(spec.minimum), std::to_string(spec.maximum)});
  std::string out;
  for (size_t i = 0; i < spec.valueCount; ++i)
    out += (i ? ", " : "") + std::string(spec.values[i].value);
  return out;
}

PresetParse ParsePreset(const PresetPairs& pairs, const std::string& namePrefix) {
  PresetParse result;
  size_t refused = 0;
  auto refuse = [&](std::string message) {
    if (++refused <= kMaxPresetMessages) result.errors.push_back(std::move(message));
  };
  for (const auto& [name, text] : pairs) {
    if (name.empty() && text.empty()) continue;
    const size_t row = PresetIndexOf(name);
    if (row == kPresetCount) {
      refuse(
          FillText(Text(Message::PresetUnknown), {Quoted(namePrefix + name), Names(namePrefix)}));
      continue;
    }
    int value = 0;
    if (!ValueOf(kPresets[row], text, value)) {
      refuse(BadValue(kPresets[row], text, namePrefix));
      continue;
    }
    result.preset.given[row] = true;
    result.preset.value[row] = value;
  }
  if (refused > kMaxPresetMessages)
    result.errors.push_back(
        FillText(Text(Message::PresetMore), {std::to_string(refused - kMaxPresetMessages)}));
  return result;
}

PresetPairs PairsFromQuery(const std::string& query) {
  PresetPairs pairs;
  size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(start, end - start);
    const size_t eq = part.find('=');
    if (eq == std::string::npos)
      pairs.emplace_back(Decoded(part), "");
    else
      pairs.emplace_back(Decoded(part.substr(0, eq)), Decoded(part.substr(eq + 1)));
    start = end + 1;
  }
  return pairs;
}

PresetPairs PairsFromArguments(const std::vector<std::string>& args,
                               std::vector<std::string>& errors) {
  PresetPairs pairs;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      errors.push_back(FillText(Text(Message::PresetArgument), {Quoted(arg), Names("--")}));
      continue;
    }
    const std::string body = arg.substr(2);
    const size_t eq = body.find('=');
    if (eq != std::string::npos) {
      pairs.emplace_back(body.substr(0, eq), body.substr(eq + 1));
      continue;
    }
    const size_t row = PresetIndexOf(body);
    if (row == kPresetCount || IsSwitch(kPresets[row])) {
      // A switch alone is on; an unknown name gets its message from the parser.
      pairs.emplace_back(body, row == kPresetCount ? "" : kSwitchOn);
    } else if (i + 1 < args.size()) {
      // The value is the next argument, whatever it starts with: "--pressione -2".
      pairs.emplace_back(body, args[++i]);
    } else {
      errors.push_back(
          FillText(Text(Message::PresetMissing), {Quoted(arg), AllowedValues(kPresets[row])}));
    }
  }
  return pairs;
}

std::vector<PresetStep> PresetSteps(const Preset& preset) {
  std::vector<PresetStep> steps;
  for (size_t row = 0; row < kPresetCount; ++row) {
    if (!preset.given[row]) continue;
    const SettingRow& spec = kPresets[row];
    const int value = preset.value[row];
    switch (spec.action) {
      case SettingAction::Option:
      case SettingAction::Start:
        steps.push_back({false, spec.values[static_cast<size_t>(value)].control});
        break;
      case SettingAction::Presses:
        for (int i = 0; i < std::abs(value); ++i)
          steps.push_back({false, value > 0 ? spec.up : spec.down});
        break;
      case SettingAction::Instruments:
        steps.push_back({true, kNone});
        break;
    }
  }
  return steps;
}

void ApplyPresetStep(Simulator& sim, const PresetStep& step) {
  if (sim.closed) return;
  if (step.showInstruments) {
    if (!sim.started) WindowActivated(sim);
    ShowInstruments(sim, true);
  } else if (step.control != kNone) {
    ControlClicked(sim, step.control);
  }
}

void ApplyPreset(Simulator& sim, const Preset& preset) {
  for (const PresetStep& step : PresetSteps(preset)) ApplyPresetStep(sim, step);
}

std::string PresetQuery(const Simulator& sim) {
  std::string out;
  auto add = [&](const SettingRow& spec, const std::string& value) {
    // Appended piece by piece: GCC 12 at -O3 takes "literal" + std::string for an overlapping
    // copy (-Wrestrict) and the release build stops.
    if (!out.empty()) out += '&';
    out.append(spec.name).append("=").append(value);
  };
  for (const SettingRow& spec : kPresets) {
    switch (spec.action) {
      case SettingAction::Option:
        for (size_t i = 0; i < spec.valueCount; ++i) {
          const Control c = spec.values[i].control;
          if (sim.selected[static_cast<size_t>(GroupOf(c))] == c) add(spec, spec.values[i].value);
        }
        break;
      case SettingAction::Presses: {
        const int presses = std::clamp(PressesSinceSetting(sim.st), spec.minimum, spec.maximum);
        if (presses != 0) add(spec, std::to_string(presses));
        break;
      }
      case SettingAction::Instruments:
        if (sim.instrumentsShown) add(spec, kSwitchOn);
        break;
      case SettingAction::Start:
        if (sim.st.Running && sim.runCounters != nullptr) add(spec, kSwitchOn);
        break;
    }
  }
  return out;
}

std::string PresetHelp(const std::string& namePrefix) {
  std::string out;
  for (const SettingRow& spec : kPresets) {
    std::string head = namePrefix + spec.name;
    if (*spec.valueLabel != '\0') head += std::string(" ") + spec.valueLabel;
    std::string text = spec.meaning;
    if (!IsSwitch(spec)) text += ": " + AllowedValues(spec);
    out += HelpEntry(head, text);
  }
  return out;
}

}  // namespace quindara
