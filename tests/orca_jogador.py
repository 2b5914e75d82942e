#!/usr/bin/python3
"""A blind player wins a one-player game by ear: the real game under Orca, GNOME's screen
reader, on Xvfb with openbox, driven by xdotool keys and by nothing but what Orca says.

Orca runs with its speech server switched off: each line it would say is a "SPEECH OUTPUT"
line of its debug file, which is read as it grows. The player never presses KP_Enter (Orca's
"where am I"): every card it knows, it heard when the card turned.

Checked on the way: the deal is said after every new game; entering the board names the focused
card; Shift+F10 opens the menu on its first item, said with its key and the menu's name, and
Right opens Player 2's submenu on its first item; F1 opens the page Keys and help, whose lines
Down reads one by one; in the theme picker the code field is moved through by word and by
character and the game answers on, Edge is said at the last tab and the theme chosen is said;
each first card's face is said as it turns; no "return" follows a name; in the result panel's name field the same keys are answered; the Top 10 rows
are read by Tab and the arrow keys once the name is entered; and at the automatic scale on a
1920 x 1080 screen (1.75) a point at a card's real centre names that card (Orca's mouse review),
and the picker's button and the name field are reported where they are drawn (AT-SPI extents),
a point at their centres finding them. Then a whole two-player game against the computer
("easy", kept in the settings file, at a quicker pace): the turn passing to it is said, and
every card it turns, with its place, and the result once, by the result window, naming the
computer.

Usage: orca_jogador.py TWINFOLD [--transcricao FILE]. Exit status 77 where the tools are missing.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PULA = 77
LARGURA_TELA, ALTURA_TELA = 1920, 1080
# Where a card lies, in the game's units: the board panel, then cells of 80 x 72 from 8, 8.
CLIENTE = (792, 582)
MESA = (33, 80)
CARTA = (81, 70)
COLUNAS, LINHAS = 9, 6

# Orca with its speech server off (speech-dispatcher waits forever for a sound device), its
# debug file written line by line, and no look for other Orcas (this one has a bus of its own).
LANCADOR_ORCA = r'''
import builtins, runpy, sys
g = runpy.run_path('/usr/bin/orca', run_name='orca_sem_som')
G = g['main'].__globals__
from orca import speech
speech._initSpeechServer = lambda *a, **k: None
G['open'] = lambda f, m='r', *a, **k: builtins.open(f, m, buffering=1, encoding='utf-8')
G['otherOrcas'] = lambda: []
sys.argv[0] = 'orca'
sys.exit(G['main']())
'''


class Falha(Exception):
    pass


def falta_ferramenta():
    """What is missing to run Orca here, or None."""
    for programa in ('Xvfb', 'xdotool', 'xprop', 'xwininfo', 'openbox', 'dbus-run-session'):
        if not shutil.which(programa):
            return programa
    for caminho in ('/usr/libexec/at-spi-bus-launcher', '/usr/bin/orca', '/usr/bin/python3'):
        if not os.path.exists(caminho):
            return caminho
    # Found, not imported: importing them connects to an accessibility bus.
    teste = subprocess.run(['/usr/bin/python3', '-c',
                            'import importlib.util as u, sys; '
                            'sys.exit(0 if u.find_spec("pyatspi") and u.find_spec("orca") else 1)'])
    if teste.returncode != 0:
        return "Orca's and pyatspi's Python modules"

    return None


class Fala:
    """What Orca said, read from its debug file as it is written."""

    # The text in quotes, then the voice Orca would use: "SPEECH OUTPUT: 'Edge.'{...}".
    PADRAO = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(\[?\{.*\}\]?)?\s*$")

    def __init__(self, arquivo):
        self.arquivo = arquivo
        self.posicao = 0
        self.resto = ''
        self.linhas = []      # every line said, in order
        self.marca = 0        # lines before this were already looked at

    def le(self):
        try:
            with open(self.arquivo, encoding='utf-8', errors='replace') as f:
                f.seek(self.posicao)
                texto = f.read()
                self.posicao = f.tell()
        except FileNotFoundError:
            return
        texto = self.resto + texto
        partes = texto.split('\n')
        self.resto = partes.pop()
        for p in partes:
            m = self.PADRAO.search(p)
            if m:
                self.linhas.append(m.group(1))

    def espera(self, teste, prazo=10.0, o_que=''):
        """The first line from the mark on for which teste(line) holds; the mark moves past it."""
        fim = time.monotonic() + prazo
        while True:
            self.le()
            for i in range(self.marca, len(self.linhas)):
                if teste(self.linhas[i]):
                    self.marca = i + 1
                    return self.linhas[i]
            if time.monotonic() > fim:
                ditas = self.linhas[max(0, len(self.linhas) - 8):]
                raise Falha('not heard within %.0f s: %s; last lines: %s' % (prazo, o_que, ditas))
            time.sleep(0.02)

    def espera_texto(self, texto, prazo=10.0):
        return self.espera(lambda l: texto in l, prazo, repr(texto))

    def marca_agora(self):
        self.le()
        self.marca = len(self.linhas)


def eco_de_tecla(linha):
    # Orca echoes keys as their name and a blank: 'space ', 'left control '. (A line of a
    # wrapped paragraph may end with a blank too, but is longer than any key's name.)
    return linha.endswith(' ') and len(linha) <= 20


class Sessao:
    """Xvfb, the accessibility bus, openbox, Orca and the game, in a D-Bus session of their own."""

    def __init__(self, jogo, pasta):
        self.jogo = jogo
        self.pasta = pasta
        self.processos = []
        self.log_orca = os.path.join(pasta, 'orca.log')
        self.env = dict(os.environ)
        for v in ('WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'TWINFOLD_SCALE', 'QT_SCALE_FACTOR'):
            self.env.pop(v, None)

    def inicia(self, prog, env=None, **kw):
        p = subprocess.Popen(prog, env=env or self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, start_new_session=True, **kw)
        self.processos.append(p)
        return p

    def abre_tela(self):
        leitura, escrita = os.pipe()
        self.inicia(['Xvfb', '-displayfd', str(escrita), '-screen', '0',
                     '%dx%dx24' % (LARGURA_TELA, ALTURA_TELA), '-nolisten', 'tcp'],
                    pass_fds=(escrita,))
        os.close(escrita)
        numero = b''
        fim = time.monotonic() + 20
        while not numero.endswith(b'\n') and time.monotonic() < fim:
            parte = os.read(leitura, 16)
            if not parte:
                break
            numero += parte
        os.close(leitura)
        if not numero.strip():
            raise Falha('Xvfb did not start')
        self.env['DISPLAY'] = ':' + numero.decode().strip()
        self.espera(lambda: self.propriedade_raiz('_NET_SUPPORTING_WM_CHECK') is not None, 'the display')

    def propriedade_raiz(self, nome):
        """A property of the root window as xprop prints it; None while the display answers no one."""
        r = subprocess.run(['xprop', '-root', nome], env=self.env, capture_output=True, text=True)
        return r.stdout if r.returncode == 0 else None

    @staticmethod
    def espera(teste, o_que, prazo=20.0):
        fim = time.monotonic() + prazo
        while not teste():
            if time.monotonic() > fim:
                raise Falha('no %s within %.0f s' % (o_que, prazo))
            time.sleep(0.05)

    def abre_gerenciador(self):
        # Openbox now and then cannot open a display that has just come up: it is started again.
        for _ in range(3):
            gerenciador = self.inicia(['openbox'])
            try:
                self.espera(lambda: gerenciador.poll() is not None
                            or 'window id' in (self.propriedade_raiz('_NET_SUPPORTING_WM_CHECK') or ''),
                            'window manager')
            except Falha:
                continue
            if gerenciador.poll() is None:
                return
        raise Falha('openbox did not start')

    def abre_orca(self, fala):
        self.inicia(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        self.abre_gerenciador()
        preferencias = os.path.join(self.pasta, 'orca')
        os.makedirs(preferencias, exist_ok=True)
        lancador = os.path.join(self.pasta, 'orca_sem_som.py')
        with open(lancador, 'w') as f:
            f.write(LANCADOR_ORCA)
        # Braille off (no display to connect to); mouse review on, for the check by pointing.
        self.inicia(['/usr/bin/python3', lancador, '-u', preferencias, '-d', 'braille',
                     '-e', 'mouse-review', '--debug-file=' + self.log_orca])
        fala.arquivo = self.log_orca
        fala.espera_texto('Screen reader on', prazo=60)

    def abre_jogo(self):
        # Settings of its own: the computer, easy, as player 2 when it switches to two players.
        config = os.path.join(self.pasta, 'config')
        os.makedirs(os.path.join(config, 'twinfold'))
        with open(os.path.join(config, 'twinfold', 'twinfold.conf'), 'w') as f:
            f.write('sound=on\nplayer2=easy\n')
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb',
                   XDG_CONFIG_HOME=config, TWINFOLD_RITMO_COMPUTADOR='250')
        with open(os.path.join(self.pasta, 'twinfold.out'), 'w') as saida:
            self.jogo_processo = subprocess.Popen([self.jogo], env=env, cwd=self.pasta, stdout=saida,
                                                  stderr=saida, start_new_session=True)
        self.processos.append(self.jogo_processo)

    def cliente(self, nome):
        """Where the client area of the window titled `nome` lies on the screen, as the X server
        has it (inside any frame the window manager draws)."""
        saida = subprocess.run(['xwininfo', '-name', nome], env=self.env, capture_output=True, text=True,
                               timeout=20).stdout
        valor = lambda chave: int(re.search(chave + r':\s*(-?\d+)', saida).group(1))
        return valor('Absolute upper-left X'), valor('Absolute upper-left Y')

    def tecla(self, *teclas):
        subprocess.run(['xdotool', 'key', '--delay', '30'] + list(teclas), env=self.env, check=True)

    def digita(self, texto):
        subprocess.run(['xdotool', 'type', '--delay', '30', texto], env=self.env, check=True)

    def aponta(self, x, y):
        subprocess.run(['xdotool', 'mousemove', str(x), str(y)], env=self.env, check=True)

    def janela_jogo(self, nome='Twinfold  2'):
        """Place and size of a window of the game, by its title, on the screen (its client)."""
        saida = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', nome,
                                'getwindowgeometry', '--shell'],
                               env=self.env, capture_output=True, text=True, timeout=20).stdout
        valores = dict(l.split('=', 1) for l in saida.split() if '=' in l)
        return int(valores['X']), int(valores['Y']), int(valores['WIDTH']), int(valores['HEIGHT'])

    def encerra(self):
        for p in reversed(self.processos):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.processos):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()


CELULA = re.compile(r'^Row (\d), column (\d), (.*?)( push button)?\.?$')


class Cartas:
    """The game's cards as assistive tools find them (AT-SPI): whether one is in sight, or
    still under the animation that turns it (a card there takes no key)."""

    def __init__(self):
        self.pyatspi = None
        self.cartas = {}     # cell -> accessible

    def _procura(self):
        if self.pyatspi is None:
            import pyatspi  # connects to the session's accessibility bus, up by now
            self.pyatspi = pyatspi
        self.cartas = {}
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for n in self.pyatspi.findAllDescendants(
                    app, lambda a: a is not None and a.getRole() == self.pyatspi.ROLE_PUSH_BUTTON
                    and CELULA.match(a.name or '') is not None):
                m = CELULA.match(n.name)
                self.cartas[(int(m.group(1)) - 1) * COLUNAS + int(m.group(2)) - 1] = n

    def em_vista(self, celula):
        try:
            if celula not in self.cartas:
                self._procura()
            return self.cartas[celula].getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:  # not found yet, or gone: looked for again at the next call
            self.cartas = {}
            return False


class Jogador:
    """Plays by ear: knows a card's face only from what Orca said when it turned."""

    def __init__(self, sessao, fala):
        self.s = sessao
        self.fala = fala
        self.foco = 0            # the cell Orca last named as focused
        self.conhecidas = {}     # cell -> face heard, for cards still on the board
        self.removidas = set()
        self.pares = 0
        self.cartas = Cartas()

    def vai_para(self, celula):
        if celula == self.foco:
            return
        linha, coluna = divmod(self.foco, COLUNAS)
        alvo_l, alvo_c = divmod(celula, COLUNAS)
        teclas = (['Right'] * (alvo_c - coluna) + ['Left'] * (coluna - alvo_c)
                  + ['Down'] * (alvo_l - linha) + ['Up'] * (linha - alvo_l))
        self.fala.marca_agora()
        self.s.tecla(*teclas)
        texto = 'Row %d, column %d, ' % (alvo_l + 1, alvo_c + 1)
        self.fala.espera(lambda l: l.startswith(texto), o_que='the focus on ' + texto)
        self.foco = celula

    def vira(self, celula):
        """Turns the card and returns the first line said after it (not a key's echo)."""
        self.vai_para(celula)
        # A card turned back a moment ago still lies under its animation, which takes the key.
        self.s.espera(lambda: self.cartas.em_vista(celula), 'card %d out from under its animation' % celula)
        self.fala.marca_agora()
        self.s.tecla('space')
        return self.fala.espera(lambda l: not eco_de_tecla(l), o_que='a line after turning %d' % celula)

    def primeira(self, celula):
        dito = self.vira(celula)
        # On the focused card its face alone: "butterfly."
        if CELULA.match(dito) or dito.startswith(('No pair', 'Pair found', 'All pairs')):
            raise Falha('first card %d: its face was not said, heard %r' % (celula, dito))
        face = dito[:-1] if dito.endswith('.') else dito
        return face

    def segunda(self, celula, face1):
        dito = self.vira(celula)
        m = re.match(r'^Pair found: (.*)\. (\d+) of 27 pairs\.$', dito)
        if m:
            confere(m.group(1) == face1, 'pair %r found after the first card was said to be %r' % (m.group(1), face1))
            confere(int(m.group(2)) == self.pares + 1, 'pairs counted %s after %d' % (m.group(2), self.pares))
            self.pares = int(m.group(2))
            return m.group(1), True
        prefixo = 'No pair: %s and ' % face1
        if dito.startswith(prefixo) and dito.endswith('.'):
            return dito[len(prefixo):-1], False
        raise Falha('second card %d: heard %r' % (celula, dito))

    def tenta(self, a, b, face_a=None):
        if face_a is None:
            face_a = self.primeira(a)
        face_b, par = self.segunda(b, face_a)
        if par:
            for c in (a, b):
                self.conhecidas.pop(c, None)
                self.removidas.add(c)
        else:
            self.conhecidas[a] = face_a
            self.conhecidas[b] = face_b
        return par

    def par_conhecido(self):
        vistas = {}
        for c, f in sorted(self.conhecidas.items()):
            if f in vistas:
                return vistas[f], c
            vistas[f] = c
        return None

    def desconhecida(self, exceto=()):
        for c in range(COLUNAS * LINHAS):
            if c not in self.conhecidas and c not in self.removidas and c not in exceto:
                return c
        return None

    def joga(self):
        tentativas = 0
        while self.pares < 27:
            tentativas += 1
            if tentativas > 200:
                raise Falha('no end after 200 attempts')
            par = self.par_conhecido()
            if par:
                self.tenta(*par)
                continue
            a = self.desconhecida()
            face = self.primeira(a)
            igual = [c for c, f in self.conhecidas.items() if f == face]
            b = igual[0] if igual else self.desconhecida(exceto=(a,))
            if b is None:
                raise Falha('card %d (%s) has no partner left' % (a, face))
            self.tenta(a, b, face)
        return tentativas


