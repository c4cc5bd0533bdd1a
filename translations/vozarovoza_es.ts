<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About_Midi</name>
    <message>
        <source>Nine places in a row, and on each the X-Y bar with one end resting on its line, rolling over to the right from place to place. Place 1: level, X at the left, Y at the right. Place 2, symbol 6: X raised to the upper left. Place 3, symbol 1: X straight up. Place 4, symbol 2: X raised to the upper right. Place 5, symbol 5: level, Y at the left, X at the right. Place 6, symbol 4: Y raised to the upper left. Place 7: Y straight up. Place 8, symbol 3: Y raised to the upper right. Place 9: level, X at the left, Y at the right.</source>
        <translation>Nueve posiciones en fila, y en cada una la barra X-Y con un extremo apoyado en su línea, rodando hacia la derecha de posición en posición. Posición 1: horizontal, X a la izquierda, Y a la derecha. Posición 2, símbolo 6: X levantada arriba a la izquierda. Posición 3, símbolo 1: X arriba del todo. Posición 4, símbolo 2: X levantada arriba a la derecha. Posición 5, símbolo 5: horizontal, Y a la izquierda, X a la derecha. Posición 6, símbolo 4: Y levantada arriba a la izquierda. Posición 7: Y arriba del todo. Posición 8, símbolo 3: Y levantada arriba a la derecha. Posición 9: horizontal, X a la izquierda, Y a la derecha.</translation>
    </message>
    <message>
        <source>The logical sequence is 6, 1, 2, 5, 4, 3. The values given to X and Y make NO difference whatsoever; the only logic in the problem is that X has a lower value than Y. Think of the X-Y bar as a scrolling value bar, with X at 0 and Y at some greater number, and picture the value being scrolled UP. Going from X to Y is scrolling from left to right, just the way we read a book, and whenever we push a lever up we take it for granted that the value goes up as well, like the slider on a car radio. Nearly everyone deals with everyday life in just this manner, and this IS what we call LOGICAL. Now for the sequence itself: with X-Y at both ends of the row, anything at all could be lying in between them. But Y stands third from the last, so the X-Y bar is reversed and put in the third position from the start, which gives X over Y, a match. All the other positions are filled in the very same way.</source>
        <translation>La secuencia lógica es 6, 1, 2, 5, 4, 3. Los valores de X e Y NO influyen en absoluto; la única lógica del problema es que X vale menos que Y. Imagina la barra X-Y como un control deslizante, con X en 0 e Y en un número mayor, y el valor deslizándose HACIA ARRIBA. Ir de X a Y es ir de izquierda a derecha, igual que leemos un libro, y siempre que subimos una palanca damos por hecho que el valor también sube, como el mando deslizante de una radio de coche. Casi todo el mundo afronta así la vida diaria, y eso ES lo que llamamos LÓGICO. Ahora, la secuencia en sí: con X-Y en ambos extremos de la fila, entre ellos podría haber cualquier cosa. Pero Y está en la antepenúltima posición, así que la barra X-Y se invierte y se coloca en la tercera posición desde el principio, lo que da X sobre Y, su pareja. Todas las demás posiciones se rellenan igual.</translation>
    </message>
    <message>
        <source>Another way to think of it: the X-Y bar rolls along towards the end of the box, X going first to the 10 o&apos;clock position, then on to the 12 o&apos;clock position, and so on. (See the figures below.)</source>
        <translation>Otra forma de verlo: la barra X-Y va rodando hacia el final de la fila; la X pasa primero a la posición de las 10, luego a la de las 12, y así sucesivamente. (Mira las figuras de abajo.)</translation>
    </message>
    <message>
        <source>About the Midi Files</source>
        <translation>Acerca de los archivos Midi</translation>
    </message>
    <message>
        <source>Solved! The sequence puzzle explained</source>
        <translation>¡Resuelto! El acertijo de la secuencia explicado</translation>
    </message>
    <message>
        <source>The solved row</source>
        <translation>La fila resuelta</translation>
    </message>
    <message>
        <source>I wanna to go Back -&gt;</source>
        <translation>Quiero volver -&gt;</translation>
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
        <translation>Uso: vozarovoza [opciones de Qt]
