<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About_Midi</name>
    <message>
        <source>Nine places in a row, and on each the X-Y bar with one end resting on its line, rolling over to the right from place to place. Place 1: level, X at the left, Y at the right. Place 2, symbol 6: X raised to the upper left. Place 3, symbol 1: X straight up. Place 4, symbol 2: X raised to the upper right. Place 5, symbol 5: level, Y at the left, X at the right. Place 6, symbol 4: Y raised to the upper left. Place 7: Y straight up. Place 8, symbol 3: Y raised to the upper right. Place 9: level, X at the left, Y at the right.</source>
        <translation>Neuf positions en rangée, et sur chacune la barre X-Y, un bout posé sur sa ligne, qui roule vers la droite d&apos;une position à l&apos;autre. Position 1&#xa0;: horizontale, X à gauche, Y à droite. Position 2, symbole 6&#xa0;: X levé en haut à gauche. Position 3, symbole 1&#xa0;: X tout en haut. Position 4, symbole 2&#xa0;: X levé en haut à droite. Position 5, symbole 5&#xa0;: horizontale, Y à gauche, X à droite. Position 6, symbole 4&#xa0;: Y levé en haut à gauche. Position 7&#xa0;: Y tout en haut. Position 8, symbole 3&#xa0;: Y levé en haut à droite. Position 9&#xa0;: horizontale, X à gauche, Y à droite.</translation>
    </message>
    <message>
        <source>The logical sequence is 6, 1, 2, 5, 4, 3. The values given to X and Y make NO difference whatsoever; the only logic in the problem is that X has a lower value than Y. Think of the X-Y bar as a scrolling value bar, with X at 0 and Y at some greater number, and picture the value being scrolled UP. Going from X to Y is scrolling from left to right, just the way we read a book, and whenever we push a lever up we take it for granted that the value goes up as well, like the slider on a car radio. Nearly everyone deals with everyday life in just this manner, and this IS what we call LOGICAL. Now for the sequence itself: with X-Y at both ends of the row, anything at all could be lying in between them. But Y stands third from the last, so the X-Y bar is reversed and put in the third position from the start, which gives X over Y, a match. All the other positions are filled in the very same way.</source>
        <translation>La suite logique est 6, 1, 2, 5, 4, 3. Les valeurs de X et de Y ne changent ABSOLUMENT rien&#x202f;; la seule logique du problème est que X vaut moins que Y. Imaginez la barre X-Y comme un curseur, avec X à 0 et Y à un nombre plus grand, et la valeur qu&apos;on fait défiler VERS LE HAUT. Aller de X à Y, c&apos;est aller de gauche à droite, comme on lit un livre, et quand on pousse un levier vers le haut, on tient pour acquis que la valeur monte aussi, comme le curseur d&apos;un autoradio. Presque tout le monde aborde ainsi la vie de tous les jours, et c&apos;est CELA que nous appelons LOGIQUE. Passons à la suite&#xa0;: avec X-Y aux deux bouts de la rangée, n&apos;importe quoi pourrait se trouver entre les deux. Mais Y est en troisième position en partant de la fin, donc la barre X-Y est inversée et placée en troisième position en partant du début, ce qui donne X au-dessus de Y, son pendant. Toutes les autres positions se remplissent de la même façon.</translation>
    </message>
    <message>
        <source>Another way to think of it: the X-Y bar rolls along towards the end of the box, X going first to the 10 o&apos;clock position, then on to the 12 o&apos;clock position, and so on. (See the figures below.)</source>
        <translation>Autre façon de voir&#xa0;: la barre X-Y roule vers le bout de la rangée, X passant d&apos;abord à 10 heures, puis à 12 heures, et ainsi de suite. (Voir les figures ci-dessous.)</translation>
    </message>
    <message>
        <source>About the Midi Files</source>
        <translation>À propos des fichiers Midi</translation>
    </message>
    <message>
        <source>Solved! The sequence puzzle explained</source>
        <translation>Résolu&#x202f;! L&apos;énigme de la suite expliquée</translation>
    </message>
    <message>
        <source>The solved row</source>
        <translation>La rangée résolue</translation>
    </message>
    <message>
        <source>I wanna to go Back -&gt;</source>
        <translation>J&apos;veux revenir -&gt;</translation>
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
        <translation>Utilisation&#xa0;: vozarovoza [options de Qt]
