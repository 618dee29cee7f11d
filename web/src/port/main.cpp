// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the browser: one window, whose event loop runs inside the module and sleeps
// between the page's events.
#include "web/src/port/lesson_tools.h"
#include "web/src/port/web_window.h"

int main() {
  quindara::ChooseLanguage();
  quindara::WebWindow window;
  window.Build();
  window.Run();
  return 0;
}
