// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the values the page's script shares with the module, as a JavaScript object: the kinds
// of the control table, the colour roles and the event codes, taken from their C++ definitions.
// Run under Node at build time (web/make_page.py puts its output into the page).
#include <cstddef>
#include <cstdio>

#include "port/control_table.h"
#include "web/src/lesson_bridge.h"
#include "web/src/page_bridge.h"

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

template <typename E, size_t N>
void Print(const char* name, const Named<E> (&list)[N]) {
  std::printf("  %s: {", name);
  for (size_t i = 0; i < N; ++i)
    std::printf("%s %s: %d", i ? "," : "", list[i].name, static_cast<int>(list[i].value));
  std::printf(" },\n");
}

}  // namespace

int main() {
  std::printf("var QuindaraConstants = {\n");
  Print("Kind", kKinds);
  Print("Role", kRoles);
  std::printf("  Event: { None: %d, Tick: %d, Activation: %d, FirstClick: %d },\n",
              quindara::kNoEvent, quindara::kTickEvent, quindara::kActivationEvent,
              quindara::kFirstClickEvent);
  std::printf(
      "  LessonEvent: { Preset: %d, ToggleInstruments: %d, Data: %d, Link: %d, "
      "Pointer: %d }\n",
      quindara::kPresetEvent, quindara::kToggleInstrumentsEvent, quindara::kDataEvent,
      quindara::kLinkEvent, quindara::kPointerEvent);
  std::printf("};\n");
  return 0;
}