Acertijos en una serie encadenada de páginas.

  -h, --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Las opciones propias de Qt funcionan como en cualquier programa Qt, por ejemplo
-platform wayland o -display :1. Los sonidos think.wav, donkey.wav, bubbles.wav
y appl.wav se reproducen desde el directorio actual.
Más en el manual: man 6 vozarovoza
</translation>
    </message>
    <message>
        <source>vozarovoza: unknown option %1 (vozarovoza --help tells the options)</source>
        <translation>vozarovoza: opción desconocida %1 (vozarovoza --help muestra las opciones)</translation>
    </message>
    <message>
        <source>vozarovoza: takes no arguments, but was given %1 (see vozarovoza --help)</source>
        <translation>vozarovoza: no admite argumentos, pero se le dio %1 (véase vozarovoza --help)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>In this little program I have gathered a handful of brain teasers and logic problems for you to work on. Some of these teasers, puzzles and problems have been handed down over the years, and others I found in books. A few, like the very first puzzle, I made up myself. I hope that you enjoy them!</source>
        <translation>En este pequeño programa he reunido para ti un puñado de acertijos y problemas de lógica. Algunos se han transmitido a lo largo de los años y otros los encontré en libros. Unos pocos, como el primero de todos, los inventé yo mismo. ¡Espero que los disfrutes!</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Vozarovoza: the title page</source>
        <translation>Vozarovoza: la portada</translation>
    </message>
    <message>
        <source>Title artwork</source>
        <translation>Imagen de portada</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Siguiente --&gt;</translation>
    </message>
</context>
<context>
    <name>Love6</name>
    <message>
        <source>A plan seen from above: a square moat, and inside it a square island with a castle on it. Arrows across the moat, at the left and below the island, mark it 10 feet wide on every side. Beside the plan stand the two planks, each marked 9 1/2 feet long.</source>
        <translation>Un plano visto desde arriba: un foso cuadrado y, dentro, una isla cuadrada con un castillo. Unas flechas sobre el foso, a la izquierda y debajo de la isla, indican que mide 10 pies de ancho por todos lados. Junto al plano están los dos tablones, cada uno marcado con 9 1/2 pies de largo.</translation>
    </message>
    <message>
        <source>You want to reach a castle surrounded by a moat ten feet wide (see the diagram). You have two planks, each nine and a half feet long, and nothing to fasten them together with. How can you use the planks to reach the castle?</source>
        <translation>Quieres llegar a un castillo rodeado por un foso de diez pies de ancho (mira el plano). Tienes dos tablones de nueve pies y medio cada uno y nada con qué unirlos. ¿Cómo puedes usar los tablones para llegar al castillo?</translation>
    </message>
    <message>
        <source>Castle and moat</source>
        <translation>Castillo y foso</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Signo de interrogación: ver la respuesta</translation>
    </message>
    <message>
        <source>Castle and moat plan</source>
        <translation>Plano del castillo y el foso</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Atrás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Si haces pensar a la gente, te odiará; pero si le haces creer que está pensando, ¡te AMARÁ!</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>the sound plugin is not installed</source>
        <translation>el complemento de sonido no está instalado</translation>
    </message>
    <message>
        <source>%1 is no sound plugin</source>
        <translation>%1 no es un complemento de sonido</translation>
    </message>
    <message>
        <source>vozarovoza: sounds give the alert sound: %1</source>
        <translation>vozarovoza: los sonidos se sustituyen por el aviso acústico: %1</translation>
    </message>
