// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the catalogue the page's scripts share with the module, as an ES module of named tables
// (catalogue.js in the build folder, which the scripts import as 'catalogue'): the kinds of the
// control table, the colour roles and the event codes, taken from their C++ definitions, and the
// rows of port/catalogue.h the page reads (the window's size, the messages by id, the commands, the
// readout's places, the address's bounds, the controls' pictures). Run under Node at build
// time. With --shell it prints instead the values the page's HTML shell is filled with, one
// "name<tab>value" a line.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "port/catalogue.h"
#include "port/control_look.h"
#include "port/control_pictures.h"
#include "port/control_table.h"
#include "port/translation.h"
#include "web/src/port/lesson_bridge.h"
#include "web/src/port/page_bridge.h"

namespace {

using quindara::Kind;
using Role = quindara::Colour::Role;

template <typename E>
struct Named {
  const char* name;
  E value;
};

constexpr Named<Kind> kKinds[] = {
    {"Frame", Kind::Frame},
    {"FlatFrame", Kind::FlatFrame},
    {"Option", Kind::Option},
    {"Button", Kind::Button},
    {"PictureButton", Kind::PictureButton},
    {"TextBox", Kind::TextBox},
    {"PictureBox", Kind::PictureBox},
    {"Label", Kind::Label},
    {"SunkenLabel", Kind::SunkenLabel},
    {"FlatLabel", Kind::FlatLabel},
    {"CircleShape", Kind::CircleShape},
    {"RectangleShape", Kind::RectangleShape},
    {"Picture", Kind::Picture},
};

constexpr Named<Role> kRoles[] = {
    {"Default", Role::Default},
    {"Window", Role::Window},
    {"WindowText", Role::WindowText},
    {"Fixed", Role::Fixed},
};

// Every value from 0 to the last, each once, in order: a kind or role added to the enum and
// not here stops the build.
template <typename E, size_t N>
constexpr bool Complete(const Named<E> (&list)[N], E last) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(list[i].value) != i) return false;
  return static_cast<size_t>(last) == N - 1;
}
static_assert(Complete(kKinds, Kind::Picture), "every control kind, in the enum's order");
static_assert(Complete(kRoles, Role::Fixed), "every colour role, in the enum's order");
// Below the clicks: they pass while a single frame holds the user's clicks back.
static_assert(quindara::kFirstLessonEvent > quindara::kActivationEvent &&
                  quindara::kLastLessonEvent < quindara::kFirstClickEvent,
              "the lesson tools' events between the activation and the first click");

// One table: `export const NAME = { Row: value, ... };`.
template <typename E, size_t N>
void PrintTable(const char* name, const Named<E> (&rows)[N]) {
  std::printf("export const %s = {", name);
  for (size_t i = 0; i < N; ++i)
    std::printf("%s %s: %d", i ? "," : "", rows[i].name, static_cast<int>(rows[i].value));
  std::printf(" };\n");
}

constexpr Named<int> kEvents[] = {
    {"None", quindara::kNoEvent},
    {"Tick", quindara::kTickEvent},
    {"Activation", quindara::kActivationEvent},
    {"FirstClick", quindara::kFirstClickEvent},
};

constexpr Named<int> kLessonEvents[] = {
    {"Preset", quindara::kPresetEvent},
    {"ToggleInstruments", quindara::kToggleInstrumentsEvent},
    {"Data", quindara::kDataEvent},
    {"Link", quindara::kLinkEvent},
    {"Pointer", quindara::kPointerEvent},
    {"AxisValues", quindara::kAxisValuesEvent},
    {"SlowMotion", quindara::kSlowMotionEvent},
};

// A text as a JavaScript string literal (also valid JSON).
std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += *p;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else if (c == '<') {
      out += "\\u003c";  // the page's scripts stand inside script elements
    } else {
      out += *p;
    }
  }
  return out + "\"";
}

const char* FrontEndsName(quindara::FrontEnds f) {
  switch (f) {
    case quindara::FrontEnds::Desktop:
      return "desktop";
    case quindara::FrontEnds::Page:
      return "page";
    default:
      return "both";
  }
}

void PrintLayout() {
  std::printf("export const Layout = { twipsPerPixel: %d, formWidth: %d, formHeight: %d };\n",
              quindara::kTwipsPerPixel, quindara::PixelsOf(quindara::kFormWidthTwips),
              quindara::PixelsOf(quindara::kFormHeightTwips));
}

