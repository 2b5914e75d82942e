<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AbaFotos</name>
    <message>
        <source>Your pictures</source>
        <translation>Suas fotos</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Escolher uma pasta…</translation>
    </message>
    <message>
        <source>Deal the pictures of a folder of yours: a fresh 27 each game.</source>
        <translation>Distribui as fotos de uma pasta sua: 27 novas a cada jogo.</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Escolha uma pasta de fotos</translation>
    </message>
    <message>
        <source>No folder chosen yet.</source>
        <translation>Nenhuma pasta escolhida ainda.</translation>
    </message>
    <message>
        <source>Reading the folder… %1 files looked at.</source>
        <translation>Lendo a pasta… %1 arquivos vistos.</translation>
    </message>
    <message>
        <source>%1 pictures found: each game deals %2 of them.</source>
        <translation>%1 fotos encontradas: cada jogo distribui %2 delas.</translation>
    </message>
    <message>
        <source>Found %1 pictures in this folder; a game needs %2.</source>
        <translation>Esta pasta tem %1 fotos; um jogo precisa de %2.</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Não foi possível ler esta pasta.</translation>
    </message>
    <message>
        <source>Still making the cards…</source>
        <translation>Ainda preparando as cartas…</translation>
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
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>turn the card under the ring, as a click does</source>
        <translation>vira a carta em foco, como um clique</translation>
    </message>
    <message>
        <source>main window</source>
        <translation>janela principal</translation>
    </message>
    <message>
        <source>go round NEW, the mode image, THEME, TOP10, ?, EXIT, the logo and the board</source>
        <translation>percorrem NOVO, a imagem do modo, TEMA, TOP10, ?, SAIR, o logotipo e o tabuleiro</translation>
    </message>
    <message>
        <source>tool image</source>
        <translation>botão de imagem</translation>
    </message>
    <message>
        <source>press it</source>
        <translation>aciona o botão</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>sound off or on (kept for the next time)</source>
        <translation>desliga ou liga o som (fica guardado para a próxima vez)</translation>
    </message>
    <message>
        <source>pause a one-player game: the clock stops and the board is covered; any key or click goes on</source>
        <translation>pausa o jogo de um jogador: o relógio para e o tabuleiro fica coberto; qualquer tecla ou clique continua o jogo</translation>
    </message>
    <message>
        <source>the menu of every action (so does a right click)</source>
        <translation>o menu com todas as ações (o clique direito também o abre)</translation>
    </message>
    <message>
        <source>theme picker</source>
        <translation>escolha de tema</translation>
    </message>
    <message>
        <source>press the button: choose the theme shown</source>
        <translation>aciona o botão: escolhe o tema mostrado</translation>
    </message>
    <message>
        <source>go to the tabs, the code field and the button</source>
        <translation>passa pelas abas, pelo campo do código e pelo botão</translation>
    </message>
    <message>
        <source>close it without choosing (a new game is dealt, as with its close box)</source>
        <translation>fecha sem escolher (um novo jogo é distribuído, como pelo botão de fechar)</translation>
    </message>
    <message>
        <source>result panel</source>
        <translation>painel do resultado</translation>
    </message>
    <message>
        <source>from your name to Close, and press it (no other key closes the panel)</source>
        <translation>vai do seu nome para Fechar e o aciona (nenhuma outra tecla fecha o painel)</translation>
    </message>
    <message>
        <source>Top 10 tables</source>
        <translation>tabelas do Top 10</translation>
    </message>
    <message>
        <source>close them</source>
        <translation>fecha as tabelas</translation>
    </message>
    <message>
        <source>About window</source>
        <translation>janela Sobre</translation>
    </message>
    <message>
        <source>close it</source>
        <translation>fecha a janela</translation>
    </message>
    <message>
        <source>Fifty-four cards lie face down, 27 pairs. Turn two cards per attempt: a pair leaves the board, a miss stays face up until you turn the next card.</source>
        <translation>Cinquenta e quatro cartas, 27 pares, estão viradas para baixo. Vire duas cartas por jogada: um par sai do tabuleiro; duas cartas diferentes ficam à mostra até você virar a próxima.</translation>
    </message>
    <message>
        <source>One player: the clock starts with the first card you turn, and every second card counts as one pair flipped. A fast game, or one with few pairs flipped, enters the Top 10 tables.</source>
        <translation>Um jogador: o relógio começa a contar na primeira carta que você vira, e cada duas cartas viradas contam uma jogada. Um jogo rápido, ou com poucas jogadas, entra nas tabelas do Top 10.</translation>
    </message>
    <message>
        <source>Two players: the lit name shows whose turn it is. A pair found scores for the player on turn, who plays again; after a miss the other player takes over.</source>
        <translation>Dois jogadores: o nome aceso mostra de quem é a vez. Quem encontra um par marca o ponto e joga de novo; depois de um erro, a vez passa para o outro jogador.</translation>
    </message>
    <message>
        <source>The pictures at the top deal a new game, switch between one and two players, pick the card pictures, show the Top 10 tables and exit; the logo opens the About window. A right click anywhere opens a menu of every action.</source>
        <translation>As imagens no alto distribuem um novo jogo, alternam entre um e dois jogadores, escolhem as figuras das cartas, mostram as tabelas do Top 10 e fecham o jogo; o logotipo abre a janela Sobre. Um clique direito em qualquer lugar abre um menu com todas as ações.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>move the ring one card (a card already taken off keeps its place); against the edge a screen reader hears &quot;Edge&quot;</source>
        <translation>movem o foco uma carta (uma carta já retirada continua ocupando o lugar); na borda, o leitor de tela diz “Borda”</translation>
    </message>
    <message>
        <source>say the scores: pairs flipped and time, or both players&apos; points and whose turn it is (for screen readers)</source>
        <translation>diz o placar: jogadas e tempo, ou os pontos dos dois jogadores e de quem é a vez (para leitores de tela)</translation>
    </message>
    <message>
        <source>go to the other table</source>
        <translation>passam para a outra tabela</translation>
    </message>
    <message>
        <source>[Arrow keys]</source>
        <translation>[Setas]</translation>
    </message>
    <message>
        <source>[Space] or [Enter]</source>
        <translation>[Espaço] ou [Enter]</translation>
    </message>
    <message>
        <source>[Left], [Right], [Down]</source>
        <translation>[Esquerda], [Direita], [Baixo]</translation>
    </message>
    <message>
        <source>the next image along the row, or down to the board; against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>vão para a próxima imagem da fileira ou descem para o tabuleiro; na ponta, um leitor de tela ouve “Borda”</translation>
    </message>
    <message>
        <source>[Tab], [Shift]+[Tab]</source>
        <translation>[Tab], [Shift]+[Tab]</translation>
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
        <translation>a página “Teclas e ajuda”: as regras e todas as teclas</translation>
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
        <translation>[Menu] ou [Shift]+[F10]</translation>
    </message>
    <message>
        <source>[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]</source>
        <translation>[Ctrl]+[Tab], [Ctrl]+[Shift]+[Tab]</translation>
    </message>
    <message>
        <source>next or previous theme (so do the arrow keys on the row of tabs, which say &quot;Edge&quot; at either end)</source>
        <translation>tema seguinte ou anterior (também as setas na fileira de abas, que dizem “Borda” em cada ponta)</translation>
    </message>
    <message>
        <source>[Enter]</source>
        <translation>[Enter]</translation>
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
        <translation>[Tab], depois [Espaço]</translation>
    </message>
    <message>
        <source>[Up], [Down]</source>
        <translation>[Cima], [Baixo]</translation>
    </message>
    <message>
        <source>move along a table, row by row (they open on the first row of &quot;Fastest&quot;); against the end a screen reader hears &quot;Edge&quot;</source>
        <translation>percorrem uma tabela linha por linha (elas abrem na primeira linha de “Mais rápidos”); na ponta, um leitor de tela ouve “Borda”</translation>
    </message>
    <message>
        <source>[Home], [End]</source>
        <translation>[Home], [End]</translation>
    </message>
    <message>
        <source>the first or the last row of the table</source>
        <translation>a primeira ou a última linha da tabela</translation>
    </message>
    <message>
        <source>[Space], [Enter] or [Escape]</source>
        <translation>[Espaço], [Enter] ou [Esc]</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Teclas e ajuda</translation>
    </message>
    <message>
        <source>read the page line by line (Left and Right by letter, with Ctrl by word; Home and End to the ends of the line)</source>
        <translation>leem a página linha por linha (Esquerda e Direita letra por letra, com Ctrl palavra por palavra; Home e End vão às pontas da linha)</translation>
    </message>
    <message>
        <source>close it, back to the game</source>
        <translation>fecha a página e volta ao jogo</translation>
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
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Missing picture: %1</source>
        <translation>Imagem ausente: %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>Imagem ilegível: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>AVI file &apos;%1&apos;: %2</source>
        <translation>Arquivo AVI “%1”: %2</translation>
    </message>
    <message>
        <source>file larger than 64 MB</source>
        <translation>arquivo maior que 64 MB</translation>
    </message>
    <message>
        <source>file too short</source>
        <translation>arquivo curto demais</translation>
    </message>
    <message>
        <source>not a RIFF AVI file</source>
        <translation>não é um arquivo AVI RIFF</translation>
    </message>
    <message>
        <source>no video frames</source>
        <translation>sem quadros de vídeo</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>ringed planet</source>
        <translation>planeta com anéis</translation>
    </message>
    <message>
        <source>comet</source>
        <translation>cometa</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>disco voador</translation>
    </message>
    <message>
        <source>alien</source>
        <translation>alienígena</translation>
    </message>
    <message>
        <source>galaxy</source>
        <translation>galáxia</translation>
    </message>
    <message>
        <source>space helmet</source>
        <translation>capacete espacial</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>satélite</translation>
    </message>
    <message>
        <source>planet Earth</source>
        <translation>planeta Terra</translation>
    </message>
    <message>
        <source>dragon</source>
        <translation>dragão</translation>
    </message>
    <message>
        <source>unicorn</source>
        <translation>unicórnio</translation>
    </message>
    <message>
        <source>wizard hat</source>
        <translation>chapéu de mago</translation>
    </message>
    <message>
        <source>potion</source>
        <translation>poção</translation>
    </message>
    <message>
        <source>crystal ball</source>
        <translation>bola de cristal</translation>
    </message>
    <message>
        <source>magic wand</source>
        <translation>varinha mágica</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation>baú do tesouro</translation>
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
        <translation>torre de castelo</translation>
    </message>
    <message>
        <source>ghost</source>
        <translation>fantasma</translation>
    </message>
    <message>
        <source>carved pumpkin</source>
        <translation>abóbora esculpida</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>dados</translation>
    </message>
    <message>
        <source>chess knight</source>
        <translation>cavalo de xadrez</translation>
    </message>
    <message>
        <source>compass</source>
        <translation>bússola</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>ampulheta</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>vulcão</translation>
    </message>
    <message>
        <source>lantern</source>
        <translation>lanterna</translation>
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
        <translation>emblema de duas cartas</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>círculo azul</translation>
    </message>
    <message>
        <source>blue square</source>
        <translation>quadrado azul</translation>
    </message>
    <message>
        <source>blue triangle</source>
        <translation>triângulo azul</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>círculo branco</translation>
    </message>
    <message>
        <source>white square</source>
        <translation>quadrado branco</translation>
    </message>
    <message>
        <source>white triangle</source>
        <translation>triângulo branco</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>círculo laranja</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>quadrado laranja</translation>
    </message>
    <message>
        <source>orange triangle</source>
        <translation>triângulo laranja</translation>
    </message>
    <message>
        <source>green circle</source>
        <translation>círculo verde</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>quadrado verde</translation>
    </message>
    <message>
        <source>green triangle</source>
        <translation>triângulo verde</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>círculo preto</translation>
    </message>
    <message>
        <source>black square</source>
        <translation>quadrado preto</translation>
    </message>
    <message>
        <source>black triangle</source>
        <translation>triângulo preto</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>círculo amarelo</translation>
    </message>
    <message>
        <source>yellow square</source>
        <translation>quadrado amarelo</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triângulo amarelo</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>círculo vermelho</translation>
    </message>
    <message>
        <source>red square</source>
        <translation>quadrado vermelho</translation>
    </message>
    <message>
        <source>red triangle</source>
        <translation>triângulo vermelho</translation>
    </message>
    <message>
        <source>magenta circle</source>
        <translation>círculo magenta</translation>
    </message>
    <message>
        <source>magenta square</source>
        <translation>quadrado magenta</translation>
    </message>
    <message>
        <source>magenta triangle</source>
        <translation>triângulo magenta</translation>
    </message>
    <message>
        <source>grey circle</source>
        <translation>círculo cinza</translation>
    </message>
    <message>
        <source>grey square</source>
        <translation>quadrado cinza</translation>
    </message>
    <message>
        <source>grey triangle</source>
        <translation>triângulo cinza</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egito</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camarões</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Índia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holanda</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguai</translation>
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
        <translation>Arábia Saudita</translation>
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
        <translation>Uruguai</translation>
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
        <translation>Rússia</translation>
    </message>
    <message>
        <source>green apple</source>
        <translation>maçã verde</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerejas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>cenoura</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>cogumelo</translation>
    </message>
    <message>
        <source>clownfish</source>
        <translation>peixe-palhaço</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>bird</source>
        <translation>pássaro</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>borboleta</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>tree</source>
        <translation>árvore</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipa</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>rain cloud</source>
        <translation>nuvem de chuva</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>guarda-chuva</translation>
    </message>
    <message>
        <source>house</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>car</source>
        <translation>carro</translation>
    </message>
    <message>
        <source>sailboat</source>
        <translation>veleiro</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chave</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lâmpada</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>despertador</translation>
    </message>
    <message>
        <source>bell</source>
        <translation>sino</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>âncora</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>coração</translation>
    </message>
    <message>
        <source>musical notes</source>
        <translation>notas musicais</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>morango</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>pizza slice</source>
        <translation>fatia de pizza</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>sorvete</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>bolo de aniversário</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>sapo</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>coruja</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguim</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>joaninha</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cacto</translation>
    </message>
    <message>
        <source>leaf</source>
        <translation>folha</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>floco de neve</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>raio</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>coroa</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <source>hot-air balloon</source>
        <translation>balão de ar quente</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>bicicleta</translation>
    </message>
    <message>
        <source>airplane</source>
        <translation>avião</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>trem a vapor</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>câmera</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>tesoura</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>lápis</translation>
    </message>
    <message>
        <source>glasses</source>
        <translation>óculos</translation>
    </message>
    <message>
        <source>trophy</source>
        <translation>troféu</translation>
    </message>
