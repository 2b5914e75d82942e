// Random play on the real main window, with the other three windows: clicks on cards
// and on the places of hidden cards at random delays (so they land during flips and
// turn-backs), mixed with new games, mode switches and theme changes. After every event
// the board must be consistent, and every finished game must reach the ranking.
//
// Knobs of this test only (scripts/soak sets the first two): TWINFOLD_SOAK_JOGOS asks for
// that many finished games; TWINFOLD_SOAK_SEMENTE picks the clicks and delays (the deals
// follow the clock, so a seed repeats the choices, not the boards); TWINFOLD_SOAK_DEBUG
// prints every event that is not a card click.

// Clicks go through the window, so what lies on top at a point takes them.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/tmemoria.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "janelas/sobre/tfrmsobre.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "janelas_de_teste.h"

#include <QTest>
#include <QTimer>
#include <memory>
#include <random>

namespace {

// Games a plain test run plays: a few, well under two minutes.
constexpr int jogos_padrao = 3;
constexpr std::uint32_t semente_padrao = 20240611;
// A game that has not ended after this many events is stuck.
constexpr int eventos_max_por_jogo = 3000;

int numero_do_ambiente(const char *nome, int padrao)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nome, &ok);
    return ok && n > 0 ? n : padrao;
}

} // namespace