CARTA_COMPUTADOR = re.compile(r'^Computer: row (\d+), column (\d+), (.*?)\.(?: (.*))?$')


class JogadorContraComputador(Jogador):
    """Plays player 1 against the computer, learning its cards from what is said as they turn."""

    def __init__(self, sessao, fala):
        super().__init__(sessao, fala)
        self.pontos = [0, 0]
        self.cartas_do_computador = 0
        self.fim = None

    def segunda(self, celula, face1):
        dito = self.vira(celula)
        m = re.match(r'^Pair found: (.*)\. Player 1 has (\d+) and plays again\.$', dito)
        if m:
            confere(m.group(1) == face1, 'pair %r found after the first card was said to be %r' % (m.group(1), face1))
            self.pontos[0] = int(m.group(2))
            return m.group(1), True
        m = re.match(r'^No pair: %s and (.*)\. The computer is playing\.$' % re.escape(face1), dito)
        if not m:
            raise Falha('second card %d against the computer: heard %r' % (celula, dito))
        return m.group(1), False

    def vez_do_computador(self):
        """Follows the computer's turn by ear until player 1 is on turn again or the game ends."""
        anterior = None
        while True:
            linha = self.fala.espera(lambda l: l.startswith('Computer: row') or 'All pairs found.' in l, prazo=30,
                                     o_que="the computer's next card")
            if 'All pairs found.' in linha:
                self.fim = linha
                return
            m = CARTA_COMPUTADOR.match(linha)
            confere(m is not None, 'a computer card line of another shape: %r' % linha)
            celula = (int(m.group(1)) - 1) * COLUNAS + int(m.group(2)) - 1
            face, resto = m.group(3), m.group(4)
            self.cartas_do_computador += 1
            if resto is None:
                anterior = (celula, face)
                continue
            confere(anterior is not None, 'a second computer card without a first: %r' % linha)
            p = re.match(r'^Pair found: (.*)\. The computer has (\d+) and plays again\.$', resto)
            if p:
                confere(p.group(1) == face == anterior[1], 'the computer\'s pair %r after %r' % (linha, anterior))
                self.pontos[1] = int(p.group(2))
                for c in (anterior[0], celula):
                    self.conhecidas.pop(c, None)
                    self.removidas.add(c)
                anterior = None
                if len(self.removidas) == 54:
                    self.fim = self.fala.espera(lambda l: 'All pairs found.' in l, o_que='the end')
                    return
                continue
            confere(resto == 'No pair: %s and %s. Player 1 to play.' % (anterior[1], face),
                    'the computer\'s miss said as %r' % linha)
            self.conhecidas[anterior[0]] = anterior[1]
            self.conhecidas[celula] = face
            return

    def tenta(self, a, b, face_a=None):
        par = super().tenta(a, b, face_a)
        if len(self.removidas) == 54:
            self.fim = self.fala.espera(lambda l: 'All pairs found.' in l, o_que='the end')
        elif not par:
            self.vez_do_computador()
        return par

    def joga(self):
        tentativas = 0
        while self.fim is None:
            tentativas += 1
            if tentativas > 200:
                raise Falha('no end after 200 attempts')
            par = self.par_conhecido()
            if par:
                self.tenta(*par)
                continue
            a = self.desconhecida()
            face = self.primeira(a)
            igual = [c for c, f in self.conhecidas.items() if f == face and c != a]
            b = igual[0] if igual else self.desconhecida(exceto=(a,))
            if b is None:
                raise Falha('card %d (%s) has no partner left' % (a, face))
            self.tenta(a, b, face)
        return tentativas


