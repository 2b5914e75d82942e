<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AbaFotos</name>
    <message>
        <source>Your pictures</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Deal the pictures of a folder of yours: a fresh 27 each game.</source>
        <translation>Teilt die Bilder eines eigenen Ordners aus: in jedem Spiel 27 neue.</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Bilderordner wählen</translation>
    </message>
    <message>
        <source>No folder chosen yet.</source>
        <translation>Noch kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>Reading the folder… %1 files looked at.</source>
        <translation>Ordner wird gelesen… %1 Dateien durchgesehen.</translation>
    </message>
    <message>
        <source>%1 pictures found: each game deals %2 of them.</source>
        <translation>%1 Bilder gefunden: jedes Spiel teilt %2 davon aus.</translation>
    </message>
    <message>
        <source>Found %1 pictures in this folder; a game needs %2.</source>
        <translation>In diesem Ordner sind %1 Bilder; ein Spiel braucht %2.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Still making the cards…</source>
        <translation>Die Karten werden noch vorbereitet…</translation>
    </message>
</context>
<context>
    <name>AcessivelItemMenu</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>Ajuda</name>
    <message>
        <source>board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>turn the card under the ring, as a click does</source>
        <translation>deckt die Karte mit dem Fokus auf, wie ein Klick</translation>
    </message>
    <message>
        <source>main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>go round NEW, the mode image, THEME, TOP10, ?, EXIT, the logo and the board</source>
        <translation>wechseln reihum zwischen NEU, dem Modusbild, THEMA, TOP10, ?, ENDE, dem Logo und dem Spielfeld</translation>
    </message>
    <message>
        <source>tool image</source>
        <translation>Bildschaltfläche</translation>
    </message>
    <message>
        <source>press it</source>
        <translation>betätigt sie</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>sound off or on (kept for the next time)</source>
        <translation>schaltet den Ton aus oder ein (bleibt fürs nächste Mal gespeichert)</translation>
    </message>
    <message>
        <source>pause a one-player game: the clock stops and the board is covered; any key or click goes on</source>
        <translation>pausiert ein Spiel für einen Spieler: Die Uhr bleibt stehen und das Spielfeld wird verdeckt; jede Taste und jeder Klick setzt es fort</translation>
    </message>
    <message>
        <source>the menu of every action (so does a right click)</source>
        <translation>das Menü mit allen Aktionen (auch per Rechtsklick)</translation>
    </message>
    <message>
        <source>theme picker</source>
        <translation>Themenauswahl</translation>
    </message>
    <message>
        <source>press the button: choose the theme shown</source>
        <translation>betätigt die Schaltfläche: wählt das angezeigte Thema</translation>
    </message>
    <message>
        <source>go to the tabs, the code field and the button</source>
        <translation>wechselt zu den Reitern, dem Codefeld und der Schaltfläche</translation>
    </message>
    <message>
        <source>close it without choosing (a new game is dealt, as with its close box)</source>
        <translation>schließt sie ohne Wahl (ein neues Spiel wird ausgeteilt, wie mit ihrem Schließen-Knopf)</translation>
    </message>
    <message>
        <source>result panel</source>
        <translation>Ergebnisfeld</translation>
    </message>
    <message>
        <source>from your name to Close, and press it (no other key closes the panel)</source>
        <translation>springt vom Namen zu „Schließen“ und betätigt es (keine andere Taste schließt das Feld)</translation>
    </message>
    <message>
        <source>Top 10 tables</source>
        <translation>Top-10-Tabellen</translation>
    </message>
    <message>
        <source>close them</source>
        <translation>schließt sie</translation>
    </message>
    <message>
        <source>About window</source>
        <translation>Fenster „Über“</translation>
    </message>
    <message>
        <source>close it</source>
        <translation>schließt es</translation>
    </message>
    <message>
        <source>Fifty-four cards lie face down, 27 pairs. Turn two cards per attempt: a pair leaves the board, a miss stays face up until you turn the next card.</source>
        <translation>Vierundfünfzig Karten, 27 Paare, liegen verdeckt. Deck pro Zug zwei Karten auf: Ein Paar verlässt das Spielfeld, zwei verschiedene Karten bleiben offen liegen, bis du die nächste aufdeckst.</translation>
    </message>
    <message>
        <source>One player: the clock starts with the first card you turn, and every second card counts as one pair flipped. A fast game, or one with few pairs flipped, enters the Top 10 tables.</source>
        <translation>Ein Spieler: Die Uhr läuft ab der ersten aufgedeckten Karte, und je zwei aufgedeckte Karten zählen als ein Zug. Ein schnelles Spiel oder eines mit wenigen Zügen kommt in die Top-10-Tabellen.</translation>
    </message>
    <message>
        <source>Two players: the lit name shows whose turn it is. A pair found scores for the player on turn, who plays again; after a miss the other player takes over.</source>
        <translation>Zwei Spieler: Der leuchtende Name zeigt, wer am Zug ist. Wer ein Paar findet, bekommt den Punkt und darf weiterspielen; nach einem Fehlgriff ist der andere Spieler an der Reihe.</translation>
    </message>
    <message>
        <source>The pictures at the top deal a new game, switch between one and two players, pick the card pictures, show the Top 10 tables and exit; the logo opens the About window. A right click anywhere opens a menu of every action.</source>
        <translation>Die Bilder oben teilen ein neues Spiel aus, wechseln zwischen einem und zwei Spielern, wählen die Kartenbilder, zeigen die Top-10-Tabellen und beenden das Spiel; das Logo öffnet das Fenster „Über“. Ein Rechtsklick an beliebiger Stelle öffnet ein Menü mit allen Aktionen.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>move the ring one card (a card already taken off keeps its place); against the edge a screen reader hears &quot;Edge&quot;</source>
        <translation>bewegen den Fokus um eine Karte (eine schon entfernte Karte behält ihren Platz); am Rand meldet der Bildschirmleser „Rand“</translation>
    </message>
    <message>
        <source>say the scores: pairs flipped and time, or both players&apos; points and whose turn it is (for screen readers)</source>
        <translation>sagt den Spielstand an: Züge und Zeit oder die Punkte beider Spieler und wer am Zug ist (für Bildschirmleser)</translation>
    </message>
    <message>
        <source>go to the other table</source>
        <translation>wechseln zur anderen Tabelle</translation>
    </message>
    <message>
        <source>[Arrow keys]</source>
        <translation>[Pfeiltasten]</translation>
    </message>
    <message>
        <source>[Space] or [Enter]</source>
        <translation>[Leertaste] oder [Eingabe]</translation>
    </message>
    <message>
        <source>[Left], [Right], [Down]</source>
        <translation>[Pfeil links], [Pfeil rechts], [Pfeil runter]</translation>
    </message>
    <message>
        <source>the next image along the row, or down to the board; against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>zum nächsten Bild der Reihe oder hinunter zum Spielbrett; am Ende hört ein Bildschirmleser „Rand“</translation>
    </message>
    <message>
        <source>[Tab], [Shift]+[Tab]</source>
        <translation>[Tab], [Umschalt]+[Tab]</translation>
    </message>
    <message>
        <source>[Ctrl]+[N]</source>
        <translation>[Strg]+[N]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Q]</source>
        <translation>[Strg]+[Q]</translation>
    </message>
    <message>
        <source>[F1]</source>
        <translation>[F1]</translation>
    </message>
    <message>
        <source>the page &quot;Keys and help&quot;: the rules and every key</source>
        <translation>die Seite „Tasten und Hilfe“: die Regeln und alle Tasten</translation>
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
        <translation>[Pause] oder [F3]</translation>
    </message>
    <message>
        <source>[Menu] or [Shift]+[F10]</source>
        <translation>[Menütaste] oder [Umschalt]+[F10]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]</source>
        <translation>[Strg]+[Tab], [Strg]+[Umschalt]+[Tab]</translation>
    </message>
    <message>
        <source>next or previous theme (so do the arrow keys on the row of tabs, which say &quot;Edge&quot; at either end)</source>
        <translation>nächstes oder voriges Thema (auch die Pfeiltasten auf der Reiterleiste, die an beiden Enden „Rand“ sagen)</translation>
    </message>
    <message>
        <source>[Enter]</source>
        <translation>[Eingabe]</translation>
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
        <translation>[Tab], dann [Leertaste]</translation>
    </message>
    <message>
        <source>[Up], [Down]</source>
        <translation>[Pfeil hoch], [Pfeil runter]</translation>
    </message>
    <message>
        <source>move along a table, row by row (they open on the first row of &quot;Fastest&quot;); against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>bewegen sich Zeile für Zeile durch eine Tabelle (sie öffnen in der ersten Zeile von „Am schnellsten“); am Ende hört ein Bildschirmleser „Rand“</translation>
    </message>
    <message>
        <source>[Home], [End]</source>
        <translation>[Pos1], [Ende]</translation>
    </message>
    <message>
        <source>the first or the last row of the table</source>
        <translation>zur ersten oder letzten Zeile der Tabelle</translation>
    </message>
    <message>
        <source>[Space], [Enter] or [Escape]</source>
        <translation>[Leertaste], [Eingabe] oder [Esc]</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Tasten und Hilfe</translation>
    </message>
    <message>
        <source>read the page line by line (Left and Right by letter, with Ctrl by word; Home and End to the ends of the line)</source>
        <translation>lesen die Seite Zeile für Zeile (Pfeil links und rechts Buchstabe für Buchstabe, mit Strg Wort für Wort; Pos1 und Ende an die Enden der Zeile)</translation>
    </message>
    <message>
        <source>close it, back to the game</source>
        <translation>schließt sie, zurück zum Spiel</translation>
    </message>
