#!/usr/bin/env python3
"""Runs the Twinfold benchmarks against the baseline window and writes bench/results.md.

Called by scripts/bench after the Release build; see bench/results.md for the method.
"""
import argparse, math, os, platform, re, statistics, subprocess, sys, tempfile, time

ap = argparse.ArgumentParser()
ap.add_argument('build')
ap.add_argument('--runs', type=int, default=10)
ap.add_argument('--cliques', type=int, default=500, help='card clicks in all (split over the runs)')
ap.add_argument('--longo', action='store_true', help='also the 10-minute clock')
ap.add_argument('--saida', default=None, help='results file (default bench/results.md)')
ap.add_argument('--so', default='', help='comma list of figures to run (1..8), default all')
a = ap.parse_args()

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(a.build)
jogo = os.path.join(build, 'twinfold')
base = os.path.join(build, 'twinfold_base')
observa = os.path.join(build, 'observa')
so = set(a.so.split(',')) if a.so else set('12345678')
tmp = tempfile.mkdtemp(prefix='twinfold-bench-')
os.chmod(tmp, 0o700)
amb = dict(os.environ, XDG_RUNTIME_DIR=tmp, HOME=tmp, XDG_CACHE_HOME=os.path.join(tmp, 'cache'))
for k in [k for k in amb if k.startswith('TWINFOLD_BENCH') or k in ('TWINFOLD_SCALE', 'QT_SCALE_FACTOR')]:
    del amb[k]
# Figures 1 to 7 are at the game's own pixel sizes; figure 8 lets the game scale itself.
amb_1x = dict(amb, TWINFOLD_SCALE='1')


def log(*x):
    print(*x, file=sys.stderr, flush=True)


def inicia_xvfb(tamanho='1280x1024'):
    r, w = os.pipe()
    p = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', tamanho + 'x24', '-nolisten', 'tcp'],
                         pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    n = b''
    while not n.endswith(b'\n'):
        c = os.read(r, 16)
        if not c:
            raise SystemExit('bench: Xvfb did not start')
        n += c
    os.close(r)
    return p, ':' + n.decode().strip()


xvfb, tela = inicia_xvfb()
X = dict(amb_1x, DISPLAY=tela, QT_QPA_PLATFORM='xcb')
OFF = dict(amb_1x, QT_QPA_PLATFORM='offscreen')
programas = {'jogo': jogo, 'base': base}


def saida_nova():
    f = tempfile.NamedTemporaryFile(dir=tmp, delete=False, suffix='.txt')
    f.close()
    os.unlink(f.name)
    return f.name


def linhas(caminho):
    try:
        with open(caminho) as f:
            return [l.split() for l in f if l.strip()]
    except FileNotFoundError:
        return []


