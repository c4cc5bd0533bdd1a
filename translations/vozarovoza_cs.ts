<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>About_Midi</name>
    <message>
        <source>Nine places in a row, and on each the X-Y bar with one end resting on its line, rolling over to the right from place to place. Place 1: level, X at the left, Y at the right. Place 2, symbol 6: X raised to the upper left. Place 3, symbol 1: X straight up. Place 4, symbol 2: X raised to the upper right. Place 5, symbol 5: level, Y at the left, X at the right. Place 6, symbol 4: Y raised to the upper left. Place 7: Y straight up. Place 8, symbol 3: Y raised to the upper right. Place 9: level, X at the left, Y at the right.</source>
        <translation>Devět pozic v řadě a na každé úsečka X-Y, jedním koncem opřená o svou čáru, jak se z pozice na pozici převaluje doprava. Pozice 1: vodorovně, X vlevo, Y vpravo. Pozice 2, symbol 6: X zvednuté vlevo nahoru. Pozice 3, symbol 1: X svisle nahoře. Pozice 4, symbol 2: X zvednuté vpravo nahoru. Pozice 5, symbol 5: vodorovně, Y vlevo, X vpravo. Pozice 6, symbol 4: Y zvednuté vlevo nahoru. Pozice 7: Y svisle nahoře. Pozice 8, symbol 3: Y zvednuté vpravo nahoru. Pozice 9: vodorovně, X vlevo, Y vpravo.</translation>
    </message>
    <message>
        <source>The logical sequence is 6, 1, 2, 5, 4, 3. The values given to X and Y make NO difference whatsoever; the only logic in the problem is that X has a lower value than Y. Think of the X-Y bar as a scrolling value bar, with X at 0 and Y at some greater number, and picture the value being scrolled UP. Going from X to Y is scrolling from left to right, just the way we read a book, and whenever we push a lever up we take it for granted that the value goes up as well, like the slider on a car radio. Nearly everyone deals with everyday life in just this manner, and this IS what we call LOGICAL. Now for the sequence itself: with X-Y at both ends of the row, anything at all could be lying in between them. But Y stands third from the last, so the X-Y bar is reversed and put in the third position from the start, which gives X over Y, a match. All the other positions are filled in the very same way.</source>
        <translation>Logická řada je 6, 1, 2, 5, 4, 3. Hodnoty X a Y nehrají VŮBEC žádnou roli; jedinou logikou úlohy je, že X má nižší hodnotu než Y. Představte si úsečku X-Y jako posuvník, s X na 0 a Y na nějakém vyšším čísle, a hodnotu, která se posouvá NAHORU. Od X k Y se jde zleva doprava, stejně jako čteme knihu, a kdykoli posuneme páčku nahoru, bereme za samozřejmé, že stoupá i hodnota, jako u posuvníku na autorádiu. Takhle zvládá všední život skoro každý, a právě TOMU říkáme LOGICKÉ. A teď k samotné řadě: s X-Y na obou koncích řady by mezi nimi mohlo ležet cokoli. Ale Y stojí na třetí pozici od konce, takže se úsečka X-Y otočí a dá na třetí pozici od začátku, což dává X nad Y, protějšek. Všechny ostatní pozice se doplní úplně stejně.</translation>
    </message>
    <message>
        <source>Another way to think of it: the X-Y bar rolls along towards the end of the box, X going first to the 10 o&apos;clock position, then on to the 12 o&apos;clock position, and so on. (See the figures below.)</source>
        <translation>Dá se to vidět i jinak: úsečka X-Y se převaluje ke konci řady, X jde nejdřív do polohy na 10 hodin, pak dál na 12 hodin a tak dále. (Viz obrázky dole.)</translation>
    </message>
    <message>
        <source>About the Midi Files</source>
        <translation>O souborech Midi</translation>
    </message>
    <message>
        <source>Solved! The sequence puzzle explained</source>
        <translation>Vyřešeno! Hádanka s řadou vysvětlena</translation>
    </message>
    <message>
        <source>The solved row</source>
        <translation>Vyřešená řada</translation>
    </message>
    <message>
        <source>I wanna to go Back -&gt;</source>
        <translation>Chci zpátky -&gt;</translation>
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
        <translation>Použití: vozarovoza [volby Qt]