</context>
<context>
    <name>AvisoFalado</name>
    <message>
        <source>Announcements</source>
        <translation>Ansagen</translation>
    </message>
</context>
<context>
    <name>Erros</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Missing picture: %1</source>
        <translation>Bild fehlt: %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>Bild nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>AVI file &apos;%1&apos;: %2</source>
        <translation>AVI-Datei „%1“: %2</translation>
    </message>
    <message>
        <source>file larger than 64 MB</source>
        <translation>Datei größer als 64 MB</translation>
    </message>
    <message>
        <source>file too short</source>
        <translation>Datei zu kurz</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>keine RIFF-AVI-Datei</translation>
    </message>
    <message>
        <source>no video frames</source>
        <translation>keine Videobilder</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>ringed planet</source>
        <translation>Ringplanet</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>Komet</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>fliegende Untertasse</translation>
    </message>
    <message>
        <source>alien</source>
        <translation>Außerirdischer</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>space helmet</source>
        <translation>Raumhelm</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>planet Earth</source>
        <translation>Planet Erde</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>wizard hat</source>
        <translation>Zauberhut</translation>
    </message>
    <message>
        <source>potion</source>
        <translation>Zaubertrank</translation>
    </message>
    <message>
        <source>crystal ball</source>
        <translation>Kristallkugel</translation>
    </message>
    <message>
        <source>magic wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation>Schatztruhe</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>castle tower</source>
        <translation>Burgturm</translation>
    </message>
    <message>
        <source>ghost</source>
        <translation>Gespenst</translation>
    </message>
    <message>
        <source>carved pumpkin</source>
        <translation>geschnitzter Kürbis</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>chess knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>lantern</source>
        <translation>Laterne</translation>
    </message>
    <message>
        <source>theater masks</source>
        <translation>Theatermasken</translation>
    </message>
    <message>
        <source>letter A</source>
        <translation>Buchstabe A</translation>
    </message>
    <message>
        <source>letter B</source>
        <translation>Buchstabe B</translation>
    </message>
    <message>
        <source>letter C</source>
        <translation>Buchstabe C</translation>
    </message>
    <message>
        <source>letter D</source>
        <translation>Buchstabe D</translation>
    </message>
    <message>
        <source>letter E</source>
        <translation>Buchstabe E</translation>
    </message>
    <message>
        <source>letter F</source>
        <translation>Buchstabe F</translation>
    </message>
    <message>
        <source>letter G</source>
        <translation>Buchstabe G</translation>
    </message>
    <message>
        <source>letter H</source>
        <translation>Buchstabe H</translation>
    </message>
    <message>
        <source>letter I</source>
        <translation>Buchstabe I</translation>
    </message>
    <message>
        <source>letter J</source>
        <translation>Buchstabe J</translation>
    </message>
    <message>
        <source>letter K</source>
        <translation>Buchstabe K</translation>
    </message>
    <message>
        <source>letter L</source>
        <translation>Buchstabe L</translation>
    </message>
    <message>
        <source>letter M</source>
        <translation>Buchstabe M</translation>
    </message>
    <message>
        <source>letter N</source>
        <translation>Buchstabe N</translation>
    </message>
    <message>
        <source>letter O</source>
        <translation>Buchstabe O</translation>
    </message>
    <message>
        <source>letter P</source>
        <translation>Buchstabe P</translation>
    </message>
    <message>
        <source>letter Q</source>
        <translation>Buchstabe Q</translation>
    </message>
    <message>
        <source>letter R</source>
        <translation>Buchstabe R</translation>
    </message>
    <message>
        <source>letter S</source>
        <translation>Buchstabe S</translation>
    </message>
    <message>
        <source>letter T</source>
        <translation>Buchstabe T</translation>
    </message>
    <message>
        <source>letter U</source>
        <translation>Buchstabe U</translation>
    </message>
    <message>
        <source>letter V</source>
        <translation>Buchstabe V</translation>
    </message>
    <message>
        <source>letter W</source>
        <translation>Buchstabe W</translation>
    </message>
    <message>
        <source>letter X</source>
        <translation>Buchstabe X</translation>
    </message>
    <message>
        <source>letter Y</source>
        <translation>Buchstabe Y</translation>
    </message>
    <message>
        <source>letter Z</source>
        <translation>Buchstabe Z</translation>
    </message>
    <message>
        <source>emblem of two cards</source>
        <translation>Emblem mit zwei Karten</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>blauer Kreis</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>blaues Quadrat</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>blaues Dreieck</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>weißer Kreis</translation>
    </message>
    <message>
        <source>white square</source>
        <translation>weißes Quadrat</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>weißes Dreieck</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>orangefarbener Kreis</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>orangefarbenes Quadrat</translation>
    </message>
    <message>
        <source>orange triangle</source>
        <translation>orangefarbenes Dreieck</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>grüner Kreis</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>grünes Quadrat</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>grünes Dreieck</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>schwarzer Kreis</translation>
    </message>
    <message>
        <source>black square</source>
        <translation>schwarzes Quadrat</translation>
    </message>
    <message>
        <source>black triangle</source>
        <translation>schwarzes Dreieck</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>gelber Kreis</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>gelbes Quadrat</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gelbes Dreieck</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>roter Kreis</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>rotes Quadrat</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>rotes Dreieck</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>magentafarbener Kreis</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>magentafarbenes Quadrat</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>magentafarbenes Dreieck</translation>
    </message>
    <message>
        <source>grey circle</source>
        <translation>grauer Kreis</translation>
    </message>
    <message>
        <source>grey square</source>
        <translation>graues Quadrat</translation>
    </message>
    <message>
        <source>grey triangle</source>
        <translation>graues Dreieck</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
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
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>grüner Apfel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>clownfish</source>
        <translation>Clownfisch</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>bird</source>
        <translation>Vogel</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>Tulpe</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>rain cloud</source>
        <translation>Regenwolke</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>Regenschirm</translation>
    </message>
    <message>
        <source>house</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>sailboat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>musical notes</source>
        <translation>Musiknoten</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>Erdbeere</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Weintrauben</translation>
    </message>
    <message>
        <source>pizza slice</source>
        <translation>Pizzastück</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>Geburtstagskuchen</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>Marienkäfer</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>Schneeflocke</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>hot-air balloon</source>
        <translation>Heißluftballon</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>Dampfzug</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>glasses</source>
        <translation>Brille</translation>
    </message>
    <message>
        <source>trophy</source>
        <translation>Pokal</translation>
    </message>