Des casse-tête dans une suite de pages d&apos;énigmes.

  -h, --help     affiche cette aide et quitte
      --version  affiche la version et quitte

Les options propres à Qt fonctionnent comme pour tout programme Qt, par exemple
-platform wayland ou -display :1. Les sons think.wav, donkey.wav, bubbles.wav
et appl.wav sont lus depuis le répertoire courant.
Plus d&apos;informations dans le manuel&#xa0;: man 6 vozarovoza
</translation>
    </message>
    <message>
        <source>vozarovoza: unknown option %1 (vozarovoza --help tells the options)</source>
        <translation>vozarovoza&#xa0;: option inconnue %1 (vozarovoza --help indique les options)</translation>
    </message>
    <message>
        <source>vozarovoza: takes no arguments, but was given %1 (see vozarovoza --help)</source>
        <translation>vozarovoza&#xa0;: n&apos;accepte aucun argument, mais a reçu %1 (voir vozarovoza --help)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>In this little program I have gathered a handful of brain teasers and logic problems for you to work on. Some of these teasers, puzzles and problems have been handed down over the years, and others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy them!</source>
        <translation>Dans ce petit programme, j&apos;ai réuni pour vous une poignée de casse-tête et de problèmes de logique. Certains se transmettent depuis des années, d&apos;autres viennent de livres. Quelques-uns, comme la toute première énigme, sont de mon invention. J&apos;espère qu&apos;ils vous plairont&#x202f;!</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Vozarovoza: the title page</source>
        <translation>Vozarovoza&#xa0;: page de titre</translation>
    </message>
    <message>
        <source>Title artwork</source>
        <translation>Image de titre</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Suivant --&gt;</translation>
    </message>
</context>
<context>
    <name>Love6</name>
    <message>
        <source>A plan seen from above: a square moat, and inside it a square island with a castle on it. Arrows across the moat, at the left and below the island, mark it 10 feet wide on every side. Beside the plan stand the two planks, each marked 9 1/2 feet long.</source>
        <translation>Un plan vu d&apos;en haut&#xa0;: des douves carrées et, à l&apos;intérieur, une île carrée portant un château. Des flèches en travers des douves, à gauche et sous l&apos;île, indiquent 10 pieds de large de chaque côté. À côté du plan se dressent les deux planches, chacune marquée 9 1/2 pieds de long.</translation>
    </message>
    <message>
        <source>You want to reach a castle surrounded by a moat ten feet wide (see the diagram). You have two planks, each nine and a half feet long, and nothing to fasten them together with. How can you use the planks to reach the castle?</source>
        <translation>Vous voulez atteindre un château entouré de douves larges de dix pieds (voir le plan). Vous avez deux planches de neuf pieds et demi chacune, et rien pour les attacher ensemble. Comment atteindre le château avec ces planches&#x202f;?</translation>
    </message>
    <message>
        <source>Castle and moat</source>
        <translation>Château et douves</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Point d&apos;interrogation&#xa0;: voir la réponse</translation>
    </message>
    <message>
        <source>Castle and moat plan</source>
        <translation>Plan du château et des douves</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Si vous faites réfléchir les gens, ils vous détesteront, mais si vous leur faites croire qu&apos;ils réfléchissent, ils vous ADORERONT&#x202f;!</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>the sound plugin is not installed</source>
        <translation>le greffon de son n&apos;est pas installé</translation>
    </message>
    <message>
        <source>%1 is no sound plugin</source>
        <translation>%1 n&apos;est pas un greffon de son</translation>
    </message>
    <message>
        <source>vozarovoza: sounds give the alert sound: %1</source>
        <translation>vozarovoza&#xa0;: les sons sont remplacés par le signal d&apos;alerte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Score3</name>
    <message>
        <source>Lettered across the top: Simply lay one of the planks diagonally across the edge and the other from that plank to the castle. Below it, the plan of the square moat around the island with the castle. At the lower left, the first plank lies diagonally across the outer corner of the moat, its two ends resting on the bank on either side of the corner. The second plank runs from the middle of the first across the rest of the moat to the nearest corner of the island.</source>
        <translation>Écrit en haut&#xa0;: Posez simplement l&apos;une des planches en diagonale sur l&apos;angle, et l&apos;autre de cette planche au château. En dessous, le plan des douves carrées autour de l&apos;île où se dresse le château. En bas à gauche, la première planche est posée en diagonale sur l&apos;angle extérieur des douves, ses deux bouts reposant sur la berge de part et d&apos;autre de l&apos;angle. La seconde planche va du milieu de la première, par-dessus le reste des douves, jusqu&apos;au coin le plus proche de l&apos;île.</translation>
    </message>
    <message>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <source>Castle and moat: the answer</source>
        <translation>Château et douves&#xa0;: la réponse</translation>
    </message>
    <message>
        <source>Answer: planks across the corner of the moat</source>
        <translation>Réponse&#xa0;: des planches sur l&apos;angle des douves</translation>
    </message>
    <message>
        <source>&lt;-Back</source>
        <translation>&lt;-Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1: still %2</source>
        <translation>%1&#xa0;: toujours %2</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 saisi</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 reposé</translation>
    </message>
    <message>
        <source>a picture from another program</source>
        <translation>une image d&apos;un autre programme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: that file is not a picture it can show</source>
        <translation>%1&#xa0;: ce fichier n&apos;est pas une image qu&apos;elle peut afficher</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>vozarovoza: no display to show windows on (DISPLAY is not set)</source>
        <translation>vozarovoza&#xa0;: aucun écran où afficher des fenêtres (DISPLAY n&apos;est pas défini)</translation>
    </message>