Hlavolamy v řetězci stránek s hádankami.

  -h, --help     vypíše tuto nápovědu a skončí
      --version  vypíše verzi a skončí

Vlastní volby Qt fungují jako u každého programu Qt, např. -platform wayland
nebo -display :1. Zvuky think.wav, donkey.wav, bubbles.wav a appl.wav
se přehrávají z aktuálního adresáře. Více v manuálu: man 6 vozarovoza
</translation>
    </message>
    <message>
        <source>vozarovoza: unknown option %1 (vozarovoza --help tells the options)</source>
        <translation>vozarovoza: neznámá volba %1 (volby vypíše vozarovoza --help)</translation>
    </message>
    <message>
        <source>vozarovoza: takes no arguments, but was given %1 (see vozarovoza --help)</source>
        <translation>vozarovoza: nebere žádné argumenty, dostal však %1 (viz vozarovoza --help)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>In this little program I have gathered a handful of brain teasers and logic problems for you to work on. Some of these teasers, puzzles and problems have been handed down over the years, and others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy them!</source>
        <translation>V tomto malém programu jsem pro vás shromáždil hrstku hlavolamů a logických úloh k řešení. Některé z nich se předávají po léta, jiné jsem našel v knihách. Několik, třeba hned tu první hádanku, jsem vymyslel sám. Doufám, že vás budou bavit!</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Vozarovoza: the title page</source>
        <translation>Vozarovoza: úvodní stránka</translation>
    </message>
    <message>
        <source>Title artwork</source>
        <translation>Titulní obrázek</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O tomto programu</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Další --&gt;</translation>
    </message>
</context>
<context>
    <name>Love6</name>
    <message>
        <source>A plan seen from above: a square moat, and inside it a square island with a castle on it. Arrows across the moat, at the left and below the island, mark it 10 feet wide on every side. Beside the plan stand the two planks, each marked 9 1/2 feet long.</source>
        <translation>Plánek shora: čtvercový příkop a v něm čtvercový ostrov s hradem. Šipky přes příkop, vlevo a pod ostrovem, udávají jeho šířku 10 stop na každé straně. Vedle plánku stojí obě prkna, každé s vyznačenou délkou 9 1/2 stopy.</translation>
    </message>
    <message>
        <source>You want to reach a castle surrounded by a moat ten feet wide (see the diagram). You have two planks, each nine and a half feet long, and nothing to fasten them together with. How can you use the planks to reach the castle?</source>
        <translation>Chcete se dostat k hradu, který obklopuje příkop široký deset stop (viz plánek). Máte dvě prkna, každé dlouhé devět a půl stopy, a nic, čím byste je spojili. Jak se po prknech dostanete k hradu?</translation>
    </message>
    <message>
        <source>Castle and moat</source>
        <translation>Hrad a příkop</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Otazník: ukázat řešení</translation>
    </message>
    <message>
        <source>Castle and moat plan</source>
        <translation>Plánek hradu a příkopu</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Zpět</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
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
        <translation>Když lidi přimějete myslet, budou vás nenávidět, ale když je přimějete myslet si, že myslí, budou vás MILOVAT!</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>the sound plugin is not installed</source>
        <translation>zvukový modul není nainstalován</translation>
    </message>
    <message>
        <source>%1 is no sound plugin</source>
        <translation>%1 není zvukový modul</translation>
    </message>
    <message>
        <source>vozarovoza: sounds give the alert sound: %1</source>
        <translation>vozarovoza: místo zvuků zazní výstražný tón: %1</translation>
    </message>