</context>
<context>
    <name>Jogo</name>
    <message>
        <source>You flipped %1 pairs in %2</source>
        <translation>Du hast %1 Züge in %2 gebraucht</translation>
    </message>
</context>
<context>
    <name>Letreiros</name>
    <message>
        <source>NEW</source>
        <comment>tool image</comment>
        <translation>NEU</translation>
    </message>
    <message>
        <source>1 PLAYER</source>
        <comment>tool image</comment>
        <translation>1 SPIELER</translation>
    </message>
    <message>
        <source>2 PLAYERS</source>
        <comment>tool image</comment>
        <translation>2 SPIELER</translation>
    </message>
    <message>
        <source>THEME</source>
        <comment>tool image</comment>
        <translation>THEMA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>tool image</comment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>PAIRS FLIPPED</source>
        <comment>scoreboard</comment>
        <translation>ZÜGE</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>scoreboard</comment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <comment>scoreboard</comment>
        <translation>SPIELER 1</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <comment>scoreboard</comment>
        <translation>SPIELER 2</translation>
    </message>
    <message>
        <source>PAIRS GAME</source>
        <comment>under the logo</comment>
        <translation>GEDÄCHTNISSPIEL</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <comment>Top 10 title</comment>
        <translation>DIE SCHNELLSTEN</translation>
    </message>
    <message>
        <source>FEWER PAIRS FILPPED</source>
        <comment>Top 10 title</comment>
        <translation>WENIGSTE ZÜGE</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>Top 10 heading</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>Top 10 heading</comment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>PAIRS
