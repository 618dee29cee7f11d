// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the catalogue the page's scripts share with the module, as an ES module of named tables
// (catalogue.js in the build folder, which the scripts import as 'catalogue'): the kinds of the
// control table, the colour roles and the event codes, taken from their C++ definitions. Run
// under Node at build time; each table is one PrintTable call.
#include <cstddef>
#include <cstdio>

#include "port/control_table.h"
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
    {"Default", Role::Default},       {"Window", Role::Window}, {"WindowText", Role::WindowText},
    {"ButtonFace", Role::ButtonFace}, {"Fixed", Role::Fixed},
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
    {"Preset", quindara::kPresetEvent},   {"ToggleInstruments", quindara::kToggleInstrumentsEvent},
    {"Data", quindara::kDataEvent},       {"Link", quindara::kLinkEvent},
    {"Pointer", quindara::kPointerEvent},
};

}  // namespace

int main() {
  PrintTable("Kind", kKinds);
  PrintTable("Role", kRoles);
  PrintTable("Event", kEvents);
  PrintTable("LessonEvent", kLessonEvents);
  return 0;
}