</context>
<context>
    <name>Score3</name>
    <message>
        <source>Lettered across the top: Simply lay one of the planks diagonally across the edge and the other from that plank to the castle. Below it, the plan of the square moat around the island with the castle. At the lower left, the first plank lies diagonally across the outer corner of the moat, its two ends resting on the bank on either side of the corner. The second plank runs from the middle of the first across the rest of the moat to the nearest corner of the island.</source>
        <translation>Nahoře je napsáno: Stačí položit jedno z prken šikmo přes roh a druhé z tohoto prkna až k hradu. Pod tím plánek čtvercového příkopu kolem ostrova s hradem. Vlevo dole leží první prkno šikmo přes vnější roh příkopu a oběma konci spočívá na břehu po obou stranách rohu. Druhé prkno vede od středu prvního přes zbytek příkopu k nejbližšímu rohu ostrova.</translation>
    </message>
    <message>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <source>Castle and moat: the answer</source>
        <translation>Hrad a příkop: řešení</translation>
    </message>
    <message>
        <source>Answer: planks across the corner of the moat</source>
        <translation>Řešení: prkna přes roh příkopu</translation>
    </message>
    <message>
        <source>&lt;-Back</source>
        <translation>&lt;-Zpět</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>%1: still %2</source>
        <translation>%1: stále %2</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 zvednut</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 vrácen zpět</translation>
    </message>
    <message>
        <source>a picture from another program</source>
        <translation>obrázek z jiného programu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: that file is not a picture it can show</source>
        <translation>%1: tento soubor není obrázek, který umí zobrazit</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>vozarovoza: no display to show windows on (DISPLAY is not set)</source>
        <translation>vozarovoza: není displej, na kterém by šlo zobrazit okna (DISPLAY není nastaveno)</translation>
    </message>
</context>
<context>
    <name>frm_AboutBox</name>
    <message>
        <source>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program&apos;s name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the author.</source>
        <translation>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. V orámovaném poli název programu: Vozarovoza. Podpora: www.example.org/vozarovoza, help@example.org. Drobným písmem: Vozarovoza, copyright Arvid Lindqvale, lze volně šířit, není na prodej. Vpravo fotografie autora.</translation>
    </message>
    <message>
        <source>Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer consultant as well as a programmer, and I would be very glad to offer my services to your company in either role. As a programmer, I write programs in the same programming tool with which this program was made, I set up databases to keep track of your customers, orders and stock, and I do a good number of other things besides, from small handy utilities to custom printed reports. As a consultant, I can help you choose the software that really fits the way you work, set up a small network for your office, install printers, scanners and other devices, or tune up the computer you already have so that it runs faster and more smoothly.</source>
        <translation>Dobrý den a díky, že jste vyzkoušeli tento program! Jmenuji se Orrin Valemsky. Jsem počítačový konzultant i programátor a rád nabídnu své služby vaší firmě v kterékoli z obou rolí. Jako programátor píšu programy ve stejném nástroji, ve kterém vznikl tento program, zakládám databáze pro evidenci vašich zákazníků, objednávek a skladu a dělám i spoustu dalších věcí, od malých šikovných nástrojů po tiskové sestavy na míru. Jako konzultant vám pomohu vybrat software, který opravdu sedí vašemu způsobu práce, zřídím malou síť pro vaši kancelář, nainstaluji tiskárny, skenery a další zařízení nebo vyladím váš stávající počítač, aby běžel rychleji a plynuleji.</translation>
    </message>
    <message>
        <source>About the Author </source>
        <translation>O autorovi </translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>O autorovi</translation>
    </message>
    <message>
        <source>Author&apos;s banner</source>
        <translation>Banner autora</translation>
    </message>
    <message>
        <source>Click on my Picture for more information.</source>
        <translation>Klikněte na můj obrázek a dozvíte se víc.</translation>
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
        <translation>Kdo to pochopí?!</translation>
    </message>