class tst_soak : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    std::mt19937 sorte;
    QTimer vigia;  // answers the modal windows the play opens

    // What the watcher saw.
    int vitorias = 0;
    int vitorias_dois = 0;
    int nomes_gravados = 0;
    QStringList falhas_modais;
    bool tema_pedido = false;
    int temas_trocados = 0;

    EstadoJogo &e() { return memoria->jogo().estado; }
    Figura *ficha(int c) { return memoria->fundo()->matriz().at(c); }
    bool oculta(int c) { return ficha(c)->isHidden(); }

    int sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorte); }

    QPoint centro(int c) { return ficha(c)->geometry().center(); }

    // The overlay sits 8 pixels in from the left edge of the card it covers.
    bool sobre(const Animacao *a, int c) { return !a->isHidden() && a->pos() == ficha(c)->pos() + QPoint(8, 0); }

    bool sob_virada(int c) { return memoria->fundo()->animtimer()->ligado() && memoria->fundo()->celula_anim() == c && sobre(memoria->fundo()->anim(), c); }
    bool sob_desvira(int c)
    {
        if (!memoria->fundo()->desviratimer()->ligado())
            return false;
        return (c == memoria->fundo()->celula_desvira1() && sobre(memoria->fundo()->anim1(), c)) || (c == memoria->fundo()->celula_desvira2() && sobre(memoria->fundo()->anim2(), c));
    }

    qint64 chave_face(int c)
    {
        const int slot = slot_face(tema, e().cartas[std::size_t(c)]);
        return imagens::figura(QString::fromStdString(figuras().at(std::size_t(slot))), QSize(), memoria->devicePixelRatioF()).cacheKey();
    }

    // The board's invariants; an empty string when they hold.
    QString confere(const char *onde)
    {
        const auto erro = [&](const QString &s) { return QStringLiteral("%1: %2").arg(QLatin1String(onde), s); };
        if (!mensagens.isEmpty())
            return erro(QStringLiteral("message box: ") + mensagens.join(QStringLiteral(" | ")));
        if (!falhas_modais.isEmpty())
            return erro(falhas_modais.join(QStringLiteral(" | ")));
        const EstadoJogo &s = e();
        // One flip overlay and one pair of turn-back overlays, each shown exactly while its timer runs.
        if (memoria->fundo()->anim()->isHidden() == memoria->fundo()->animtimer()->ligado())
            return erro(QStringLiteral("flip overlay and its timer disagree"));
        if (memoria->fundo()->anim1()->isHidden() == memoria->fundo()->desviratimer()->ligado()
            || memoria->fundo()->anim2()->isHidden() == memoria->fundo()->desviratimer()->ligado())
            return erro(QStringLiteral("turn-back overlays and their timer disagree"));
        if (s.acertos != s.pontos1 + s.pontos2)
            return erro(QStringLiteral("acertos %1 != %2 + %3").arg(s.acertos).arg(s.pontos1).arg(s.pontos2));
        if (s.acertos < 0 || s.acertos >= total_pares)
            return erro(QStringLiteral("acertos %1 outside a game").arg(s.acertos));
        if (s.modo_arcade && s.pontos2 != 0)
            return erro(QStringLiteral("second player scored in one-player mode"));

        // Hidden cards are removed (off the board for good) or under their own overlay.
        std::array<int, total_pares> removidas_do_valor{}, cobertas_do_valor{};
        int removidas = 0, cobertas = 0, faces = 0;
        const qint64 verso = memoria->fundo()->padrao()->figura().cacheKey();
        for (int c = 0; c < total_celulas; ++c) {
            const std::size_t v = std::size_t(s.cartas[std::size_t(c)]);
            if (oculta(c)) {
                if (sob_virada(c) || sob_desvira(c)) {
                    ++cobertas;
                    ++cobertas_do_valor[v];
                } else {
                    ++removidas;
                    ++removidas_do_valor[v];
                }
                continue;
            }
            // A card in sight shows its back or its own face of the current theme.
            const qint64 k = ficha(c)->figura().cacheKey();
            if (k != verso) {
                if (k != chave_face(c))
                    return erro(QStringLiteral("cell %1 shows a picture that is neither its back nor its face").arg(c));
                ++faces;
            }
        }
        // A match takes a pair; its second card may still be under its flip.
        if (removidas > 2 * s.acertos || 2 * s.acertos > removidas + cobertas)
            return erro(QStringLiteral("%1 removed and %2 covered for %3 matches").arg(removidas).arg(cobertas).arg(s.acertos));
        for (int v = 0; v < total_pares; ++v)
            if (removidas_do_valor[std::size_t(v)] == 1 && cobertas_do_valor[std::size_t(v)] == 0)
                return erro(QStringLiteral("one card of value %1 is off the board, its pair is not").arg(v));
        // At most the two cards of the last attempt are face up.
        if (faces > 2)
            return erro(QStringLiteral("%1 cards face up").arg(faces));

        // The scoreboards say what the state says.
        const QString p1 = memoria->placar1ouARC()->texto();
        if (s.modo_arcade ? p1 != QString::number(s.pares_virados) : p1 != QString::number(s.pontos1))
            return erro(QStringLiteral("left scoreboard reads %1").arg(p1));
        if (!s.modo_arcade && memoria->placar2outempo()->texto() != QString::number(s.pontos2))
            return erro(QStringLiteral("right scoreboard reads %1").arg(memoria->placar2outempo()->texto()));
        return {};
    }

    // Once the animations are over nothing is covered: the count is exact.
    QString confere_em_repouso()
    {
        // 150 ms timers; a loaded machine (the sanitizer build) may run them late.
        QElapsedTimer t;
        t.start();
        do
            QTest::qWait(20);
        while ((memoria->fundo()->animtimer()->ligado() || memoria->fundo()->desviratimer()->ligado()) && t.elapsed() < 10000);
        if (memoria->fundo()->animtimer()->ligado() || memoria->fundo()->desviratimer()->ligado())
            return QStringLiteral("an animation still runs 10 s after the last event");
        int removidas = 0;
        for (int c = 0; c < total_celulas; ++c)
            removidas += oculta(c);
        if (removidas != 2 * e().acertos)
            return QStringLiteral("at rest %1 cards off the board for %2 matches").arg(removidas).arg(e().acertos);
        return confere("at rest");
    }

    // The other card of the pair of `c`, or -1.
    int par_de(int c)
    {
        for (int o = 0; o < total_celulas; ++o)
            if (o != c && e().cartas[std::size_t(o)] == e().cartas[std::size_t(c)])
                return o;
        return -1;
    }

    // Mostly a card whose pair is known, so games end; sometimes any place on the board.
    int escolhe_celula()
    {
        if (sorteia(0, 99) < 15)
            return sorteia(0, total_celulas - 1);
        if (e().selecao == 1 && sorteia(0, 19) > 0) {
            const int o = par_de(e().primeira);
            if (o >= 0 && !(oculta(o) && !sob_virada(o) && !sob_desvira(o)))
                return o;
        }
        std::vector<int> na_mesa;
        for (int c = 0; c < total_celulas; ++c)
            if (!oculta(c))
                na_mesa.push_back(c);
        if (na_mesa.empty())
            return sorteia(0, total_celulas - 1);
        return na_mesa[std::size_t(sorteia(0, int(na_mesa.size()) - 1))];
    }

    void clica(QWidget *w, QPoint onde = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, onde); }

    // Answers whatever modal window the play opened: the ranking at the end of a game,
    // the theme picker after a theme click.
    void responde_modal()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible())
            return;
        if (m == frmTop10) {
            vigia.stop();  // the clicks below may run loops of their own
            const EstadoJogo &s = e();
            if (s.acertos != total_pares)
                falhas_modais << QStringLiteral("ranking opened with %1 matches").arg(s.acertos);
            for (int c = 0; c < total_celulas; ++c)
                if (!oculta(c) && s.acertos == total_pares)
                    falhas_modais << QStringLiteral("cell %1 on the board at the end").arg(c);
            ++vitorias;
            vitorias_dois += !s.modo_arcade;
            if (s.modo_arcade && !frmTop10->plname->isHidden()) {
                const QString nome = QStringLiteral("Soak %1").arg(vitorias);
                frmTop10->edname->setText(nome);
                const Classificacao pos = frmTop10->posicoes();
                clica(frmTop10->btnclose);
                // Stored in memory and on disk at the rows the game reached.
                TRecordes lidos;
                le_recordes(lidos);
                const std::string esperado = " " + nome.toStdString();
                const struct {
                    std::int32_t linha;
                    const std::array<NomeRecorde, 11> &nomes;
                } tabelas[] = {{pos.pos_rapido, lidos.nomes_rapido}, {pos.pos_pares, lidos.nomes_pares}};
                for (const auto &t : tabelas)
                    if (t.linha != fora_do_top10 && texto_nome(t.nomes.at(std::size_t(t.linha))) != esperado)
                        falhas_modais << QStringLiteral("name not stored at row %1").arg(t.linha);
                ++nomes_gravados;
            } else {
                clica(frmTop10->btnclose);
            }
            if (frmTop10->isVisible())
                frmTop10->close();
            vigia.start();
            return;
        }
        if (m == temas && tema_pedido) {
            tema_pedido = false;
            std::vector<int> abas;
            for (int i = 0; i < temas->tabMaster->count(); ++i)
                if (temas->tabMaster->isTabVisible(i))
                    abas.push_back(i);
            temas->tabMaster->setCurrentIndex(abas[std::size_t(sorteia(0, int(abas.size()) - 1))]);
            clica(temas->btnfecha);
            if (temas->isVisible())
                temas->close();
            ++temas_trocados;
            return;
        }
        falhas_modais << QStringLiteral("unexpected modal window %1").arg(m->objectName());
        m->close();
    }

