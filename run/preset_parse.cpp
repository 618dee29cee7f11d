// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/preset_parse.h"

#include <algorithm>

#include "port/catalogue.h"
#include "run/utf8_text.h"

namespace quindara {
namespace {

const std::array<SettingRow, kPresetCount>& kPresets = SettingTable();

std::string BadValue(const SettingRow& spec, const std::string& value, const std::string& prefix) {
  return FillText(Text(Message::PresetBadValue),
                  {QuotedText(value), QuotedText(prefix + spec.name), AllowedValues(spec)});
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

}  // namespace

bool Preset::Empty() const {
  return std::none_of(given.begin(), given.end(), [](bool g) { return g; });
}

size_t PresetRowOf(const std::string& name) {
  for (size_t i = 0; i < kPresetCount; ++i)
    if (name == kPresets[i].name) return i;
  return kPresetCount;
}

bool IsPresetSwitch(const SettingRow& spec) {
  return spec.action == SettingAction::Instruments || spec.action == SettingAction::Start;
}

std::string PresetNames(const std::string& prefix) {
  std::string out;
  for (const SettingRow& p : kPresets) out += (out.empty() ? "" : ", ") + prefix + p.name;
  return out;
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
    const size_t row = PresetRowOf(name);
    if (row == kPresetCount) {
      refuse(FillText(Text(Message::PresetUnknown),
                      {QuotedText(namePrefix + name), PresetNames(namePrefix)}));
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

}  // namespace quindara
