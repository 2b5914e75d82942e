<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AbaFotos</name>
    <message>
        <source>Your pictures</source>
        <translation>Tus fotos</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message>
        <source>Deal the pictures of a folder of yours: a fresh 27 each game.</source>
        <translation>Reparte las fotos de una carpeta tuya: 27 nuevas en cada partida.</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Elige una carpeta de fotos</translation>
    </message>
    <message>
        <source>No folder chosen yet.</source>
        <translation>Aún no has elegido ninguna carpeta.</translation>
    </message>
    <message>
        <source>Reading the folder… %1 files looked at.</source>
        <translation>Leyendo la carpeta… %1 archivos revisados.</translation>
    </message>
    <message>
        <source>%1 pictures found: each game deals %2 of them.</source>
        <translation>%1 fotos encontradas: cada partida reparte %2 de ellas.</translation>
    </message>
    <message>
        <source>Found %1 pictures in this folder; a game needs %2.</source>
        <translation>Esta carpeta tiene %1 fotos; una partida necesita %2.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>No se puede leer esta carpeta.</translation>
    </message>
    <message>
        <source>Still making the cards…</source>
        <translation>Todavía se están preparando las cartas…</translation>
    </message>
</context>
<context>
    <name>AcessivelItemMenu</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>Ajuda</name>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>turn the card under the ring, as a click does</source>
        <translation>da la vuelta a la carta que tiene el foco, como un clic</translation>
    </message>
    <message>
        <source>main window</source>
        <translation>ventana principal</translation>
    </message>
    <message>
        <source>go round NEW, the mode image, THEME, TOP10, ?, EXIT, the logo and the board</source>
        <translation>recorren NUEVO, la imagen del modo, TEMA, TOP10, ?, SALIR, el logotipo y el tablero</translation>
    </message>
    <message>
        <source>tool image</source>
        <translation>botón de imagen</translation>
    </message>
    <message>
        <source>press it</source>
        <translation>lo pulsa</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>sound off or on (kept for the next time)</source>
        <translation>apaga o enciende el sonido (se recuerda para la próxima vez)</translation>
    </message>
    <message>
        <source>pause a one-player game: the clock stops and the board is covered; any key or click goes on</source>
        <translation>pausa la partida de un jugador: el reloj se detiene y el tablero se tapa; cualquier tecla o clic la reanuda</translation>
    </message>
    <message>
        <source>the menu of every action (so does a right click)</source>
        <translation>el menú con todas las acciones (también con el clic derecho)</translation>
    </message>
    <message>
        <source>theme picker</source>
        <translation>selector de temas</translation>
    </message>
    <message>
        <source>press the button: choose the theme shown</source>
        <translation>pulsa el botón: elige el tema que se ve</translation>
    </message>
    <message>
        <source>go to the tabs, the code field and the button</source>
        <translation>pasa a las pestañas, al campo del código y al botón</translation>
    </message>
    <message>
        <source>close it without choosing (a new game is dealt, as with its close box)</source>
        <translation>la cierra sin elegir (se reparte una nueva partida, como con su botón de cerrar)</translation>
    </message>
    <message>
        <source>result panel</source>
        <translation>panel del resultado</translation>
    </message>
    <message>
        <source>from your name to Close, and press it (no other key closes the panel)</source>
        <translation>pasa de tu nombre a Cerrar y lo pulsa (ninguna otra tecla cierra el panel)</translation>
    </message>
    <message>
        <source>Top 10 tables</source>
        <translation>tablas del Top 10</translation>
    </message>
    <message>
        <source>close them</source>
        <translation>las cierra</translation>
    </message>
    <message>
        <source>About window</source>
        <translation>ventana Acerca de</translation>
    </message>
    <message>
        <source>close it</source>
        <translation>la cierra</translation>
    </message>
    <message>
        <source>Fifty-four cards lie face down, 27 pairs. Turn two cards per attempt: a pair leaves the board, a miss stays face up until you turn the next card.</source>
        <translation>Hay cincuenta y cuatro cartas boca abajo, 27 parejas. Da la vuelta a dos cartas en cada jugada: una pareja sale del tablero; dos cartas distintas se quedan boca arriba hasta que gires la siguiente.</translation>
    </message>
    <message>
        <source>One player: the clock starts with the first card you turn, and every second card counts as one pair flipped. A fast game, or one with few pairs flipped, enters the Top 10 tables.</source>
        <translation>Un jugador: el reloj empieza a contar con la primera carta que giras, y cada dos cartas giradas cuentan como una jugada. Una partida rápida, o con pocas jugadas, entra en las tablas del Top 10.</translation>
    </message>
    <message>
        <source>Two players: the lit name shows whose turn it is. A pair found scores for the player on turn, who plays again; after a miss the other player takes over.</source>
        <translation>Dos jugadores: el nombre iluminado indica a quién le toca. Quien encuentra una pareja se la apunta y vuelve a jugar; tras un fallo, le toca al otro jugador.</translation>
    </message>
    <message>
        <source>The pictures at the top deal a new game, switch between one and two players, pick the card pictures, show the Top 10 tables and exit; the logo opens the About window. A right click anywhere opens a menu of every action.</source>
        <translation>Las imágenes de arriba reparten una nueva partida, cambian entre uno y dos jugadores, eligen los dibujos de las cartas, muestran las tablas del Top 10 y cierran el juego; el logotipo abre la ventana Acerca de. Un clic derecho en cualquier sitio abre un menú con todas las acciones.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>move the ring one card (a card already taken off keeps its place); against the edge a screen reader hears &quot;Edge&quot;</source>
        <translation>mueven el foco de carta en carta (una carta ya retirada conserva su sitio); en el borde, el lector de pantalla dice «Borde»</translation>
    </message>
    <message>
        <source>say the scores: pairs flipped and time, or both players&apos; points and whose turn it is (for screen readers)</source>
        <translation>dice el marcador: jugadas y tiempo, o los puntos de los dos jugadores y a quién le toca (para lectores de pantalla)</translation>
    </message>
    <message>
        <source>go to the other table</source>
        <translation>pasan a la otra tabla</translation>
    </message>
    <message>
        <source>[Arrow keys]</source>
        <translation>[Flechas]</translation>
    </message>
    <message>
        <source>[Space] or [Enter]</source>
        <translation>[Espacio] o [Intro]</translation>
    </message>
    <message>
        <source>[Left], [Right], [Down]</source>
        <translation>[Izquierda], [Derecha], [Abajo]</translation>
    </message>
    <message>
        <source>the next image along the row, or down to the board; against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>pasan a la imagen siguiente de la fila, o bajan al tablero; en el extremo un lector de pantalla oye «Borde»</translation>
    </message>
    <message>
        <source>[Tab], [Shift]+[Tab]</source>
        <translation>[Tab], [Mayús]+[Tab]</translation>
    </message>
    <message>
        <source>[Ctrl]+[N]</source>
        <translation>[Ctrl]+[N]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Q]</source>
        <translation>[Ctrl]+[Q]</translation>
    </message>
    <message>
        <source>[F1]</source>
        <translation>[F1]</translation>
    </message>
    <message>
        <source>the page &quot;Keys and help&quot;: the rules and every key</source>
        <translation>la página «Teclas y ayuda»: las reglas y todas las teclas</translation>
    </message>
    <message>
        <source>[S]</source>
        <translation>[S]</translation>
    </message>
    <message>
        <source>[M]</source>
        <translation>[M]</translation>
    </message>
    <message>
        <source>[Pause] or [F3]</source>
        <translation>[Pausa] o [F3]</translation>
    </message>
    <message>
        <source>[Menu] or [Shift]+[F10]</source>
        <translation>[Menú] o [Mayús]+[F10]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]</source>
        <translation>[Ctrl]+[Tab], [Ctrl]+[Mayús]+[Tab]</translation>
    </message>
    <message>
        <source>next or previous theme (so do the arrow keys on the row of tabs, which say &quot;Edge&quot; at either end)</source>
        <translation>tema siguiente o anterior (también las flechas en la fila de pestañas, que dicen «Borde» en cada extremo)</translation>
    </message>
    <message>
        <source>[Enter]</source>
        <translation>[Intro]</translation>
    </message>
    <message>
        <source>[Tab]</source>
        <translation>[Tab]</translation>
    </message>
    <message>
        <source>[Escape]</source>
        <translation>[Esc]</translation>
    </message>
    <message>
        <source>[Tab], then [Space]</source>
        <translation>[Tab] y luego [Espacio]</translation>
    </message>
    <message>
        <source>[Up], [Down]</source>
        <translation>[Arriba], [Abajo]</translation>
    </message>
    <message>
        <source>move along a table, row by row (they open on the first row of &quot;Fastest&quot;); against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>recorren una tabla fila por fila (se abren en la primera fila de «Más rápidos»); en el extremo un lector de pantalla oye «Borde»</translation>
    </message>
    <message>
        <source>[Home], [End]</source>
        <translation>[Inicio], [Fin]</translation>
    </message>
    <message>
        <source>the first or the last row of the table</source>
        <translation>la primera o la última fila de la tabla</translation>
    </message>
    <message>
        <source>[Space], [Enter] or [Escape]</source>
        <translation>[Espacio], [Intro] o [Esc]</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Teclas y ayuda</translation>
    </message>
    <message>
        <source>read the page line by line (Left and Right by letter, with Ctrl by word; Home and End to the ends of the line)</source>
        <translation>leen la página línea por línea (Izquierda y Derecha letra por letra, con Ctrl palabra por palabra; Inicio y Fin van a los extremos de la línea)</translation>
    </message>
    <message>
        <source>close it, back to the game</source>
        <translation>la cierra y vuelve a la partida</translation>
    </message>
