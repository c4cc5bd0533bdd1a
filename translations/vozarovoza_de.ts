<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About_Midi</name>
    <message>
        <source>Nine places in a row, and on each the X-Y bar with one end resting on its line, rolling over to the right from place to place. Place 1: level, X at the left, Y at the right. Place 2, symbol 6: X raised to the upper left. Place 3, symbol 1: X straight up. Place 4, symbol 2: X raised to the upper right. Place 5, symbol 5: level, Y at the left, X at the right. Place 6, symbol 4: Y raised to the upper left. Place 7: Y straight up. Place 8, symbol 3: Y raised to the upper right. Place 9: level, X at the left, Y at the right.</source>
        <translation>Neun Stellen in einer Reihe, auf jeder der X-Y-Balken, ein Ende auf seiner Linie, von Stelle zu Stelle nach rechts weitergerollt. Stelle 1: waagerecht, X links, Y rechts. Stelle 2, Symbol 6: X nach links oben gehoben. Stelle 3, Symbol 1: X senkrecht oben. Stelle 4, Symbol 2: X nach rechts oben gehoben. Stelle 5, Symbol 5: waagerecht, Y links, X rechts. Stelle 6, Symbol 4: Y nach links oben gehoben. Stelle 7: Y senkrecht oben. Stelle 8, Symbol 3: Y nach rechts oben gehoben. Stelle 9: waagerecht, X links, Y rechts.</translation>
    </message>
    <message>
        <source>The logical sequence is 6, 1, 2, 5, 4, 3. The values given to X and Y make NO difference whatsoever; the only logic in the problem is that X has a lower value than Y. Think of the X-Y bar as a scrolling value bar, with X at 0 and Y at some greater number, and picture the value being scrolled UP. Going from X to Y is scrolling from left to right, just the way we read a book, and whenever we push a lever up we take it for granted that the value goes up as well, like the slider on a car radio. Nearly everyone deals with everyday life in just this manner, and this IS what we call LOGICAL. Now for the sequence itself: with X-Y at both ends of the row, anything at all could be lying in between them. But Y stands third from the last, so the X-Y bar is reversed and put in the third position from the start, which gives X over Y, a match. All the other positions are filled in the very same way.</source>
        <translation>Die logische Folge ist 6, 1, 2, 5, 4, 3. Die Werte von X und Y spielen überhaupt KEINE Rolle; die einzige Logik der Aufgabe ist, dass X kleiner ist als Y. Stell dir den X-Y-Balken als Schieberegler vor, mit X bei 0 und Y bei einer größeren Zahl, dessen Wert NACH OBEN geschoben wird. Von X nach Y geht es von links nach rechts, so wie wir ein Buch lesen, und schieben wir einen Hebel hoch, setzen wir voraus, dass auch der Wert steigt, wie beim Regler eines Autoradios. Fast jeder meistert so seinen Alltag, und genau DAS nennen wir LOGISCH. Nun zur Folge selbst: Mit X-Y an beiden Enden der Reihe könnte dazwischen alles Mögliche liegen. Aber Y steht an drittletzter Stelle, also kommt der X-Y-Balken umgedreht an die dritte Stelle von vorn, was X über Y ergibt, das Gegenstück. Alle anderen Stellen werden genauso gefüllt.</translation>
    </message>
    <message>
        <source>Another way to think of it: the X-Y bar rolls along towards the end of the box, X going first to the 10 o&apos;clock position, then on to the 12 o&apos;clock position, and so on. (See the figures below.)</source>
        <translation>Man kann es auch so sehen: Der X-Y-Balken rollt zum Ende der Reihe, X geht zuerst auf 10 Uhr, dann weiter auf 12 Uhr und so fort. (Siehe die Abbildungen unten.)</translation>
    </message>
    <message>
        <source>About the Midi Files</source>
        <translation>Über die Midi-Dateien</translation>
    </message>
    <message>
        <source>Solved! The sequence puzzle explained</source>
        <translation>Gelöst! Das Folgenrätsel erklärt</translation>
    </message>
    <message>
        <source>The solved row</source>
        <translation>Die gelöste Reihe</translation>
    </message>
    <message>
        <source>I wanna to go Back -&gt;</source>
        <translation>Ich will zurück -&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vozarovoza [Qt&apos;s options]