</context>
<context>
    <name>Score3</name>
    <message>
        <source>Lettered across the top: Simply lay one of the planks diagonally across the edge and the other from that plank to the castle. Below it, the plan of the square moat around the island with the castle. At the lower left, the first plank lies diagonally across the outer corner of the moat, its two ends resting on the bank on either side of the corner. The second plank runs from the middle of the first across the rest of the moat to the nearest corner of the island.</source>
        <translation>Escrito arriba: Basta con poner un tablón en diagonal sobre la esquina y el otro desde ese tablón hasta el castillo. Debajo, el plano del foso cuadrado que rodea la isla con el castillo. Abajo a la izquierda, el primer tablón cruza en diagonal la esquina exterior del foso, con sus dos extremos apoyados en la orilla a ambos lados de la esquina. El segundo tablón va desde el centro del primero, por encima del resto del foso, hasta la esquina más cercana de la isla.</translation>
    </message>
    <message>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
    <message>
        <source>Castle and moat: the answer</source>
        <translation>Castillo y foso: la respuesta</translation>
    </message>
    <message>
        <source>Answer: planks across the corner of the moat</source>
        <translation>Respuesta: tablones sobre la esquina del foso</translation>
    </message>
    <message>
        <source>&lt;-Back</source>
        <translation>&lt;-Atrás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1: still %2</source>
        <translation>%1: todavía %2</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 recogido</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 devuelto</translation>
    </message>
    <message>
        <source>a picture from another program</source>
        <translation>una imagen de otro programa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: that file is not a picture it can show</source>
        <translation>%1: ese archivo no es una imagen que pueda mostrar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>vozarovoza: no display to show windows on (DISPLAY is not set)</source>
        <translation>vozarovoza: no hay ninguna pantalla donde mostrar ventanas (DISPLAY no está definida)</translation>
    </message>
</context>
<context>
    <name>frm_AboutBox</name>
    <message>
        <source>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. In a framed panel, the program&apos;s name: Vozarovoza. For support: www.example.org/vozarovoza, help@example.org. In small print: Vozarovoza, copyright Arvid Lindqvale, free to share, not for sale. At the right, a photograph of the author.</source>
        <translation>Arvid Lindqvale, 27 Lantern Row, Brightmoor, Example County EX1 2AB. En un recuadro, el nombre del programa: Vozarovoza. Asistencia: www.example.org/vozarovoza, help@example.org. En letra pequeña: Vozarovoza, copyright Arvid Lindqvale, se puede compartir, no se vende. A la derecha, una foto del autor.</translation>
    </message>
    <message>
        <source>Hello there, and thank you for trying out this program! My name is Orrin Valemsky. I am a computer consultant as well as a programmer, and I would be very glad to offer my services to your company in either role. As a programmer, I write programs in the same programming tool with which this program was made, I set up databases to keep track of your customers, orders and stock, and I do a good number of other things besides, from small handy utilities to custom printed reports. As a consultant, I can help you choose the software that really fits the way you work, set up a small network for your office, install printers, scanners and other devices, or tune up the computer you already have so that it runs faster and more smoothly.</source>
        <translation>¡Hola, y gracias por probar este programa! Me llamo Orrin Valemsky. Soy consultor informático y programador, y me encantaría ofrecer mis servicios a tu empresa en cualquiera de los dos papeles. Como programador, escribo programas con la misma herramienta con la que se hizo este, creo bases de datos para llevar el control de tus clientes, pedidos y existencias, y hago muchas otras cosas, desde pequeñas utilidades prácticas hasta informes impresos a medida. Como consultor, puedo ayudarte a elegir el software que de verdad se adapta a tu forma de trabajar, montar una pequeña red para tu oficina, instalar impresoras, escáneres y otros dispositivos, o poner a punto el ordenador que ya tienes para que funcione más rápido y con más fluidez.</translation>
    </message>
    <message>
        <source>About the Author </source>
        <translation>Acerca del autor </translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>Author&apos;s banner</source>
        <translation>Cartel del autor</translation>
    </message>
    <message>
        <source>Click on my Picture for more information.</source>
        <translation>Haz clic en mi foto para saber más.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Go figure?!</source>
        <translation>¿¡Quién lo entiende!?</translation>
    </message>