void PrintSurfaces() {
  std::printf("export const Surfaces = {");
  for (quindara::Control c : quindara::kSurfaceControls)
    std::printf("%s %s: %d", c == quindara::kForm ? "" : ",",
                c == quindara::kForm ? "Frm" : quindara::ControlName(c), quindara::SurfaceIndex(c));
  std::printf(" };\n");
}

// The texts the page's own scripts show (the controls' come from the module), by id.
void PrintTexts() {
  std::printf("export const Texts = {\n");
  for (const quindara::MessageRow& m : quindara::MessageTable())
    std::printf("  %s: %s,\n", Quoted(m.id).c_str(), Quoted(m.text).c_str());
  std::printf("};\n");
}

const char* PluralRuleName(quindara::PluralRule rule) {
  switch (rule) {
    case quindara::PluralRule::ZeroOneOther:
      return "ZeroOneOther";
    case quindara::PluralRule::Slovenian:
      return "Slovenian";
    default:
      return "OneOther";
  }
}

// The languages, and each one's texts where they are not the Italian ones, by id; a text whose
// words follow a number has its forms in the order of the language's plural rule and the %N
// whose number picks one. The pseudo-language of the tests is among them, not listed: no menu
// offers it and the address refuses it.
void PrintLanguages() {
  using quindara::LanguageRow;
  std::printf("export const LanguageParameter = %s;\n",
              Quoted(quindara::kLanguageParameter).c_str());
  std::printf("export const Languages = [\n");
  for (const LanguageRow& row : quindara::LanguageTable())
    std::printf(
        "  { code: %s, name: %s, decimalPoint: \"%c\", indicatorPoint: \"%c\", plural: "
        "\"%s\", listed: %s },\n",
        Quoted(row.code).c_str(), Quoted(row.name).c_str(), row.decimalPoint, row.indicatorPoint,
        PluralRuleName(row.plural), row.listed ? "true" : "false");
  std::printf("];\n");
  // A number of each plural form, by rule.
  auto samples = [](quindara::PluralRule rule) -> std::vector<long long> {
    if (rule == quindara::PluralRule::Slovenian) return {1, 2, 3, 5};
    return {1, 2};
  };
  std::printf("export const Translations = {\n");
  const std::vector<quindara::CatalogueText> texts = quindara::CatalogueTexts();
  for (const LanguageRow& row : quindara::LanguageTable()) {
    if (row.language == quindara::Language::Italian) continue;
    std::printf("  %s: {\n", row.code);
    for (const quindara::CatalogueText& t : texts) {
      if (t.pluralBy == 0) {
        const char* shown = quindara::TranslatedIn(row.language, t.id, t.text);
        if (shown != t.text)
          std::printf("    %s: %s,\n", Quoted(t.id.c_str()).c_str(), Quoted(shown).c_str());
        continue;
      }
      std::string forms;
      bool translated = false;
      for (long long n : samples(row.plural)) {
        const char* shown = quindara::TranslatedPluralIn(row.language, t.id, t.text, n);
        translated = translated || shown != t.text;
        forms += (forms.empty() ? "" : ", ") + Quoted(shown);
      }
      if (translated)
        std::printf("    %s: { by: %d, forms: [%s] },\n", Quoted(t.id.c_str()).c_str(), t.pluralBy,
                    forms.c_str());
    }
    std::printf("  },\n");
  }
  std::printf("};\n");
}

void PrintCommands() {
  std::printf("export const Commands = {\n");
  for (const quindara::CommandRow& c : quindara::CommandTable())
    std::printf(
        "  %s: { key: %s, title: %s, tip: %s, inDiagramMenu: %s, frontEnds: \"%s\", extension: "
        "%s, mimeType: %s },\n",
        Quoted(c.id).c_str(), Quoted(c.key).c_str(), Quoted(c.title).c_str(), Quoted(c.tip).c_str(),
        c.inDiagramMenu ? "true" : "false", FrontEndsName(c.frontEnds), Quoted(c.extension).c_str(),
        Quoted(c.mimeType).c_str());
  std::printf("};\n");
  std::printf("export const ProposedFileName = %s;\n", Quoted(quindara::kProposedFileName).c_str());
  std::printf("export const NotInDiagramPicture = [");
  for (quindara::Control c : quindara::kNotInDiagramPicture)
    std::printf("%s%s", c == quindara::kNotInDiagramPicture[0] ? "" : ", ",
                Quoted(quindara::ControlName(c)).c_str());
  std::printf("];\n");
}