</context>
<context>
    <name>Jogo</name>
    <message>
        <source>You flipped %1 pairs in %2</source>
        <translation>Você fez %1 jogadas em %2</translation>
    </message>
</context>
<context>
    <name>Letreiros</name>
    <message>
        <source>NEW</source>
        <comment>tool image</comment>
        <translation>NOVO</translation>
    </message>
    <message>
        <source>1 PLAYER</source>
        <comment>tool image</comment>
        <translation>SOZINHO</translation>
    </message>
    <message>
        <source>2 PLAYERS</source>
        <comment>tool image</comment>
        <translation>A DOIS</translation>
    </message>
    <message>
        <source>THEME</source>
        <comment>tool image</comment>
        <translation>TEMA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>tool image</comment>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>PAIRS FLIPPED</source>
        <comment>scoreboard</comment>
        <translation>JOGADAS</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>scoreboard</comment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <comment>scoreboard</comment>
        <translation>JOGADOR 1</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <comment>scoreboard</comment>
        <translation>JOGADOR 2</translation>
    </message>
    <message>
        <source>PAIRS GAME</source>
        <comment>under the logo</comment>
        <translation>JOGO DA MEMÓRIA</translation>
    </message>
    <message>
        <source>FASTEST</source>
        <comment>Top 10 title</comment>
        <translation>MAIS RÁPIDOS</translation>
    </message>
    <message>
        <source>FEWER PAIRS FILPPED</source>
        <comment>Top 10 title</comment>
        <translation>MENOS JOGADAS</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>Top 10 heading</comment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>Top 10 heading</comment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>PAIRS