</context>
<context>
    <name>love1</name>
    <message>
        <source>Click or press Space to pick up this symbol, then click a box to put it there.</source>
        <translation>Clic o Espacio para tomar este símbolo; luego clic en una casilla para dejarlo allí.</translation>
    </message>
    <message>
        <source>Click or press Space here to put down the symbol you picked up.</source>
        <translation>Clic o Espacio aquí para dejar el símbolo que tomaste.</translation>
    </message>
    <message>
        <source>A row of nine places, each for a bar with an X at one end and a Y at the other. Place 1: the bar lies level, X at the left, Y at the right. Place 7: the bar stands upright, Y at the top, X at the bottom. Place 9: level, X at the left, Y at the right. Places 2 to 6 are boxes 1 to 5, and place 8 is box 6.</source>
        <translation>Una fila de nueve posiciones, cada una para una barra con una X en un extremo y una Y en el otro. Posición 1: la barra está horizontal, X a la izquierda, Y a la derecha. Posición 7: la barra está vertical, Y arriba, X abajo. Posición 9: horizontal, X a la izquierda, Y a la derecha. Las posiciones 2 a 6 son las casillas 1 a 5, y la posición 8 es la casilla 6.</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Symbol %1</source>
        <translation>Símbolo %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>símbolo %1</translation>
    </message>
    <message>
        <source>Sorry! I think you can do better than that!</source>
        <translation>¡Lo siento! ¡Creo que puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>Keep trying.....</source>
        <translation>Sigue intentándolo.....</translation>
    </message>
    <message>
        <source> You are doing Better! Keep trying.....</source>
        <translation> ¡Vas mejorando! Sigue intentándolo.....</translation>
    </message>
    <message>
        <source>You are close! Keep trying.....</source>
        <translation>¡Estás cerca! Sigue intentándolo.....</translation>
    </message>
    <message>
        <source>You are getting closer...   THINK!</source>
        <translation>Te estás acercando...   ¡PIENSA!</translation>
    </message>
    <message>
        <source>It should be simple now....</source>
        <translation>Ahora debería ser sencillo....</translation>
    </message>
    <message>
        <source>I made up this little teaser all by myself. It is a bit like a problem that is in the Mensa IQ qualification test. I think many of you will have no trouble solving it fairly quickly. So here is the puzzle:</source>
        <translation>Este pequeño acertijo lo inventé yo solo. Se parece un poco a un problema del test de CI para entrar en Mensa. Creo que muchos lo resolverán sin problemas y bastante rápido. Así que aquí está el acertijo:</translation>
    </message>
    <message>
        <source>If X = 0 and Y = 10, fill in the blanks with the next logical sequence of the symbols numbered below. Each symbol has a number of its own assigned to it. Drag the symbols onto the line above in the order that you think is the right one, and then click on the question mark to check your progress.</source>
        <translation>Si X = 0 e Y = 10, rellena las casillas vacías con la siguiente secuencia lógica de los símbolos numerados abajo. Cada símbolo tiene su propio número. Arrastra los símbolos a la línea de arriba en el orden que creas correcto y luego haz clic en el signo de interrogación para comprobar tu progreso.</translation>
    </message>
    <message>
        <source>Vozarovoza</source>
        <translation>Vozarovoza</translation>
    </message>
    <message>
        <source>Sequence puzzle</source>
        <translation>Acertijo de la secuencia</translation>
    </message>
    <message>
        <source>Question mark: check your progress</source>
        <translation>Signo de interrogación: comprobar tu progreso</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Strip of the sequence puzzle</source>
        <translation>Tira del acertijo de la secuencia</translation>
    </message>
    <message>
        <source>The bar stands upright: X at the top, Y at the bottom.</source>
        <translation>La barra está vertical: X arriba, Y abajo.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper right, Y at the lower left.</source>
        <translation>La barra está inclinada 45 grados: X arriba a la derecha, Y abajo a la izquierda.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower left, Y at the upper right.</source>
        <translation>La barra está inclinada 45 grados: X abajo a la izquierda, Y arriba a la derecha.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the lower right, Y at the upper left.</source>
        <translation>La barra está inclinada 45 grados: X abajo a la derecha, Y arriba a la izquierda.</translation>
    </message>
    <message>
        <source>The bar lies level: X at the right, Y at the left.</source>
        <translation>La barra está horizontal: X a la derecha, Y a la izquierda.</translation>
    </message>
    <message>
        <source>The bar leans at 45 degrees: X at the upper left, Y at the lower right.</source>
        <translation>La barra está inclinada 45 grados: X arriba a la izquierda, Y abajo a la derecha.</translation>
    </message>
    <message>
        <source>&lt;--  Back</source>
        <translation>&lt;--  Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Siguiente --&gt;</translation>
    </message>
    <message>
        <source>Logical Sequencer Teaser.</source>
        <translation>Acertijo de secuencia lógica.</translation>
    </message>
    <message>
        <source> Are you just GUESSING??</source>
        <translation> ¿¿Solo estás ADIVINANDO??</translation>
    </message>
