// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/preset_input.h"

#include "port/catalogue.h"
#include "port/translation.h"
#include "run/utf8_text.h"

namespace quindara {
namespace {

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

}  // namespace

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
  const std::array<SettingRow, kPresetCount>& rows = SettingTable();
  PresetPairs pairs;
  // As the parser's own: the first messages, then how many more.
  size_t refused = 0;
  auto refuse = [&](std::string message) {
    if (++refused <= kMaxPresetMessages) errors.push_back(std::move(message));
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--=" gives neither name nor value, a pair the parser skips (an address's "&&"): refused
    // here.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0 || arg == "--=") {
      refuse(FillText(Tr(Message::PresetArgument), {QuotedText(arg), PresetNames("--")}));
      continue;
    }
    const std::string body = arg.substr(2);
    const size_t eq = body.find('=');
    if (eq != std::string::npos) {
      pairs.emplace_back(body.substr(0, eq), body.substr(eq + 1));
      continue;
    }
    const size_t row = PresetRowOf(body);
    const bool nextIsValue = i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0;
    if (row == kPresetCount || IsPresetSwitch(rows[row])) {
      // A switch alone is on, and takes a value that follows it ("--strumenti 1", as the
      // address's "strumenti=1"); an unknown name takes one too, so that its one message, from
      // the parser, is the name's ("--temperature 100").
      if (nextIsValue)
        pairs.emplace_back(body, args[++i]);
      else
        pairs.emplace_back(body, row == kPresetCount ? "" : kSwitchOn);
    } else if (i + 1 < args.size()) {
      // The value is the next argument, whatever it starts with: "--pressione -2".
      pairs.emplace_back(body, args[++i]);
    } else {
      refuse(FillText(Tr(Message::PresetMissing), {QuotedText(arg), AllowedValues(rows[row])}));
    }
  }
  if (refused > kMaxPresetMessages)
    errors.push_back(FillText(
        TrPlural(Message::ArgumentsMore, static_cast<long long>(refused - kMaxPresetMessages)),
        {std::to_string(refused - kMaxPresetMessages)}));
  return pairs;
}

}  // namespace quindara