FLIPPED</source>
        <comment>Top 10 heading</comment>
        <translation>JOGADAS</translation>
    </message>
    <message>
        <source>Pairs-matching card game</source>
        <comment>About picture</comment>
        <translation>Jogo da memória</translation>
    </message>
    <message>
        <source>by the Twinfold team</source>
        <comment>About picture</comment>
        <translation>da equipe Twinfold</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <comment>About picture</comment>
        <translation>Versão 2.0</translation>
    </message>
    <message>
        <source>Free software for Linux</source>
        <comment>About picture</comment>
        <translation>Software livre para Linux</translation>
    </message>
    <message>
        <source>Brazil</source>
        <comment>flag</comment>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>France</source>
        <comment>flag</comment>
        <translation>França</translation>
    </message>
    <message>
        <source>USA</source>
        <comment>flag</comment>
        <translation>EUA</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>flag</comment>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Egypt</source>
        <comment>flag</comment>
        <translation>Egito</translation>
    </message>
    <message>
        <source>Japan</source>
        <comment>flag</comment>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <comment>flag</comment>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Argentina</source>
        <comment>flag</comment>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <comment>flag</comment>
        <translation>Camarões</translation>
    </message>
    <message>
        <source>India</source>
        <comment>flag</comment>
        <translation>Índia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>flag</comment>
        <translation>Holanda</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <comment>flag</comment>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>flag</comment>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <comment>flag</comment>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>flag</comment>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>flag</comment>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>S. Korea</source>
        <comment>flag</comment>
        <translation>Coreia do S.</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <comment>flag</comment>
        <translation>Paraguai</translation>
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
        <translation>Arábia S.</translation>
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
        <translation>Uruguai</translation>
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
        <translation>Rússia</translation>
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
        <translation>Menu do jogo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Keys and help</source>
        <translation>Teclas e ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Uma pessoa</translation>
    </message>
    <message>
        <source>Computer, easy</source>
        <translation>Computador, fácil</translation>
    </message>
    <message>
        <source>Computer, fair</source>
        <translation>Computador, médio</translation>
    </message>
    <message>
        <source>Computer, sharp</source>
        <translation>Computador, difícil</translation>
    </message>