</context>
<context>
    <name>AvisoFalado</name>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>Erros</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Missing picture: %1</source>
        <translation>Falta la imagen: %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>Imagen ilegible: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>AVI file &apos;%1&apos;: %2</source>
        <translation>Archivo AVI «%1»: %2</translation>
    </message>
    <message>
        <source>file larger than 64 MB</source>
        <translation>archivo de más de 64 MB</translation>
    </message>
    <message>
        <source>file too short</source>
        <translation>archivo demasiado corto</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>no es un archivo AVI RIFF</translation>
    </message>
    <message>
        <source>no video frames</source>
        <translation>sin fotogramas de vídeo</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>ringed planet</source>
        <translation>planeta con anillos</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>cometa</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>platillo volante</translation>
    </message>
    <message>
        <source>alien</source>
        <translation>extraterrestre</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>galaxia</translation>
    </message>
    <message>
        <source>space helmet</source>
        <translation>casco espacial</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satélite</translation>
    </message>
    <message>
        <source>planet Earth</source>
        <translation>planeta Tierra</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>dragón</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>unicornio</translation>
    </message>
    <message>
        <source>wizard hat</source>
        <translation>sombrero de mago</translation>
    </message>
    <message>
        <source>potion</source>
        <translation>poción</translation>
    </message>
    <message>
        <source>crystal ball</source>
        <translation>bola de cristal</translation>
    </message>
    <message>
        <source>magic wand</source>
        <translation>varita mágica</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation>cofre del tesoro</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>espada</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>escudo</translation>
    </message>
    <message>
        <source>castle tower</source>
        <translation>torre de castillo</translation>
    </message>
    <message>
        <source>ghost</source>
        <translation>fantasma</translation>
    </message>
    <message>
        <source>carved pumpkin</source>
        <translation>calabaza tallada</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dados</translation>
    </message>
    <message>
        <source>chess knight</source>
        <translation>caballo de ajedrez</translation>
    </message>
    <message>
        <source>compass</source>
        <translation>brújula</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>reloj de arena</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>volcán</translation>
    </message>
    <message>
        <source>lantern</source>
        <translation>farol</translation>
    </message>
    <message>
        <source>theater masks</source>
        <translation>máscaras de teatro</translation>
    </message>
    <message>
        <source>letter A</source>
        <translation>letra A</translation>
    </message>
    <message>
        <source>letter B</source>
        <translation>letra B</translation>
    </message>
    <message>
        <source>letter C</source>
        <translation>letra C</translation>
    </message>
    <message>
        <source>letter D</source>
        <translation>letra D</translation>
    </message>
    <message>
        <source>letter E</source>
        <translation>letra E</translation>
    </message>
    <message>
        <source>letter F</source>
        <translation>letra F</translation>
    </message>
    <message>
        <source>letter G</source>
        <translation>letra G</translation>
    </message>
    <message>
        <source>letter H</source>
        <translation>letra H</translation>
    </message>
    <message>
        <source>letter I</source>
        <translation>letra I</translation>
    </message>
    <message>
        <source>letter J</source>
        <translation>letra J</translation>
    </message>
    <message>
        <source>letter K</source>
        <translation>letra K</translation>
    </message>
    <message>
        <source>letter L</source>
        <translation>letra L</translation>
    </message>
    <message>
        <source>letter M</source>
        <translation>letra M</translation>
    </message>
    <message>
        <source>letter N</source>
        <translation>letra N</translation>
    </message>
    <message>
        <source>letter O</source>
        <translation>letra O</translation>
    </message>
    <message>
        <source>letter P</source>
        <translation>letra P</translation>
    </message>
    <message>
        <source>letter Q</source>
        <translation>letra Q</translation>
    </message>
    <message>
        <source>letter R</source>
        <translation>letra R</translation>
    </message>
    <message>
        <source>letter S</source>
        <translation>letra S</translation>
    </message>
    <message>
        <source>letter T</source>
        <translation>letra T</translation>
    </message>
    <message>
        <source>letter U</source>
        <translation>letra U</translation>
    </message>
    <message>
        <source>letter V</source>
        <translation>letra V</translation>
    </message>
    <message>
        <source>letter W</source>
        <translation>letra W</translation>
    </message>
    <message>
        <source>letter X</source>
        <translation>letra X</translation>
    </message>
    <message>
        <source>letter Y</source>
        <translation>letra Y</translation>
    </message>
    <message>
        <source>letter Z</source>
        <translation>letra Z</translation>
    </message>
    <message>
        <source>emblem of two cards</source>
        <translation>emblema de dos cartas</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>círculo azul</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>cuadrado azul</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>triángulo azul</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>círculo blanco</translation>
    </message>
    <message>
        <source>white square</source>
        <translation>cuadrado blanco</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triángulo blanco</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>círculo naranja</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>cuadrado naranja</translation>
    </message>
    <message>
        <source>orange triangle</source>
        <translation>triángulo naranja</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>círculo verde</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>cuadrado verde</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triángulo verde</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>círculo negro</translation>
    </message>
    <message>
        <source>black square</source>
        <translation>cuadrado negro</translation>
    </message>
    <message>
        <source>black triangle</source>
        <translation>triángulo negro</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>círculo amarillo</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>cuadrado amarillo</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triángulo amarillo</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>círculo rojo</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>cuadrado rojo</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triángulo rojo</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>círculo magenta</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>cuadrado magenta</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>triángulo magenta</translation>
    </message>
    <message>
        <source>grey circle</source>
        <translation>círculo gris</translation>
    </message>
    <message>
        <source>grey square</source>
        <translation>cuadrado gris</translation>
    </message>
    <message>
        <source>grey triangle</source>
        <translation>triángulo gris</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerún</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holanda</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>manzana verde</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerezas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>zanahoria</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>seta</translation>
    </message>
    <message>
        <source>clownfish</source>
        <translation>pez payaso</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>perro</translation>
    </message>
    <message>
        <source>bird</source>
        <translation>pájaro</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>mariposa</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>árbol</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipán</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>rain cloud</source>
        <translation>nube de lluvia</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>paraguas</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>car</source>
        <translation>coche</translation>
    </message>
    <message>
        <source>sailboat</source>
        <translation>velero</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>cohete</translation>
    </message>
    <message>
        <source>key</source>
        <translation>llave</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>bombilla</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>despertador</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>campana</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>ancla</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazón</translation>
    </message>
    <message>
        <source>musical notes</source>
        <translation>notas musicales</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fresa</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>pizza slice</source>
        <translation>porción de pizza</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>helado</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>tarta de cumpleaños</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>búho</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingüino</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>mariquita</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>leaf</source>
        <translation>hoja</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>copo de nieve</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>rayo</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>corona</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <source>hot-air balloon</source>
        <translation>globo aerostático</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>airplane</source>
        <translation>avión</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>tren de vapor</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>tijeras</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápiz</translation>
    </message>
    <message>
        <source>glasses</source>
        <translation>gafas</translation>
    </message>
    <message>
        <source>trophy</source>
        <translation>trofeo</translation>
    </message>