</context>
<context>
    <name>love1</name>
    <message>
        <source>Click or press Space to pick up this symbol, then click a box to put it there.</source>
        <translation>Kliknutím nebo mezerníkem symbol zvednete, kliknutím na políčko ho tam položíte.</translation>
    </message>
    <message>
        <source>Click or press Space here to put down the symbol you picked up.</source>
        <translation>Kliknutím nebo mezerníkem sem položíte zvednutý symbol.</translation>
    </message>
    <message>
        <source>A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6.</source>
        <translation>Řada devíti pozic, každá pro úsečku s X na jednom konci a Y na druhém. Pozice 1: úsečka leží vodorovně, X vlevo, Y vpravo. Pozice 7: úsečka stojí svisle, Y nahoře, X dole. Pozice 9: vodorovně, X vlevo, Y vpravo. Pozice 2 až 6 jsou políčka 1 až 5 a pozice 8 je políčko 6.</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Políčko %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>symbol %1</translation>
    </message>
    <message>
        <source>Sorry! I think you can do better than that!</source>
        <translation>Škoda! Myslím, že to zvládnete lépe!</translation>
    </message>
    <message>
        <source>Keep trying.....</source>
        <translation>Zkoušejte dál.....</translation>
    </message>
    <message>
        <source> You are doing Better! Keep trying.....</source>
        <translation> Už je to lepší! Zkoušejte dál.....</translation>
    </message>
    <message>
        <source>You are close! Keep trying.....</source>
        <translation>Jste blízko! Zkoušejte dál.....</translation>
    </message>
    <message>
        <source>You are getting closer...   THINK!</source>
        <translation>Už se blížíte...   PŘEMÝŠLEJTE!</translation>
    </message>
    <message>
        <source>It should be simple now....</source>
        <translation>Teď už by to mělo být snadné....</translation>
    </message>
    <message>
        <source>I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ qualification test. I think many of you will have no trouble solving it fairly quickly. So here is the puzzle:</source>
        <translation>Tenhle malý hlavolam jsem vymyslel úplně sám. Trochu se podobá úloze z přijímacího testu IQ do Mensy. Myslím, že mnozí z vás ho vyřeší docela rychle. Tady je tedy hádanka:</translation>
    </message>
    <message>
        <source>If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order that you think is the right one, and then click on the question mark to check your progress.</source>
        <translation>Je-li X = 0 a Y = 10, doplňte do prázdných políček další logickou řadu symbolů očíslovaných dole. Každý symbol má přidělené vlastní číslo. Přetáhněte symboly na čáru nahoře v pořadí, které považujete za správné, a pak klikněte na otazník a zkontrolujte svůj postup.</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Sequence puzzle</source>
        <translation>Hádanka s řadou</translation>
    </message>
    <message>
        <source>Question mark: check your progress</source>
        <translation>Otazník: zkontrolovat postup</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Strip of the sequence puzzle</source>
        <translation>Pás hádanky s řadou</translation>
    </message>
    <message>
        <source>The bar stands upright: X at the top, Y at the bottom.</source>
        <translation>Úsečka stojí svisle: X nahoře, Y dole.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper right, Y at the lower left.</source>
        <translation>Úsečka je skloněná o 45 stupňů: X vpravo nahoře, Y vlevo dole.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower left, Y at the upper right.</source>
        <translation>Úsečka je skloněná o 45 stupňů: X vlevo dole, Y vpravo nahoře.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower right, Y at the upper left.</source>
        <translation>Úsečka je skloněná o 45 stupňů: X vpravo dole, Y vlevo nahoře.</translation>
    </message>
    <message>
        <source>The bar lies level: X at the right, Y at the left.</source>
        <translation>Úsečka leží vodorovně: X vpravo, Y vlevo.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper left, Y at the lower right.</source>
        <translation>Úsečka je skloněná o 45 stupňů: X vlevo nahoře, Y vpravo dole.</translation>
    </message>
    <message>
        <source>&lt;--  Back</source>
        <translation>&lt;--  Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Další --&gt;</translation>
    </message>
    <message>
        <source>Logical Sequencer Teaser.</source>
        <translation>Hlavolam s logickou řadou.</translation>
    </message>
    <message>
        <source> Are you just GUESSING??</source>
        <translation> Jen tak HÁDÁTE??</translation>
    </message>