Brain teasers in a chain of puzzle pages.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s own options work as for any Qt program, such as -platform wayland or -display :1.
The sounds think.wav, donkey.wav, bubbles.wav and appl.wav are played from the current
directory. More in the manual: man 6 vozarovoza
</source>
        <translation>Aufruf: vozarovoza [Optionen von Qt]
Denksportaufgaben in einer Kette von Rätselseiten.

  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Die Optionen von Qt gelten wie für jedes Qt-Programm, etwa -platform wayland
oder -display :1. Die Klänge think.wav, donkey.wav, bubbles.wav und appl.wav
werden aus dem aktuellen Verzeichnis abgespielt.
Mehr im Handbuch: man 6 vozarovoza
</translation>
    </message>
    <message>
        <source>vozarovoza: unknown option %1 (vozarovoza --help tells the options)</source>
        <translation>vozarovoza: unbekannte Option %1 (vozarovoza --help nennt die Optionen)</translation>
    </message>
    <message>
        <source>vozarovoza: takes no arguments, but was given %1 (see vozarovoza --help)</source>
        <translation>vozarovoza: nimmt keine Argumente, bekam aber %1 (siehe vozarovoza --help)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>In this little program I have gathered a handful of brain teasers and logic problems for you to work on. Some of these teasers, puzzles and problems have been handed down over the years, and others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy them!</source>
        <translation>In diesem kleinen Programm habe ich eine Handvoll Denksportaufgaben und Logikrätsel für dich gesammelt. Manche davon werden seit Jahren weitererzählt, andere habe ich in Büchern gefunden. Ein paar, wie das allererste Rätsel, habe ich mir selbst ausgedacht. Ich hoffe, sie machen dir Spaß!</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Vozarovoza: the title page</source>
        <translation>Vozarovoza: die Titelseite</translation>
    </message>
    <message>
        <source>Title artwork</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Weiter --&gt;</translation>
    </message>
</context>
<context>
    <name>Love6</name>
    <message>
        <source>A plan seen from above: a square moat, and inside it a square island with a castle on it. Arrows across the moat, at the left and below the island, mark it 10 feet wide on every side. Beside the plan stand the two planks, each marked 9 1/2 feet long.</source>
        <translation>Ein Plan von oben: ein quadratischer Graben, darin eine quadratische Insel mit einer Burg. Pfeile über den Graben, links und unterhalb der Insel, zeigen: Er ist überall 10 Fuß breit. Neben dem Plan stehen die zwei Bretter, jedes mit der Angabe 9 1/2 Fuß Länge.</translation>
    </message>
    <message>
        <source>You want to reach a castle surrounded by a moat ten feet wide (see the diagram). You have two planks, each nine and a half feet long, and nothing to fasten them together with. How can you use the planks to reach the castle?</source>
        <translation>Du willst zu einer Burg, die von einem zehn Fuß breiten Graben umgeben ist (siehe Plan). Du hast zwei Bretter, je neuneinhalb Fuß lang, und nichts, um sie miteinander zu verbinden. Wie kommst du mit den Brettern zur Burg?</translation>
    </message>
    <message>
        <source>Castle and moat</source>
        <translation>Burg und Graben</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Fragezeichen: Lösung zeigen</translation>
    </message>
    <message>
        <source>Castle and moat plan</source>
        <translation>Plan von Burg und Graben</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>If you make people think, they will hate you, but if you make people think that they are thinking they will LOVE you!</source>
        <translation>Wenn du Menschen zum Denken bringst, werden sie dich hassen, aber wenn du sie glauben lässt, dass sie denken, werden sie dich LIEBEN!</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>the sound plugin is not installed</source>
        <translation>das Klang-Plugin ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 is no sound plugin</source>
        <translation>%1 ist kein Klang-Plugin</translation>
    </message>
    <message>
        <source>vozarovoza: sounds give the alert sound: %1</source>
        <translation>vozarovoza: statt der Klänge ertönt der Warnton: %1</translation>
    </message>