</context>
<context>
    <name>Jogo</name>
    <message>
        <source>You flipped %1 pairs in %2</source>
        <translation>Has hecho %1 jugadas en %2</translation>
    </message>
</context>
<context>
    <name>Letreiros</name>
    <message>
        <source>NEW</source>
        <comment>tool image</comment>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>1 PLAYER</source>
        <comment>tool image</comment>
        <translation>SOLO</translation>
    </message>
    <message>
        <source>2 PLAYERS</source>
        <comment>tool image</comment>
        <translation>A DOS</translation>
    </message>
    <message>
        <source>THEME</source>
        <comment>tool image</comment>
        <translation>TEMA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>tool image</comment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>PAIRS FLIPPED</source>
        <comment>scoreboard</comment>
        <translation>JUGADAS</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>scoreboard</comment>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <comment>scoreboard</comment>
        <translation>JUGADOR 1</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <comment>scoreboard</comment>
        <translation>JUGADOR 2</translation>
    </message>
    <message>
        <source>PAIRS GAME</source>
        <comment>under the logo</comment>
        <translation>JUEGO DE MEMORIA</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <comment>Top 10 title</comment>
        <translation>MÁS RÁPIDOS</translation>
    </message>
    <message>
        <source>FEWER PAIRS FILPPED</source>
        <comment>Top 10 title</comment>
        <translation>MENOS JUGADAS</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>Top 10 heading</comment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>Top 10 heading</comment>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>PAIRS