</context>
<context>
    <name>frm_AboutBox</name>
    <message>
        <source>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program&apos;s name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the author.</source>
        <translation>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. Dans un cadre, le nom du programme&#xa0;: Vozarovoza. Assistance&#xa0;: www.example.org/vozarovoza, help@example.org. En petits caractères&#xa0;: Vozarovoza, copyright Arvid Lindqvale, partage libre, vente interdite. À droite, une photo de l&apos;auteur.</translation>
    </message>
    <message>
        <source>Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer consultant as well as a programmer, and I would be very glad to offer my services to your company in either role. As a programmer, I write programs in the same programming tool with which this program was made, I set up databases to keep track of your customers, orders and stock, and I do a good number of other things besides, from small handy utilities to custom printed reports. As a consultant, I can help you choose the software that really fits the way you work, set up a small network for your office, install printers, scanners and other devices, or tune up the computer you already have so that it runs faster and more smoothly.</source>
        <translation>Bonjour, et merci d&apos;essayer ce programme&#x202f;! Je m&apos;appelle Orrin Valemsky. Je suis consultant en informatique et programmeur, et je serais ravi de proposer mes services à votre entreprise dans l&apos;un ou l&apos;autre rôle. Comme programmeur, j&apos;écris des programmes avec l&apos;outil qui a servi à créer celui-ci, je conçois des bases de données pour suivre vos clients, vos commandes et vos stocks, et je fais bien d&apos;autres choses encore, des petits utilitaires pratiques aux rapports imprimés sur mesure. Comme consultant, je peux vous aider à choisir les logiciels vraiment adaptés à votre façon de travailler, installer un petit réseau pour votre bureau, des imprimantes, des scanners et d&apos;autres appareils, ou optimiser votre ordinateur actuel pour qu&apos;il soit plus rapide et plus fluide.</translation>
    </message>
    <message>
        <source>About the Author </source>
        <translation>À propos de l&apos;auteur </translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>À propos de l&apos;auteur</translation>
    </message>
    <message>
        <source>Author&apos;s banner</source>
        <translation>Bannière de l&apos;auteur</translation>
    </message>
    <message>
        <source>Click on my Picture for more information.</source>
        <translation>Cliquez sur ma photo pour en savoir plus.</translation>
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
        <translation>Allez comprendre&#x202f;?!</translation>
    </message>
