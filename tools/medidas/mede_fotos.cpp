// What the theme of the player's own pictures costs: the game's memory with the Default theme
// dealt and every face shown, then after choosing a folder, dealing from it and showing every
// face; and how long the folder took to read (listing, then the first 27 faces made).
// Usage: mede_fotos FOLDER [--mostra SECONDS]   (on a display or QT_QPA_PLATFORM=offscreen)
//   --mostra  then turns up half the pairs and stays on the screen SECONDS, for a screenshot
#include "janelas/memo/mesa.h"
#include "plataforma/controles/figura.h"
#include "janelas/memo/tmemoria.h"
#include "janelas/temas/aba_fotos.h"
#include "janelas/temas/ttemas.h"
#include "plataforma/imagens/fotos_proprias.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/sistema/escala.h"
#include "regras/temas/catalogo.h"

#include <QElapsedTimer>
#include <QTabWidget>
#include <QFile>
#include <QTest>

#include <QGuiApplication>

#include <cstdio>
#include <vector>
#include <malloc.h>

namespace {

// Kilobytes of a line of /proc/self/status or smaps_rollup.
long kb(const char *arquivo, const char *chave)
{
    QFile f(QString::fromLatin1(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(chave))
            return l.mid(qsizetype(qstrlen(chave))).trimmed().split(' ').first().toLong();
    return -1;
}

// Shows every card's face, as a game played through would.
void mostra_faces()
{
    for (int c = 0; c < total_celulas; ++c) {
        const int slot = slot_face(tema, memoria->jogo().estado.cartas[std::size_t(c)]);
        (void)imagens::figura(QString::fromStdString(figuras().at(std::size_t(slot))), QSize(),
                              memoria->devicePixelRatioF());
    }
    QTest::qWait(200);
    malloc_trim(0);
}

void imprime(const char *o_que)
{
    std::fflush(stdout);
    std::printf("%-34s RSS %7.1f MB  private %7.1f MB  peak %7.1f MB\n", o_que,
                kb("/proc/self/status", "VmRSS:") / 1024.0,
                (kb("/proc/self/smaps_rollup", "Private_Clean:") + kb("/proc/self/smaps_rollup", "Private_Dirty:")) / 1024.0,
                kb("/proc/self/status", "VmHWM:") / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    if (argc != 2 && !(argc == 4 && qstrcmp(argv[2], "--mostra") == 0)) {
        std::fprintf(stderr, "usage: mede_fotos FOLDER [--mostra SECONDS]\n");
        return 2;
    }
    escala::aplica(QGuiApplication::primaryScreen(), QSize(Tmemoria::largura_cliente, Tmemoria::altura_cliente));
    memoria = new Tmemoria;
    memoria->show();
    static_cast<void>(QTest::qWaitForWindowExposed(memoria));
    temas = new Ttemas(memoria);
    memoria->btnnovoClick();
    mostra_faces();
    imprime("Default theme, all faces shown");

    QElapsedTimer t;
    t.start();
    temas->tabfotos->escolhe_pasta(QString::fromLocal8Bit(argv[1]));
    FotosProprias &f = FotosProprias::instancia();
    static_cast<void>(QTest::qWaitFor([&] { return f.achadas() > 0 || f.estado() != FotosProprias::Estado::lendo; }, 600000));
    const qint64 listada = t.elapsed();
    static_cast<void>(QTest::qWaitFor([&] { return f.rodada_pronta() || f.estado() == FotosProprias::Estado::poucas
                                 || f.estado() == FotosProprias::Estado::perdida; }, 600000));
    const qint64 pronta = t.elapsed();
    std::printf("folder: %d pictures; listed and checked in %lld ms, first 27 faces made at %lld ms\n",
                f.achadas(), listada, pronta);
    if (!temas->tabfotos->usa(nullptr)) {
        std::fprintf(stderr, "mede_fotos: no faces made from %s\n", argv[1]);
        return 1;
    }
    tema = tema_proprio;
    memoria->btnnovoClick();
    mostra_faces();
    // The next set is made while the game is played: wait for it too, it is held.
    static_cast<void>(QTest::qWaitFor([&] { return f.rodada_pronta(); }, 600000));
    QTest::qWait(200);
    malloc_trim(0);
    imprime("own pictures, all faces shown");
    if (argc == 4) {
        // Half the pairs found, one by one as a player would, then left on the screen.
        std::vector<int> visto(total_pares, -1);
        int feitos = 0;
        for (int c = 0; c < total_celulas && feitos < total_pares / 2; ++c) {
            int &outra = visto[std::size_t(memoria->jogo().estado.cartas[std::size_t(c)])];
            if (outra < 0) {
                outra = c;
                continue;
            }
            for (int cel : {outra, c}) {
                memoria->fundo()->fichaClick(memoria->fundo()->matriz().at(cel));
                QTest::qWait(400);
            }
            ++feitos;
        }
        // Then one card of a pair left, face up; later the picker on the pictures' tab.
        const int segundos = QByteArray(argv[3]).toInt();
        for (int c = 0; c < total_celulas; ++c)
            if (memoria->fundo()->matriz().at(c)->isVisible()) {
                memoria->fundo()->fichaClick(memoria->fundo()->matriz().at(c));
                break;
            }
        QTest::qWait(1000);
        std::printf("face shown\n");
        std::fflush(stdout);
        QTest::qWait(1000 * segundos);
        temas->tabMaster->setCurrentWidget(temas->tabfotos);
        temas->show();
        QTest::qWait(1000);
        std::printf("picker shown\n");
        std::fflush(stdout);
        QTest::qWait(1000 * segundos);
    }
    delete memoria;
    return 0;
}
