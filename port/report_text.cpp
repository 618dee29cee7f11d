// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/report_text.h"

namespace quindara {

// A const array is private to its file by default; the extern declaration in the included header
// is what lets the control table link to it. The raw literal keeps line breaks, quotes and
// aligning spaces as typed, starts without a blank line, ends with a newline, and would be cut
// short by a closing parenthesis directly followed by a double quote. Source and execution
// character sets must both be UTF-8 for the accents and symbols. The text repeats facts held in
// the control table, which must change together: the version in Label5, the Clear button, the
// selectable temperatures and volumes, and the isotherm colours.
const char kReportText[] = R"(RELAZIONE SUL PROGRAMMA "Quindara"  -  Ver. 1.2
Simulazione di un motore ad aria calda con dislocatore (ciclo di Stirling)

1. IL MOTORE CONSIDERATO
La simulazione si riferisce a un motore il cui dislocatore è formato da due
pareti metalliche parallele di 85 x 30 cm, tenute a 6,5 cm di distanza da un
telaio di legno. Fra le due pareti scorre un pannello di poliuretano spesso
2 cm, che lascia tutto intorno un gioco di circa 2 cm, in modo che l'aria possa
circolare liberamente da un lato all'altro del pannello.
La parete calda sta dietro un vetro ed è scaldata dal sole, eventualmente
aiutato da due specchi piani, fino a superare i 100 °C. La parete fredda resta
all'ombra; si suppone che raggiunga i 50 °C.
La membrana è di gomma vulcanizzata o, meglio, di silicone: per un litro basta
una membrana di 20 x 20 cm. Il raggio della manovella è di 2 cm.
Le misure sono scelte per un motore da costruire con materiali comuni.
Ne risultano circa 10 litri di volume del dislocatore, circa un litro spostato
dalla membrana e circa un litro di spazio morto.
Il pannello non è collegato alla manovella: è il cursore, nella sua corsa, a
trascinarlo da una parete all'altra. Quando il pannello è accostato alla parete
fredda, quasi tutta l'aria si trova dalla parte calda e si scalda; quando è
accostato alla parete calda, l'aria passa dalla parte fredda e si raffredda.

2. IL DIAGRAMMA PRESSIONE-VOLUME
Sul diagramma sono tracciate le isoterme della temperatura ambiente (25 °C),
della parete fredda (50 °C) e delle temperature della parete calda che si
possono scegliere: 50, 100, 150 e 200 °C. In alternativa alla membrana da un
litro si possono scegliere camere della membrana da 2, 3 e 5 litri.
Le isoterme sono le curve a temperatura costante: lungo ciascuna il prodotto
della pressione per il volume resta lo stesso. Ogni isoterma ha il colore della
sua etichetta: verde quella dell'ambiente, blu quella della parete fredda, rosse
quelle della parete calda.
Il segnalino del volume mostra la variazione di volume causata dalla sola
membrana: con la membrana da un litro si sposta fra 11 e 12 litri.
Il segnalino della pressione indica la pressione del momento; la linea
orizzontale nera è la pressione atmosferica, che si alza e si abbassa con i due
pulsanti a freccia.
Le due linee grigie orizzontali sono la pressione più bassa e quella più alta,
con il dislocatore all'uno o all'altro estremo e la membrana a metà corsa; le
due linee grigie verticali sono il volume più piccolo e quello più grande
dell'aria che si contrae e che si espande.
Il ciclo percorso dal motore appare sul diagramma come una curva chiusa: la sua
area è l'energia meccanica che il motore fornisce in un giro. Il pulsante Clear
cancella la traccia e la fa ripartire dal punto del momento.

3. PRESSIONE MEDIA E SCALA DELLE PRESSIONI
Il motore non è pressurizzato: uno sfiato fa sì che la sua pressione media sia
uguale a quella atmosferica. Scegliendo una temperatura più alta della parete
calda, una parte dell'aria esce dallo sfiato, e il programma ricalibra la scala
delle pressioni per l'aria che resta nel motore. Per lo stesso motivo,
scegliendo una temperatura più bassa, l'aria che rientra dallo sfiato riporta
la pressione media al valore atmosferico.
A 100 °C la pressione oscilla intorno a 1 atm di circa ± 0,07 atm. Un
dislocatore chiuso, senza la camera della membrana, darebbe

    P2 = P1 · T2 / T1 = (273 + 100) / (273 + 50) = 1,15

cioè circa ± 0,075 atm intorno al valore medio.

4. IL QUADRATINO DI TARATURA
Il piccolo quadrato in basso a sinistra tara l'energia del diagramma: è un
litro d'aria a un decimo di atmosfera, cioè

    1 N/cm² × 1000 cm³ = 1000 N·cm = 10 N·m = 10 J

Il quadratino è largo un litro ed è alto 1 N/cm².
Confrontando a occhio l'area del ciclo con quella del quadratino si stima
l'energia prodotta in un giro.

5. I CARICHI SULLA STRUTTURA
(Per i conti che seguono 1 kg di forza vale circa 10 N.)
Una differenza di pressione di 0,07 kg/cm² su 2500 cm² di parete dà circa
175 kg: per questo le pareti sono strette e lunghe, e devono reggere almeno
300 kg.
Sulla membrana di 400 cm² agiscono circa 28 kg: la membrana deve reggere almeno
50 kg.
Una forza di 280 N sulla manovella di 2 cm dà una coppia di picco di
560 N·cm = 5,6 N·m e una coppia media di circa 2 N·m.

6. GLI INDICATORI NUMERICI E LA POTENZA
Gli indicatori numerici mostrano i valori istantanei e l'energia meccanica di un
giro, calcolata supponendo uno scambio di calore ideale. Le perdite reali
potrebbero ridurre i risultati a meno della metà (coppia di circa 1 N·m): lo
scambio di calore fra l'aria e le pareti non è mai completo, e si aggiungono
gli attriti del meccanismo e la rigidezza della membrana.
Con 1 N·m a un giro al secondo si avrebbero circa 6,28 W. Il quadratino di 10 J
percorso una volta al secondo corrisponde a 10 W: confrontata con esso, l'area
del ciclo fa pensare a circa 6 W, con uno scambio di calore ideale.

7. TEMPERATURE PIÙ ALTE
Temperature più alte della parete calda allargano l'escursione della pressione,
l'area del ciclo, l'energia, la coppia e la potenza; però escludono il
poliuretano e la membrana flessibile, e caricano di più la struttura: pareti,
telaio, membrana e manovella vanno allora dimensionati di conseguenza, con
materiali che resistano al calore.

8. LE FORMULE
Simboli:
    Tc   temperatura della parete calda [K]
    Tf   temperatura della parete fredda [K]
    Ti   temperatura intermedia, dello spazio morto [K]
    Vd   volume del dislocatore
    Vm   volume massimo della membrana
    a, b angoli del motore (uguali fra loro)
    i    inclinazione della membrana rispetto alla verticale
Volumi (il volume intermedio comprende lo spazio morto, un decimo del volume del
dislocatore, e la camera della membrana):
    volume caldo       Vc = Vd × (1 + cos a) / 2
    volume freddo      Vf = Vd − Vc
    volume intermedio  Vi = Vd × 0,1 + Vm × (1 + sin(b + i)) / 2
    volume totale      V  = Vc + Vf + Vi
Pressione del motore:
    P = −k × 24 × (Tf × Tc × Ti) / (Vf × Tc × Ti + Vc × Tf × Ti + Vi × Tf × Tc)
dove −k × 24 è una costante del disegno, che porta la pressione sulla scala
verticale del diagramma, letta in twip.
)";

}  // namespace quindara