</context>
<context>
    <name>love1</name>
    <message>
        <source>Click or press Space to pick up this symbol, then click a box to put it there.</source>
        <translation>Clic ou Espace pour prendre ce symbole, puis clic sur une case pour l&apos;y poser.</translation>
    </message>
    <message>
        <source>Click or press Space here to put down the symbol you picked up.</source>
        <translation>Clic ou Espace ici pour poser le symbole que vous avez pris.</translation>
    </message>
    <message>
        <source>A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6.</source>
        <translation>Une rangée de neuf positions, chacune pour une barre avec un X à un bout et un Y à l&apos;autre. Position 1&#xa0;: la barre est horizontale, X à gauche, Y à droite. Position 7&#xa0;: la barre est verticale, Y en haut, X en bas. Position 9&#xa0;: horizontale, X à gauche, Y à droite. Les positions 2 à 6 sont les cases 1 à 5, et la position 8 est la case 6.</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Symbole %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>symbole %1</translation>
    </message>
    <message>
        <source>Sorry! I think you can do better than that!</source>
        <translation>Désolé&#x202f;! Je pense que vous pouvez faire mieux&#x202f;!</translation>
    </message>
    <message>
        <source>Keep trying.....</source>
        <translation>Essayez encore.....</translation>
    </message>
    <message>
        <source> You are doing Better! Keep trying.....</source>
        <translation> Vous progressez&#x202f;! Essayez encore.....</translation>
    </message>
    <message>
        <source>You are close! Keep trying.....</source>
        <translation>Vous chauffez&#x202f;! Essayez encore.....</translation>
    </message>
    <message>
        <source>You are getting closer...   THINK!</source>
        <translation>Vous brûlez...   RÉFLÉCHISSEZ&#x202f;!</translation>
    </message>
    <message>
        <source>It should be simple now....</source>
        <translation>Maintenant, ça devrait être simple....</translation>
    </message>
    <message>
        <source>I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ qualification test. I think many of you will have no trouble solving it fairly quickly. So here is the puzzle:</source>
        <translation>J&apos;ai inventé ce petit casse-tête tout seul. Il ressemble un peu à un problème du test de QI d&apos;admission à Mensa. Je pense que beaucoup d&apos;entre vous le résoudront assez vite. Voici donc l&apos;énigme&#xa0;:</translation>
    </message>
    <message>
        <source>If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order that you think is the right one, and then click on the question mark to check your progress.</source>
        <translation>Si X = 0 et Y = 10, remplissez les cases vides avec la suite logique des symboles numérotés ci-dessous. Chaque symbole a son propre numéro. Faites glisser les symboles sur la ligne du haut dans l&apos;ordre qui vous semble juste, puis cliquez sur le point d&apos;interrogation pour vérifier vos progrès.</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Sequence puzzle</source>
        <translation>Énigme de la suite</translation>
    </message>
    <message>
        <source>Question mark: check your progress</source>
        <translation>Point d&apos;interrogation&#xa0;: vérifier vos progrès</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Strip of the sequence puzzle</source>
        <translation>Bande de l&apos;énigme de la suite</translation>
    </message>
    <message>
        <source>The bar stands upright: X at the top, Y at the bottom.</source>
        <translation>La barre est verticale&#xa0;: X en haut, Y en bas.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper right, Y at the lower left.</source>
        <translation>La barre est inclinée à 45 degrés&#xa0;: X en haut à droite, Y en bas à gauche.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower left, Y at the upper right.</source>
        <translation>La barre est inclinée à 45 degrés&#xa0;: X en bas à gauche, Y en haut à droite.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower right, Y at the upper left.</source>
        <translation>La barre est inclinée à 45 degrés&#xa0;: X en bas à droite, Y en haut à gauche.</translation>
    </message>
    <message>
        <source>The bar lies level: X at the right, Y at the left.</source>
        <translation>La barre est horizontale&#xa0;: X à droite, Y à gauche.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper left, Y at the lower right.</source>
        <translation>La barre est inclinée à 45 degrés&#xa0;: X en haut à gauche, Y en bas à droite.</translation>
    </message>
    <message>
        <source>&lt;--  Back</source>
        <translation>&lt;--  Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Suivant --&gt;</translation>
    </message>
    <message>
        <source>Logical Sequencer Teaser.</source>
        <translation>Énigme de la suite logique.</translation>
    </message>
    <message>
        <source> Are you just GUESSING??</source>
        <translation> Vous DEVINEZ au hasard&#x202f;??</translation>
    </message>
