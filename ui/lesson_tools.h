// SPDX-License-Identifier: GPL-3.0-or-later
// What a lesson takes from the desktop window beyond the default one, all asked for by the
// user: the instruments (Ctrl+D), the data as CSV (Ctrl+E), the window's picture (Ctrl+S), the
// diagram's context menu (those saves, the diagram's own picture and the views), the values on
// the axes (Ctrl+Shift+V) and slow motion (Ctrl+L), checked in the menu and told in the
// diagram's description, the readout of the point under the pointer on the diagram, and a
// preset applied once start-up has run.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>

#include "port/command_table.h"
#include "run/presets.h"

class QLabel;
class QMenu;
class QTimer;

namespace quindara {

class MainWindow;

class LessonTools : public QObject {
  Q_OBJECT

 public:
  explicit LessonTools(MainWindow& window);

  // Applies the preset as the user's clicks, in an event of its own after start-up.
  void ApplyAfterStartUp(const Preset& preset);

  // Ctrl+E, Ctrl+S and the diagram's picture: each asks for a file name (proposing one with
  // the date) and writes the file whole or leaves the one there as it was (SaveWhole); a
  // failure is shown with its reason and what became of that file. True when a file was
  // written.
  bool SaveData();
  bool SaveWindowPicture();
  bool SaveDiagramPicture();

  // The window as shown, at its zoom and device pixel ratio; the diagram box alone with its
  // labels and markers, without the buttons and the settings' frames on it.
  QPixmap WindowPicture() const;
  QPixmap DiagramPicture() const;
  // "quindara-dati-20261225-0915.csv".
  static QString ProposedName(const QString& kind, const QString& suffix, const QDateTime& at);

  // The diagram's context menu, made anew for each right click (the caller owns it).
  QMenu* DiagramMenu(QWidget* parent);
  // The readout of the point under the pointer, while it is shown.
  QLabel* Readout() const { return readout_; }

  // The seams of the dialogs: the file name chosen (empty: cancelled), given the dialog's
  // title, the proposed path and the filter; and a failure's message.
  std::function<QString(const QString&, const QString&, const QString&)> askFileName;
  std::function<void(const QString&)> showError;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A lesson command, as its key or its menu entry gives it.
  bool Run(Command command);
  // The views switched on (the axes' values, slow motion) told in the diagram's description.
  void ShowViews();
  // Writes a command's file: the dialog with its title, the proposed name and its filter.
  bool Save(Command command, const QByteArray& contents);
  // The readout for a point of the diagram's client area, in pixels.
  void ShowReadout(QPoint at);
  void HideReadout();
  QRect MarkerOnScreen() const;

  MainWindow& window_;
  QLabel* readout_;
  QTimer* follow_;
  QPoint pointer_;
};

}  // namespace quindara