FLIPPED</source>
        <comment>Top 10 heading</comment>
        <translation>JUGADAS</translation>
    </message>
    <message>
        <source>Pairs-matching card game</source>
        <comment>About picture</comment>
        <translation>Juego de memoria con cartas</translation>
    </message>
    <message>
        <source>by the Twinfold team</source>
        <comment>About picture</comment>
        <translation>del equipo de Twinfold</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <comment>About picture</comment>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <comment>About picture</comment>
        <translation>Software libre para Linux</translation>
    </message>
    <message>
        <source>Brazil</source>
        <comment>flag</comment>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>France</source>
        <comment>flag</comment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>USA</source>
        <comment>flag</comment>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>flag</comment>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Egypt</source>
        <comment>flag</comment>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>Japan</source>
        <comment>flag</comment>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <comment>flag</comment>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <comment>flag</comment>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <comment>flag</comment>
        <translation>Camerún</translation>
    </message>
    <message>
        <source>India</source>
        <comment>flag</comment>
        <translation>India</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>flag</comment>
        <translation>Holanda</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <comment>flag</comment>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>flag</comment>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <comment>flag</comment>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>flag</comment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>flag</comment>
        <translation>España</translation>
    </message>
    <message>
        <source>S. Korea</source>
        <comment>flag</comment>
        <translation>Corea del S.</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <comment>flag</comment>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Israel</source>
        <comment>flag</comment>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Cuba</source>
        <comment>flag</comment>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>S. Arabia</source>
        <comment>flag</comment>
        <translation>Arabia S.</translation>
    </message>
    <message>
        <source>Angola</source>
        <comment>flag</comment>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <comment>flag</comment>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <comment>flag</comment>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>flag</comment>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>China</source>
        <comment>flag</comment>
        <translation>China</translation>
    </message>
    <message>
        <source>Russia</source>
        <comment>flag</comment>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <comment>scoreboard</comment>
        <translation>MÁQUINA</translation>
    </message>