</context>
<context>
    <name>Mesa</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Arrow keys move between the cards; Space or Enter turns the card over.</source>
        <translation>As setas passam de uma carta a outra; Espaço ou Enter vira a carta.</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>Computer: row %1, column %2, %3.</source>
        <translation>Computador: linha %1, coluna %2, %3.</translation>
    </message>
</context>
<context>
    <name>Pausa</name>
    <message>
        <source>Paused — press Pause to go on</source>
        <translation>Jogo pausado — tecle Pause para continuar</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Jogo retomado</translation>
    </message>
    <message>
        <source>Nothing to pause: the clock starts with the first card.</source>
        <translation>Nada para pausar: o relógio começa com a primeira carta.</translation>
    </message>
    <message>
        <source>No pause in a two-player game.</source>
        <translation>Não há pausa no jogo de dois jogadores.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Rolar para a direita</translation>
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
        <translation>Copiar endereço do &amp;link</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>Resultado</name>
    <message>
        <source>You won !</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>Player1 won !</source>
        <translation>Jogador 1 venceu!</translation>
    </message>
    <message>
        <source>Player1: %1  x  Player2: %2</source>
        <translation>Jogador 1: %1  x  Jogador 2: %2</translation>
    </message>
    <message>
        <source>Player2 won !</source>
        <translation>Jogador 2 venceu!</translation>
    </message>
    <message>
        <source>Player2: %1  x  Player1: %2</source>
        <translation>Jogador 2: %1  x  Jogador 1: %2</translation>
    </message>