</context>
<context>
    <name>love3</name>
    <message>
        <source>Three men stand in a line, one behind another, all facing left: man number 1 at the left, man number 2 behind him and man number 3 at the right. They are drawn as plain silhouettes, seen down to the shins, and none of them wears a hat.</source>
        <translation>Tres hombres en fila, uno detrás de otro, todos mirando a la izquierda: el hombre n.º 1 a la izquierda, el hombre n.º 2 detrás de él y el hombre n.º 3 a la derecha. Son simples siluetas, vistas hasta las espinillas, y ninguno lleva sombrero.</translation>
    </message>
    <message>
        <source>Five Hats Brain Teaser</source>
        <translation>Acertijo de los cinco sombreros</translation>
    </message>
    <message>
        <source>This is a very old teaser that has been going around for a long time, but it is still well worth telling once again. A box holds five hats: three white ones and two black ones. Three men reach into the box without looking, and each one puts on a hat. Man number 1 stands facing a wall and cannot see his own hat. Man number 2 faces Man number 1; he can see the hat of Man number 1 but not his own. Man number 3 faces Man number 2 and Man number 1; he can see both of their hats but not his own. Take a look at the picture below.</source>
        <translation>Es un acertijo muy antiguo que lleva mucho tiempo circulando, pero aún vale la pena contarlo otra vez. En una caja hay cinco sombreros: tres blancos y dos negros. Tres hombres meten la mano en la caja sin mirar y cada uno se pone un sombrero. El hombre n.º 1 está de cara a una pared y no ve su propio sombrero. El hombre n.º 2 está de cara al hombre n.º 1; ve el sombrero del hombre n.º 1, pero no el suyo. El hombre n.º 3 está de cara al hombre n.º 2 y al hombre n.º 1; ve los sombreros de ambos, pero no el suyo. Mira la imagen de abajo.</translation>
    </message>
    <message>
        <source>First, Man number 1 is asked what colour his hat is. He answers that he does not know. Next Man number 2 is asked the same question, and he too says that he does not know. Then Man number 3 is asked, and he gives the same answer: he does not know the colour of his hat either.</source>
        <translation>Primero se le pregunta al hombre n.º 1 de qué color es su sombrero. Responde que no lo sabe. Después se le hace la misma pregunta al hombre n.º 2, y él también dice que no lo sabe. Luego se le pregunta al hombre n.º 3, y da la misma respuesta: tampoco sabe de qué color es su sombrero.</translation>
    </message>
    <message>
        <source>Man number 2 is asked once more, and he answers just as before. Then Man number 1 speaks up and says that he knows the colour of his hat. What colour is the hat of Man number 1, and how did he work it out? (Click on the question mark for the answer.)</source>
        <translation>Se vuelve a preguntar al hombre n.º 2, que responde como antes. Entonces el hombre n.º 1 dice que sabe de qué color es su sombrero. ¿De qué color es el sombrero del hombre n.º 1 y cómo lo ha deducido? (Haz clic en el signo de interrogación para ver la respuesta.)</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Cuestionario Heartgauge </translation>
    </message>
    <message>
        <source>Five hats</source>
        <translation>Cinco sombreros</translation>
    </message>
    <message>
        <source>Three men in a row</source>
        <translation>Tres hombres en fila</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Signo de interrogación: ver la respuesta</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Siguiente --&gt;</translation>
    </message>