</context>
<context>
    <name>love3</name>
    <message>
        <source>Three men stand in a line, one behind another, all facing left: man number 1 at the left, man number 2 behind him and man number 3 at the right. They are drawn as plain silhouettes, seen down to the shins, and none of them wears a hat.</source>
        <translation>Tři muži stojí v řadě jeden za druhým, všichni čelem doleva: muž č. 1 vlevo, muž č. 2 za ním a muž č. 3 vpravo. Jsou nakreslení jako prosté siluety, vidět jsou po holeně, a žádný z nich nemá klobouk.</translation>
    </message>
    <message>
        <source>Five Hats Brain Teaser</source>
        <translation>Hlavolam s pěti klobouky</translation>
    </message>
    <message>
        <source>This is a very old teaser that has been going around for a long time, but it is still well worth telling once again. A box holds five hats: three white ones and two black ones. Three men reach into the box without looking, and each one puts on a hat. Man number 1 stands facing a wall and cannot see his own hat. Man number 2 faces Man number 1; he can see the hat of Man number 1 but not his own. Man number 3 faces Man number 2 and Man number 1; he can see both of their hats but not his own. Take a look at the picture below.</source>
        <translation>Tohle je velmi starý hlavolam, který koluje už dlouho, ale stojí za to ho vyprávět znovu. V krabici je pět klobouků: tři bílé a dva černé. Tři muži do krabice sáhnou, aniž by se dívali, a každý si nasadí klobouk. Muž č. 1 stojí čelem ke zdi a svůj klobouk nevidí. Muž č. 2 stojí čelem k muži č. 1; vidí klobouk muže č. 1, ale ne svůj. Muž č. 3 stojí čelem k muži č. 2 a muži č. 1; vidí oba jejich klobouky, ale ne svůj. Podívejte se na obrázek dole.</translation>
    </message>
    <message>
        <source>First, Man number 1 is asked what colour his hat is. He answers that he does not know. Next Man number 2 is asked the same question, and he too says that he does not know. Then Man number 3 is asked, and he gives the same answer: he does not know the colour of his hat either.</source>
        <translation>Nejprve se muže č. 1 zeptají, jakou barvu má jeho klobouk. Odpoví, že neví. Pak dostane stejnou otázku muž č. 2 a i on řekne, že neví. Potom se zeptají muže č. 3 a ten odpoví stejně: ani on barvu svého klobouku nezná.</translation>
    </message>
    <message>
        <source>Man number 2 is asked once more, and he answers just as before. Then Man number 1 speaks up and says that he knows the colour of his hat. What colour is the hat of Man number 1, and how did he work it out? (Click on the question mark for the answer.)</source>
        <translation>Muže č. 2 se zeptají ještě jednou a on odpoví stejně jako předtím. Tu se ozve muž č. 1 a řekne, že barvu svého klobouku zná. Jakou barvu má klobouk muže č. 1 a jak na to přišel? (Řešení uvidíte po kliknutí na otazník.)</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Dotazník Heartgauge </translation>
    </message>
    <message>
        <source>Five hats</source>
        <translation>Pět klobouků</translation>
    </message>
    <message>
        <source>Three men in a row</source>
        <translation>Tři muži v řadě</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Otazník: ukázat řešení</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Další --&gt;</translation>
    </message>
