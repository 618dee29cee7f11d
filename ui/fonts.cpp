// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace quindara {

void LoadFonts() {
  static const bool loaded = [] {
    QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Bold.ttf");
    QFont::insertSubstitution(kControlFamily, kStandInFamily);
    return true;
  }();
  (void)loaded;
}

QFont ControlFont(const FontStyle& spec, double zoom) {
  QFont font(kControlFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(FontPixels(spec.points) * zoom))));
  font.setBold(spec.bold);
  return font;
}

}  // namespace quindara
