// SPDX-License-Identifier: GPL-3.0-or-later
// The commands a user gives beyond the window's own controls, one row each, as plain data that
// both front ends take their keys, menu entries, dialog titles, file names and help from; the
// controls the diagram's picture leaves out; where the pointer's readout stands.
#pragma once

#include <array>
#include <cstddef>

#include "port/control.h"

namespace quindara {

enum class Command {
  Instruments,
  SaveData,
  SaveWindow,
  SaveDiagram,
  CopyLink,
  DiagramMenu,
  FullScreen,
  Print,
  ZoomIn,
  ZoomOut,
  ZoomReset,
  AxisValues,
  SlowMotion,
};
inline constexpr size_t kCommandCount = 13;

// Which front ends offer a command.
enum class FrontEnds { Both, Desktop, Page };

struct CommandRow {
  Command command;
  const char* id;  // the page's name of the action; the kind in a proposed file name
  // The key as both front ends read it ("Ctrl+D": Qt's portable text; the page matches its
  // letter with Ctrl or Cmd); empty for none. helpKeys is the head of its line in the help.
  const char* key;
  const char* helpKeys;
  const char* title;  // the menu entry, the save dialog's title, the page's button
  const char* tip;    // the page's button's tooltip; empty for none
  const char* help;   // what it does, for --help and the guide
  bool inDiagramMenu;
  FrontEnds frontEnds;
  // A file it saves: its extension, the save dialog's filter, the download's type.
  const char* extension;
  const char* filter;
  const char* mimeType;
};

namespace command_rows {
// clang-format off
inline constexpr std::array<CommandRow, kCommandCount> kRows = {{
    {Command::Instruments, "strumenti", "Ctrl+D", "Ctrl+D", "Strumenti", "",
     "mostra o nasconde gli strumenti", false, FrontEnds::Both, "", "", ""},
    {Command::SaveData, "dati", "Ctrl+E", "Ctrl+E", "Salva i dati", "",
     "salva i dati dall'ultimo Clear in CSV (UTF-8, ';' tra i campi, virgola decimale): un "
     "fotogramma per riga con angolo di manovella [rad], volume [dm³], pressione [N/cm²] e fase, "
     "poi l'energia di ogni giro [J/giro] e l'area del ciclo con due decimali [J]",
     true, FrontEnds::Both, "csv", "Dati CSV (*.csv)", "text/csv;charset=utf-8"},
    {Command::SaveWindow, "finestra", "Ctrl+S", "Ctrl+S", "Salva la finestra", "",
     "salva l'immagine della finestra (PNG)", true, FrontEnds::Both, "png",
     "Immagine PNG (*.png)", "image/png"},
    {Command::SaveDiagram, "diagramma", "", "", "Salva il diagramma", "",
     "salva l'immagine del solo diagramma (PNG)", true, FrontEnds::Both, "png",
     "Immagine PNG (*.png)", "image/png"},
    {Command::CopyLink, "collegamento", "", "", "Copia collegamento",
     "Copia l'indirizzo che riapre Quindara con le impostazioni di ora",
     "copia l'indirizzo della pagina con le impostazioni di ora", true, FrontEnds::Page, "",
     "", ""},
    {Command::DiagramMenu, "menu", "", "clic destro", "Diagramma", "",
     "sul diagramma: salva i dati, la finestra o il solo diagramma; i valori sugli assi, il "
     "rallentatore",
     false, FrontEnds::Both, "",
     "", ""},
    {Command::FullScreen, "schermo-intero", "F11", "F11", "Schermo intero", "Schermo intero",
     "schermo intero, il disegno alla scala più grande che ci sta; F11 o Esc riportano la "
     "finestra com'era",
     false, FrontEnds::Both, "", "", ""},
    {Command::Print, "stampa", "Ctrl+P", "Ctrl+P", "Stampa", "",
     "stampa la finestra su un foglio in orizzontale, con i suoi colori", false,
     FrontEnds::Desktop, "", "", ""},
    {Command::ZoomIn, "ingrandisci", "Ctrl++", "Ctrl++, Ctrl+-, Ctrl+0", "", "",
     "ingrandisce, rimpicciolisce, riporta a 100 % (anche Ctrl e la rotella)", false,
     FrontEnds::Desktop, "", "", ""},
    {Command::ZoomOut, "rimpicciolisci", "Ctrl+-", "", "", "", "", false, FrontEnds::Desktop, "",
     "", ""},
    {Command::ZoomReset, "dimensione-normale", "Ctrl+0", "", "", "", "", false,
     FrontEnds::Desktop, "", "", ""},
    {Command::AxisValues, "valori", "Ctrl+Shift+V", "Ctrl+Shift+V", "Valori sugli assi", "",
     "scrive i valori sugli assi: il volume [dm³] accanto a ogni tacca, sotto l'asse, e la "
     "pressione [N/cm²] su ogni tacca, a sinistra dell'asse; di nuovo li toglie",
     true, FrontEnds::Both, "", "", ""},
    {Command::SlowMotion, "lento", "Ctrl+L", "Ctrl+L", "Al rallentatore", "",
     "al rallentatore: gli stessi fotogrammi a metà velocità (un giro in 6 s), poi a un quarto "
     "(12 s), poi di nuovo alla velocità normale (3 s)",
     true, FrontEnds::Both, "", "", ""},
}};
// clang-format on
}  // namespace command_rows

inline constexpr const std::array<CommandRow, kCommandCount>& CommandTable() {
  return command_rows::kRows;
}
inline constexpr const CommandRow& RowOf(Command command) {
  return command_rows::kRows[static_cast<size_t>(command)];
}

// The name a save proposes: "quindara-dati-20261225-091542.csv" from the command's id, the local
// date and time as yyyyMMdd-HHmmss (to the second, so that two saves a minute apart do not
// overwrite each other where a browser does not rename downloads), and its extension.
inline constexpr char kProposedFileName[] = "quindara-%1-%2.%3";

// The controls on the diagram box that its picture leaves out: the picture is the diagram
// alone, with its axes' and isotherms' labels and the 10 J square.
inline constexpr Control kNotInDiagramPicture[] = {Control::BtPp, Control::BtPm, Control::BtClear,
                                                   Control::Frm1, Control::Frm2, Control::Lb2};

// Where the readout of the point under the pointer stands: the first of these places that
// keeps clear of the current point's marker (with kReadoutMarkerRoom pixels around it) and
// inside the screen, else the first inside it. A place's corner is the pointer moved by the
// gaps and the readout's own width and height times the factors.
struct ReadoutPlace {
  double gapsX, widthsX, gapsY, heightsY;
};
inline constexpr int kReadoutGap = 14;
inline constexpr int kReadoutMarkerRoom = 7;
inline constexpr ReadoutPlace kReadoutPlaces[] = {
    {1, 0, -1, -1},     // above right
    {-1, -1, -1, -1},   // above left
    {1, 0, 1, 0},       // below right
    {-1, -1, 1, 0},     // below left
    {0, -0.5, -2, -1},  // above
    {0, -0.5, 2, 0},    // below
};

}  // namespace quindara