</context>
<context>
    <name>MenuJogo</name>
    <message>
        <source>Twinfold</source>
        <translation>Twinfold</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menú del juego</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Teclas y ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Una persona</translation>
    </message>
    <message>
        <source>Computer, easy</source>
        <translation>Ordenador, fácil</translation>
    </message>
    <message>
        <source>Computer, fair</source>
        <translation>Ordenador, medio</translation>
    </message>
    <message>
        <source>Computer, sharp</source>
        <translation>Ordenador, difícil</translation>
    </message>
</context>
<context>
    <name>Mesa</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards; Space or Enter turns the card over.</source>
        <translation>Las flechas pasan de una carta a otra; Espacio o Intro le da la vuelta.</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2, %3.</source>
        <translation>Ordenador: fila %1, columna %2, %3.</translation>
    </message>
</context>
<context>
    <name>Pausa</name>
    <message>
        <source>Paused — press Pause to go on</source>
        <translation>En pausa: pulsa Pausa para continuar</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Partida reanudada</translation>
    </message>
    <message>
        <source>Nothing to pause: the clock starts with the first card.</source>
        <translation>Nada que pausar: el reloj empieza con la primera carta.</translation>
    </message>
    <message>
        <source>No pause in a two-player game.</source>
        <translation>No hay pausa en una partida de dos jugadores.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar la dirección del &amp;enlace</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Resultado</name>
    <message>
        <source>You won !</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Player1 won !</source>
        <translation>¡Gana el jugador 1!</translation>
    </message>
    <message>
        <source>Player1: %1  x  Player2: %2</source>
        <translation>Jugador 1: %1  –  Jugador 2: %2</translation>
    </message>
    <message>
        <source>Player2 won !</source>
        <translation>¡Gana el jugador 2!</translation>
    </message>
    <message>
        <source>Player2: %1  x  Player1: %2</source>
        <translation>Jugador 2: %1  –  Jugador 1: %2</translation>
    </message>