</context>
<context>
    <name>love3</name>
    <message>
        <source>Three men stand in a line, one behind another, all facing left: man number 1 at the left, man number 2 behind him and man number 3 at the right. They are drawn as plain silhouettes, seen down to the shins, and none of them wears a hat.</source>
        <translation>Trois hommes se tiennent en file, l&apos;un derrière l&apos;autre, tous tournés vers la gauche&#xa0;: l&apos;homme n°&#xa0;1 à gauche, l&apos;homme n°&#xa0;2 derrière lui et l&apos;homme n°&#xa0;3 à droite. Ce sont de simples silhouettes, visibles jusqu&apos;aux tibias, et aucun ne porte de chapeau.</translation>
    </message>
    <message>
        <source>Five Hats Brain Teaser</source>
        <translation>L&apos;énigme des cinq chapeaux</translation>
    </message>
    <message>
        <source>This is a very old teaser that has been going around for a long time, but it is still well worth telling once again. A box holds five hats: three white ones and two black ones. Three men reach into the box without looking, and each one puts on a hat. Man number 1 stands facing a wall and cannot see his own hat. Man number 2 faces Man number 1; he can see the hat of Man number 1 but not his own. Man number 3 faces Man number 2 and Man number 1; he can see both of their hats but not his own. Take a look at the picture below.</source>
        <translation>C&apos;est une très vieille énigme qui circule depuis longtemps, mais elle vaut bien d&apos;être racontée encore une fois. Une boîte contient cinq chapeaux&#xa0;: trois blancs et deux noirs. Trois hommes y piochent sans regarder, et chacun met un chapeau. L&apos;homme n°&#xa0;1 est face à un mur et ne voit pas son propre chapeau. L&apos;homme n°&#xa0;2 fait face à l&apos;homme n°&#xa0;1&#x202f;; il voit le chapeau de l&apos;homme n°&#xa0;1 mais pas le sien. L&apos;homme n°&#xa0;3 fait face à l&apos;homme n°&#xa0;2 et à l&apos;homme n°&#xa0;1&#x202f;; il voit leurs deux chapeaux mais pas le sien. Regardez l&apos;image ci-dessous.</translation>
    </message>
    <message>
        <source>First, Man number 1 is asked what colour his hat is. He answers that he does not know. Next Man number 2 is asked the same question, and he too says that he does not know. Then Man number 3 is asked, and he gives the same answer: he does not know the colour of his hat either.</source>
        <translation>D&apos;abord, on demande à l&apos;homme n°&#xa0;1 de quelle couleur est son chapeau. Il répond qu&apos;il ne sait pas. Puis on pose la même question à l&apos;homme n°&#xa0;2, et lui aussi dit qu&apos;il ne sait pas. Ensuite on interroge l&apos;homme n°&#xa0;3, qui fait la même réponse&#xa0;: il ne connaît pas non plus la couleur de son chapeau.</translation>
    </message>
    <message>
        <source>Man number 2 is asked once more, and he answers just as before. Then Man number 1 speaks up and says that he knows the colour of his hat. What colour is the hat of Man number 1, and how did he work it out? (Click on the question mark for the answer.)</source>
        <translation>On interroge encore l&apos;homme n°&#xa0;2, qui répond comme avant. Alors l&apos;homme n°&#xa0;1 prend la parole et dit qu&apos;il connaît la couleur de son chapeau. De quelle couleur est le chapeau de l&apos;homme n°&#xa0;1, et comment l&apos;a-t-il trouvé&#x202f;? (Cliquez sur le point d&apos;interrogation pour la réponse.)</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Questionnaire Heartgauge </translation>
    </message>
    <message>
        <source>Five hats</source>
        <translation>Cinq chapeaux</translation>
    </message>
    <message>
        <source>Three men in a row</source>
        <translation>Trois hommes en file</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Point d&apos;interrogation&#xa0;: voir la réponse</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Suivant --&gt;</translation>
    </message>