FLIPPED</source>
        <comment>Top 10 heading</comment>
        <translation>ZÜGE</translation>
    </message>
    <message>
        <source>Pairs-matching card game</source>
        <comment>About picture</comment>
        <translation>Gedächtnis-Kartenspiel</translation>
    </message>
    <message>
        <source>by the Twinfold team</source>
        <comment>About picture</comment>
        <translation>vom Twinfold-Team</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <comment>About picture</comment>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <comment>About picture</comment>
        <translation>Freie Software für Linux</translation>
    </message>
    <message>
        <source>Brazil</source>
        <comment>flag</comment>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>France</source>
        <comment>flag</comment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>USA</source>
        <comment>flag</comment>
        <translation>USA</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>flag</comment>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Egypt</source>
        <comment>flag</comment>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Japan</source>
        <comment>flag</comment>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <comment>flag</comment>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <comment>flag</comment>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <comment>flag</comment>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>India</source>
        <comment>flag</comment>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>flag</comment>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <comment>flag</comment>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>flag</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <comment>flag</comment>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>flag</comment>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>flag</comment>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>S. Korea</source>
        <comment>flag</comment>
        <translation>Südkorea</translation>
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
        <translation>Kuba</translation>
    </message>
    <message>
        <source>S. Arabia</source>
        <comment>flag</comment>
        <translation>S.-Arabien</translation>
    </message>
    <message>
        <source>Angola</source>
        <comment>flag</comment>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <comment>flag</comment>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <comment>flag</comment>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>flag</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>China</source>
        <comment>flag</comment>
        <translation>China</translation>
    </message>
    <message>
        <source>Russia</source>
        <comment>flag</comment>
        <translation>Russland</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <comment>scoreboard</comment>
        <translation>COMPUTER</translation>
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
        <translation>Spielmenü</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Thema…</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Tasten und Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Ein Mensch</translation>
    </message>
    <message>
        <source>Computer, easy</source>
        <translation>Computer, leicht</translation>
    </message>
    <message>
        <source>Computer, fair</source>
        <translation>Computer, mittel</translation>
    </message>
    <message>
        <source>Computer, sharp</source>
        <translation>Computer, schwer</translation>
    </message>