</context>
<context>
    <name>TAjuda</name>
    <message>
        <source>Keys and help</source>
        <translation>Teclas y ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About quen417 Twinfold</source>
        <translation>Acerca de quen417 Twinfold</translation>
    </message>
    <message>
        <source>Twinfold 2, pairs-matching card game, by the Twinfold team</source>
        <translation>Twinfold 2, juego de memoria con cartas, del equipo de Twinfold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Twinfold 2. Pairs-matching card game, by the Twinfold team. Version 2.0. Free software for Linux.</source>
        <translation>Twinfold 2. Juego de memoria con cartas, del equipo de Twinfold. Versión 2.0. Software libre para Linux.</translation>
    </message>
    <message>
        <source>quen417, bursting out of an explosion</source>
        <translation>quen417 saliendo de una explosión</translation>
    </message>
    <message>
        <source>tramboli, tumbling down</source>
        <translation>tramboli cayendo a trompicones</translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Fastest</source>
        <translation>Más rápidos</translation>
    </message>
    <message>
        <source>Fewest pairs flipped</source>
        <translation>Menos jugadas</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacía</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pairs flipped</source>
        <translation>%1: %2, %3, %4 jugadas</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>You&apos;re now in the top 10 !</source>
        <translation>¡Has entrado en el Top 10!</translation>
    </message>
    <message>
        <source>   Enter your name:</source>
        <translation>   Tu nombre:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cannot be kept: %1</source>
        <translation>No se puede guardar: %1</translation>
    </message>
    <message>
        <source>Saved as: %1</source>
        <translation>Se guarda como: %1</translation>
    </message>
    <message>
        <source>%1