void PrintReadout() {
  std::printf("export const Readout = { gap: %d, markerRoom: %d, places: [", quindara::kReadoutGap,
              quindara::kReadoutMarkerRoom);
  bool first = true;
  for (const quindara::ReadoutPlace& p : quindara::kReadoutPlaces) {
    std::printf("%s[%.17g, %.17g, %.17g, %.17g]", first ? "" : ", ", p.gapsX, p.widthsX, p.gapsY,
                p.heightsY);
    first = false;
  }
  std::printf("] };\n");
  std::printf("export const AddressBounds = { parameters: %d, length: %d };\n",
              quindara::kMaxAddressParameters, quindara::kMaxAddressParameterLength);
}

std::string Colour(quindara::Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "\"rgb(%d, %d, %d)\"", c.r, c.g, c.b);
  return text;
}

void PrintPictures() {
  std::printf("export const Pictures = {\n");
  for (quindara::Control c :
       {quindara::Control::BtPp, quindara::Control::BtPm, quindara::Control::Image1}) {
    const quindara::ControlPicture& p = *quindara::PictureOf(c);
    std::printf("  %s: { width: %d, height: %d, ground: %s, shapes: [\n",
                Quoted(quindara::ControlName(c)).c_str(), p.width, p.height,
                p.transparent ? "null" : Colour(p.ground).c_str());
    for (const quindara::PictureShape& shape : p.shapes) {
      std::printf("    { fill: %s, outline: %s, outlineWidth: %.17g, ", Colour(shape.fill).c_str(),
                  shape.outlined ? Colour(shape.outline).c_str() : "null", shape.outlineWidth);
      if (shape.polygon.empty()) {
        std::printf("centre: [%.17g, %.17g], radius: %.17g },\n", shape.centre.x, shape.centre.y,
                    shape.radius);
      } else {
        std::printf("polygon: [");
        for (size_t i = 0; i < shape.polygon.size(); ++i)
          std::printf("%s[%.17g, %.17g]", i ? ", " : "", shape.polygon[i].x, shape.polygon[i].y);
        std::printf("] },\n");
      }
    }
    std::printf("  ] },\n");
  }
  std::printf("};\n");
}

// What the HTML shell and the style sheets are filled with before the scripts run.
void PrintShell() {
  auto css = [](quindara::Rgb c) { std::printf("rgb(%d, %d, %d)", c.r, c.g, c.b); };
  const std::pair<const char*, quindara::Rgb> colours[] = {
      {"LOOK_SELECTED_FACE", quindara::kSelectedFacePainted},
      {"LOOK_SELECTED_EDGE", quindara::kSelectedEdgePainted},
      {"LOOK_SELECTED_TEXT", quindara::kSelectedText},
      {"LOOK_FOCUS_RING", quindara::kFocusRing},
      {"LOOK_BOX_FOCUS_RING", quindara::kPictureBoxFocusRing},
  };
  for (const auto& [name, colour] : colours) {
    std::printf("%s\t", name);
    css(colour);
    std::printf("\n");
  }
  std::printf("LOOK_FOCUS_WIDTH\t%d\n", quindara::kFocusRingWidth);
  // Outlines drawn inward: inside a button's edge, and just inside a picture box's border.
  std::printf("LOOK_FOCUS_INSIDE_BUTTON\t%d\n",
              -(quindara::kFocusRingInset + quindara::kFocusRingWidth));
  std::printf("LOOK_FOCUS_INSIDE_BOX\t%d\n", -(1 + quindara::kFocusRingWidth));
  std::printf("FORM_WIDTH\t%d\n", quindara::PixelsOf(quindara::kFormWidthTwips));
  std::printf("FORM_HEIGHT\t%d\n", quindara::PixelsOf(quindara::kFormHeightTwips));
  for (const quindara::MessageRow& m : quindara::MessageTable())
    std::printf("TEXT:%s\t%s\n", m.id, m.text);
  for (const quindara::CommandRow& c : quindara::CommandTable())
    std::printf("TEXT:comando.%s\t%s\n", c.id, c.title);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--shell") == 0) {
    PrintShell();
    return 0;
  }
  PrintTable("Kind", kKinds);
  PrintTable("Role", kRoles);
  PrintTable("Event", kEvents);
  PrintTable("LessonEvent", kLessonEvents);
  PrintLayout();
  PrintSurfaces();
  PrintTexts();
  PrintLanguages();
  PrintCommands();
  PrintReadout();
  PrintPictures();
  return 0;
}
