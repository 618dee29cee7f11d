// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "port/catalogue.h"
#include "port/translation.h"

namespace quindara {
namespace {

// A message held, with copies of its context's strings (they point into the caller's frame).
struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

bool holding = false;
QtMessageHandler qtHandler = nullptr;
std::vector<Held>& HeldMessages() {
  static std::vector<Held> held;
  return held;
}

void HoldOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt would abort after this: no display, or no plugin that can start. The messages held
    // say the same in the toolkit's words; ours says it to the user.
    const QByteArray display = qgetenv("DISPLAY");
    const std::string message = FillText(
        Tr(Message::NoDisplay), {display.isEmpty() ? std::string("—") : display.toStdString()});
    std::fprintf(stderr, "quindara: %s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  HeldMessages().push_back(
      {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

StartUpGuard::StartUpGuard() {
  holding = true;
  qtHandler = qInstallMessageHandler(HoldOrExplain);
}

StartUpGuard::~StartUpGuard() { Release(); }

void StartUpGuard::Release() {
  if (!holding) return;
  holding = false;
  qInstallMessageHandler(qtHandler);
  std::vector<Held> held = std::move(HeldMessages());
  HeldMessages().clear();
  for (const Held& m : held) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    qtHandler(m.type, context, m.text);
  }
}

void ConfigurePlatform() {
  // On X11, Qt hands its backing store to the server through shared memory, and before it
  // paints into memory the server may still read it waits for a reply from the server: one
  // more sleep and wake-up per frame, the most expensive part of a frame that changes a few
  // thousand pixels a hundred times a second. Sending those pixels over the socket instead
  // takes less CPU and shows the same picture. (Qt reads only whether the variable is set.)
  qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace quindara
