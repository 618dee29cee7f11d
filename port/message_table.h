// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that belong to no control, setting, figure or command: the help's paragraphs, the
// messages, the phase captions, the page's own words. One row each: an id that stays when the
// text changes, the text (%1, %2 … stand for what is filled in), where it appears and how wide
// it may be.
#pragma once

#include <array>
#include <cstddef>

namespace quindara {

// Gives each standalone text of the program a compile-time number and looks the text up by it. An
// enumerator's value is its position in kRows, so the enumerators, the rows and kMessageCount form
// one list that has to change together and in the same order. Text() turns an enumerator into its
// Italian text by plain indexing, and MessageTable() hands out the whole table with ids, places
// and widths. The texts come back as written, with %1, %2 and %3 still in them: filling them in is
// the caller's work, and some rows exist to be put into the placeholder of another.
enum class Message {
  // The four phases stand in the order of the cycle, at 0 to 3. The compression text also goes
  // into the data file's phase column, so rewording it changes exported files as well as the
  // caption.
  PhaseCompression,
  PhaseHeating,
  PhaseExpansion,
  PhaseCooling,
  // The energy figure's description and help in the figure table quote this word literally, so a
  // new wording has to be carried over there by hand.
  Calculating,
  HelpUsage,
  // The text carries its own line breaks, and its width of 79 holds for each line, not for the
  // whole. The first line is exactly 79 characters long, so even one more letter there means
  // breaking the paragraph anew.
  HelpAbout,
  // The text tells the user in which order the options apply and that a bad one ends the program
  // with status 2. A change in either behaviour has to be made here too.
  HelpOptions,
  HelpHelp,
  HelpVersion,
  HelpKeys,
  HelpInstruments,
  // Head and meaning of one help line are separate rows because their limits differ: the head has
  // to fit a column of 22 characters, while the meaning beside it may wrap. The report button's
  // pair below works the same way.
  HelpSteps,
  HelpStepsMeaning,
  HelpReport,
  HelpReportMeaning,
  UsageTry,
  // Puts the quotation marks around a name before it goes into another message: abc becomes «abc»,
  // and PresetBadValue, which has no marks of its own around %1, then starts "Valore «abc» non
  // valido". SaveFailed and its relatives already have the marks around the path, so a path passed
  // through this row first would be quoted twice.
  Quoted,
  PresetUnknown,
  PresetBadValue,
  PresetMore,
  PresetArgument,
  ArgumentsMore,
  PresetMissing,
  // A fragment for the list of allowed values in PresetBadValue (%3) or PresetMissing (%2), hence
  // no capital and no full stop. With 1 and 10 it gives "un numero intero da 1 a 10". Its own %1
  // and %2 have to be filled before it is inserted, or they would be confused with those of the
  // outer message.
  PresetRange,
  // %2 takes one of the SaveReason texts. They begin in lower case and have no full stop because
  // this sentence supplies both the colon before them and the stop after them.
  SaveFailed,
  PrintTitle,
  PrintFailed,
  PageLoading,
  PageNoScript,
  PageClosed,
  PageReopen,
  PageNoticeClose,
  PageLinkCopied,
  PageLinkByHand,
  // The placeholders change meaning between the two forms: here %1 is the number of parameters
  // kept, in PageTooLongMany %1 is the number dropped and %2 the number kept. With 20 kept and 3
  // dropped, the other form takes 3 and then 20; with 1 dropped, this one takes just 20.
  PageTooLongOne,
  PageTooLongMany,
  // %1 takes PageControlsNotLoaded, PagePngFailed or PagePictureUnexpected; the last stands much
  // further down the list.
  PagePictureFailed,
  PageControlsNotLoaded,
  PagePngFailed,
  NoDisplay,
  // Takes the same two values as SaveFailed but also promises that the earlier file is unchanged,
  // so it fits only a failure that left that file as it was.
  SaveFailedOldKept,
  // %2 takes one of the SaveKind texts, which bring their own article to fit after "c'è già": "c'è
  // già una cartella".
  SaveNotRegular,
  SaveKindFolder,
  SaveKindFifo,
  SaveKindDevice,
  SaveKindSpecial,
  SaveReasonDiskFull,
  SaveReasonQuota,
  SaveReasonDenied,
  SaveReasonReadOnly,
  SaveReasonNoFolder,
  SaveReasonNameTooLong,
  SaveReasonDevice,
  // The one reason with placeholders of its own. Fill them first, for example 4096 and 10000, and
  // only then put the result into %2 of SaveFailed or SaveFailedOldKept, whose numbers would
  // otherwise clash with these.
  SaveReasonIncomplete,
  SavePictureFailed,
  // The scale runs downwards: beyond the top means a torque more negative than the scale shows,
  // beyond the bottom a larger one. Swapping the two texts would tell a screen reader's user the
  // opposite sign.
  GaugeBeyondTop,
  GaugeBeyondBottom,
  // The suggestion takes %2, so the list of allowed names moves to %3, whereas in PresetUnknown it
  // is %2. A caller that chooses between the two has to pass different arguments.
  PresetUnknownNear,
  OptionTakesNoValue,
  // The "la" in "comporla" refers to "L'immagine" in PagePictureFailed, so the text makes sense
  // only inside that sentence.
  PagePictureUnexpected,
  // %1 may hold one lack or both joined by " e ", so the PageLacks texts are noun phrases without
  // a full stop.
  PageCannotRun,
  PageLacksWebAssembly,
  PageLacksCanvas,
  PageScriptsNotRun,
  // The seconds are written out in the three texts, not computed: 3 s at the normal rate, 3 / 0.5
  // = 6 s at half, 3 / 0.25 = 12 s at a quarter. A new normal rate means editing all three.
  SlowMotionNormal,
  SlowMotionHalf,
  SlowMotionQuarter,
  AxisValuesShown,
  AxisValuesHidden,
  // HelpLanguage names this menu entry literally ("menu Lingua"), so the two texts have to be
  // renamed together.
  LanguageMenu,
  HelpLanguage,
  HelpLanguageValue,
};
// One more than the last enumerator: HelpLanguageValue is 72. It sizes kRows, so surplus rows do
// not compile, but missing ones do and leave entries at the end whose text is a null pointer.
// Raise it with each new enumerator and row.
inline constexpr size_t kMessageCount = 73;

// Where a text may be as wide as it likes (it wraps), its width is 0.
struct MessageRow {
  // Has to equal the row's own position. Text() indexes by position without reading this field, so
  // a misplaced row would show another message's text.
  Message message;
  // Not derived from the enumerator's name: ArgumentsMore has "preset.argomenti.altri".
  const char* id;
  // The placeholders are numbered, so a sentence may use them in whatever order its grammar needs.
  const char* text;
  // Also records what each placeholder stands for, so it has to follow when a text gains or
  // reorders one.
  const char* where;
  // In the help rows the limit counts characters of one line: 79 for a full line, 55 beside an
  // option, 22 for a head.
  int width;
};

namespace message_rows {
// clang-format off
inline constexpr std::array<MessageRow, kMessageCount> kRows = {{
    {Message::PhaseCompression, "fase.compressione", "compressione  (pseudo isoterma)",
     "phase caption LabM(0) above the engine, and the data file's phase column", 273},
    {Message::PhaseHeating, "fase.riscaldamento", "sposta per scaldare  (pseudo isocora)",
     "phase caption LabM(0)", 273},
    {Message::PhaseExpansion, "fase.espansione", "espansione   (pseudo isoterma)",
     "phase caption LabM(0)", 273},
    {Message::PhaseCooling, "fase.raffreddamento", "sposta per raffreddare  (pseudo isocora)",
     "phase caption LabM(0)", 273},
    {Message::Calculating, "energia.calcolo", "calcolo...",
     "LabE while the first revolution after a change runs, in red", 73},
    {Message::HelpUsage, "aiuto.uso", "Uso: quindara [OPZIONI]", "first line of --help", 79},
    {Message::HelpAbout, "aiuto.programma",
     "Simulatore didattico di un piccolo motore ad aria calda (ciclo di Stirling) con\n"
     "una membrana di gomma: il motore animato a sinistra, il diagramma\n"
     "pressione-volume a destra.",
     "--help, below the usage; lines of at most 79 characters", 79},
    {Message::HelpOptions, "aiuto.opzioni",
     "Opzioni, applicate dopo l'apertura come i clic dell'utente, in quest'ordine;\n"
     "quelle con un valore si scrivono anche --nome=valore. Un'opzione o un valore\n"
     "non validi danno un messaggio e l'uscita con stato 2, senza aprire la finestra.",
     "--help, above the options; lines of at most 79 characters", 79},
    {Message::HelpHelp, "aiuto.aiuto", "mostra questo aiuto", "--help, beside -h, --help", 55},
    {Message::HelpVersion, "aiuto.versione", "mostra la versione",
     "--help, beside -v, --version", 55},
    {Message::HelpKeys, "aiuto.tasti", "Tasti nella finestra:", "--help, above the keys", 79},
    {Message::HelpInstruments, "aiuto.strumenti", "Gli strumenti (Ctrl+D, --strumenti):",
     "--help, above the instruments", 79},
    {Message::HelpSteps, "aiuto.passi", "Step> e <Step",
     "--help, the head of the step buttons' line", 22},
    {Message::HelpStepsMeaning, "aiuto.passi.significato",
     "avanza o torna indietro di un fotogramma e si ferma", "--help, beside Step> e <Step", 0},
    {Message::HelpReport, "aiuto.relazione", "Relazione",
     "--help, the head of the report button's line", 22},
    {Message::HelpReportMeaning, "aiuto.relazione.significato",
     "mostra o nasconde la relazione sul motore simulato", "--help, beside Relazione", 0},
    {Message::UsageTry, "uso.prova", "Prova «quindara --help».",
     "stderr, after the messages of a bad command line", 0},
    {Message::Quoted, "citazione", "«%1»",
     "a name or value from outside quoted in a message (%1 it, at most 40 characters)", 0},
    {Message::PresetUnknown, "preset.sconosciuto",
     "Parametro %1 sconosciuto: parametri ammessi: %2.",
     "a refused parameter (%1 the name as given, %2 the names): stderr, the page's notice", 0},
    {Message::PresetBadValue, "preset.valore",
     "Valore %1 non valido per %2: valori ammessi: %3.",
     "a refused value (%1 the value, %2 the name, %3 the values): stderr, the page's notice", 0},
    {Message::PresetMore, "preset.altri", "… e altri %1 parametri non validi.",
     "after the first refused parameters (%1 how many more)", 0},
    {Message::PresetArgument, "preset.argomento",
     "Argomento %1 non riconosciuto: opzioni ammesse: %2.",
     "an argument that is no option (%1 as given, %2 the options): stderr", 0},
    {Message::ArgumentsMore, "preset.argomenti.altri", "… e altri %1 argomenti non validi.",
     "stderr, after the first refused arguments (%1 how many more)", 0},
    {Message::PresetMissing, "preset.manca", "Manca il valore di %1: valori ammessi: %2.",
     "an option given without its value (%1 the option, %2 the values): stderr", 0},
    {Message::PresetRange, "preset.intervallo", "un numero intero da %1 a %2",
     "the values a whole-number parameter takes, in the messages and the help", 0},
    {Message::SaveFailed, "salva.errore", "Impossibile salvare il file «%1»: %2.",
     "message box when a file could not be written (%1 the path, %2 the reason)", 0},
    {Message::PrintTitle, "stampa.titolo", "Stampa", "the print dialog's title", 0},
    {Message::PrintFailed, "stampa.errore", "La stampa non è riuscita.",
     "message box when printing failed", 0},
    {Message::PageLoading, "pagina.caricamento", "Caricamento di Quindara…",
     "the page's line until its first picture shows", 0},
    {Message::PageNoScript, "pagina.senza-script",
     "Quindara ha bisogno di JavaScript: attivalo nel browser e ricarica la pagina.",
     "the page where scripts are off", 0},
    {Message::PageClosed, "pagina.chiusa", "Quindara è stata chiusa.",
     "the page after X closed the window", 0},
    {Message::PageReopen, "pagina.riapri", "Riapri Quindara",
     "the page's button after X closed the window", 0},
    {Message::PageNoticeClose, "pagina.avviso.chiudi", "Chiudi",
     "the button that closes the page's notice", 0},
    {Message::PageLinkCopied, "pagina.collegamento.copiato", "Collegamento copiato",
     "a short word under the title bar's link button", 0},
    {Message::PageLinkByHand, "pagina.collegamento.a-mano",
     "Il collegamento non si può copiare da qui: %1",
     "the page's notice when the clipboard refused (%1 the link)", 0},
    {Message::PageTooLongOne, "pagina.indirizzo.uno",
     "Indirizzo troppo lungo: un parametro oltre i primi %1 è stato ignorato.",
     "the page's notice (%1 the parameters kept)", 0},
    {Message::PageTooLongMany, "pagina.indirizzo.molti",
     "Indirizzo troppo lungo: %1 parametri oltre i primi %2 sono stati ignorati.",
     "the page's notice (%1 the parameters dropped, %2 those kept)", 0},
    {Message::PagePictureFailed, "pagina.immagine.errore",
     "L'immagine non si è potuta salvare: %1.",
     "the page's notice when a picture failed (%1 one of the two reasons below)", 0},
    {Message::PageControlsNotLoaded, "pagina.immagine.controlli",
     "il disegno dei controlli non si è caricato", "a reason in pagina.immagine.errore", 0},
    {Message::PagePngFailed, "pagina.immagine.png", "il PNG non si è potuto fare",
     "a reason in pagina.immagine.errore", 0},
    {Message::NoDisplay, "schermo.assente",
     "Nessuno schermo su cui aprire la finestra (DISPLAY=%1). Avvia Quindara da una sessione "
     "grafica (o con «ssh -X» da un'altra macchina), oppure apri in un browser la pagina "
     "/usr/share/quindara/quindara.html.",
     "stderr, when the window toolkit finds no display (%1 the DISPLAY variable, — if unset)",
     0},
    {Message::SaveFailedOldKept, "salva.errore.vecchio",
     "Impossibile salvare il file «%1»: %2. Il file che c'era prima è rimasto com'era.",
     "message box when a file could not be written over the one there (%1 the path, %2 the "
     "reason)", 0},
    {Message::SaveNotRegular, "salva.non-file",
     "Impossibile salvare il file «%1»: con quel nome c'è già %2, non un file normale, e non è "
     "stato toccato.",
     "message box when the path names no regular file (%1 the path, %2 one of the kinds below)",
     0},
    {Message::SaveKindFolder, "salva.tipo.cartella", "una cartella", "a kind in salva.non-file",
     0},
    {Message::SaveKindFifo, "salva.tipo.fifo", "una pipe con nome (FIFO)",
     "a kind in salva.non-file", 0},
    {Message::SaveKindDevice, "salva.tipo.dispositivo", "un dispositivo",
     "a kind in salva.non-file", 0},
    {Message::SaveKindSpecial, "salva.tipo.speciale", "un file speciale",
     "a kind in salva.non-file (a socket)", 0},
    {Message::SaveReasonDiskFull, "salva.motivo.pieno", "il disco è pieno",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonQuota, "salva.motivo.quota", "è finito lo spazio concesso sul disco",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonDenied, "salva.motivo.permesso",
     "manca il permesso di scrivere in quella cartella",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonReadOnly, "salva.motivo.sola-lettura", "il disco è di sola lettura",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonNoFolder, "salva.motivo.cartella", "la cartella non esiste",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonNameTooLong, "salva.motivo.nome", "il nome è troppo lungo",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonDevice, "salva.motivo.disco", "il disco ha dato un errore di scrittura",
     "a reason in salva.errore and salva.errore.vecchio", 0},
    {Message::SaveReasonIncomplete, "salva.motivo.incompleto",
     "sul disco sono arrivati solo %1 byte dei %2 da scrivere",
     "a reason in salva.errore and salva.errore.vecchio (%1 the bytes written, %2 all)", 0},
    {Message::SavePictureFailed, "salva.immagine",
     "L'immagine non si è potuta comporre in PNG: nessun file è stato salvato.",
     "message box when a picture to save could not be encoded", 0},
    {Message::GaugeBeyondTop, "coppia.oltre.alto",
     "Il segno è oltre la scala, in alto: la coppia è più negativa di quanto la scala mostri.",
     "the torque gauge's description goes on with it while its marker is beyond the top of the "
     "scale", 0},
    {Message::GaugeBeyondBottom, "coppia.oltre.basso",
     "Il segno è oltre la scala, in basso: la coppia è più grande di quanto la scala mostri.",
     "the torque gauge's description goes on with it while its marker is beyond the bottom of "
     "the scale", 0},
    {Message::PresetUnknownNear, "preset.sconosciuto.vicino",
     "Parametro %1 sconosciuto. Forse intendevi %2? Parametri ammessi: %3.",
     "a refused parameter close to a known one (%1 the name as given, %2 the known name, %3 the "
     "names): stderr, the page's notice", 0},
    {Message::OptionTakesNoValue, "opzione.senza.valore", "L'opzione %1 non prende alcun valore.",
     "stderr, for --help=… or --version=… (%1 the option)", 0},
    {Message::PagePictureUnexpected, "pagina.immagine.imprevisto",
     "il browser non è riuscito a comporla", "a reason in pagina.immagine.errore, for any other "
     "failure (its details go to the browser's console)", 0},
    {Message::PageCannotRun, "pagina.non-funziona",
     "Quindara non può funzionare in questo browser: gli manca %1. Aggiornalo, o apri la pagina "
     "con un altro browser.",
     "the page instead of its loading line where the browser lacks what it needs (%1 what, one "
     "of the rows below, joined by \" e \")", 0},
    {Message::PageLacksWebAssembly, "pagina.manca.webassembly",
     "WebAssembly, il formato in cui è scritto il simulatore",
     "what the browser lacks, in pagina.non-funziona", 0},
    {Message::PageLacksCanvas, "pagina.manca.canvas", "il disegno su canvas (Canvas 2D)",
     "what the browser lacks, in pagina.non-funziona", 0},
    {Message::PageScriptsNotRun, "pagina.script-fermi",
     "Quindara non si è potuta avviare: il browser non ne ha eseguito gli script (sono bloccati, "
     "o il browser è troppo vecchio per leggerli). Aggiornalo, o apri la pagina con un altro "
     "browser.",
     "the page instead of its loading line where its scripts did not run though scripts are on",
     0},
    {Message::SlowMotionNormal, "lento.normale", "Velocità normale: un giro in 3 s",
     "what a screen reader is told, and the page's status line, when Ctrl+L brings the normal "
     "rate back", 0},
    {Message::SlowMotionHalf, "lento.meta", "Al rallentatore, a metà velocità: un giro in 6 s",
     "what a screen reader is told, and the page's status line, when Ctrl+L halves the rate",
     0},
    {Message::SlowMotionQuarter, "lento.quarto",
     "Al rallentatore, a un quarto della velocità: un giro in 12 s",
     "what a screen reader is told, and the page's status line, when Ctrl+L quarters the rate",
     0},
    {Message::AxisValuesShown, "valori.mostrati", "Valori sugli assi mostrati",
     "what a screen reader is told, and the page's status line, when Ctrl+Shift+V writes the "
     "values on the axes", 0},
    {Message::AxisValuesHidden, "valori.tolti", "Valori sugli assi tolti",
     "what a screen reader is told, and the page's status line, when Ctrl+Shift+V takes them "
     "away", 0},
    {Message::LanguageMenu, "lingua.menu", "Lingua",
     "the diagram's menu entry and the page's title bar entry that choose the language", 0},
    {Message::HelpLanguage, "aiuto.lingua",
     "la lingua dei testi, per questa volta: %1 (senza, quella scelta nel menu Lingua, o "
     "l'italiano)",
     "--help, beside --lingua LINGUA (%1 the languages' codes)", 0},
    {Message::HelpLanguageValue, "aiuto.lingua.valore", "LINGUA", "--help: --lingua LINGUA", 12},
}};
// clang-format on
}  // namespace message_rows

// Returns a reference to the constant table itself, valid for the whole run, for code that walks
// the rows in enumerator order.
inline constexpr const std::array<MessageRow, kMessageCount>& MessageTable() {
  return message_rows::kRows;
}
// Message::Calculating has the value 4, so the fifth row answers with "calcolo...". The index is
// not checked at run time: a number cast to Message has to lie between 0 and 72, and kMessageCount
// itself is already past the end. The pointer leads to a string literal, so the caller neither
// frees nor changes it.
inline constexpr const char* Text(Message message) {
  return message_rows::kRows[static_cast<size_t>(message)].text;
}

}  // namespace quindara