</context>
<context>
    <name>Mesa</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards; Space or Enter turns the card over.</source>
        <translation>Mit den Pfeiltasten wechselst du zwischen den Karten; Leertaste oder Eingabetaste deckt die Karte auf.</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Reihe %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2, %3.</source>
        <translation>Computer: Reihe %1, Spalte %2, %3.</translation>
    </message>
</context>
<context>
    <name>Pausa</name>
    <message>
        <source>Paused — press Pause to go on</source>
        <translation>Pause – weiter mit der Pause-Taste</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Weiter geht’s</translation>
    </message>
    <message>
        <source>Nothing to pause: the clock starts with the first card.</source>
        <translation>Nichts anzuhalten: Die Uhr läuft erst ab der ersten Karte.</translation>
    </message>
    <message>
        <source>No pause in a two-player game.</source>
        <translation>Keine Pause im Spiel zu zweit.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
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
        <translation>Nach links rollen</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts rollen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Resultado</name>
    <message>
        <source>You won !</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Player1 won !</source>
        <translation>Spieler 1 gewinnt!</translation>
    </message>
    <message>
        <source>Player1: %1  x  Player2: %2</source>
        <translation>Spieler 1: %1  –  Spieler 2: %2</translation>
    </message>
    <message>
        <source>Player2 won !</source>
        <translation>Spieler 2 gewinnt!</translation>
    </message>
    <message>
        <source>Player2: %1  x  Player1: %2</source>
        <translation>Spieler 2: %1  –  Spieler 1: %2</translation>
    </message>