</context>
<context>
    <name>love4</name>
    <message>
        <source>Under a deep blue sky with a bright sun lies a broad river. On the green bank in front, from left to right: a small yellow chick, a framed picture of a fox&apos;s head, and a gloved hand holding a red sack lettered Grain.</source>
        <translation>Pod sytě modrým nebem s jasným sluncem se táhne široká řeka. Na zeleném břehu vpředu, zleva doprava: malé žluté kuřátko, zarámovaný obrázek liščí hlavy a ruka v rukavici, která drží červený pytel s nápisem Obilí.</translation>
    </message>
    <message>
        <source>&apos;The Chicken, The Fox and The Grain&apos;, as told by my friend Marbelline.</source>
        <translation>„Slepice, liška a obilí“, jak to vyprávěla moje kamarádka Marbelline.</translation>
    </message>
    <message>
        <source>A farmer is taking a chicken, a fox and a sack of grain home to his farm when he comes to a river that he has to cross on his way. There is a small boat tied up on the bank, but it can carry only two things: the farmer and one of the animals, or the farmer and the grain, and never more than two at any one time. If the fox is left alone with the chicken, the fox will eat the chicken; if the chicken is left alone with the grain, the chicken will eat the grain. The fox does not eat grain, and none of the three may get wet on the way. How can the farmer get the chicken, the fox and the grain safely across to the other side of the river?</source>
        <translation>Sedlák veze slepici, lišku a pytel obilí domů na statek, když cestou narazí na řeku, kterou musí přeplout. Na břehu je uvázaná malá loďka, ale uveze jen dva: sedláka a jedno ze zvířat, nebo sedláka a obilí, nikdy víc než dva najednou. Zůstane-li liška sama se slepicí, liška slepici sežere; zůstane-li slepice sama s obilím, slepice obilí sežere. Liška obilí nežere a žádné z těch tří se cestou nesmí namočit. Jak může sedlák dostat slepici, lišku i obilí bezpečně na druhý břeh?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Dotazník Heartgauge </translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain</source>
        <translation>Slepice, liška a obilí</translation>
    </message>
    <message>
        <source>River scene: chick, fox and grain</source>
        <translation>Scéna u řeky: kuřátko, liška a obilí</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Otazník: ukázat řešení</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Další --&gt;</translation>
    </message>
</context>
<context>
    <name>love5</name>
    <message>
        <source>Here are two easy ones. Stop and think!</source>
        <translation>Dvě snadné. Zastavte se a přemýšlejte!</translation>
    </message>
    <message>
        <source>A clever explorer is captured by savages, who force him to make a statement. If what he says is true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?</source>
        <translation>Chytrého cestovatele zajmou divoši a donutí ho něco prohlásit. Bude-li jeho výrok pravdivý, oběsí ho; bude-li nepravdivý, zastřelí ho. Co může říct, aby si zachránil život?</translation>
    </message>
    <message>
        <source>A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are half full and seven empty barrels. In his will he says that each son must get exactly the same number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?</source>
        <translation>Obchodník s vínem zemře a svým třem synům zanechá sedm sudů plných vína, sedm sudů poloplných a sedm prázdných. V závěti stanoví, že každý syn musí dostat přesně stejný počet plných, poloplných i prázdných sudů. Dá se jeho přání splnit, a pokud ano, jak?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Dotazník Heartgauge </translation>
    </message>
    <message>
        <source>Two easy ones</source>
        <translation>Dvě snadné hádanky</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Otazník: ukázat řešení</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Next Page -&gt;</source>
        <translation>Další -&gt;</translation>
    </message>
