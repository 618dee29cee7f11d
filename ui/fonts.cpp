// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace quindara {

// Registers the embedded faces and maps the controls' family to them; the static's initialiser
// runs on the first call only.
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
  // At least 1, since Qt refuses a pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(FontPixels(spec.points) * zoom))));
  font.setBold(spec.bold);
  return font;
}

QFont FittedFont(const QFont& font, const QString& text, int room) {
  const int natural = QFontMetrics(font).horizontalAdvance(text);
  if (natural <= room || room <= 0) return font;
  QFont fitted = font;
  // Starts from the proportional stretch, 75 for room 90 and natural width 120, then narrows by
  // one until the measured text fits. At 1 it stops, even if the text is still too wide.
  for (int stretch = std::max(1, 100 * room / natural);; --stretch) {
    fitted.setStretch(stretch);
    if (stretch == 1 || QFontMetrics(fitted).horizontalAdvance(text) <= room) return fitted;
  }
}

}  // namespace quindara