</context>
<context>
    <name>love4</name>
    <message>
        <source>Under a deep blue sky with a bright sun lies a broad river. On the green bank in front, from left to right: a small yellow chick, a framed picture of a fox&apos;s head, and a gloved hand holding a red sack lettered Grain.</source>
        <translation>Sous un ciel d&apos;un bleu profond où brille le soleil s&apos;étend une large rivière. Sur la berge verte, au premier plan, de gauche à droite&#xa0;: un petit poussin jaune, le portrait encadré d&apos;une tête de renard, et une main gantée qui tient un sac rouge marqué Grain.</translation>
    </message>
    <message>
        <source>&apos;The Chicken, The Fox and The Grain&apos;, as told by my friend Marbelline.</source>
        <translation>«&#xa0;La poule, le renard et le grain&#xa0;», telle que la raconte mon amie Marbelline.</translation>
    </message>
    <message>
        <source>A farmer is taking a chicken, a fox and a sack of grain home to his farm when he comes to a river that he has to cross on his way. There is a small boat tied up on the bank, but it can carry only two things: the farmer and one of the animals, or the farmer and the grain, and never more than two at any one time. If the fox is left alone with the chicken, the fox will eat the chicken; if the chicken is left alone with the grain, the chicken will eat the grain. The fox does not eat grain, and none of the three may get wet on the way. How can the farmer get the chicken, the fox and the grain safely across to the other side of the river?</source>
        <translation>Un fermier ramène chez lui une poule, un renard et un sac de grain quand il arrive à une rivière qu&apos;il doit traverser. Une petite barque est amarrée à la rive, mais elle ne peut porter que deux choses&#xa0;: le fermier et l&apos;un des animaux, ou le fermier et le grain, jamais plus de deux à la fois. Si le renard reste seul avec la poule, il la mange&#x202f;; si la poule reste seule avec le grain, elle le mange. Le renard ne mange pas de grain, et aucun des trois ne doit se mouiller en chemin. Comment le fermier peut-il faire passer la poule, le renard et le grain sans encombre sur l&apos;autre rive&#x202f;?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Questionnaire Heartgauge </translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain</source>
        <translation>La poule, le renard et le grain</translation>
    </message>
    <message>
        <source>River scene: chick, fox and grain</source>
        <translation>Scène de rivière&#xa0;: poussin, renard et grain</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Point d&apos;interrogation&#xa0;: voir la réponse</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Suivant --&gt;</translation>
    </message>
</context>
<context>
    <name>love5</name>
    <message>
        <source>Here are two easy ones. Stop and think!</source>
        <translation>Deux énigmes faciles. Réfléchissez&#x202f;!</translation>
    </message>
    <message>
        <source>A clever explorer is captured by savages, who force him to make a statement. If what he says is true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?</source>
        <translation>Un explorateur malin est capturé par des sauvages qui l&apos;obligent à faire une déclaration. Si ce qu&apos;il dit est vrai, il sera pendu&#x202f;; si c&apos;est faux, il sera fusillé. Que peut-il dire pour sauver sa vie&#x202f;?</translation>
    </message>
    <message>
        <source>A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are half full and seven empty barrels. In his will he says that each son must get exactly the same number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?</source>
        <translation>Un marchand de vin meurt et laisse à ses trois fils sept tonneaux pleins de vin, sept tonneaux à moitié pleins et sept tonneaux vides. Son testament exige que chaque fils reçoive exactement le même nombre de tonneaux pleins, à moitié pleins et vides. Son vœu peut-il être exaucé, et si oui, comment&#x202f;?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Questionnaire Heartgauge </translation>
    </message>
    <message>
        <source>Two easy ones</source>
        <translation>Deux énigmes faciles</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Point d&apos;interrogation&#xa0;: voir la réponse</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Page -&gt;</source>
        <translation>Suivant -&gt;</translation>
    </message>