</context>
<context>
    <name>score</name>
    <message>
        <source>When he was asked for the first time, Man number 1 had no useful information at all to go on, because, facing the wall, he could see neither his own hat nor the hats of the other two men. Man number 2 knew only the colour of the hat worn by Man number 1, and whatever colour he saw there, white or black, it was not enough on its own to tell him the colour of his own hat. Now, if Man number 3 had seen black hats on both Man number 1 and Man number 2, he would have known at once that his own hat had to be white, since there were only two black hats in the box to begin with. But Man number 3 said that he did not know either, and so it follows that Man number 1 or Man number 2, or perhaps both of them, must have been wearing a white hat.</source>
        <translation>Když se ho ptali poprvé, neměl muž č. 1 vůbec žádné užitečné vodítko, protože čelem ke zdi neviděl ani svůj klobouk, ani klobouky obou ostatních. Muž č. 2 znal jen barvu klobouku muže č. 1, a ať tam viděl kteroukoli barvu, bílou nebo černou, sama o sobě mu neprozradila barvu jeho vlastního klobouku. Kdyby muž č. 3 viděl černé klobouky na muži č. 1 i na muži č. 2, hned by věděl, že jeho vlastní klobouk musí být bílý, protože v krabici byly jen dva černé klobouky. Jenže muž č. 3 řekl, že také neví, a z toho plyne, že muž č. 1 nebo muž č. 2, případně oba, museli mít bílý klobouk.</translation>
    </message>
    <message>
        <source>When the question was put to him a second time, Man number 2 still did not know the colour of his hat. By then Man number 2 knew very well that Man number 3 had not seen two black hats in front of him, or else Man number 3 would have worked out that his own hat was white and would have said so. Man number 1, however, had been listening very carefully to all of this, and he reasoned as follows: if Man number 2 had seen a black hat on Man number 1, then, knowing that the two of them were not both wearing black (or Man number 3 would have known his own colour), Man number 2 would have known straight away that his own hat was white. But Man number 2 still did not know, and so the only possible answer is that the hat of Man number 1 must be white.</source>
        <translation>Když dostal muž č. 2 otázku podruhé, barvu svého klobouku pořád neznal. Přitom už dobře věděl, že muž č. 3 neviděl před sebou dva černé klobouky, jinak by muž č. 3 usoudil, že jeho vlastní klobouk je bílý, a řekl by to. Muž č. 1 ale tohle všechno velmi pozorně poslouchal a uvažoval takto: kdyby muž č. 2 viděl na muži č. 1 černý klobouk, pak by, protože věděl, že oba nemohou mít černý (jinak by muž č. 3 svou barvu znal), hned věděl, že jeho vlastní klobouk je bílý. Jenže muž č. 2 to pořád nevěděl, a tak jedinou možnou odpovědí je, že klobouk muže č. 1 musí být bílý.</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Five hats: the answer</source>
        <translation>Pět klobouků: řešení</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>score2</name>
    <message>
        <source>First the farmer takes the chicken across, leaving the fox behind with the grain, which the fox will not eat. Then he goes back for the grain and takes it across, and on the far side he picks up the chicken and brings it back with him. He leaves the chicken there, takes the fox across to the grain, and at last goes back for the chicken. That chicken sure gets a lot of boat rides!</source>
        <translation>Nejdřív sedlák převeze slepici a lišku nechá u obilí, které liška nežere. Pak se vrátí pro obilí a převeze ho, a na druhém břehu naloží slepici a vezme ji s sebou zpátky. Slepici tam nechá, převeze lišku k obilí a nakonec se vrátí pro slepici. Ta slepice se ale navozí lodí!</translation>
    </message>
    <message>
        <source>He says: &apos;I will be shot.&apos; If that were true, then the terms of his sentence would have him hanged, which is a contradiction; if it were false, then he would be shot, again a contradiction. So the savages have no choice but to let him go... or so he hopes!</source>
        <translation>Řekne: „Budu zastřelen.“ Kdyby to byla pravda, měl by být podle rozsudku oběšen, což je spor; kdyby to byla lež, byl by zastřelen, a to je opět spor. Divoši tedy nemají jinou možnost, než ho pustit... aspoň v to doufá!</translation>
    </message>
    <message>
        <source>Yes, it can. Pour four of the half-full barrels together to make two more full ones. That leaves nine full, three half-full and nine empty barrels, and each of these numbers divides by three.</source>
        <translation>Ano, dá. Čtyři poloplné sudy se slijí dohromady, takže vzniknou další dva plné. Pak je devět plných, tři poloplné a devět prázdných sudů a každé z těchto čísel je dělitelné třemi.</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Dotazník Heartgauge </translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Řešení</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Zpět</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain: the answer</source>
        <translation>Slepice, liška a obilí: řešení</translation>
    </message>
    <message>
        <source>Two easy ones: the answers</source>
        <translation>Dvě snadné hádanky: řešení</translation>
    </message>
</context>
</TS>