def contra_computador(sessao, fala, resumo):
    """From the board after a deal: the mode image switches to two players against the computer
    the settings name, and a whole game is played by ear."""
    fala.marca_agora()
    sessao.tecla('Tab', 'Tab')
    fala.espera_texto('Two players push button')
    fala.marca_agora()
    sessao.tecla('space')
    # The deal puts the focus on the first card (said before or after the deal's line).
    fala.espera_texto('New game against the computer, easy. Player 1 to play.')
    jogador = JogadorContraComputador(sessao, fala)
    tentativas = jogador.joga()
    # Said once, by the result window as it opens: the winner first, the computer named.
    m = re.search(r'All pairs found\. Player[12] won ! (Player 1|The computer): (\d+) to (the computer|Player 1): (\d+)\.?$',
                  jogador.fim)
    confere(m is not None and (m.group(1) == 'Player 1') == (m.group(3) == 'the computer'),
            'the end against the computer said as %r' % jogador.fim)
    confere(int(m.group(2)) + int(m.group(4)) == 27, 'the scores do not add up: %r' % jogador.fim)
    resumo.append('against the computer: %d attempts, %d computer cards heard, %s' %
                  (tentativas, jogador.cartas_do_computador, jogador.fim))
    # The two-player result panel: Close has the focus.
    fala.espera_texto('Close push button', prazo=10)
    fala.marca_agora()
    sessao.tecla('space')
    fala.espera_texto('New game against the computer, easy. Player 1 to play.')
    resumo.append('the deal after the result was said')


