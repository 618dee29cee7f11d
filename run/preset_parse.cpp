// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/preset_parse.h"

#include <algorithm>
#include <vector>

#include "port/catalogue.h"
#include "port/translation.h"
#include "run/utf8_text.h"

namespace quindara {
namespace {

// Checks name and value pairs against the setting table and words the refusals. ParsePreset finds
// each name's row with PresetRowOf, has ValueOf turn the text into a number, and stores it under
// the row's index, so a Preset has meaning only together with this table. A name without a row
// goes to SuggestedRow, which looks for a near one by edit distance and then by prefix. The names
// and allowed values in the messages come from the same rows, so they follow the table when it
// changes.
const std::array<SettingRow, kPresetCount>& kPresets = SettingTable();

std::string BadValue(const SettingRow& spec, const std::string& value, const std::string& prefix) {
  return FillText(Tr(Message::PresetBadValue),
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
  // At most four digits keep v within 9999, so the sum cannot overflow: "+0012" gives 12, while
  // "-" and "12345" are refused. Leading zeros count as digits.
  if (digits == 0 || digits > 4) return false;
  int v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

// The text with its ASCII letters in lower case: the table's names and values are written so.
std::string Lowered(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The value of a row for a text, in any case ("Lineare" as the button writes it), or false.
bool ValueOf(const SettingRow& spec, const std::string& text, int& value) {
  // Both ends of the range are allowed. value may already hold an out-of-range number when this
  // returns false, so callers use it only on true.
  if (spec.action == SettingAction::Presses)
    return ParseWhole(text, value) && value >= spec.minimum && value <= spec.maximum;
  const std::string lowered = Lowered(text);
  for (size_t i = 0; i < spec.valueCount; ++i) {
    if (lowered == spec.values[i].value) {
      // The index of the choice is kept, not its text; PresetSteps uses it to index spec.values
      // again.
      value = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// The edit distance of two texts (insertions, deletions, substitutions of bytes).
size_t EditDistance(const std::string& a, const std::string& b) {
  // One row of the distance table is enough: after pass i, row[j] is the distance from the first i
  // bytes of a to the first j of b. It starts as the distances from an empty text.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      // The three candidates are a deletion, an insertion, and a substitution that costs nothing
      // when the bytes match. For "a" and "ab" the row goes from 0 1 2 to 1 0 1, so the distance
      // is 1.
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// What an unknown name was probably meant to be, in any case: the nearest name at most
// kMaxSuggestionDistance edits away, else the one name it begins (from two characters on).
constexpr size_t kMaxSuggestionDistance = 2;
constexpr size_t kMinSuggestionPrefix = 2;
size_t SuggestedRow(const std::string& name) {
  const std::string lowered = Lowered(name);
  // Starting one above the limit lets the strict comparison below enforce it: 2 edits pass, 3 do
  // not. On a tie the earlier row of the table stays.
  size_t best = kPresetCount, bestDistance = kMaxSuggestionDistance + 1;
  size_t prefixRow = kPresetCount, prefixes = 0;
  for (size_t i = 0; i < kPresetCount; ++i) {
    const std::string known = kPresets[i].name;
    const size_t distance = EditDistance(lowered, known);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
    if (lowered.size() >= kMinSuggestionPrefix && known.compare(0, lowered.size(), lowered) == 0) {
      prefixRow = i;
      ++prefixes;
    }
  }
  // A near name wins over a prefix. "tem" is 8 edits from "temperatura", so only the prefix rule
  // can suggest that name, and only if no other name begins the same way.
  if (best != kPresetCount) return best;
  return prefixes == 1 ? prefixRow : kPresetCount;
}

std::string UnknownName(const std::string& name, const std::string& prefix) {
  const size_t near = SuggestedRow(name);
  if (near == kPresetCount)
    return FillText(Tr(Message::PresetUnknown), {QuotedText(prefix + name), PresetNames(prefix)});
  return FillText(
      Tr(Message::PresetUnknownNear),
      {QuotedText(prefix + name), QuotedText(prefix + kPresets[near].name), PresetNames(prefix)});
}

}  // namespace

bool Preset::Empty() const {
  // Looks at given, not value, because 0 is also the index of a row's first choice.
  return std::none_of(given.begin(), given.end(), [](bool g) { return g; });
}

// The match is exact, case included: "Temperatura" has no row here, and SuggestedRow then offers
// "temperatura" at distance 0.
size_t PresetRowOf(const std::string& name) {
  for (size_t i = 0; i < kPresetCount; ++i)
    if (name == kPresets[i].name) return i;
  return kPresetCount;
}

bool IsPresetSwitch(const SettingRow& spec) {
  return spec.action == SettingAction::Instruments || spec.action == SettingAction::Start ||
         spec.action == SettingAction::AxisValues;
}

std::string PresetNames(const std::string& prefix) {
  std::string out;
  for (const SettingRow& p : kPresets) out += (out.empty() ? "" : ", ") + prefix + p.name;
  return out;
}

std::string AllowedValues(const SettingRow& spec) {
  if (spec.action == SettingAction::Presses)
    return FillText(Tr(Message::PresetRange),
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
    // refused keeps counting past the limit: 10 refusals give 8 messages and a last one that
    // counts the other 2.
    if (++refused <= kMaxPresetMessages) result.errors.push_back(std::move(message));
  };
  for (const auto& [name, text] : pairs) {
    if (name.empty() && text.empty()) continue;
    const size_t row = PresetRowOf(name);
    if (row == kPresetCount) {
      refuse(UnknownName(name, namePrefix));
      continue;
    }
    int value = 0;
    if (!ValueOf(kPresets[row], text, value)) {
      refuse(BadValue(kPresets[row], text, namePrefix));
      continue;
    }
    // Set only once the value has passed, so a bad repeat of a parameter cannot undo an earlier
    // good one.
    result.preset.given[row] = true;
    result.preset.value[row] = value;
  }
  if (refused > kMaxPresetMessages)
    result.errors.push_back(FillText(
        TrPlural(Message::PresetMore, static_cast<long long>(refused - kMaxPresetMessages)),
        {std::to_string(refused - kMaxPresetMessages)}));
  return result;
}

}  // namespace quindara