</context>
<context>
    <name>TAjuda</name>
    <message>
        <source>Keys and help</source>
        <translation>Tasten und Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About quen417 Twinfold</source>
        <translation>Über quen417 Twinfold</translation>
    </message>
    <message>
        <source>Twinfold 2, pairs-matching card game, by the Twinfold team</source>
        <translation>Twinfold 2, Gedächtnis-Kartenspiel vom Twinfold-Team</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Twinfold 2. Pairs-matching card game, by the Twinfold team. Version 2.0. Free software for Linux.</source>
        <translation>Twinfold 2. Gedächtnis-Kartenspiel vom Twinfold-Team. Version 2.0. Freie Software für Linux.</translation>
    </message>
    <message>
        <source>quen417, bursting out of an explosion</source>
        <translation>quen417 bricht aus einer Explosion hervor</translation>
    </message>
    <message>
        <source>tramboli, tumbling down</source>
        <translation>tramboli purzelt herunter</translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Fastest</source>
        <translation>Die Schnellsten</translation>
    </message>
    <message>
        <source>Fewest pairs flipped</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pairs flipped</source>
        <translation>%1: %2, %3, %4 Züge</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>You&apos;re now in the top 10 !</source>
        <translation>Du bist jetzt in den Top 10!</translation>
    </message>
    <message>
        <source>   Enter your name:</source>
        <translation>   Dein Name:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cannot be kept: %1</source>
        <translation>Nicht speicherbar: %1</translation>
    </message>
    <message>
        <source>Saved as: %1</source>
        <translation>Gespeichert als: %1</translation>
    </message>
    <message>
        <source>%1

The saved Top 10 tables could not be read. Your result is ranked against new tables, which Close saves in their place.</source>
        <translation>%1

Die gespeicherten Top-10-Tabellen konnten nicht gelesen werden. Dein Ergebnis kommt in neue Tabellen, die „Schließen“ an ihrer Stelle speichert.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Player 1: %1 to the computer: %2</source>
        <translation>Spieler 1: %1 zu Computer: %2</translation>
    </message>
    <message>
        <source>The computer: %1 to Player 1: %2</source>
        <translation>Computer: %1 zu Spieler 1: %2</translation>
    </message>
    <message>
        <source>Player 1: %1 to Player 2: %2</source>
        <translation>Spieler 1: %1 zu Spieler 2: %2</translation>
    </message>
    <message>
        <source>Player 2: %1 to Player 1: %2</source>
        <translation>Spieler 2: %1 zu Spieler 1: %2</translation>
    </message>
    <message>
        <source>All pairs found.</source>
        <translation>Alle Paare gefunden.</translation>
    </message>
