<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AbaFotos</name>
    <message>
        <source>Your pictures</source>
        <translation>Vos photos</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Deal the pictures of a folder of yours: a fresh 27 each game.</source>
        <translation>Distribue les photos d’un de vos dossiers&#xa0;: 27 nouvelles à chaque partie.</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Choisissez un dossier de photos</translation>
    </message>
    <message>
        <source>No folder chosen yet.</source>
        <translation>Aucun dossier choisi pour l’instant.</translation>
    </message>
    <message>
        <source>Reading the folder… %1 files looked at.</source>
        <translation>Lecture du dossier… %1 fichiers parcourus.</translation>
    </message>
    <message>
        <source>%1 pictures found: each game deals %2 of them.</source>
        <translation>%1 photos trouvées&#xa0;: chaque partie en distribue %2.</translation>
    </message>
    <message>
        <source>Found %1 pictures in this folder; a game needs %2.</source>
        <translation>Ce dossier contient %1 photos&#x202f;; une partie en demande %2.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Impossible de lire ce dossier.</translation>
    </message>
    <message>
        <source>Still making the cards…</source>
        <translation>Les cartes sont encore en préparation…</translation>
    </message>
</context>
<context>
    <name>AcessivelItemMenu</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>Ajuda</name>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>turn the card under the ring, as a click does</source>
        <translation>retourne la carte qui a le focus, comme un clic</translation>
    </message>
    <message>
        <source>main window</source>
        <translation>fenêtre principale</translation>
    </message>
    <message>
        <source>go round NEW, the mode image, THEME, TOP10, ?, EXIT, the logo and the board</source>
        <translation>parcourent DONNE, l’image du mode, IMAGES, TOP10, le point d’interrogation, SORTIE, le logo et le plateau</translation>
    </message>
    <message>
        <source>tool image</source>
        <translation>bouton image</translation>
    </message>
    <message>
        <source>press it</source>
        <translation>l’active</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>sound off or on (kept for the next time)</source>
        <translation>coupe ou remet le son (mémorisé pour la prochaine fois)</translation>
    </message>
    <message>
        <source>pause a one-player game: the clock stops and the board is covered; any key or click goes on</source>
        <translation>met en pause la partie à un joueur&#xa0;: l’horloge s’arrête et le plateau est masqué&#x202f;; une touche ou un clic la reprend</translation>
    </message>
    <message>
        <source>the menu of every action (so does a right click)</source>
        <translation>le menu de toutes les actions (un clic droit aussi)</translation>
    </message>
    <message>
        <source>theme picker</source>
        <translation>choix du thème</translation>
    </message>
    <message>
        <source>press the button: choose the theme shown</source>
        <translation>active le bouton&#xa0;: choisit le thème affiché</translation>
    </message>
    <message>
        <source>go to the tabs, the code field and the button</source>
        <translation>passe aux onglets, au champ du code et au bouton</translation>
    </message>
    <message>
        <source>close it without choosing (a new game is dealt, as with its close box)</source>
        <translation>le ferme sans choisir (une nouvelle partie est distribuée, comme avec son bouton de fermeture)</translation>
    </message>
    <message>
        <source>result panel</source>
        <translation>panneau du résultat</translation>
    </message>
    <message>
        <source>from your name to Close, and press it (no other key closes the panel)</source>
        <translation>passe de votre nom à Fermer et l’active (aucune autre touche ne ferme le panneau)</translation>
    </message>
    <message>
        <source>Top 10 tables</source>
        <translation>tableaux du Top 10</translation>
    </message>
    <message>
        <source>close them</source>
        <translation>les ferme</translation>
    </message>
    <message>
        <source>About window</source>
        <translation>fenêtre À propos</translation>
    </message>
    <message>
        <source>close it</source>
        <translation>la ferme</translation>
    </message>
    <message>
        <source>Fifty-four cards lie face down, 27 pairs. Turn two cards per attempt: a pair leaves the board, a miss stays face up until you turn the next card.</source>
        <translation>Cinquante-quatre cartes, soit 27 paires, sont posées face cachée. Retournez deux cartes à chaque coup&#xa0;: une paire quitte le plateau&#x202f;; deux cartes différentes restent visibles jusqu’à ce que vous retourniez la suivante.</translation>
    </message>
    <message>
        <source>One player: the clock starts with the first card you turn, and every second card counts as one pair flipped. A fast game, or one with few pairs flipped, enters the Top 10 tables.</source>
        <translation>Un joueur&#xa0;: l’horloge démarre à la première carte retournée, et chaque paire de cartes retournées compte pour un coup. Une partie rapide, ou jouée en peu de coups, entre dans les tableaux du Top 10.</translation>
    </message>
    <message>
        <source>Two players: the lit name shows whose turn it is. A pair found scores for the player on turn, who plays again; after a miss the other player takes over.</source>
        <translation>Deux joueurs&#xa0;: le nom allumé indique qui doit jouer. Une paire trouvée rapporte un point à celui qui l’a trouvée, et il rejoue&#x202f;; après un échec, la main passe à l’autre joueur.</translation>
    </message>
    <message>
        <source>The pictures at the top deal a new game, switch between one and two players, pick the card pictures, show the Top 10 tables and exit; the logo opens the About window. A right click anywhere opens a menu of every action.</source>
        <translation>Les images du haut distribuent une nouvelle partie, passent d’un à deux joueurs, choisissent les images des cartes, affichent les tableaux du Top 10 et quittent le jeu&#x202f;; le logo ouvre la fenêtre À propos. Un clic droit n’importe où ouvre un menu de toutes les actions.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>move the ring one card (a card already taken off keeps its place); against the edge a screen reader hears &quot;Edge&quot;</source>
        <translation>déplacent le focus d’une carte (une carte déjà retirée garde sa place)&#x202f;; au bord, le lecteur d’écran annonce «&#x202f;Bord&#x202f;»</translation>
    </message>
    <message>
        <source>say the scores: pairs flipped and time, or both players&apos; points and whose turn it is (for screen readers)</source>
        <translation>annonce le score&#xa0;: coups et temps, ou les points des deux joueurs et qui doit jouer (pour les lecteurs d’écran)</translation>
    </message>
    <message>
        <source>go to the other table</source>
        <translation>passent à l’autre tableau</translation>
    </message>
    <message>
        <source>[Arrow keys]</source>
        <translation>[Flèches]</translation>
    </message>
    <message>
        <source>[Space] or [Enter]</source>
        <translation>[Espace] ou [Entrée]</translation>
    </message>
    <message>
        <source>[Left], [Right], [Down]</source>
        <translation>[Gauche], [Droite], [Bas]</translation>
    </message>
    <message>
        <source>the next image along the row, or down to the board; against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>passent à l’image suivante de la rangée, ou descendent au plateau&#x202f;; au bout, un lecteur d’écran entend «&#xa0;Bord&#xa0;»</translation>
    </message>
    <message>
        <source>[Tab], [Shift]+[Tab]</source>
        <translation>[Tab], [Maj]+[Tab]</translation>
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
        <translation>la page «&#xa0;Touches et aide&#xa0;»&#xa0;: les règles et toutes les touches</translation>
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
        <translation>[Pause] ou [F3]</translation>
    </message>
    <message>
        <source>[Menu] or [Shift]+[F10]</source>
        <translation>[Menu] ou [Maj]+[F10]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]</source>
        <translation>[Ctrl]+[Tab], [Ctrl]+[Maj]+[Tab]</translation>
    </message>
    <message>
        <source>next or previous theme (so do the arrow keys on the row of tabs, which say &quot;Edge&quot; at either end)</source>
        <translation>thème suivant ou précédent (les flèches sur la rangée d’onglets aussi, qui disent «&#xa0;Bord&#xa0;» à chaque bout)</translation>
    </message>
    <message>
        <source>[Enter]</source>
        <translation>[Entrée]</translation>
    </message>
    <message>
        <source>[Tab]</source>
        <translation>[Tab]</translation>
    </message>
    <message>
        <source>[Escape]</source>
        <translation>[Échap]</translation>
    </message>
    <message>
        <source>[Tab], then [Space]</source>
        <translation>[Tab], puis [Espace]</translation>
    </message>
    <message>
        <source>[Up], [Down]</source>
        <translation>[Haut], [Bas]</translation>
    </message>
    <message>
        <source>move along a table, row by row (they open on the first row of &quot;Fastest&quot;); against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>parcourent un tableau ligne par ligne (ils s’ouvrent sur la première ligne de «&#xa0;Les plus rapides&#xa0;»)&#x202f;; au bout, un lecteur d’écran entend «&#xa0;Bord&#xa0;»</translation>
    </message>
    <message>
        <source>[Home], [End]</source>
        <translation>[Début], [Fin]</translation>
    </message>
    <message>
        <source>the first or the last row of the table</source>
        <translation>la première ou la dernière ligne du tableau</translation>
    </message>
    <message>
        <source>[Space], [Enter] or [Escape]</source>
        <translation>[Espace], [Entrée] ou [Échap]</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Touches et aide</translation>
    </message>
    <message>
        <source>read the page line by line (Left and Right by letter, with Ctrl by word; Home and End to the ends of the line)</source>
        <translation>lisent la page ligne par ligne (Gauche et Droite lettre par lettre, avec Ctrl mot par mot&#x202f;; Début et Fin aux bouts de la ligne)</translation>
    </message>
    <message>
        <source>close it, back to the game</source>
        <translation>la ferme et revient au jeu</translation>
    </message>
</context>
<context>
    <name>AvisoFalado</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
</context>
<context>
    <name>Erros</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>Missing picture: %1</source>
        <translation>Image manquante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>Image illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>AVI file &apos;%1&apos;: %2</source>
        <translation>Fichier AVI «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>file larger than 64 MB</source>
        <translation>fichier de plus de 64 Mo</translation>
    </message>
    <message>
        <source>file too short</source>
        <translation>fichier trop court</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>ce n’est pas un fichier AVI RIFF</translation>
    </message>
    <message>
        <source>no video frames</source>
        <translation>aucune image vidéo</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>ringed planet</source>
        <translation>planète à anneaux</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>comète</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>soucoupe volante</translation>
    </message>
    <message>
        <source>alien</source>
        <translation>extraterrestre</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>galaxie</translation>
    </message>
    <message>
        <source>space helmet</source>
        <translation>casque spatial</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>planet Earth</source>
        <translation>planète Terre</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>licorne</translation>
    </message>
    <message>
        <source>wizard hat</source>
        <translation>chapeau de magicien</translation>
    </message>
    <message>
        <source>potion</source>
        <translation>potion</translation>
    </message>
    <message>
        <source>crystal ball</source>
        <translation>boule de cristal</translation>
    </message>
    <message>
        <source>magic wand</source>
        <translation>baguette magique</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation>coffre au trésor</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>épée</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>bouclier</translation>
    </message>
    <message>
        <source>castle tower</source>
        <translation>tour de château</translation>
    </message>
    <message>
        <source>ghost</source>
        <translation>fantôme</translation>
    </message>
    <message>
        <source>carved pumpkin</source>
        <translation>citrouille sculptée</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dés</translation>
    </message>
    <message>
        <source>chess knight</source>
        <translation>cavalier d’échecs</translation>
    </message>
    <message>
        <source>compass</source>
        <translation>boussole</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>sablier</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>volcan</translation>
    </message>
    <message>
        <source>lantern</source>
        <translation>lanterne</translation>
    </message>
    <message>
        <source>theater masks</source>
        <translation>masques de théâtre</translation>
    </message>
    <message>
        <source>letter A</source>
        <translation>lettre A</translation>
    </message>
    <message>
        <source>letter B</source>
        <translation>lettre B</translation>
    </message>
    <message>
        <source>letter C</source>
        <translation>lettre C</translation>
    </message>
    <message>
        <source>letter D</source>
        <translation>lettre D</translation>
    </message>
    <message>
        <source>letter E</source>
        <translation>lettre E</translation>
    </message>
    <message>
        <source>letter F</source>
        <translation>lettre F</translation>
    </message>
    <message>
        <source>letter G</source>
        <translation>lettre G</translation>
    </message>
    <message>
        <source>letter H</source>
        <translation>lettre H</translation>
    </message>
    <message>
        <source>letter I</source>
        <translation>lettre I</translation>
    </message>
    <message>
        <source>letter J</source>
        <translation>lettre J</translation>
    </message>
    <message>
        <source>letter K</source>
        <translation>lettre K</translation>
    </message>
    <message>
        <source>letter L</source>
        <translation>lettre L</translation>
    </message>
    <message>
        <source>letter M</source>
        <translation>lettre M</translation>
    </message>
    <message>
        <source>letter N</source>
        <translation>lettre N</translation>
    </message>
    <message>
        <source>letter O</source>
        <translation>lettre O</translation>
    </message>
    <message>
        <source>letter P</source>
        <translation>lettre P</translation>
    </message>
    <message>
        <source>letter Q</source>
        <translation>lettre Q</translation>
    </message>
    <message>
        <source>letter R</source>
        <translation>lettre R</translation>
    </message>
    <message>
        <source>letter S</source>
        <translation>lettre S</translation>
    </message>
    <message>
        <source>letter T</source>
        <translation>lettre T</translation>
    </message>
    <message>
        <source>letter U</source>
        <translation>lettre U</translation>
    </message>
    <message>
        <source>letter V</source>
        <translation>lettre V</translation>
    </message>
    <message>
        <source>letter W</source>
        <translation>lettre W</translation>
    </message>
    <message>
        <source>letter X</source>
        <translation>lettre X</translation>
    </message>
    <message>
        <source>letter Y</source>
        <translation>lettre Y</translation>
    </message>
    <message>
        <source>letter Z</source>
        <translation>lettre Z</translation>
    </message>
    <message>
        <source>emblem of two cards</source>
        <translation>emblème à deux cartes</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>cercle bleu</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>carré bleu</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>triangle bleu</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>cercle blanc</translation>
    </message>
    <message>
        <source>white square</source>
        <translation>carré blanc</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triangle blanc</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>cercle orange</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>carré orange</translation>
    </message>
    <message>
        <source>orange triangle</source>
        <translation>triangle orange</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>cercle vert</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>carré vert</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triangle vert</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>cercle noir</translation>
    </message>
    <message>
        <source>black square</source>
        <translation>carré noir</translation>
    </message>
    <message>
        <source>black triangle</source>
        <translation>triangle noir</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>cercle jaune</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>carré jaune</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangle jaune</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>cercle rouge</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>carré rouge</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triangle rouge</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>cercle magenta</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>carré magenta</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>triangle magenta</translation>
    </message>
    <message>
        <source>grey circle</source>
        <translation>cercle gris</translation>
    </message>
    <message>
        <source>grey square</source>
        <translation>carré gris</translation>
    </message>
    <message>
        <source>grey triangle</source>
        <translation>triangle gris</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>pomme verte</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerises</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>champignon</translation>
    </message>
    <message>
        <source>clownfish</source>
        <translation>poisson-clown</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>bird</source>
        <translation>oiseau</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>arbre</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipe</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>rain cloud</source>
        <translation>nuage de pluie</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>house</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>car</source>
        <translation>voiture</translation>
    </message>
    <message>
        <source>sailboat</source>
        <translation>voilier</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>fusée</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>ampoule</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>réveil</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>cloche</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>ancre</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>musical notes</source>
        <translation>notes de musique</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fraise</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>pizza slice</source>
        <translation>part de pizza</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>glace</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>gâteau d’anniversaire</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>hibou</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>manchot</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>éléphant</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>coccinelle</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>leaf</source>
        <translation>feuille</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>flocon de neige</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>éclair</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>couronne</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>hot-air balloon</source>
        <translation>montgolfière</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>vélo</translation>
    </message>
    <message>
        <source>airplane</source>
        <translation>avion</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>train à vapeur</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>appareil photo</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>ciseaux</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>crayon</translation>
    </message>
    <message>
        <source>glasses</source>
        <translation>lunettes</translation>
    </message>
    <message>
        <source>trophy</source>
        <translation>trophée</translation>
    </message>
</context>
<context>
    <name>Jogo</name>
    <message>
        <source>You flipped %1 pairs in %2</source>
        <translation>Vous avez joué %1 coups en %2</translation>
    </message>
</context>
<context>
    <name>Letreiros</name>
    <message>
        <source>NEW</source>
        <comment>tool image</comment>
        <translation>DONNE</translation>
    </message>
    <message>
        <source>1 PLAYER</source>
        <comment>tool image</comment>
        <translation>SOLO</translation>
    </message>
    <message>
        <source>2 PLAYERS</source>
        <comment>tool image</comment>
        <translation>DUO</translation>
    </message>
    <message>
        <source>THEME</source>
        <comment>tool image</comment>
        <translation>IMAGES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>tool image</comment>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>PAIRS FLIPPED</source>
        <comment>scoreboard</comment>
        <translation>COUPS</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>scoreboard</comment>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <comment>scoreboard</comment>
        <translation>JOUEUR 1</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <comment>scoreboard</comment>
        <translation>JOUEUR 2</translation>
    </message>
    <message>
        <source>PAIRS GAME</source>
        <comment>under the logo</comment>
        <translation>JEU DE MÉMOIRE</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <comment>Top 10 title</comment>
        <translation>LES PLUS RAPIDES</translation>
    </message>
    <message>
        <source>FEWER PAIRS FILPPED</source>
        <comment>Top 10 title</comment>
        <translation>MOINS DE COUPS</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>Top 10 heading</comment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>Top 10 heading</comment>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>PAIRS
FLIPPED</source>
        <comment>Top 10 heading</comment>
        <translation>COUPS</translation>
    </message>
    <message>
        <source>Pairs-matching card game</source>
        <comment>About picture</comment>
        <translation>Jeu de mémoire</translation>
    </message>
    <message>
        <source>by the Twinfold team</source>
        <comment>About picture</comment>
        <translation>par l’équipe Twinfold</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <comment>About picture</comment>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <comment>About picture</comment>
        <translation>Logiciel libre pour Linux</translation>
    </message>
    <message>
        <source>Brazil</source>
        <comment>flag</comment>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>France</source>
        <comment>flag</comment>
        <translation>France</translation>
    </message>
    <message>
        <source>USA</source>
        <comment>flag</comment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>flag</comment>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Egypt</source>
        <comment>flag</comment>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Japan</source>
        <comment>flag</comment>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <comment>flag</comment>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <comment>flag</comment>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <comment>flag</comment>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>India</source>
        <comment>flag</comment>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>flag</comment>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <comment>flag</comment>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>flag</comment>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <comment>flag</comment>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>flag</comment>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>flag</comment>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>S. Korea</source>
        <comment>flag</comment>
        <translation>Corée du S.</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <comment>flag</comment>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Israel</source>
        <comment>flag</comment>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Cuba</source>
        <comment>flag</comment>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>S. Arabia</source>
        <comment>flag</comment>
        <translation>Arabie S.</translation>
    </message>
    <message>
        <source>Angola</source>
        <comment>flag</comment>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Canada</source>
        <comment>flag</comment>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <comment>flag</comment>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>flag</comment>
        <translation>R.-U.</translation>
    </message>
    <message>
        <source>China</source>
        <comment>flag</comment>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Russia</source>
        <comment>flag</comment>
        <translation>Russie</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <comment>scoreboard</comment>
        <translation>MACHINE</translation>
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
        <translation>Menu du jeu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Thème…</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Touches et aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Une personne</translation>
    </message>
    <message>
        <source>Computer, easy</source>
        <translation>Ordinateur, facile</translation>
    </message>
    <message>
        <source>Computer, fair</source>
        <translation>Ordinateur, moyen</translation>
    </message>
    <message>
        <source>Computer, sharp</source>
        <translation>Ordinateur, difficile</translation>
    </message>
</context>
<context>
    <name>Mesa</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards; Space or Enter turns the card over.</source>
        <translation>Les flèches passent d’une carte à l’autre&#x202f;; Espace ou Entrée retourne la carte.</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retirée</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2, %3.</source>
        <translation>Ordinateur&#xa0;: ligne %1, colonne %2, %3.</translation>
    </message>
</context>
<context>
    <name>Pausa</name>
    <message>
        <source>Paused — press Pause to go on</source>
        <translation>En pause — appuyez sur Pause pour reprendre</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Reprise de la partie</translation>
    </message>
    <message>
        <source>Nothing to pause: the clock starts with the first card.</source>
        <translation>Rien à mettre en pause&#xa0;: l’horloge démarre avec la première carte.</translation>
    </message>
    <message>
        <source>No pause in a two-player game.</source>
        <translation>Pas de pause dans une partie à deux joueurs.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Annuler</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l’adresse du &amp;lien</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Resultado</name>
    <message>
        <source>You won !</source>
        <translation>Gagné&#x202f;!</translation>
    </message>
    <message>
        <source>Player1 won !</source>
        <translation>Le joueur 1 gagne&#x202f;!</translation>
    </message>
    <message>
        <source>Player1: %1  x  Player2: %2</source>
        <translation>Joueur 1&#xa0;: %1  –  Joueur 2&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player2 won !</source>
        <translation>Le joueur 2 gagne&#x202f;!</translation>
    </message>
    <message>
        <source>Player2: %1  x  Player1: %2</source>
        <translation>Joueur 2&#xa0;: %1  –  Joueur 1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TAjuda</name>
    <message>
        <source>Keys and help</source>
        <translation>Touches et aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About quen417 Twinfold</source>
        <translation>À propos de quen417 Twinfold</translation>
    </message>
    <message>
        <source>Twinfold 2, pairs-matching card game, by the Twinfold team</source>
        <translation>Twinfold 2, jeu de mémoire, par l’équipe Twinfold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Twinfold 2. Pairs-matching card game, by the Twinfold team. Version 2.0. Free software for Linux.</source>
        <translation>Twinfold 2. Jeu de mémoire, par l’équipe Twinfold. Version 2.0. Logiciel libre pour Linux.</translation>
    </message>
    <message>
        <source>quen417, bursting out of an explosion</source>
        <translation>quen417 jaillissant d’une explosion</translation>
    </message>
    <message>
        <source>tramboli, tumbling down</source>
        <translation>tramboli dégringolant</translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Fastest</source>
        <translation>Les plus rapides</translation>
    </message>
    <message>
        <source>Fewest pairs flipped</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1&#xa0;: vide</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pairs flipped</source>
        <translation>%1&#xa0;: %2, %3, %4 coups</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Gagné&#x202f;!</translation>
    </message>
    <message>
        <source>You&apos;re now in the top 10 !</source>
        <translation>Vous entrez dans le Top 10&#x202f;!</translation>
    </message>
    <message>
        <source>   Enter your name:</source>
        <translation>   Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cannot be kept: %1</source>
        <translation>Impossible d’enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved as: %1</source>
        <translation>Enregistré sous&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1

The saved Top 10 tables could not be read. Your result is ranked against new tables, which Close saves in their place.</source>
        <translation>%1

Les tableaux du Top 10 enregistrés n’ont pas pu être lus. Votre résultat entre dans de nouveaux tableaux, que «&#xa0;Fermer&#xa0;» enregistre à leur place.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Player 1: %1 to the computer: %2</source>
        <translation>Joueur 1&#xa0;: %1 à ordinateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The computer: %1 to Player 1: %2</source>
        <translation>Ordinateur&#xa0;: %1 à Joueur 1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player 1: %1 to Player 2: %2</source>
        <translation>Joueur 1&#xa0;: %1 à Joueur 2&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player 2: %1 to Player 1: %2</source>
        <translation>Joueur 2&#xa0;: %1 à Joueur 1&#xa0;: %2</translation>
    </message>
    <message>
        <source>All pairs found.</source>
        <translation>Toutes les paires sont trouvées.</translation>
    </message>
</context>
<context>
    <name>Tmemoria</name>
    <message>
        <source>Starts a new game without prompting.</source>
        <translation>Commence une nouvelle partie sans confirmation.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Swap the game mode for 2 players without prompting.</source>
        <translation>Passe en mode deux joueurs sans confirmation.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Swap the game mode for 1 player without prompting.</source>
        <translation>Passe en mode un joueur sans confirmation.</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Change current theme. Try it !</source>
        <translation>Change le thème des cartes. Essayez&#x202f;!</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Choisir un thème</translation>
    </message>
    <message>
        <source>See the best players of Twinfold 2</source>
        <translation>Voir les meilleurs joueurs de Twinfold 2</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Help file. Not avaliable yiet.</source>
        <translation>Fichier d’aide. Pas encore disponible.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit the game without prompting.</source>
        <translation>Quitte le jeu sans confirmation.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Twinfold 2: email, homepage, etc</source>
        <translation>À propos de Twinfold 2&#xa0;: courriel, site web, etc.</translation>
    </message>
    <message>
        <source>About Twinfold 2</source>
        <translation>À propos de Twinfold 2</translation>
    </message>
    <message>
        <source>Pairs flipped</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Au tour du joueur 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Au tour du joueur 2</translation>
    </message>
    <message>
        <source>Twinfold  2 - Quen417 -tramboli-</source>
        <translation>Twinfold  2 - Quen417 -tramboli-</translation>
    </message>
    <message>
        <source>Missing Files - Reinstall Twinfold</source>
        <translation>Fichiers manquants — réinstallez Twinfold</translation>
    </message>
    <message>
        <source>Sorry, not avaliable ...</source>
        <translation>Désolé, pas encore disponible…</translation>
    </message>
    <message>
        <source>New game, one player.</source>
        <translation>Nouvelle partie, un joueur.</translation>
    </message>
    <message>
        <source>New game, two players. Player 1 to play.</source>
        <translation>Nouvelle partie, deux joueurs. Le joueur 1 commence.</translation>
    </message>
    <message>
        <source>Pair found: %1. %2 of %3 pairs.</source>
        <translation>Paire trouvée&#xa0;: %1. %2 paires sur %3.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player %2 has %3 and plays again.</source>
        <translation>Paire trouvée&#xa0;: %1. Le joueur %2 en a %3 et rejoue.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2.</source>
        <translation>Pas de paire&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player %3 to play.</source>
        <translation>Pas de paire&#xa0;: %1 et %2. Au joueur %3 de jouer.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Entre com pares virados</source>
        <translation>Entrez le nombre de coups</translation>
    </message>
    <message>
        <source>Entre com minutos</source>
        <translation>Entrez les minutes</translation>
    </message>
    <message>
        <source>Entre com segundos</source>
        <translation>Entrez les secondes</translation>
    </message>
    <message>
        <source>viu ?</source>
        <translation>Vu&#x202f;?</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Pairs flipped: %1. Time: %2.</source>
        <translation>Coups&#xa0;: %1. Temps&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Player 1: %1. Player 2: %2. Player %3 to play.</source>
        <translation>Joueur 1&#xa0;: %1. Joueur 2&#xa0;: %2. Au joueur %3 de jouer.</translation>
    </message>
    <message>
        <source>The folder of your pictures now holds %1 pictures; a game needs %2. The game goes back to the Default theme.</source>
        <translation>Le dossier de vos photos n’en contient plus que %1&#x202f;; une partie en demande %2. Le jeu revient au thème Standard.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Au tour de l’ordinateur</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. Player 1 to play.</source>
        <translation>Joueur 1&#xa0;: %1. Ordinateur&#xa0;: %2. Au joueur 1 de jouer.</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. The computer is playing.</source>
        <translation>Joueur 1&#xa0;: %1. Ordinateur&#xa0;: %2. L’ordinateur joue.</translation>
    </message>
    <message>
        <source>New game against the computer, %1. Player 1 to play.</source>
        <translation>Nouvelle partie contre l’ordinateur, %1. Le joueur 1 commence.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>Pair found: %1. The computer has %2 and plays again.</source>
        <translation>Paire trouvée&#xa0;: %1. L’ordinateur en a %2 et rejoue.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player 1 has %2 and plays again.</source>
        <translation>Paire trouvée&#xa0;: %1. Le joueur 1 en a %2 et rejoue.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player 1 to play.</source>
        <translation>Pas de paire&#xa0;: %1 et %2. Au joueur 1 de jouer.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. The computer is playing.</source>
        <translation>Pas de paire&#xa0;: %1 et %2. L’ordinateur joue.</translation>
    </message>
    <message>
        <source>Theme: %1.</source>
        <translation>Thème&#xa0;: %1.</translation>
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
        <translation>Thème standard</translation>
    </message>
    <message>
        <source>Quen417</source>
        <translation>Quen417</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Alphabet theme</source>
        <translation>Thème de l’alphabet</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Colors &amp; Shapes</source>
        <translation>Couleurs et formes</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Some countries of the World</source>
        <translation>Quelques pays du monde</translation>
    </message>
    <message>
        <source>Misc1</source>
        <translation>Divers 1</translation>
    </message>
    <message>
        <source>Miscelaneous theme 1</source>
        <translation>Thème divers 1</translation>
    </message>
    <message>
        <source>Pick a theme !</source>
        <translation>Choisissez un thème&#x202f;!</translation>
    </message>
    <message>
        <source>To chose a theme let the tab visible and click the button.</source>
        <translation>Pour choisir un thème, affichez son onglet et cliquez sur le bouton.</translation>
    </message>
    <message>
        <source>Chose &amp;&amp; Close</source>
        <translation>Choisir et fermer</translation>
    </message>
    <message>
        <source>Click here to chose the current visible theme.</source>
        <translation>Cliquez ici pour choisir le thème affiché.</translation>
    </message>
    <message>
        <source>Do U wanna play with quen417 ?</source>
        <translation>Voulez-vous jouer avec quen417&#x202f;?</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>%1, tab %2 of %3: %4.</source>
        <translation>%1, onglet %2 sur %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Vos photos</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
</context>
</TS>