The saved Top 10 tables could not be read. Your result is ranked against new tables, which Close saves in their place.</source>
        <translation>%1

No se pudieron leer las tablas del Top 10 guardadas. Tu resultado entra en tablas nuevas, que «Cerrar» guarda en su lugar.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Player 1: %1 to the computer: %2</source>
        <translation>Jugador 1: %1 a ordenador: %2</translation>
    </message>
    <message>
        <source>The computer: %1 to Player 1: %2</source>
        <translation>Ordenador: %1 a Jugador 1: %2</translation>
    </message>
    <message>
        <source>Player 1: %1 to Player 2: %2</source>
        <translation>Jugador 1: %1 a Jugador 2: %2</translation>
    </message>
    <message>
        <source>Player 2: %1 to Player 1: %2</source>
        <translation>Jugador 2: %1 a Jugador 1: %2</translation>
    </message>
    <message>
        <source>All pairs found.</source>
        <translation>Todas las parejas encontradas.</translation>
    </message>
</context>
<context>
    <name>Tmemoria</name>
    <message>
        <source>Starts a new game without prompting.</source>
        <translation>Empieza una nueva partida sin preguntar.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Swap the game mode for 2 players without prompting.</source>
        <translation>Cambia al modo de dos jugadores sin preguntar.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Swap the game mode for 1 player without prompting.</source>
        <translation>Cambia al modo de un jugador sin preguntar.</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Change current theme. Try it !</source>
        <translation>Cambia el tema de las cartas. ¡Pruébalo!</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Elegir un tema</translation>
    </message>
    <message>
        <source>See the best players of Twinfold 2</source>
        <translation>Mira los mejores jugadores de Twinfold 2</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Help file. Not avaliable yiet.</source>
        <translation>Archivo de ayuda. Todavía no está disponible.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit the game without prompting.</source>
        <translation>Sale del juego sin preguntar.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About Twinfold 2: email, homepage, etc</source>
        <translation>Acerca de Twinfold 2: correo, página web, etc.</translation>
    </message>
    <message>
        <source>About Twinfold 2</source>
        <translation>Acerca de Twinfold 2</translation>
    </message>
    <message>
        <source>Pairs flipped</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Le toca al jugador 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Le toca al jugador 2</translation>
    </message>
    <message>
        <source>Twinfold  2 - Quen417 -tramboli-</source>
        <translation>Twinfold  2 - Quen417 -tramboli-</translation>
    </message>
    <message>
        <source>Missing Files - Reinstall Twinfold</source>
        <translation>Faltan archivos: vuelve a instalar Twinfold</translation>
    </message>
    <message>
        <source>Sorry, not avaliable ...</source>
        <translation>Lo siento, todavía no está disponible…</translation>
    </message>
    <message>
        <source>New game, one player.</source>
        <translation>Nueva partida, un jugador.</translation>
    </message>
    <message>
        <source>New game, two players. Player 1 to play.</source>
        <translation>Nueva partida, dos jugadores. Empieza el jugador 1.</translation>
    </message>
    <message>
        <source>Pair found: %1. %2 of %3 pairs.</source>
        <translation>Pareja encontrada: %1. %2 de %3 parejas.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player %2 has %3 and plays again.</source>
        <translation>Pareja encontrada: %1. El jugador %2 lleva %3 y vuelve a jugar.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2.</source>
        <translation>No son pareja: %1 y %2.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player %3 to play.</source>
        <translation>No son pareja: %1 y %2. Le toca al jugador %3.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Entre com pares virados</source>
        <translation>Introduce el número de jugadas</translation>
    </message>
    <message>
        <source>Entre com minutos</source>
        <translation>Introduce los minutos</translation>
    </message>
    <message>
        <source>Entre com segundos</source>
        <translation>Introduce los segundos</translation>
    </message>
    <message>
        <source>viu ?</source>
        <translation>¿Lo has visto?</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Pairs flipped: %1. Time: %2.</source>
        <translation>Jugadas: %1. Tiempo: %2.</translation>
    </message>
    <message>
        <source>Player 1: %1. Player 2: %2. Player %3 to play.</source>
        <translation>Jugador 1: %1. Jugador 2: %2. Le toca al jugador %3.</translation>
    </message>
    <message>
        <source>The folder of your pictures now holds %1 pictures; a game needs %2. The game goes back to the Default theme.</source>
        <translation>La carpeta de tus fotos ahora tiene %1 fotos; una partida necesita %2. El juego vuelve al tema predeterminado.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Le toca al ordenador</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. Player 1 to play.</source>
        <translation>Jugador 1: %1. Ordenador: %2. Le toca al jugador 1.</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. The computer is playing.</source>
        <translation>Jugador 1: %1. Ordenador: %2. Juega el ordenador.</translation>
    </message>
    <message>
        <source>New game against the computer, %1. Player 1 to play.</source>
        <translation>Nueva partida contra el ordenador, %1. Empieza el jugador 1.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>Pair found: %1. The computer has %2 and plays again.</source>
        <translation>Pareja encontrada: %1. El ordenador lleva %2 y vuelve a jugar.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player 1 has %2 and plays again.</source>
        <translation>Pareja encontrada: %1. El jugador 1 lleva %2 y vuelve a jugar.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player 1 to play.</source>
        <translation>No son pareja: %1 y %2. Le toca al jugador 1.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. The computer is playing.</source>
        <translation>No son pareja: %1 y %2. Juega el ordenador.</translation>
    </message>
    <message>
        <source>Theme: %1.</source>
        <translation>Tema: %1.</translation>
    </message>
