// The game's benchmark probe, linked into the game only in a benchmark build.
// It does nothing unless TWINFOLD_BENCH names a scenario:
//   partida   write the first frame's time and end
//   fica      stay (TWINFOLD_BENCH_FIM ms, then end); TWINFOLD_BENCH_RELOGIO=1 turns one
//             card 300 ms after the first frame, which starts the clock;
//             TWINFOLD_BENCH_REPOUSO ms after the first frame, the memory at rest
//   temas     open the theme picker twice, timing click to the frame with its faces
//   cliques   TWINFOLD_BENCH_CLIQUES clicks on cards, never a pair, 200 ms apart: click to
//             response frame, flip and turn-back lengths
//   relogio   turn one card, then report every clock text change for
//             TWINFOLD_BENCH_SEGUNDOS s and the text half a tick after that
#include "sonda.h"

#include "janelas/memo/mesa.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/rotulo.h"
#include "janelas/temas/ttemas.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <memory>

namespace {

constexpr int espaco_cliques = 200;

bool faces_prontas()
{
    if (!temas || !temas->isVisible())
        return false;
    const QWidget *aba = temas->tabMaster->currentWidget();
    int prontas = 0;
    for (const Figura *f : temas->faces)
        if (f && f->parentWidget() == aba) {
            if (f->figura().isNull())
                return false;
            ++prontas;
        }
    return prontas > 0;
}

void abre_temas(int vez)
{
    sonda::depois(vez == 1 ? 1000 : 500, [vez] {
        temas->setObjectName(QStringLiteral("temas"));
        const qint64 t0 = sonda::agora_ns();
        sonda::espera_quadro(QStringLiteral("temas"), faces_prontas, [t0, vez](qint64 t) {
            sonda::escreve(QStringLiteral("temas%1 %2").arg(vez).arg(sonda::ms(t0, t)));
            QMetaObject::invokeMethod(temas, [] { temas->reject(); }, Qt::QueuedConnection);
            if (vez == 1)
                abre_temas(2);
            else
                sonda::depois(300, sonda::termina);
        });
        sonda::clica(memoria->btntema());  // returns when the picker is closed
    });
}

// Pair k is cell 3k with 3k+1 (or 3k+2 when those two match): consecutive pairs
// never share a cell, and no pair ever matches, so no game ends.
int celula_do_clique(int i)
{
    const int base = (3 * (i / 2)) % total_celulas;
    if (i % 2 == 0)
        return base;
    const auto &cartas = memoria->jogo().estado.cartas;
    return cartas[std::size_t(base)] == cartas[std::size_t(base + 1)] ? base + 2 : base + 1;
}

void clique(int i, int total)
{
    if (i >= total) {
        sonda::depois(300, sonda::termina);
        return;
    }
    const int c = celula_do_clique(i);
    Figura *carta = memoria->fundo()->matriz()[std::size_t(c)];
    const QString nome = QStringLiteral("memoria");
    const qint64 t0 = sonda::agora_ns();
    sonda::espera_quadro(
        nome, [carta] { return carta->isHidden() && memoria->fundo()->anim()->isVisible(); },
        [t0](qint64 t) { sonda::escreve(QStringLiteral("resposta %1").arg(sonda::ms(t0, t))); });
    sonda::espera_quadro(
        nome, [] { return !memoria->fundo()->anim()->isVisible(); },
        [t0](qint64 t) { sonda::escreve(QStringLiteral("virada %1").arg(sonda::ms(t0, t))); });
    // The first click of every pair but the first turns the last pair back.
    if (i % 2 == 0 && i > 0)
        sonda::espera_quadro(
            nome, [] { return !memoria->fundo()->anim1()->isVisible(); },
            [t0](qint64 t) { sonda::escreve(QStringLiteral("desvirada %1").arg(sonda::ms(t0, t))); });
    sonda::clica(carta);
    sonda::depois(espaco_cliques, [i, total] { clique(i + 1, total); });
}

void observa_relogio(qint64 t0, std::shared_ptr<QString> ultimo)
{
    sonda::espera_quadro(
        QStringLiteral("memoria"),
        [ultimo] { return memoria->placar2outempo()->texto() != *ultimo; },
        [t0, ultimo](qint64 t) {
            *ultimo = memoria->placar2outempo()->texto();
            sonda::escreve(QStringLiteral("tique %1 %2").arg(*ultimo).arg(sonda::ms(t0, t)));
            observa_relogio(t0, ultimo);
        });
}

void relogio()
{
    sonda::depois(500, [] {
        const int segundos = sonda::parametro("SEGUNDOS", 60);
        const qint64 t0 = sonda::agora_ns();
        sonda::clica(memoria->fundo()->matriz()[0]);
        observa_relogio(t0, std::make_shared<QString>(memoria->placar2outempo()->texto()));
        sonda::depois(segundos * 1000 + 500, [t0] {
            sonda::escreve(QStringLiteral("relogio %1 %2")
                               .arg(memoria->placar2outempo()->texto())
                               .arg(sonda::ms(t0, sonda::agora_ns())));
            sonda::termina();
        });
    });
}

void primeiro_quadro(qint64 t)
{
    const QString c = sonda::cenario();
    sonda::escreve(QStringLiteral("quadro %1").arg(t));
    if (c == QLatin1String("partida")) {
        sonda::termina();
        return;
    }
    sonda::fim_programado();
    sonda::repouso_programado();
    if (c == QLatin1String("fica") && sonda::parametro("RELOGIO", 0))
        sonda::depois(300, [] {
            sonda::clica(memoria->fundo()->matriz()[0]);
            sonda::escreve(QStringLiteral("clique %1").arg(sonda::agora_ns()));
        });
    else if (c == QLatin1String("temas"))
        abre_temas(1);
    else if (c == QLatin1String("cliques"))
        sonda::depois(1000, [] { clique(0, sonda::parametro("CLIQUES", 50)); });
    else if (c == QLatin1String("relogio"))
        relogio();
}

void inicia()
{
    if (sonda::cenario().isEmpty())
        return;
    sonda::espera_quadro(QStringLiteral("memoria"), [] { return memoria && memoria->isVisible(); },
                         primeiro_quadro);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(inicia)