def centro_carta(janela, escala, celula):
    """The real centre of a card on the screen: the client is centred in the maximised window."""
    x, y, largura, altura = janela
    cx = x + (largura - CLIENTE[0] * escala) / 2
    cy = y + (altura - CLIENTE[1] * escala) / 2
    linha, coluna = divmod(celula, COLUNAS)
    px = MESA[0] + 8 + 80 * coluna + CARTA[0] / 2
    py = MESA[1] + 8 + 72 * linha + CARTA[1] / 2
    return int(round(cx + px * escala)), int(round(cy + py * escala))


def confere(condicao, mensagem):
    if not condicao:
        raise Falha(mensagem)


def extensao(nome, papel):
    """Where the game tells assistive tools its control named `nome` lies, in the screen's pixels,
    and what they find at that place's centre, asked from its window down (AT-SPI, as a magnifier
    and Orca's mouse review ask)."""
    import pyatspi  # here only: importing it connects to the accessibility bus
    desktop = pyatspi.Registry.getDesktop(0)
    jogo = next(a for a in desktop if a and a.name == 'Twinfold')
    achado = pyatspi.findDescendant(jogo, lambda o: o and o.name == nome and o.getRoleName() == papel)
    confere(achado is not None, 'no %s named %r' % (papel, nome))
    e = achado.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    janela = achado
    while janela.parent and janela.parent.getRole() != pyatspi.ROLE_APPLICATION:
        janela = janela.parent
    centro = (e.x + e.width // 2, e.y + e.height // 2)
    no_centro = janela.queryComponent().getAccessibleAtPoint(centro[0], centro[1], pyatspi.DESKTOP_COORDS)
    while no_centro is not None and no_centro != achado:
        dentro = no_centro.queryComponent().getAccessibleAtPoint(centro[0], centro[1], pyatspi.DESKTOP_COORDS)
        if dentro is None or dentro == no_centro:
            break
        no_centro = dentro
    return (e.x, e.y, e.width, e.height), no_centro == achado


def confere_lugar(sessao, titulo, nome, papel, onde, escala=1.75):
    """The control `nome` is reported where it is drawn: `onde` (x, y, w, h) in the game's units
    from the corner of the window titled `titulo`, at `escala`; a point at its centre finds it."""
    x, y = sessao.cliente(titulo)
    esperado = (x + round(onde[0] * escala), y + round(onde[1] * escala), round(onde[2] * escala), round(onde[3] * escala))
    dito, achado = extensao(nome, papel)
    confere(all(abs(a - b) <= 2 for a, b in zip(dito, esperado)),
            '%s %r reported at %s, drawn at %s' % (papel, nome, dito, esperado))
    confere(achado, 'nothing named %r found at its centre %s' % (nome, dito))
    return 'the %s %r reported at %s, drawn at %s' % (papel, nome, dito, esperado)


def responde(fala, o_que, prazo=10.0):
    """The next line Orca says that is not a key's echo."""
    return fala.espera(lambda l: not eco_de_tecla(l), prazo, o_que)


def digita_e_espera(sessao, fala, texto):
    """Types `texto` and waits until Orca has echoed its last key: Orca tells a caret move by the
    key that made it, and a key it has not reached yet makes the move say nothing."""
    fala.marca_agora()
    sessao.digita(texto)
    fala.espera(lambda l: l == texto[-1] + ' ', o_que='the echo of the last key typed')
    time.sleep(0.5)


def menu_pagina_e_temas(sessao, fala, resumo):
    """The menu by Shift+F10, the page Keys and help read with the arrows, and the theme picker:
    its code field moved through by word and by character, its button where it is drawn, Edge
    at its last tab, and the theme chosen said."""
    fala.marca_agora()
    sessao.tecla('shift+F10')
    primeiro = fala.espera(lambda l: l.startswith('New game'), o_que='the menu\'s first item')
    confere('Ctrl+N' in primeiro, 'the first item said without its key: %r' % primeiro)
    # The menu's name, in the same breath (the item's description, after its key).
    nome = responde(fala, 'the menu\'s name')
    confere(nome.startswith('Game menu'), 'the menu not named as it opens: %r, then %r' % (primeiro, nome))
    primeiro += ' ' + nome
    sessao.tecla('Down')
    fala.espera(lambda l: l.startswith('One player'), o_que='the second item')
    # Player 2 and its submenu, whose first item Right reaches, ticked; Left goes back.
    fala.marca_agora()
    sessao.tecla('Down', 'Down')
    jogador2 = fala.espera(lambda l: l.startswith('Player 2'), o_que='the item Player 2')
    fala.marca_agora()
    sessao.tecla('Right')
    pessoa = fala.espera(lambda l: l.startswith('A person'), o_que='the submenu\'s first item')
    fala.marca_agora()
    sessao.tecla('Left')
    fala.espera(lambda l: l.startswith('Player 2'), o_que='the item Player 2 again')
    resumo.append('Player 2: %r, Right: %r' % (jogador2, pessoa))
    fala.marca_agora()
    inicio = fala.marca
    sessao.tecla('Escape')
    fala.espera(lambda l: l.startswith('Row '), o_que='the card again after the menu')
    # The menu was the window's: its title is not read again as it closes.
    confere(not any(l.endswith('frame.') for l in fala.linhas[inicio:fala.marca]),
            'the window read again after the menu: %r' % fala.linhas[inicio:fala.marca])
    resumo.append('Shift+F10: %r' % primeiro)

    fala.marca_agora()
    sessao.tecla('F1')
    fala.espera(lambda l: l.startswith('How to play') and 'heading' in l, o_que='the page\'s first heading')
    lidas = []
    for _ in range(3):
        fala.marca_agora()
        sessao.tecla('Down')
        lidas.append(responde(fala, 'a line of the page on Down'))
    confere(lidas[0].startswith('Fifty-four cards') and len(set(lidas)) == 3, 'the page\'s lines: %r' % lidas)
    fala.marca_agora()
    sessao.tecla('ctrl+End')
    ultima = responde(fala, 'the last line on Ctrl+End')
    fala.marca_agora()
    sessao.tecla('Escape')
    fala.espera(lambda l: l.startswith('Row '), o_que='the card again after the page')
    resumo.append('the page read by Down: %r; Ctrl+End: %r' % (lidas, ultima))

    # The picker, from the menu: Theme… is its fifth item.
    fala.marca_agora()
    sessao.tecla('shift+F10')
    fala.espera(lambda l: l.startswith('New game'), o_que='the menu')
    sessao.tecla('Down', 'Down', 'Down', 'Down')
    fala.espera(lambda l: l.startswith('Theme'), o_que='the item Theme')
    fala.marca_agora()
    sessao.tecla('Return')
    fala.espera_texto('Default, tab 1 of 6', prazo=15)
    resumo.append(confere_lugar(sessao, 'Pick a theme !', 'Chose & Close', 'push button', (8, 480, 561, 38)))
    # Flat review reads the whole picker, line by line from the bottom up: the button and the
    # code field, the faces, the heading, the tabs.
    revistas = []
    fala.marca_agora()
    sessao.tecla('KP_Up')
    revistas.append(responde(fala, 'the flat review\'s line'))
    while not any('Letters' in l for l in revistas) and len(revistas) < 10:
        fala.marca_agora()
        sessao.tecla('KP_Home')
        revistas.append(responde(fala, 'the flat review\'s line above'))
    confere('Code' in revistas[0] and any('Letters' in l for l in revistas) and len(revistas) >= 5,
            'flat review of the picker: %r' % revistas)
    fala.marca_agora()
    sessao.tecla('KP_Subtract')
    fala.espera_texto('Leaving flat review')
    resumo.append('flat review of the picker, bottom up: %r' % revistas)
    sessao.tecla('Tab')
    fala.espera(lambda l: 'page tab list' in l, o_que='the row of tabs')
    fala.marca_agora()
    sessao.tecla('Tab')
    fala.espera(lambda l: l.startswith('Code'), o_que='the code field on Tab')
    digita_e_espera(sessao, fala, 'ab cd')
    for teclas, o_que in (('ctrl+Left', 'a word'), ('ctrl+Left', 'a word'), ('Right', 'a character'),
                          ('ctrl+Right', 'a word'), ('End', 'the end')):
        time.sleep(0.5)
        fala.marca_agora()
        sessao.tecla(teclas)
        dito = responde(fala, '%s on %s in the code field' % (o_que, teclas))
        resumo.append('code field, %s: %r' % (teclas, dito))
    # The game still answers: back to the tabs, to the last one, and against its end.
    fala.marca_agora()
    sessao.tecla('shift+Tab')
    fala.espera(lambda l: 'page tab list' in l, o_que='the row of tabs again')
    sessao.tecla('Right', 'Right', 'Right', 'Right', 'Right')
    fala.espera_texto('tab 6 of 6')
    fala.marca_agora()
    sessao.tecla('Right')
    fala.espera(lambda l: l.startswith('Edge'), o_que='Edge at the last tab')
    # Back to the last shipped theme: the tab of your pictures has no folder to deal from.
    fala.marca_agora()
    sessao.tecla('Left')
    fala.espera_texto('tab 5 of 6')
    # The button, and Space.
    fala.marca_agora()
    sessao.tecla('shift+Tab')
    fala.espera_texto('Chose & Close push button')
    fala.marca_agora()
    sessao.tecla('space')
    tema = fala.espera(lambda l: l.startswith('Theme: '), o_que='the theme chosen')
    fala.espera_texto('New game, one player.')
    resumo.append('the theme chosen said: %r' % tema)


def nome_no_painel(sessao, fala, resumo):
    """The result panel's name field, typed into and moved through by word and by character,
    where it is drawn."""
    fala.espera_texto('Your name', prazo=10)
    digita_e_espera(sessao, fala, 'Orca Ana')
    for teclas, o_que in (('ctrl+Left', 'a word'), ('ctrl+Left', 'a word'), ('Right', 'a character'),
                          ('ctrl+Right', 'a word')):
        time.sleep(0.5)
        fala.marca_agora()
        sessao.tecla(teclas)
        dito = responde(fala, '%s on %s in the name field' % (o_que, teclas))
        resumo.append('name field, %s: %r' % (teclas, dito))
    # The panel's client: the window's corner, the name's panel at 16, 192, the field at 152, 8.
    resumo.append(confere_lugar(sessao, 'Top 10', 'Your name', 'text', (16 + 152, 192 + 8, 161, 26)))


def partida(sessao, fala, resumo):
    jogador = Jogador(sessao, fala)

    # Start-up: the mode, and the focused card on entering the board.
    fala.espera_texto('New game, one player.', prazo=30)
    fala.marca = 0
    fala.espera(lambda l: l.startswith('Row 1, column 1, face down'), o_que='the first card at start-up')

    # The automatic scale (1.75 here): pointing at a card's real centre names that card.
    janela = sessao.janela_jogo()
    for celula in (1, 13, 53):
        x, y = centro_carta(janela, 1.75, celula)
        fala.marca_agora()
        sessao.aponta(x, y)
        linha, coluna = divmod(celula, COLUNAS)
        fala.espera(lambda l: l.startswith('Row %d, column %d, ' % (linha + 1, coluna + 1)),
                    o_que='mouse review naming card %d at (%d, %d)' % (celula, x, y))
    resumo.append('pointing at 3 card centres at 1.75 named those cards')

    # Every deal is said.
    for _ in range(3):
        fala.marca_agora()
        sessao.tecla('ctrl+n')
        fala.espera_texto('New game, one player.')
    resumo.append('3 deals by Ctrl+N, each said')

    # Leaving the board and coming back names the focused card.
    jogador.vai_para(10)
    fala.marca_agora()
    sessao.tecla('Tab')
    fala.espera_texto('New game push button')
    fala.marca_agora()
    sessao.tecla('shift+Tab')
    fala.espera(lambda l: l.startswith('Row 2, column 2, face down'), o_que='the focused card on Shift+Tab')
    resumo.append('Shift+Tab into the board named its focused card')

    menu_pagina_e_temas(sessao, fala, resumo)
    # The deal after the picker puts the focus back on the first card.
    jogador = Jogador(sessao, fala)

    tentativas = jogador.joga()
    fim = fala.espera(lambda l: 'All pairs found.' in l, o_que='the end of the game')
    resumo.append('won in %d attempts: %s' % (tentativas, fim))

    # The result panel: the name, Tab to Close, Space.
    nome_no_painel(sessao, fala, resumo)
    fala.marca_agora()
    sessao.tecla('Tab')
    fala.espera_texto('Close push button')
    fala.marca_agora()
    sessao.tecla('space')
    # The tables: on the first row of the first one.
    primeira = fala.espera(lambda l: l.startswith('1: '), o_que='the first row of the tables')
    confere('Orca Ana' in primeira, 'the new result is not the first row: %r' % primeira)
    fala.marca_agora()
    sessao.tecla('Down')
    fala.espera(lambda l: l.startswith('2: '), o_que='the second row on Down')
    fala.marca_agora()
    sessao.tecla('Tab')
    fala.espera_texto('Fewest pairs flipped')
    fala.espera(lambda l: l.startswith('1: '), o_que='the other table\'s first row on Tab')
    fala.marca_agora()
    sessao.tecla('Down', 'Down')
    fala.espera(lambda l: l.startswith('3: '), o_que='the third row after two Downs')
    resumo.append('Top 10 rows read by Tab and Down: %r' % primeira)
    fala.marca_agora()
    sessao.tecla('Escape')
    fala.espera_texto('New game, one player.')
    resumo.append('the deal after the Top 10 closed was said')

    contra_computador(sessao, fala, resumo)

    # Closing the window ends the game cleanly, the screen reader still attached. (Through the
    # window manager's Alt+F4: a key the game itself takes to quit leaves Qt's bridge holding
    # the key's release for the screen reader, which a leak check at the exit reports.)
    sessao.tecla('alt+F4')
    try:
        estado = sessao.jogo_processo.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Falha('the game did not end when its window was closed')
    confere(estado == 0, 'the game ended with status %d' % estado)
    resumo.append('closing the window ended the game, status 0')


def verifica_registros(sessao):
    """Orca never failed on what it was told (a renamed focus once made it fail at every card),
    and the game printed no text cursor out of range (the page of keys once did)."""
    with open(sessao.log_orca, encoding='utf-8', errors='replace') as f:
        orca = f.read()
    falhas = orca.count('bad content sent to speak()') + orca.count('IndexError')
    confere(falhas == 0, 'Orca failed %d times on what it was told' % falhas)
    with open(os.path.join(sessao.pasta, 'twinfold.out'), encoding='utf-8', errors='replace') as f:
        jogo = f.read()
    confere('QTextCursor' not in jogo and 'out of range' not in jogo, 'the game printed: %r' % jogo[-300:])


def verifica_transcricao(fala):
    fala.le()
    problemas = []
    for l in fala.linhas:
        # (Orca's echo of the Return key pressed is the key, not a name's.)
        if re.search(r'\breturn\b', l, re.IGNORECASE) and l != 'return ':
            problemas.append('"return" said: %r' % l)
    confere(not problemas, '; '.join(problemas[:5]))


def principal():
    parser = argparse.ArgumentParser()
    parser.add_argument('jogo')
    parser.add_argument('--transcricao')
    parser.add_argument('--dentro', action='store_true', help=argparse.SUPPRESS)
    args = parser.parse_args()

    falta = falta_ferramenta()
    if falta:
        print('orca_jogador: skipped, %s is missing (scripts/setup installs it)' % falta)
        return PULA
    if not args.dentro:
        # A D-Bus session of its own: the accessibility bus, Orca and the game share it only.
        comando = ['dbus-run-session', '--', '/usr/bin/python3', os.path.abspath(__file__),
                   os.path.abspath(args.jogo), '--dentro']
        if args.transcricao:
            comando += ['--transcricao', os.path.abspath(args.transcricao)]
        return subprocess.run(comando).returncode

    inicio = time.monotonic()
    pasta = tempfile.mkdtemp(prefix='orca_jogador.')
    sessao = Sessao(args.jogo, pasta)
    fala = Fala(sessao.log_orca)
    resumo = []
    resultado = 1
    try:
        sessao.abre_tela()
        sessao.abre_orca(fala)
        sessao.abre_jogo()
        partida(sessao, fala, resumo)
        verifica_transcricao(fala)
        verifica_registros(sessao)
        resultado = 0
    except Falha as e:
        print('orca_jogador: FAIL: %s' % e)
    finally:
        sessao.encerra()
        fala.le()
        if args.transcricao:
            with open(args.transcricao, 'w') as f:
                f.write('\n'.join(fala.linhas) + '\n')
        for r in resumo:
            print('orca_jogador: ' + r)
        print('orca_jogador: %d lines said, %.0f s' % (len(fala.linhas), time.monotonic() - inicio))
        if resultado == 0 or not os.environ.get('ORCA_JOGADOR_GUARDA'):
            shutil.rmtree(pasta, ignore_errors=True)
        else:
            print('orca_jogador: files kept in ' + pasta)
    return resultado


if __name__ == '__main__':
    sys.exit(principal())