private slots:
    void init();
    void cleanup();
    void jogo_aleatorio();
};

void tst_soak::init()
{
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    vigia.setInterval(5);
    connect(&vigia, &QTimer::timeout, this, &tst_soak::responde_modal, Qt::UniqueConnection);
    vigia.start();
}

void tst_soak::cleanup()
{
    vigia.stop();
    janelas.reset();
    responde_caixas({});
}

void tst_soak::jogo_aleatorio()
{
    const int jogos = numero_do_ambiente("TWINFOLD_SOAK_JOGOS", jogos_padrao);
    const auto semente = std::uint32_t(numero_do_ambiente("TWINFOLD_SOAK_SEMENTE", int(semente_padrao)));
    sorte.seed(semente);
    qInfo("soak: seed %u, %d games", semente, jogos);

    int eventos = 0, cartas_clicadas = 0, novos = 0, trocas_modo = 0, eventos_no_jogo = 0;
    int interrupcao = sorteia(1, 60);
    QString falha = confere("start");
    QVERIFY2(falha.isEmpty(), qPrintable(falha));

    while (vitorias < jogos) {
        // Rare enough that most games end.
        int r = sorteia(0, 999);
        // After a finished game the mode switches, so both modes see games to the end;
        // and once in every game, at a random moment, a new game or a theme change.
        if (eventos_no_jogo == 0 && eventos > 0)
            r = 2;
        if (eventos_no_jogo == interrupcao) {
            r = vitorias % 2 ? 4 : 0;
            interrupcao = -1;
        }
        const int vitorias_antes = vitorias;
        const int acertos_antes = e().acertos;
        const char *evento;
        if (r < 2) {
            evento = "new game";
            ++novos;
            clica(memoria->btnnovo());
        } else if (r < 4) {
            evento = "mode switch";
            ++trocas_modo;
            const bool modo = e().modo_arcade;
            clica(memoria->btnarcade()->isHidden() ? memoria->btnversus() : memoria->btnarcade());
            QVERIFY2(e().modo_arcade != modo, "the mode switch did not switch");
        } else if (r < 5) {
            evento = "theme change";
            tema_pedido = true;
            clica(memoria->btntema());
            if (tema_pedido)
                falhas_modais << QStringLiteral("the theme picker did not open");
            tema_pedido = false;
        } else {
            evento = "card click";
            ++cartas_clicadas;
            const int c = escolhe_celula();
            // Now and then off the card's centre, still on its place.
            const QPoint desvio(sorteia(-30, 30), sorteia(-25, 25));
            clica(memoria->fundo(), centro(c) + (sorteia(0, 3) == 0 ? desvio : QPoint()));
        }
        ++eventos;
        ++eventos_no_jogo;
        if (qEnvironmentVariableIsSet("TWINFOLD_SOAK_DEBUG") && qstrcmp(evento, "card click") != 0)
            qInfo("event %d: %s (arcade %d, wins %d, acertos %d)", eventos, evento, e().modo_arcade, vitorias, e().acertos);

        falha = confere(evento);
        QVERIFY2(falha.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(eventos).arg(falha)));
        // A game that ended went through the ranking, and only then.
        if (vitorias != vitorias_antes) {
            QVERIFY2(acertos_antes == total_pares - 1 && qstrcmp(evento, "card click") == 0,
                     qPrintable(QStringLiteral("ranking after %1 with %2 matches").arg(evento).arg(acertos_antes)));
            QCOMPARE(e().acertos, 0);
            eventos_no_jogo = 0;
            interrupcao = sorteia(1, 60);
            falha = confere_em_repouso();
            QVERIFY2(falha.isEmpty(), qPrintable(falha));
            for (int c = 0; c < total_celulas; ++c)
                QVERIFY(!oculta(c));
        } else if (qstrcmp(evento, "card click") == 0) {
            QVERIFY(e().acertos == acertos_antes || e().acertos == acertos_antes + 1);
        }
        QVERIFY2(eventos_no_jogo < eventos_max_por_jogo, "a game does not end");

        QTest::qWait(sorteia(0, 300));
        falha = confere("after the wait");
        QVERIFY2(falha.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(eventos).arg(falha)));
        if (sorteia(0, 49) == 0) {
            falha = confere_em_repouso();
            QVERIFY2(falha.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(eventos).arg(falha)));
        }
    }
    qInfo("soak: %d games finished, %d events (%d card clicks, %d new games, %d mode switches, %d theme changes), "
          "%d two-player games, %d names stored",
          vitorias, eventos, cartas_clicadas, novos, trocas_modo, temas_trocados, vitorias_dois, nomes_gravados);
    QCOMPARE(vitorias, jogos);
}

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"