</context>
<context>
    <name>TAjuda</name>
    <message>
        <source>Keys and help</source>
        <translation>Teclas e ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About quen417 Twinfold</source>
        <translation>Sobre o quen417 Twinfold</translation>
    </message>
    <message>
        <source>Twinfold 2, pairs-matching card game, by the Twinfold team</source>
        <translation>Twinfold 2, jogo da memória, da equipe Twinfold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Twinfold 2. Pairs-matching card game, by the Twinfold team. Version 2.0. Free software for Linux.</source>
        <translation>Twinfold 2. Jogo da memória, da equipe Twinfold. Versão 2.0. Software livre para Linux.</translation>
    </message>
    <message>
        <source>quen417, bursting out of an explosion</source>
        <translation>quen417 saindo de uma explosão</translation>
    </message>
    <message>
        <source>tramboli, tumbling down</source>
        <translation>tramboli caindo aos trambolhões</translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Fastest</source>
        <translation>Mais rápidos</translation>
    </message>
    <message>
        <source>Fewest pairs flipped</source>
        <translation>Menos jogadas</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vazia</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 pairs flipped</source>
        <translation>%1: %2, %3, %4 jogadas</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>You won !</source>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>You&apos;re now in the top 10 !</source>
        <translation>Você entrou no Top 10!</translation>
    </message>
    <message>
        <source>   Enter your name:</source>
        <translation>   Digite seu nome:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cannot be kept: %1</source>
        <translation>Não é possível salvar: %1</translation>
    </message>
    <message>
        <source>Saved as: %1</source>
        <translation>Salvo como: %1</translation>
    </message>
    <message>
        <source>%1