</context>
<context>
    <name>score</name>
    <message>
        <source>When he was asked for the first time, Man number 1 had no useful information at all to go on, because, facing the wall, he could see neither his own hat nor the hats of the other two men. Man number 2 knew only the colour of the hat worn by Man number 1, and whatever colour he saw there, white or black, it was not enough on its own to tell him the colour of his own hat. Now, if Man number 3 had seen black hats on both Man number 1 and Man number 2, he would have known at once that his own hat had to be white, since there were only two black hats in the box to begin with. But Man number 3 said that he did not know either, and so it follows that Man number 1 or Man number 2, or perhaps both of them, must have been wearing a white hat.</source>
        <translation>Interrogé la première fois, l&apos;homme n°&#xa0;1 n&apos;avait aucune information utile, car, face au mur, il ne voyait ni son chapeau ni ceux des deux autres. L&apos;homme n°&#xa0;2 ne connaissait que la couleur du chapeau de l&apos;homme n°&#xa0;1, et quelle que soit la couleur vue, blanc ou noir, elle ne suffisait pas à lui apprendre celle de son propre chapeau. Or, si l&apos;homme n°&#xa0;3 avait vu des chapeaux noirs sur l&apos;homme n°&#xa0;1 et sur l&apos;homme n°&#xa0;2, il aurait su aussitôt que le sien devait être blanc, puisqu&apos;il n&apos;y avait que deux chapeaux noirs dans la boîte au départ. Mais l&apos;homme n°&#xa0;3 a dit qu&apos;il ne savait pas non plus&#x202f;; il s&apos;ensuit que l&apos;homme n°&#xa0;1 ou l&apos;homme n°&#xa0;2, ou peut-être les deux, portaient un chapeau blanc.</translation>
    </message>
    <message>
        <source>When the question was put to him a second time, Man number 2 still did not know the colour of his hat. By then Man number 2 knew very well that Man number 3 had not seen two black hats in front of him, or else Man number 3 would have worked out that his own hat was white and would have said so. Man number 1, however, had been listening very carefully to all of this, and he reasoned as follows: if Man number 2 had seen a black hat on Man number 1, then, knowing that the two of them were not both wearing black (or Man number 3 would have known his own colour), Man number 2 would have known straight away that his own hat was white. But Man number 2 still did not know, and so the only possible answer is that the hat of Man number 1 must be white.</source>
        <translation>Interrogé une deuxième fois, l&apos;homme n°&#xa0;2 ne connaissait toujours pas la couleur de son chapeau. Il savait pourtant très bien, désormais, que l&apos;homme n°&#xa0;3 n&apos;avait pas vu deux chapeaux noirs devant lui, sinon l&apos;homme n°&#xa0;3 aurait déduit que le sien était blanc et l&apos;aurait dit. L&apos;homme n°&#xa0;1, lui, avait écouté tout cela très attentivement, et il raisonna ainsi&#xa0;: si l&apos;homme n°&#xa0;2 avait vu un chapeau noir sur l&apos;homme n°&#xa0;1, alors, sachant qu&apos;ils ne portaient pas tous deux du noir (sinon l&apos;homme n°&#xa0;3 aurait connu sa couleur), l&apos;homme n°&#xa0;2 aurait su tout de suite que son chapeau était blanc. Mais l&apos;homme n°&#xa0;2 ne savait toujours pas&#x202f;; la seule réponse possible est donc que le chapeau de l&apos;homme n°&#xa0;1 est blanc.</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Five hats: the answer</source>
        <translation>Cinq chapeaux&#xa0;: la réponse</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>score2</name>
    <message>
        <source>First the farmer takes the chicken across, leaving the fox behind with the grain, which the fox will not eat. Then he goes back for the grain and takes it across, and on the far side he picks up the chicken and brings it back with him. He leaves the chicken there, takes the fox across to the grain, and at last goes back for the chicken. That chicken sure gets a lot of boat rides!</source>
        <translation>D&apos;abord, le fermier fait traverser la poule, laissant le renard avec le grain, que le renard ne mange pas. Puis il revient chercher le grain, le fait traverser, et sur l&apos;autre rive il reprend la poule et la ramène avec lui. Il y laisse la poule, fait traverser le renard jusqu&apos;au grain, et revient enfin chercher la poule. Elle en fait, des tours de barque, cette poule&#x202f;!</translation>
    </message>
    <message>
        <source>He says: &apos;I will be shot.&apos; If that were true, then the terms of his sentence would have him hanged, which is a contradiction; if it were false, then he would be shot, again a contradiction. So the savages have no choice but to let him go... or so he hopes!</source>
        <translation>Il dit&#xa0;: «&#xa0;Je serai fusillé.&#xa0;» Si c&apos;était vrai, sa sentence voudrait qu&apos;il soit pendu, ce qui est une contradiction&#x202f;; si c&apos;était faux, il serait fusillé, encore une contradiction. Les sauvages n&apos;ont donc pas d&apos;autre choix que de le relâcher... du moins, c&apos;est ce qu&apos;il espère&#x202f;!</translation>
    </message>
    <message>
        <source>Yes, it can. Pour four of the half-full barrels together to make two more full ones. That leaves nine full, three half-full and nine empty barrels, and each of these numbers divides by three.</source>
        <translation>Oui. En transvasant quatre des tonneaux à moitié pleins, on obtient deux tonneaux pleins de plus. Il reste alors neuf tonneaux pleins, trois à moitié pleins et neuf vides, et chacun de ces nombres est divisible par trois.</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Questionnaire Heartgauge </translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La réponse</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Retour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain: the answer</source>
        <translation>La poule, le renard et le grain&#xa0;: la réponse</translation>
    </message>
    <message>
        <source>Two easy ones: the answers</source>
        <translation>Deux énigmes faciles&#xa0;: les réponses</translation>
    </message>
</context>
</TS>