</context>
<context>
    <name>love4</name>
    <message>
        <source>Under a deep blue sky with a bright sun lies a broad river. On the green bank in front, from left to right: a small yellow chick, a framed picture of a fox&apos;s head, and a gloved hand holding a red sack lettered Grain.</source>
        <translation>Bajo un cielo azul intenso con un sol brillante se extiende un río ancho. En la orilla verde, delante, de izquierda a derecha: un pollito amarillo, un cuadro con la cabeza de un zorro y una mano enguantada que sostiene un saco rojo con la palabra Grano.</translation>
    </message>
    <message>
        <source>&apos;The Chicken, The Fox and The Grain&apos;, as told by my friend Marbelline.</source>
        <translation>«La gallina, el zorro y el grano», tal como me lo contó mi amiga Marbelline.</translation>
    </message>
    <message>
        <source>A farmer is taking a chicken, a fox and a sack of grain home to his farm when he comes to a river that he has to cross on his way. There is a small boat tied up on the bank, but it can carry only two things: the farmer and one of the animals, or the farmer and the grain, and never more than two at any one time. If the fox is left alone with the chicken, the fox will eat the chicken; if the chicken is left alone with the grain, the chicken will eat the grain. The fox does not eat grain, and none of the three may get wet on the way. How can the farmer get the chicken, the fox and the grain safely across to the other side of the river?</source>
        <translation>Un granjero lleva a su granja una gallina, un zorro y un saco de grano cuando llega a un río que tiene que cruzar. En la orilla hay una barca pequeña amarrada, pero solo puede llevar dos cosas: el granjero y uno de los animales, o el granjero y el grano, nunca más de dos a la vez. Si el zorro se queda solo con la gallina, se la come; si la gallina se queda sola con el grano, se lo come. El zorro no come grano, y ninguno de los tres puede mojarse por el camino. ¿Cómo puede el granjero llevar la gallina, el zorro y el grano sin percances a la otra orilla?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Cuestionario Heartgauge </translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain</source>
        <translation>La gallina, el zorro y el grano</translation>
    </message>
    <message>
        <source>River scene: chick, fox and grain</source>
        <translation>Escena del río: pollito, zorro y grano</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Signo de interrogación: ver la respuesta</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Page --&gt;</source>
        <translation>Siguiente --&gt;</translation>
    </message>
</context>
<context>
    <name>love5</name>
    <message>
        <source>Here are two easy ones. Stop and think!</source>
        <translation>Aquí tienes dos fáciles. ¡Para y piensa!</translation>
    </message>
    <message>
        <source>A clever explorer is captured by savages, who force him to make a statement. If what he says is true, he will be hanged; if it is false, he will be shot. What can he say that will save his life?</source>
        <translation>Unos salvajes capturan a un explorador astuto y lo obligan a hacer una afirmación. Si lo que dice es verdad, lo ahorcarán; si es mentira, lo fusilarán. ¿Qué puede decir para salvar la vida?</translation>
    </message>
    <message>
        <source>A wine merchant dies and leaves his three sons seven barrels full of wine, seven barrels that are half full and seven empty barrels. In his will he says that each son must get exactly the same number of full, half-full and empty barrels. Can his wish be carried out, and if so, how?</source>
        <translation>Un comerciante de vino muere y deja a sus tres hijos siete barriles llenos de vino, siete medio llenos y siete vacíos. En su testamento dispone que cada hijo reciba exactamente el mismo número de barriles llenos, medio llenos y vacíos. ¿Puede cumplirse su deseo? Y si es así, ¿cómo?</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Cuestionario Heartgauge </translation>
    </message>
    <message>
        <source>Two easy ones</source>
        <translation>Dos acertijos fáciles</translation>
    </message>
    <message>
        <source>Question mark: show the answer</source>
        <translation>Signo de interrogación: ver la respuesta</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Page -&gt;</source>
        <translation>Siguiente -&gt;</translation>
    </message>