The saved Top 10 tables could not be read. Your result is ranked against new tables, which Close saves in their place.</source>
        <translation>%1

Não foi possível ler as tabelas do Top 10 salvas. Seu resultado entra em tabelas novas, que “Fechar” salva no lugar delas.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Player 1: %1 to the computer: %2</source>
        <translation>Jogador 1: %1 a computador: %2</translation>
    </message>
    <message>
        <source>The computer: %1 to Player 1: %2</source>
        <translation>Computador: %1 a Jogador 1: %2</translation>
    </message>
    <message>
        <source>Player 1: %1 to Player 2: %2</source>
        <translation>Jogador 1: %1 a Jogador 2: %2</translation>
    </message>
    <message>
        <source>Player 2: %1 to Player 1: %2</source>
        <translation>Jogador 2: %1 a Jogador 1: %2</translation>
    </message>
    <message>
        <source>All pairs found.</source>
        <translation>Todos os pares encontrados.</translation>
    </message>
</context>
<context>
    <name>Tmemoria</name>
    <message>
        <source>Starts a new game without prompting.</source>
        <translation>Começa um novo jogo sem perguntar.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Swap the game mode for 2 players without prompting.</source>
        <translation>Muda para o modo de dois jogadores, sem perguntar.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Swap the game mode for 1 player without prompting.</source>
        <translation>Muda para o modo de um jogador, sem perguntar.</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>Change current theme. Try it !</source>
        <translation>Troca o tema das cartas. Experimente!</translation>
    </message>
    <message>
        <source>Choose a theme</source>
        <translation>Escolher um tema</translation>
    </message>
    <message>
        <source>See the best players of Twinfold 2</source>
        <translation>Veja os melhores jogadores do Twinfold 2</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Help file. Not avaliable yiet.</source>
        <translation>Arquivo de ajuda. Ainda não disponível.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit the game without prompting.</source>
        <translation>Sai do jogo sem perguntar.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About Twinfold 2: email, homepage, etc</source>
        <translation>Sobre o Twinfold 2: e-mail, página na web etc.</translation>
    </message>
    <message>
        <source>About Twinfold 2</source>
        <translation>Sobre o Twinfold 2</translation>
    </message>
    <message>
        <source>Pairs flipped</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Player 1&apos;s turn</source>
        <translation>Vez do jogador 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s turn</source>
        <translation>Vez do jogador 2</translation>
    </message>
    <message>
        <source>Twinfold  2 - Quen417 -tramboli-</source>
        <translation>Twinfold  2 - Quen417 -tramboli-</translation>
    </message>
    <message>
        <source>Missing Files - Reinstall Twinfold</source>
        <translation>Faltam arquivos — reinstale o Twinfold</translation>
    </message>
    <message>
        <source>Sorry, not avaliable ...</source>
        <translation>Desculpe, ainda não disponível…</translation>
    </message>
    <message>
        <source>New game, one player.</source>
        <translation>Novo jogo, um jogador.</translation>
    </message>
    <message>
        <source>New game, two players. Player 1 to play.</source>
        <translation>Novo jogo, dois jogadores. Começa o jogador 1.</translation>
    </message>
    <message>
        <source>Pair found: %1. %2 of %3 pairs.</source>
        <translation>Par encontrado: %1. %2 de %3 pares.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player %2 has %3 and plays again.</source>
        <translation>Par encontrado: %1. O jogador %2 tem %3 e joga de novo.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2.</source>
        <translation>Não formam par: %1 e %2.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player %3 to play.</source>
        <translation>Não formam par: %1 e %2. Vez do jogador %3.</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Entre com pares virados</source>
        <translation>Entre com o número de jogadas</translation>
    </message>
    <message>
        <source>Entre com minutos</source>
        <translation>Entre com os minutos</translation>
    </message>
    <message>
        <source>Entre com segundos</source>
        <translation>Entre com os segundos</translation>
    </message>
    <message>
        <source>viu ?</source>
        <translation>Viu?</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Pairs flipped: %1. Time: %2.</source>
        <translation>Jogadas: %1. Tempo: %2.</translation>
    </message>
    <message>
        <source>Player 1: %1. Player 2: %2. Player %3 to play.</source>
        <translation>Jogador 1: %1. Jogador 2: %2. Vez do jogador %3.</translation>
    </message>
    <message>
        <source>The folder of your pictures now holds %1 pictures; a game needs %2. The game goes back to the Default theme.</source>
        <translation>A pasta das suas fotos agora tem %1 fotos; um jogo precisa de %2. O jogo volta ao tema Padrão.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Vez do computador</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. Player 1 to play.</source>
        <translation>Jogador 1: %1. Computador: %2. Vez do jogador 1.</translation>
    </message>
    <message>
        <source>Player 1: %1. Computer: %2. The computer is playing.</source>
        <translation>Jogador 1: %1. Computador: %2. O computador está jogando.</translation>
    </message>
    <message>
        <source>New game against the computer, %1. Player 1 to play.</source>
        <translation>Novo jogo contra o computador, %1. Começa o jogador 1.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>sharp</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>Pair found: %1. The computer has %2 and plays again.</source>
        <translation>Par encontrado: %1. O computador tem %2 e joga de novo.</translation>
    </message>
    <message>
        <source>Pair found: %1. Player 1 has %2 and plays again.</source>
        <translation>Par encontrado: %1. O jogador 1 tem %2 e joga de novo.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. Player 1 to play.</source>
        <translation>Não formam par: %1 e %2. Vez do jogador 1.</translation>
    </message>
    <message>
        <source>No pair: %1 and %2. The computer is playing.</source>
        <translation>Não formam par: %1 e %2. O computador está jogando.</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Tema padrão</translation>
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
        <translation>Tema das letras</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Colors &amp; Shapes</source>
        <translation>Cores e formas</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Some countries of the World</source>
        <translation>Alguns países do mundo</translation>
    </message>
    <message>
        <source>Misc1</source>
        <translation>Variados 1</translation>
    </message>
    <message>
        <source>Miscelaneous theme 1</source>
        <translation>Tema variado 1</translation>
    </message>
    <message>
        <source>Pick a theme !</source>
        <translation>Escolha um tema!</translation>
    </message>
    <message>
        <source>To chose a theme let the tab visible and click the button.</source>
        <translation>Para escolher um tema, deixe a aba dele à vista e clique no botão.</translation>
    </message>
    <message>
        <source>Chose &amp;&amp; Close</source>
        <translation>Escolher e fechar</translation>
    </message>
    <message>
        <source>Click here to chose the current visible theme.</source>
        <translation>Clique aqui para escolher o tema à vista.</translation>
    </message>
    <message>
        <source>Do U wanna play with quen417 ?</source>
        <translation>Quer jogar com o quen417?</translation>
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
        <translation>Figuras</translation>
    </message>
    <message>
        <source>%1, tab %2 of %3: %4.</source>
        <translation>%1, aba %2 de %3: %4.</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Suas fotos</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borda</translation>
    </message>
</context>
</TS>