def roda(prog, ambiente, cenario, extra=None, limite=120):
    """Runs a scenario to its end; returns (lines, rusage, start time ns)."""
    out = saida_nova()
    env = dict(ambiente, TWINFOLD_BENCH=cenario, TWINFOLD_BENCH_SAIDA=out, **(extra or {}))
    t0 = time.monotonic_ns()
    p = subprocess.Popen([programas[prog]], env=env, cwd=build,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    fim = time.monotonic() + limite
    while True:
        pid, status, uso = os.wait4(p.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > fim:
            p.kill()
            pid, status, uso = os.wait4(p.pid, 0)
            log(f'bench: {prog} {cenario} timed out')
            break
        time.sleep(0.005)
    return linhas(out), uso, t0


def valores(ls, chave):
    return [float(l[1]) for l in ls if l[0] == chave]


def mediana(xs):
    return statistics.median(xs) if xs else float('nan')


def percentil(xs, q):
    if not xs:
        return float('nan')
    s = sorted(xs)
    k = max(0, math.ceil(q / 100 * len(s)) - 1)
    return s[k]


def alterna(fn):
    """Runs fn('jogo') and fn('base') alternately, a.runs times each."""
    r = {'jogo': [], 'base': []}
    for i in range(a.runs):
        for prog in (('jogo', 'base') if i % 2 == 0 else ('base', 'jogo')):
            v = fn(prog)
            if v is not None:
                r[prog].append(v)
    return r


tabela = []  # (figure, game, baseline, ratio, target, met)


def linha(figura, g, b, razao, alvo, ok):
    tabela.append((figura, g, b, razao, alvo, 'yes' if ok else '**no**'))
    log(f'{figura}: game {g} | baseline {b} | {razao} | {alvo} | {"met" if ok else "NOT MET"}')


def f1(x):
    return f'{x:.1f}'


# 1. Start-up -------------------------------------------------------------------------------
if '1' in so:
    def partida_off(prog):
        ls, _, t0 = roda(prog, OFF, 'partida')
        q = valores(ls, 'quadro')
        return (q[0] - t0) / 1e6 if q else None
    r = alterna(partida_off)
    g, b = mediana(r['jogo']), mediana(r['base'])
    linha('1. Start-up to first frame, offscreen (ms, median)', f1(g), f1(b), f'{g / b:.2f}×', '≤ 1.3×', g <= 1.3 * b)


def ponto_tabuleiro(largura, altura, fator):
    """A pixel of the board's pale yellow margin, for a maximised window of this many device
    pixels whose client (792 x 582 units at `fator` pixels each) is centred in it."""
    return [str(int((largura - 792 * fator) / 2 + 37 * fator)), str(int((altura - 582 * fator) / 2 + 304 * fator)),
            'ffffcc']


def partida_de_fora(ambiente, pixel_jogo):
    # The same place for both: the server draws a first frame from its top row down, so a
    # pixel lower down is seen later.
    pixel = {'jogo': pixel_jogo, 'base': pixel_jogo[:2] + ['efefef']}

    def partida_x(prog):
        env = dict(ambiente, TWINFOLD_BENCH='fica')
        p = subprocess.run([observa, *pixel[prog], '10000', '--', programas[prog]], env=env, cwd=build,
                           capture_output=True, text=True)
        m = re.search(r'mapeada (\S+) pintada (\S+)', p.stdout)
        return float(m.group(2)) if m and float(m.group(2)) > 0 else None
    r = alterna(partida_x)
    return mediana(r['jogo']), mediana(r['base'])


if '1' in so:
    g, b = partida_de_fora(X, ponto_tabuleiro(1280, 1024, 1))
    linha('1. Start-up, exec to window mapped and painted, Xvfb, seen from outside (ms, median)',
          f1(g), f1(b), f'{g / b:.2f}×', '≤ 1.3×', g <= 1.3 * b)

# 2. Memory -----------------------------------------------------------------------------------
# Each run: started, at rest 3 s after its first frame (resident memory read then by the probe),
# closed through its event loop 1 s later (the peak from wait4).
def memoria(ambiente):
    def mede(prog):
        ls, uso, _ = roda(prog, ambiente, 'fica', {'TWINFOLD_BENCH_FIM': '4000', 'TWINFOLD_BENCH_REPOUSO': '3000'})
        repouso = [l for l in ls if l[0] == 'repouso']
        if not repouso:
            return None
        return uso.ru_maxrss / 1024, [int(x) / 1024 for x in repouso[0][1:]]
    r = alterna(mede)
    pico = {p: mediana([x[0] for x in r[p]]) for p in r}
    # VmRSS and its anonymous, file and shared parts, each the median over the runs.
    partes = {p: [mediana([x[1][i] for x in r[p] if len(x[1]) > i]) for i in range(4)] for p in r}
    return pico, partes


def partes_texto(v):
    return f'{f1(v[0])} (anon {f1(v[1])}, file {f1(v[2])}, shm {f1(v[3])})'


if '2' in so:
    pico, partes = memoria(X)
    g, b = pico['jogo'], pico['base']
    linha('2. Peak RSS, started, idle 4 s, closed, Xvfb 1280 × 1024 (MB, median)', f1(g), f1(b), f'{g / b:.2f}×',
          '≤ 1.5×', g <= 1.5 * b)
    g, b = partes['jogo'][0], partes['base'][0]
    linha('2. RSS at rest, 3 s after the first frame, Xvfb 1280 × 1024 (MB, median)', partes_texto(partes['jogo']),
          partes_texto(partes['base']), f'{g / b:.2f}×', '≤ 1.25×', g <= 1.25 * b)
    # At the game's own choice of scale on a common desktop screen (1.75).
    outro, tela_outra = inicia_xvfb('1920x1080')
    pico, partes = memoria(dict(amb, DISPLAY=tela_outra, QT_QPA_PLATFORM='xcb'))
    outro.terminate()
    outro.wait()
    g, b = pico['jogo'], pico['base']
    linha('2. Peak RSS, started, idle 4 s, closed, Xvfb 1920 × 1080, game factor 1.75 (MB, median)', f1(g), f1(b),
          f'{g / b:.2f}×', '≤ 1.5×', g <= 1.5 * b)
    g, b = partes['jogo'][0], partes['base'][0]
    linha('2. RSS at rest, 3 s after the first frame, Xvfb 1920 × 1080, game factor 1.75 (MB, median)',
          partes_texto(partes['jogo']), partes_texto(partes['base']), f'{g / b:.2f}×', '≤ 1.25× and ≤ 40 MB',
          g <= 1.25 * b and g <= 40)

# 3. Theme picker --------------------------------------------------------------------------------
if '3' in so:
    def picker(prog):
        ls, _, _ = roda(prog, X, 'temas')
        v1, v2 = valores(ls, 'temas1'), valores(ls, 'temas2')
        return (v1[0], v2[0]) if v1 and v2 else None
    r = alterna(picker)
    g1, g2 = mediana([x[0] for x in r['jogo']]), mediana([x[1] for x in r['jogo']])
    b1, b2 = mediana([x[0] for x in r['base']]), mediana([x[1] for x in r['base']])
    linha('3. Theme picker, click to painted with its faces, first opening (ms, median; baseline: bare dialog)',
          f1(g1), f1(b1), f'{g1 / b1:.2f}×', '≤ 50 ms', g1 <= 50)
    linha('3. Theme picker, first / second opening (second: ms, median)', f'{g1 / g2:.2f}× ({f1(g2)})',
          f'{b1 / b2:.2f}× ({f1(b2)})', '—', '≤ 2×', g1 <= 2 * g2)

# 4, 5. Card clicks ---------------------------------------------------------------------------------
if '4' in so or '5' in so:
    por_run = max(50, math.ceil(a.cliques / a.runs))

    def cliques(prog):
        ls, _, _ = roda(prog, X, 'cliques', {'TWINFOLD_BENCH_CLIQUES': str(por_run)})
        return ls
    r = alterna(cliques)
    todas = {p: [l for ls in r[p] for l in ls] for p in r}
    resp = {p: valores(todas[p], 'resposta') for p in todas}
    g, b = percentil(resp['jogo'], 99), percentil(resp['base'], 99)
    linha(f'4. Card click to card hidden and overlay painted, Xvfb (ms, p99 of {len(resp["jogo"])} clicks)',
          f1(g), f1(b), f'{g / b:.2f}×', '≤ 16 ms', g <= 16 and len(resp['jogo']) >= 500)
    for chave, nome in (('virada', 'flip'), ('desvirada', 'turn-back')):
        vj = valores(todas['jogo'], chave)
        vb = valores(todas['base'], 'virada')
        dj = percentil([abs(x - 150) for x in vj], 99)
        db = percentil([abs(x - 150) for x in vb], 99)
        linha(f'5. {nome.capitalize()} length, click to the frame after its 150 ms timer '
              f'(ms: median, p1–p99 of {len(vj)}; p99 of abs(length − 150))',
              f'{f1(mediana(vj))}, {f1(percentil(vj, 1))}–{f1(percentil(vj, 99))}; {f1(dj)}',
              f'{f1(mediana(vb))}, {f1(percentil(vb, 1))}–{f1(percentil(vb, 99))}; {f1(db)}',
              '—', '150 ± 10 ms at p99', dj <= 10)

# 6. Clock truth ---------------------------------------------------------------------------------------
def relogio(segundos, esperado):
    # The clock runs are idle apart from one tick a second, so the runs go side by side.
    procs = []
    for i in range(a.runs):
        for prog in (('jogo', 'base') if i % 2 == 0 else ('base', 'jogo')):
            out = saida_nova()
            env = dict(OFF, TWINFOLD_BENCH='relogio', TWINFOLD_BENCH_SAIDA=out, TWINFOLD_BENCH_SEGUNDOS=str(segundos))
            procs.append((prog, out, subprocess.Popen([programas[prog]], env=env, cwd=build,
                                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)))
            time.sleep(0.2)
    res = {'jogo': [], 'base': []}
    for prog, out, p in procs:
        try:
            p.wait(timeout=segundos + 60)
        except subprocess.TimeoutExpired:
            p.kill()
        ls = linhas(out)
        txt = [l[1] for l in ls if l[0] == 'relogio']
        quando = [float(l[2]) for l in ls if l[0] == 'tique' and l[1] == esperado]
        res[prog].append((txt[0] if txt else '?', quando[0] if quando else float('nan')))
    return res


def linha_relogio(segundos, esperado, aceitos, alvo):
    r = relogio(segundos, esperado)
    def resumo(xs):
        textos = sorted(set(t for t, _ in xs))
        return f'{"/".join(textos)} in {len(xs)} runs; shown at +{mediana([q for _, q in xs]) / 1000:.3f} s'
    ok = all(t in aceitos for t, _ in r['jogo']) and len(r['jogo']) == a.runs
    linha(f'6. Clock text {segundos / 60:g} min + 0.5 s after the first card (offscreen; median time the '
          f'text {esperado} was painted, from the click)', resumo(r['jogo']), resumo(r['base']), '—', alvo, ok)


if '6' in so:
    linha_relogio(60, '1:00', {'1:00'}, 'exactly 1:00')
    if a.longo:
        linha_relogio(600, '10:00', {'9:59', '10:00', '10:01'}, '≤ 1 s off 10:00')

# 7. Idle cost -------------------------------------------------------------------------------------------
def trocas(pid):
    total = 0
    for t in os.listdir(f'/proc/{pid}/task'):
        try:
            with open(f'/proc/{pid}/task/{t}/status') as f:
                for l in f:
                    if l.startswith(('voluntary_ctxt_switches', 'nonvoluntary_ctxt_switches')):
                        total += int(l.split()[1])
        except FileNotFoundError:
            pass
    return total


def ocioso(relogio_ligado):
    # Game and baseline idle side by side (order alternating); each counted from its own start.
    res = {'jogo': [], 'base': []}
    for i in range(a.runs):
        ps = {}
        for prog in (('jogo', 'base') if i % 2 == 0 else ('base', 'jogo')):
            out = saida_nova()
            env = dict(X, TWINFOLD_BENCH='fica', TWINFOLD_BENCH_SAIDA=out, TWINFOLD_BENCH_FIM='14000',
                       TWINFOLD_BENCH_RELOGIO='1' if relogio_ligado else '0')
            ps[prog] = (out, subprocess.Popen([programas[prog]], env=env, cwd=build,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(2.0)  # start-up, the picker made after it and (clock) the first card's flip are over
        antes = {p: (trocas(ps[p][1].pid), time.monotonic()) for p in ps}
        time.sleep(10.0)
        for p in ps:
            n, t = trocas(ps[p][1].pid), time.monotonic()
            res[p].append((n - antes[p][0]) / (t - antes[p][1]))
        for p in ps:
            ps[p][1].wait()
    return res


if '7' in so:
    for ligado, alvo in ((False, 2), (True, 4)):
        r = ocioso(ligado)
        g, b = mediana(r['jogo']), mediana(r['base'])
        linha(f'7. Context switches per second, whole process, 10 s idle{" with the clock running" if ligado else ""}'
              f', Xvfb (median)', f'{g:.2f}', f'{b:.2f}', '—', f'≤ {alvo}/s', g <= alvo)

# 8. Start-up at the game scale ---------------------------------------------------------------------
# The game picks its factor for the screen, in device pixels (the same game size at 100 % and
# 200 %); the baseline is the bare window of the same size (maximised likewise), under the same
# QT_SCALE_FACTOR.
if '8' in so:
    for tamanho, qt_fator, jogo_fator in (('1920x1080', 1, 1.75), ('2560x1600', 2, 1.3125)):
        outro, tela_outra = inicia_xvfb(tamanho)
        largura, altura = map(int, tamanho.split('x'))
        env = dict(amb, DISPLAY=tela_outra, QT_QPA_PLATFORM='xcb')
        if qt_fator != 1:
            env['QT_SCALE_FACTOR'] = str(qt_fator)
        g, b = partida_de_fora(env, ponto_tabuleiro(largura, altura, jogo_fator * qt_fator))
        como = f'QT_SCALE_FACTOR={qt_fator}, ' if qt_fator != 1 else ''
        linha(f'8. Start-up at the automatic factor on {tamanho.replace("x", " × ")} ({como}game factor '
              f'{jogo_fator:g}), exec to window mapped and painted, Xvfb, seen from outside (ms, median)',
              f1(g), f1(b), f'{g / b:.2f}×', '≤ 1.3×', g <= 1.3 * b)
        outro.terminate()
        outro.wait()

xvfb.terminate()
xvfb.wait()

# Results ------------------------------------------------------------------------------------------------
cpu = next((l.split(':', 1)[1].strip() for l in open('/proc/cpuinfo') if l.startswith('model name')), '?')
tab = ['| figure | game | baseline | ratio | target | met |', '|---|---|---|---|---|---|']
tab += ['| ' + ' | '.join(str(c) for c in t) + ' |' for t in tabela]
print('\n'.join(tab))
saida = a.saida or os.path.join(top, 'bench', 'results.md')
modelo = os.path.join(top, 'bench', 'metodo.md')
texto = open(modelo).read() if os.path.exists(modelo) else ''
with open(saida, 'w') as f:
    f.write('# Twinfold benchmark results\n\n')
    f.write(f'Last run: {time.strftime("%Y-%m-%d %H:%M")}, `scripts/bench{" --longo" if a.longo else ""}`, '
            f'{a.runs} runs of each figure, game and baseline alternately.\n\n')
    f.write(f'Machine: `nproc` = {os.cpu_count()}, CPU: {cpu}, {platform.platform()}.\n\n')
    f.write('\n'.join(tab) + '\n\n')
    f.write(texto)
log(f'bench: wrote {saida}')