</context>
<context>
    <name>score</name>
    <message>
        <source>When he was asked for the first time, Man number 1 had no useful information at all to go on, because, facing the wall, he could see neither his own hat nor the hats of the other two men. Man number 2 knew only the colour of the hat worn by Man number 1, and whatever colour he saw there, white or black, it was not enough on its own to tell him the colour of his own hat. Now, if Man number 3 had seen black hats on both Man number 1 and Man number 2, he would have known at once that his own hat had to be white, since there were only two black hats in the box to begin with. But Man number 3 said that he did not know either, and so it follows that Man number 1 or Man number 2, or perhaps both of them, must have been wearing a white hat.</source>
        <translation>La primera vez que le preguntaron, el hombre n.º 1 no tenía ninguna información útil, porque, de cara a la pared, no veía ni su sombrero ni los de los otros dos. El hombre n.º 2 solo conocía el color del sombrero del hombre n.º 1, y fuera cual fuera el color que viera, blanco o negro, eso no bastaba para saber el color del suyo. Ahora bien, si el hombre n.º 3 hubiera visto sombreros negros en el hombre n.º 1 y en el hombre n.º 2, habría sabido enseguida que el suyo tenía que ser blanco, ya que en la caja solo había dos sombreros negros. Pero el hombre n.º 3 dijo que tampoco lo sabía, así que el hombre n.º 1 o el hombre n.º 2, o quizá los dos, debían de llevar un sombrero blanco.</translation>
    </message>
    <message>
        <source>When the question was put to him a second time, Man number 2 still did not know the colour of his hat. By then Man number 2 knew very well that Man number 3 had not seen two black hats in front of him, or else Man number 3 would have worked out that his own hat was white and would have said so. Man number 1, however, had been listening very carefully to all of this, and he reasoned as follows: if Man number 2 had seen a black hat on Man number 1, then, knowing that the two of them were not both wearing black (or Man number 3 would have known his own colour), Man number 2 would have known straight away that his own hat was white. But Man number 2 still did not know, and so the only possible answer is that the hat of Man number 1 must be white.</source>
        <translation>Cuando le preguntaron por segunda vez, el hombre n.º 2 seguía sin saber el color de su sombrero. Para entonces ya sabía muy bien que el hombre n.º 3 no había visto dos sombreros negros delante de él; si no, el hombre n.º 3 habría deducido que el suyo era blanco y lo habría dicho. El hombre n.º 1, en cambio, había escuchado todo esto con mucha atención y razonó así: si el hombre n.º 2 hubiera visto un sombrero negro en el hombre n.º 1, entonces, sabiendo que no podían llevar negro los dos (o el hombre n.º 3 habría sabido su color), el hombre n.º 2 habría sabido al instante que el suyo era blanco. Pero el hombre n.º 2 seguía sin saberlo, así que la única respuesta posible es que el sombrero del hombre n.º 1 es blanco.</translation>
    </message>
    <message>
        <source>Mindtwine</source>
        <translation>Mindtwine</translation>
    </message>
    <message>
        <source>Five hats: the answer</source>
        <translation>Cinco sombreros: la respuesta</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>score2</name>
    <message>
        <source>First the farmer takes the chicken across, leaving the fox behind with the grain, which the fox will not eat. Then he goes back for the grain and takes it across, and on the far side he picks up the chicken and brings it back with him. He leaves the chicken there, takes the fox across to the grain, and at last goes back for the chicken. That chicken sure gets a lot of boat rides!</source>
        <translation>Primero el granjero cruza con la gallina y deja al zorro con el grano, que el zorro no come. Luego vuelve, cruza con el grano y, en la otra orilla, recoge la gallina y se la lleva de vuelta. Deja allí la gallina, cruza con el zorro hasta donde está el grano y, por último, vuelve a buscar la gallina. ¡Vaya paseos en barca se da esa gallina!</translation>
    </message>
    <message>
        <source>He says: &apos;I will be shot.&apos; If that were true, then the terms of his sentence would have him hanged, which is a contradiction; if it were false, then he would be shot, again a contradiction. So the savages have no choice but to let him go... or so he hopes!</source>
        <translation>Dice: «Me fusilarán». Si fuera verdad, según su sentencia tendrían que ahorcarlo, lo cual es una contradicción; si fuera mentira, lo fusilarían, otra contradicción. Así que los salvajes no tienen más remedio que dejarlo ir... ¡o eso espera él!</translation>
    </message>
    <message>
        <source>Yes, it can. Pour four of the half-full barrels together to make two more full ones. That leaves nine full, three half-full and nine empty barrels, and each of these numbers divides by three.</source>
        <translation>Sí, se puede. Juntando el vino de cuatro barriles medio llenos se obtienen dos llenos más. Quedan entonces nueve llenos, tres medio llenos y nueve vacíos, y cada uno de estos números es divisible entre tres.</translation>
    </message>
    <message>
        <source>Heartgauge Questionnaire </source>
        <translation>Cuestionario Heartgauge </translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La respuesta</translation>
    </message>
    <message>
        <source>&lt;--Back</source>
        <translation>&lt;--Atrás</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The chicken, the fox and the grain: the answer</source>
        <translation>La gallina, el zorro y el grano: la respuesta</translation>
    </message>
    <message>
        <source>Two easy ones: the answers</source>
        <translation>Dos acertijos fáciles: las respuestas</translation>
    </message>
</context>
</TS>