</context>
<context>
    <name>Ttemas</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Tema predeterminado</translation>
    </message>
    <message>
        <source>Quen417</source>
        <translation>Quen417</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Alphabet theme</source>
        <translation>Tema del abecedario</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Colors &amp; Shapes</source>
        <translation>Colores y formas</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Some countries of the World</source>
        <translation>Algunos países del mundo</translation>
    </message>
    <message>
        <source>Misc1</source>
        <translation>Varios 1</translation>
    </message>
    <message>
        <source>Miscelaneous theme 1</source>
        <translation>Tema variado 1</translation>
    </message>
    <message>
        <source>Pick a theme !</source>
        <translation>¡Elige un tema!</translation>
    </message>
    <message>
        <source>To chose a theme let the tab visible and click the button.</source>
        <translation>Para elegir un tema, deja su pestaña a la vista y pulsa el botón.</translation>
    </message>
    <message>
        <source>Chose &amp;&amp; Close</source>
        <translation>Elegir y cerrar</translation>
    </message>
    <message>
        <source>Click here to chose the current visible theme.</source>
        <translation>Pulsa aquí para elegir el tema que se ve.</translation>
    </message>
    <message>
        <source>Do U wanna play with quen417 ?</source>
        <translation>¿Quieres jugar con quen417?</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>%1, tab %2 of %3: %4.</source>
        <translation>%1, pestaña %2 de %3: %4.</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Tus fotos</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
</context>
</TS>
