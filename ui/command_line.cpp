// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>

#include "run/help_text.h"
#include "run/instruments.h"

namespace quindara {

// Turns the arguments into one action with its preset and error messages, and composes the text
// for help. Help and version are looked for first and end the parsing; otherwise the arguments
// become pairs, the pairs become a preset, and the messages of both steps gather in one list that
// decides between running and a usage error. Nothing here prints or exits: the caller acts on the
// result.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  auto given = [&](const char* a, const char* b) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& arg) { return arg == a || arg == b; });
  };
  // Found anywhere among the arguments, help wins over version and over invalid options: the
  // return comes before anything is checked, so errors stays empty.
  if (given("--help", "-h")) {
    line.action = CommandLine::Action::Help;
    return line;
  }
  if (given("--version", "-v")) {
    line.action = CommandLine::Action::Version;
    return line;
  }
  const PresetPairs pairs = PairsFromArguments(args, line.errors);
  PresetParse parse = ParsePreset(pairs, "--");
  line.preset = parse.preset;
  // Appended, not assigned: the list may already hold what the first step refused, and replacing
  // it would let such a command line run.
  line.errors.insert(line.errors.end(), parse.errors.begin(), parse.errors.end());
  if (!line.errors.empty()) line.action = CommandLine::Action::UsageError;
  return line;
}

std::string HelpText() {
  // The status 2 named in the text repeats kUsageErrorStatus by hand, so the two must change
  // together.
  return "Uso: quindara [OPZIONI]\n"
         "Simulatore didattico di un piccolo motore ad aria calda (ciclo di Stirling) con una\n"
         "membrana di gomma: il motore animato a sinistra, il diagramma pressione-volume a\n"
         "destra.\n"
         "\n"
         "Opzioni, applicate dopo l'apertura come i clic dell'utente, in quest'ordine; quelle\n"
         "con un valore si scrivono anche --nome=valore. Un'opzione o un valore non validi\n"
         "danno un messaggio e l'uscita con stato 2, senza aprire la finestra.\n" +
         PresetHelp("--") + HelpEntry("-h, --help", "mostra questo aiuto") +
         HelpEntry("-v, --version", "mostra la versione") +
         "\n"
         "Tasti nella finestra:\n" +
         HelpEntry("Ctrl+D", "mostra o nasconde gli strumenti") +
         HelpEntry("Ctrl+E",
                   "salva i dati dall'ultimo Clear in CSV (UTF-8, ';' tra i campi, virgola "
                   "decimale): un fotogramma per riga con angolo di manovella [rad], volume "
                   "[dm³], pressione [N/cm²] e fase, poi l'energia di ogni giro [J/giro]") +
         HelpEntry("Ctrl+S", "salva l'immagine della finestra (PNG)") +
         HelpEntry("clic destro", "sul diagramma: salva i dati, la finestra o il solo diagramma") +
         HelpEntry("F11",
                   "schermo intero, il disegno alla scala più grande che ci sta; F11 o Esc "
                   "riportano la finestra com'era") +
         HelpEntry("Ctrl+P", "stampa la finestra su un foglio in orizzontale, con i suoi colori") +
         HelpEntry("Ctrl++, Ctrl+-, Ctrl+0",
                   "ingrandisce, rimpicciolisce, riporta a 100 % (anche Ctrl e la rotella)") +
         "\n"
         "Gli strumenti (Ctrl+D, --strumenti):\n" +
         InstrumentsHelp();
}

}  // namespace quindara