</context>
<context>
    <name>Score3</name>
    <message>
        <source>Lettered across the top: Simply lay one of the planks diagonally across the edge and the other from that plank to the castle. Below it, the plan of the square moat around the island with the castle. At the lower left, the first plank lies diagonally across the outer corner of the moat, its two ends resting on the bank on either side of the corner. The second plank runs from the middle of the first across the rest of the moat to the nearest corner of the island.</source>
        <translation>Oben steht geschrieben: Einfach eines der Bretter schräg über die Ecke legen und das andere von diesem Brett zur Burg. Darunter der Plan des quadratischen Grabens um die Insel mit der Burg. Unten links liegt das erste Brett schräg über der äußeren Ecke des Grabens, seine beiden Enden ruhen zu beiden Seiten der Ecke auf dem Ufer. Das zweite Brett führt von der Mitte des ersten über den Rest des Grabens zur nächsten Ecke der Insel.</translation>
    </message>
    <message>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <source>Castle and moat: the answer</source>
        <translation>Burg und Graben: die Lösung</translation>
    </message>
    <message>
        <source>Answer: planks across the corner of the moat</source>
        <translation>Lösung: Bretter über die Ecke des Grabens</translation>
    </message>
    <message>
        <source>&lt;-Back</source>
        <translation>&lt;-Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1: still %2</source>
        <translation>%1: weiterhin %2</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 zurückgelegt</translation>
    </message>
    <message>
        <source>a picture from another program</source>
        <translation>ein Bild aus einem anderen Programm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: that file is not a picture it can show</source>
        <translation>%1: Diese Datei ist kein Bild, das es zeigen kann</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>vozarovoza: no display to show windows on (DISPLAY is not set)</source>
        <translation>vozarovoza: keine Anzeige, auf der sich Fenster zeigen lassen (DISPLAY ist nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>frm_AboutBox</name>
    <message>
        <source>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program&apos;s name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the author.</source>
        <translation>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In einem gerahmten Feld der Name des Programms: Vozarovoza. Support: www.example.org/vozarovoza, help@example.org. Im Kleingedruckten: Vozarovoza, Copyright Arvid Lindqvale, frei zu teilen, nicht zum Verkauf. Rechts ein Foto des Autors.</translation>
    </message>
    <message>
        <source>Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer consultant as well as a programmer, and I would be very glad to offer my services to your company in either role. As a programmer, I write programs in the same programming tool with which this program was made, I set up databases to keep track of your customers, orders and stock, and I do a good number of other things besides, from small handy utilities to custom printed reports. As a consultant, I can help you choose the software that really fits the way you work, set up a small network for your office, install printers, scanners and other devices, or tune up the computer you already have so that it runs faster and more smoothly.</source>
        <translation>Hallo und danke, dass du dieses Programm ausprobierst! Ich heiße Orrin Valemsky. Ich bin Computerberater und Programmierer und biete Unternehmen gern meine Dienste in beiden Rollen an. Als Programmierer schreibe ich Programme mit demselben Werkzeug, mit dem dieses Programm entstanden ist, richte Datenbanken für Kunden, Bestellungen und Lagerbestand ein und mache noch vieles mehr, von kleinen praktischen Hilfsprogrammen bis zu maßgeschneiderten Druckberichten. Als Berater helfe ich bei der Wahl der Software, die wirklich zur eigenen Arbeitsweise passt, richte ein kleines Netzwerk fürs Büro ein, installiere Drucker, Scanner und andere Geräte oder bringe den vorhandenen Computer auf Trab, damit er schneller und reibungsloser läuft.</translation>
    </message>
    <message>
        <source>About the Author </source>
        <translation>Über den Autor </translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Author&apos;s banner</source>
        <translation>Banner des Autors</translation>
    </message>
    <message>
        <source>Click on my Picture for more information.</source>
        <translation>Mehr Infos: Klick auf mein Bild.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Go figure?!</source>
        <translation>Versteh das einer?!</translation>
    </message>
</context>
<context>
    <name>love1</name>
    <message>
        <source>Click or press Space to pick up this symbol, then click a box to put it there.</source>
        <translation>Klick oder Leertaste nimmt dieses Symbol auf; ein Klick auf ein Feld legt es dort ab.</translation>
    </message>
    <message>
        <source>Click or press Space here to put down the symbol you picked up.</source>
        <translation>Klick oder Leertaste legt hier das aufgenommene Symbol ab.</translation>
    </message>
    <message>
        <source>A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6.</source>
        <translation>Eine Reihe aus neun Stellen, jede für einen Balken mit einem X am einen und einem Y am anderen Ende. Stelle 1: Der Balken liegt waagerecht, X links, Y rechts. Stelle 7: Der Balken steht senkrecht, Y oben, X unten. Stelle 9: waagerecht, X links, Y rechts. Die Stellen 2 bis 6 sind die Felder 1 bis 5, Stelle 8 ist Feld 6.</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Sorry! I think you can do better than that!</source>
        <translation>Schade! Ich glaube, das kannst du besser!</translation>
    </message>
    <message>
        <source>Keep trying.....</source>
        <translation>Probier weiter.....</translation>
    </message>
    <message>
        <source> You are doing Better! Keep trying.....</source>
        <translation> Schon besser! Probier weiter.....</translation>
    </message>
    <message>
        <source>You are close! Keep trying.....</source>
        <translation>Du bist nah dran! Probier weiter.....</translation>
    </message>
    <message>
        <source>You are getting closer...   THINK!</source>
        <translation>Du kommst näher...   DENK NACH!</translation>
    </message>
    <message>
        <source>It should be simple now....</source>
        <translation>Jetzt sollte es einfach sein....</translation>
    </message>
    <message>
        <source>I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ qualification test. I think many of you will have no trouble solving it fairly quickly. So here is the puzzle:</source>
        <translation>Dieses kleine Rätsel habe ich mir ganz allein ausgedacht. Es ähnelt ein wenig einer Aufgabe aus dem IQ-Aufnahmetest von Mensa. Ich glaube, viele von euch lösen es recht schnell. Hier ist das Rätsel:</translation>
    </message>
    <message>
        <source>If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order that you think is the right one, and then click on the question mark to check your progress.</source>
        <translation>Wenn X = 0 und Y = 10 ist, fülle die leeren Felder mit der logisch nächsten Folge der unten nummerierten Symbole. Jedes Symbol hat seine eigene Nummer. Ziehe die Symbole in der Reihenfolge, die du für richtig hältst, auf die Linie oben und klicke dann aufs Fragezeichen, um deinen Stand zu prüfen.</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Sequence puzzle</source>
        <translation>Folgenrätsel</translation>
    </message>
    <message>
        <source>Question mark: check your progress</source>
        <translation>Fragezeichen: Stand prüfen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Strip of the sequence puzzle</source>
        <translation>Streifen des Folgenrätsels</translation>
    </message>
    <message>
        <source>The bar stands upright: X at the top, Y at the bottom.</source>
        <translation>Der Balken steht senkrecht: X oben, Y unten.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper right, Y at the lower left.</source>
        <translation>Der Balken ist um 45 Grad geneigt: X oben rechts, Y unten links.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower left, Y at the upper right.</source>
        <translation>Der Balken ist um 45 Grad geneigt: X unten links, Y oben rechts.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower right, Y at the upper left.</source>
        <translation>Der Balken ist um 45 Grad geneigt: X unten rechts, Y oben links.</translation>
    </message>
    <message>
        <source>The bar lies level: X at the right, Y at the left.</source>
        <translation>Der Balken liegt waagerecht: X rechts, Y links.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper left, Y at the lower right.</source>
        <translation>Der Balken ist um 45 Grad geneigt: X oben links, Y unten rechts.</translation>
    </message>
    <message>
        <source>&lt;--  Back</source>
        <translation>&lt;--  Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Weiter --&gt;</translation>
    </message>
    <message>
        <source>Logical Sequencer Teaser.</source>
        <translation>Rätsel der logischen Folge.</translation>
    </message>
    <message>
        <source> Are you just GUESSING??</source>
        <translation> RÄTST du etwa nur??</translation>
    </message>
</context>
<context>
    <name>love3</name>
    <message>
        <source>Three men stand in a line, one behind another, all facing left: man number 1 at the left, man number 2 behind him and man number 3 at the right. They are drawn as plain silhouettes, seen down to the shins, and none of them wears a hat.</source>
        <translation>Drei Männer stehen hintereinander in einer Reihe, alle nach links gewandt: Mann Nr. 1 links, Mann Nr. 2 hinter ihm und Mann Nr. 3 rechts. Sie sind als schlichte Silhouetten bis zu den Schienbeinen gezeichnet, und keiner trägt einen Hut.</translation>
    </message>
    <message>
        <source>Five Hats Brain Teaser</source>
        <translation>Das Rätsel der fünf Hüte</translation>
    </message>
    <message>
        <source>This is a very old teaser that has been going around for a long time, but it is still well worth telling once again. A box holds five hats: three white ones and two black ones. Three men reach into the box without looking, and each one puts on a hat. Man number 1 stands facing a wall and cannot see his own hat. Man number 2 faces Man number 1; he can see the hat of Man number 1 but not his own. Man number 3 faces Man number 2 and Man number 1; he can see both of their hats but not his own. Take a look at the picture below.</source>
        <translation>Ein sehr altes Rätsel, das schon lange die Runde macht, aber es lohnt sich, es noch einmal zu erzählen. In einer Schachtel liegen fünf Hüte: drei weiße und zwei schwarze. Drei Männer greifen, ohne hinzusehen, hinein, und jeder setzt einen Hut auf. Mann Nr. 1 steht mit dem Gesicht zur Wand und sieht seinen eigenen Hut nicht. Mann Nr. 2 blickt auf Mann Nr. 1; er sieht dessen Hut, aber nicht seinen eigenen. Mann Nr. 3 blickt auf Mann Nr. 2 und Mann Nr. 1; er sieht ihre beiden Hüte, aber nicht seinen eigenen. Sieh dir das Bild unten an.</translation>
    </message>
    <message>
        <source>First, Man number 1 is asked what colour his hat is. He answers that he does not know. Next Man number 2 is asked the same question, and he too says that he does not know. Then Man number 3 is asked, and he gives the same answer: he does not know the colour of his hat either.</source>
        <translation>Zuerst wird Mann Nr. 1 gefragt, welche Farbe sein Hut hat. Er antwortet, dass er es nicht weiß. Dann wird Mann Nr. 2 dasselbe gefragt, und auch er sagt, dass er es nicht weiß. Dann wird Mann Nr. 3 gefragt, und er antwortet ebenso: Auch er kennt die Farbe seines Hutes nicht.</translation>
    </message>
    <message>
        <source>Man number 2 is asked once more, and he answers just as before. Then Man number 1 speaks up and says that he knows the colour of his hat. What colour is the hat of Man number 1, and how did he work it out? (Click on the question mark for the answer.)</source>
        <translation>Mann Nr. 2 wird noch einmal gefragt und antwortet wie zuvor. Da meldet sich Mann Nr. 1 und sagt, dass er die Farbe seines Hutes kennt. Welche Farbe hat der Hut von Mann Nr. 1, und wie kam er darauf? (Klick auf das Fragezeichen für die Lösung.)</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Heartgauge-Fragebogen </translation>
    </message>
    <message>
        <source>Five hats</source>
        <translation>Fünf Hüte</translation>
    </message>
    <message>
        <source>Three men in a row</source>
        <translation>Drei Männer in einer Reihe</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Fragezeichen: Lösung zeigen</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Weiter --&gt;</translation>
    </message>
</context>
<context>
    <name>love4</name>
    <message>
        <source>Under a deep blue sky with a bright sun lies a broad river. On the green bank in front, from left to right: a small yellow chick, a framed picture of a fox&apos;s head, and a gloved hand holding a red sack lettered Grain.</source>
        <translation>Unter einem tiefblauen Himmel mit heller Sonne liegt ein breiter Fluss. Am grünen Ufer vorn, von links nach rechts: ein kleines gelbes Küken, ein gerahmtes Bild eines Fuchskopfs und eine behandschuhte Hand, die einen roten Sack mit der Aufschrift Korn hält.</translation>
    </message>
    <message>
        <source>&apos;The Chicken, The Fox and The Grain&apos;, as told by my friend Marbelline.</source>
        <translation>„Das Huhn, der Fuchs und das Korn“, wie meine Freundin Marbelline es erzählt.</translation>
    </message>
    <message>
        <source>A farmer is taking a chicken, a fox and a sack of grain home to his farm when he comes to a river that he has to cross on his way. There is a small boat tied up on the bank, but it can carry only two things: the farmer and one of the animals, or the farmer and the grain, and never more than two at any one time. If the fox is left alone with the chicken, the fox will eat the chicken; if the chicken is left alone with the grain, the chicken will eat the grain. The fox does not eat grain, and none of the three may get wet on the way. How can the farmer get the chicken, the fox and the grain safely across to the other side of the river?</source>
        <translation>Ein Bauer bringt ein Huhn, einen Fuchs und einen Sack Korn heim auf seinen Hof, als er an einen Fluss kommt, den er überqueren muss. Am Ufer liegt ein kleines Boot, doch es trägt nur zwei: den Bauern und eines der Tiere oder den Bauern und das Korn, nie mehr als zwei auf einmal. Bleibt der Fuchs mit dem Huhn allein, frisst der Fuchs das Huhn; bleibt das Huhn mit dem Korn allein, frisst das Huhn das Korn. Der Fuchs frisst kein Korn, und keines der drei darf unterwegs nass werden. Wie bringt der Bauer Huhn, Fuchs und Korn heil ans andere Ufer?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Heartgauge-Fragebogen </translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain</source>
        <translation>Das Huhn, der Fuchs und das Korn</translation>
    </message>
    <message>
        <source>River scene: chick, fox and grain</source>
        <translation>Flussszene: Küken, Fuchs und Korn</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Fragezeichen: Lösung zeigen</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Weiter --&gt;</translation>
    </message>
</context>
<context>
    <name>love5</name>
    <message>
        <source>Here are two easy ones. Stop and think!</source>
        <translation>Zwei ganz leichte. Erst nachdenken!</translation>
    </message>
    <message>
        <source>A clever explorer is captured by savages, who force him to make a statement. If what he says is true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?</source>
        <translation>Ein kluger Forscher wird von Wilden gefangen, die ihn zu einer Aussage zwingen. Ist seine Aussage wahr, wird er gehängt; ist sie falsch, wird er erschossen. Was kann er sagen, um sein Leben zu retten?</translation>
    </message>
    <message>
        <source>A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are half full and seven empty barrels. In his will he says that each son must get exactly the same number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?</source>
        <translation>Ein Weinhändler stirbt und hinterlässt seinen drei Söhnen sieben volle, sieben halbvolle und sieben leere Weinfässer. In seinem Testament verfügt er, dass jeder Sohn genau gleich viele volle, halbvolle und leere Fässer bekommt. Lässt sich sein Wunsch erfüllen, und wenn ja, wie?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Heartgauge-Fragebogen </translation>
    </message>
    <message>
        <source>Two easy ones</source>
        <translation>Zwei leichte Rätsel</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Fragezeichen: Lösung zeigen</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Page -&gt;</source>
        <translation>Weiter -&gt;</translation>
    </message>
</context>
<context>
    <name>score</name>
    <message>
        <source>When he was asked for the first time, Man number 1 had no useful information at all to go on, because, facing the wall, he could see neither his own hat nor the hats of the other two men. Man number 2 knew only the colour of the hat worn by Man number 1, and whatever colour he saw there, white or black, it was not enough on its own to tell him the colour of his own hat. Now, if Man number 3 had seen black hats on both Man number 1 and Man number 2, he would have known at once that his own hat had to be white, since there were only two black hats in the box to begin with. But Man number 3 said that he did not know either, and so it follows that Man number 1 or Man number 2, or perhaps both of them, must have been wearing a white hat.</source>
        <translation>Bei der ersten Frage hatte Mann Nr. 1 keinerlei brauchbare Hinweise, denn mit dem Gesicht zur Wand sah er weder seinen eigenen Hut noch die Hüte der beiden anderen. Mann Nr. 2 kannte nur die Farbe des Hutes von Mann Nr. 1, und welche Farbe er dort auch sah, weiß oder schwarz, sie allein verriet ihm nicht die Farbe seines eigenen Hutes. Hätte nun Mann Nr. 3 auf Mann Nr. 1 und Mann Nr. 2 schwarze Hüte gesehen, hätte er sofort gewusst, dass sein eigener Hut weiß sein musste, denn in der Schachtel waren ja nur zwei schwarze Hüte. Doch auch Mann Nr. 3 sagte, er wisse es nicht, also muss Mann Nr. 1 oder Mann Nr. 2, vielleicht auch beide, einen weißen Hut getragen haben.</translation>
    </message>
    <message>
        <source>When the question was put to him a second time, Man number 2 still did not know the colour of his hat. By then Man number 2 knew very well that Man number 3 had not seen two black hats in front of him, or else Man number 3 would have worked out that his own hat was white and would have said so. Man number 1, however, had been listening very carefully to all of this, and he reasoned as follows: if Man number 2 had seen a black hat on Man number 1, then, knowing that the two of them were not both wearing black (or Man number 3 would have known his own colour), Man number 2 would have known straight away that his own hat was white. But Man number 2 still did not know, and so the only possible answer is that the hat of Man number 1 must be white.</source>
        <translation>Als Mann Nr. 2 zum zweiten Mal gefragt wurde, kannte er die Farbe seines Hutes noch immer nicht. Dabei wusste er inzwischen genau, dass Mann Nr. 3 vor sich keine zwei schwarzen Hüte gesehen hatte, sonst hätte Mann Nr. 3 gefolgert, dass sein eigener Hut weiß ist, und es gesagt. Mann Nr. 1 aber hatte all dem sehr genau zugehört und überlegte so: Hätte Mann Nr. 2 auf Mann Nr. 1 einen schwarzen Hut gesehen, dann hätte er, da nicht beide Schwarz tragen konnten (sonst hätte Mann Nr. 3 seine Farbe gekannt), sofort gewusst, dass sein eigener Hut weiß ist. Doch Mann Nr. 2 wusste es noch immer nicht, also bleibt nur eine Antwort: Der Hut von Mann Nr. 1 muss weiß sein.</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Five hats: the answer</source>
        <translation>Fünf Hüte: die Lösung</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>score2</name>
    <message>
        <source>First the farmer takes the chicken across, leaving the fox behind with the grain, which the fox will not eat. Then he goes back for the grain and takes it across, and on the far side he picks up the chicken and brings it back with him. He leaves the chicken there, takes the fox across to the grain, and at last goes back for the chicken. That chicken sure gets a lot of boat rides!</source>
        <translation>Zuerst bringt der Bauer das Huhn hinüber und lässt den Fuchs beim Korn, das der Fuchs nicht frisst. Dann fährt er zurück, holt das Korn und bringt es hinüber, und drüben nimmt er das Huhn wieder mit zurück. Er lässt das Huhn dort, bringt den Fuchs hinüber zum Korn und holt zuletzt das Huhn. Dieses Huhn fährt ganz schön viel Boot!</translation>
    </message>
    <message>
        <source>He says: &apos;I will be shot.&apos; If that were true, then the terms of his sentence would have him hanged, which is a contradiction; if it were false, then he would be shot, again a contradiction. So the savages have no choice but to let him go... or so he hopes!</source>
        <translation>Er sagt: „Ich werde erschossen.“ Wäre das wahr, müsste er laut Urteil gehängt werden, ein Widerspruch; wäre es falsch, würde er erschossen, wieder ein Widerspruch. Also bleibt den Wilden nichts übrig, als ihn gehen zu lassen... hofft er jedenfalls!</translation>
    </message>
    <message>
        <source>Yes, it can. Pour four of the half-full barrels together to make two more full ones. That leaves nine full, three half-full and nine empty barrels, and each of these numbers divides by three.</source>
        <translation>Ja, das geht. Man gießt vier der halbvollen Fässer zu zwei weiteren vollen zusammen. Dann gibt es neun volle, drei halbvolle und neun leere Fässer, und jede dieser Zahlen ist durch drei teilbar.</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Heartgauge-Fragebogen </translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Die Lösung</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zurück</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain: the answer</source>
        <translation>Das Huhn, der Fuchs und das Korn: die Lösung</translation>
    </message>
    <message>
        <source>Two easy ones: the answers</source>
        <translation>Zwei leichte Rätsel: die Lösungen</translation>
    </message>
</context>
</TS>