</context>
<context>
    <name>Tmemoria</name>
    <message>
        <source>Starts a new game without prompting.</source>
        <translation>Startet ohne Rückfrage ein neues Spiel.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Swap the game mode for 2 players without prompting.</source>
        <translation>Wechselt ohne Rückfrage zum Spiel zu zweit.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Swap the game mode for 1 player without prompting.</source>
        <translation>Wechselt ohne Rückfrage zum Spiel für einen Spieler.</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Change current theme. Try it !</source>
        <translation>Ändert das Kartenthema. Probier’s aus!</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Thema wählen</translation>
    </message>
    <message>
        <source>See the best players of Twinfold 2</source>
        <translation>Zeigt die besten Spieler von Twinfold 2</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Help file. Not avaliable yiet.</source>
        <translation>Hilfedatei. Noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit the game without prompting.</source>
        <translation>Beendet das Spiel ohne Rückfrage.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Twinfold 2: email, homepage, etc</source>
        <translation>Über Twinfold 2: E-Mail, Homepage usw.</translation>
    </message>
    <message>
        <source>About Twinfold 2</source>
        <translation>Über Twinfold 2</translation>
    </message>
    <message>
        <source>Pairs flipped</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Spieler 1 ist am Zug</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Spieler 2 ist am Zug</translation>
    </message>
    <message>
        <source>Twinfold  2 - Quen417 -tramboli-</source>
        <translation>Twinfold  2 - Quen417 -tramboli-</translation>
    </message>
    <message>
        <source>Missing Files - Reinstall Twinfold</source>
        <translation>Dateien fehlen – bitte Twinfold neu installieren</translation>
    </message>
    <message>
        <source>Sorry, not avaliable ...</source>
        <translation>Leider noch nicht verfügbar&#xa0;…</translation>
    </message>
    <message>
        <source>New game, one player.</source>
        <translation>Neues Spiel, ein Spieler.</translation>
    </message>
    <message>
        <source>New game, two players. Player 1 to play.</source>
        <translation>Neues Spiel, zwei Spieler. Spieler 1 beginnt.</translation>
    </message>
    <message>
        <source>Pair found: %1. %2 of %3 pairs.</source>
        <translation>Paar gefunden: %1. %2 von %3 Paaren.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player %2 has %3 and plays again.</source>
        <translation>Paar gefunden: %1. Spieler %2 hat %3 und ist noch einmal am Zug.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2.</source>
        <translation>Kein Paar: %1 und %2.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player %3 to play.</source>
        <translation>Kein Paar: %1 und %2. Spieler %3 ist am Zug.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Entre com pares virados</source>
        <translation>Anzahl der Züge eingeben</translation>
    </message>
    <message>
        <source>Entre com minutos</source>
        <translation>Minuten eingeben</translation>
    </message>
    <message>
        <source>Entre com segundos</source>
        <translation>Sekunden eingeben</translation>
    </message>
    <message>
        <source>viu ?</source>
        <translation>Gesehen?</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Pairs flipped: %1. Time: %2.</source>
        <translation>Züge: %1. Zeit: %2.</translation>
    </message>
    <message>
        <source>Player 1: %1. Player 2: %2. Player %3 to play.</source>
        <translation>Spieler 1: %1. Spieler 2: %2. Spieler %3 ist am Zug.</translation>
    </message>
    <message>
        <source>The folder of your pictures now holds %1 pictures; a game needs %2. The game goes back to the Default theme.</source>
        <translation>Im Ordner deiner Bilder sind jetzt %1 Bilder; ein Spiel braucht %2. Das Spiel kehrt zum Standardthema zurück.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. Player 1 to play.</source>
        <translation>Spieler 1: %1. Computer: %2. Spieler 1 ist am Zug.</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. The computer is playing.</source>
        <translation>Spieler 1: %1. Computer: %2. Der Computer spielt.</translation>
    </message>
    <message>
        <source>New game against the computer, %1. Player 1 to play.</source>
        <translation>Neues Spiel gegen den Computer, %1. Spieler 1 beginnt.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>Pair found: %1. The computer has %2 and plays again.</source>
        <translation>Paar gefunden: %1. Der Computer hat %2 und ist noch einmal am Zug.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player 1 has %2 and plays again.</source>
        <translation>Paar gefunden: %1. Spieler 1 hat %2 und ist noch einmal am Zug.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player 1 to play.</source>
        <translation>Kein Paar: %1 und %2. Spieler 1 ist am Zug.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. The computer is playing.</source>
        <translation>Kein Paar: %1 und %2. Der Computer spielt.</translation>
    </message>
    <message>
        <source>Theme: %1.</source>
        <translation>Thema: %1.</translation>
    </message>
</context>
<context>
    <name>Ttemas</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Standardthema</translation>
    </message>
    <message>
        <source>Quen417</source>
        <translation>Quen417</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Alphabet theme</source>
        <translation>Buchstabenthema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Colors &amp; Shapes</source>
        <translation>Farben und Formen</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Some countries of the World</source>
        <translation>Einige Länder der Welt</translation>
    </message>
    <message>
        <source>Misc1</source>
        <translation>Gemischt 1</translation>
    </message>
    <message>
        <source>Miscelaneous theme 1</source>
        <translation>Gemischtes Thema 1</translation>
    </message>
    <message>
        <source>Pick a theme !</source>
        <translation>Wähle ein Thema!</translation>
    </message>
    <message>
        <source>To chose a theme let the tab visible and click the button.</source>
        <translation>Um ein Thema zu wählen, zeig seinen Reiter an und klick auf die Schaltfläche.</translation>
    </message>
    <message>
        <source>Chose &amp;&amp; Close</source>
        <translation>Wählen und schließen</translation>
    </message>
    <message>
        <source>Click here to chose the current visible theme.</source>
        <translation>Hier klicken, um das angezeigte Thema zu wählen.</translation>
    </message>
    <message>
        <source>Do U wanna play with quen417 ?</source>
        <translation>Willst du mit quen417 spielen?</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Motive</translation>
    </message>
    <message>
        <source>%1, tab %2 of %3: %4.</source>
        <translation>%1, Reiter %2 von %3: %4.</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
</context>
</TS>
