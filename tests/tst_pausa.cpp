// The pause of a one-player game: how it starts and ends, what it covers, what the key or
// click that ends it does besides (nothing), and the clock, which loses and gains no time.
#define QTEST_QPA_MOUSE_HANDLING
#include "plataforma/acessibilidade/acessivel.h"
#include "regras/tempo.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "depois_dos_timers.h"
#include "janelas/memo/mesa.h"
#include "janelas_de_teste.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>

namespace {

void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(memoria->windowHandle(), k, m);
}

void clica_direito(int celula)
{
    QTest::mouseClick(memoria->fundo(), Qt::RightButton, {}, memoria->fundo()->matriz().at(celula)->geometry().center());
}

bool coberta()
{
    const Painel *c = memoria->cobertura();
    return c && c->isVisible() && c->geometry() == memoria->fundo()->geometry()
           && memoria->cliente()->childAt(memoria->fundo()->geometry().center()) == c;
}

} // namespace

class tst_pausa : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;

    EstadoJogo &e() { return memoria->jogo().estado; }

    // Pauses the way a player does it: a key, or the menu's item.
    void pausa(const QString &como)
    {
        if (como == QLatin1String("F3"))
            tecla(Qt::Key_F3);
        else if (como == QLatin1String("Pause"))
            tecla(Qt::Key_Pause);
        else {
            memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
            memoria->menu()->findChild<QAction *>(QStringLiteral("pausa"))->trigger();
        }
    }

private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }
    void init();
    void cleanup();
    void pausa_e_cobre_data();
    void pausa_e_cobre();
    void nada_a_pausar_data();
    void nada_a_pausar();
    void retoma_sem_mais_nada_data();
    void retoma_sem_mais_nada();
    void s_diz_o_placar_e_segue_pausada();
    void tecla_segura_nao_retoma();
    void relogio_exato();
    void nunca_pausa_sozinha();
};

void tst_pausa::init()
{
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
}

void tst_pausa::cleanup()
{
    if (QMenu *m = memoria ? memoria->menu() : nullptr)
        m->close();
    janelas.reset();
    responde_caixas({});
}

void tst_pausa::pausa_e_cobre_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("Pause") << "Pause";
    QTest::newRow("F3") << "F3";
    QTest::newRow("the menu") << "menu";
}

// The clock stops, the board is covered (a click there reaches the cover, not a card), and
// the focus leaves the hidden cards for the cover, which screen readers read as it takes the
// focus: once, no line of its own. The cards are out of their sight too.
void tst_pausa::pausa_e_cobre()
{
    QFETCH(QString, como);
    clica_carta(0);
    QVERIFY(memoria->relogio()->ligado());
    QTRY_VERIFY(memoria->aviso()->em_espera().isEmpty());
    const QString antes = memoria->aviso()->texto();
    pausa(como);
    QVERIFY(memoria->pausada());
    QVERIFY(!memoria->relogio()->ligado());
    QVERIFY(coberta());
    QCOMPARE(memoria->cobertura()->texto(), QStringLiteral("Paused — press Pause to go on"));
    QCOMPARE(QAccessible::queryAccessibleInterface(memoria->cobertura())->text(QAccessible::Name), memoria->cobertura()->texto());
    QCOMPARE(memoria->focusWidget(), static_cast<QWidget *>(memoria->cobertura()));
    QCOMPARE(memoria->aviso()->texto(), antes);
    QVERIFY(memoria->fundo()->coberto());
    QVERIFY(mensagens.isEmpty());
    if (QMenu *m = memoria->menu())
        m->close();
    tecla(Qt::Key_Space);
    QVERIFY(!memoria->pausada());
    QVERIFY(!memoria->fundo()->coberto());
}

// Before the first card, in two-player mode and after the game: Pause does nothing.
void tst_pausa::nada_a_pausar_data()
{
    QTest::addColumn<QString>("quando");
    QTest::newRow("before the first card") << "inicio";
    QTest::newRow("two players, a card turned") << "dois";
}

void tst_pausa::nada_a_pausar()
{
    QFETCH(QString, quando);
    if (quando == QLatin1String("dois")) {
        memoria->btnarcadeClick();
        clica_carta(0);
        QCOMPARE(e().selecao, 1);
    }
    // The key says why, in a few words.
    const QString porque = quando == QLatin1String("dois") ? QStringLiteral("No pause in a two-player game.")
                                                           : QStringLiteral("Nothing to pause: the clock starts with the first card.");
    for (Qt::Key k : {Qt::Key_Pause, Qt::Key_F3}) {
        tecla(k);
        QVERIFY(!memoria->pausada());
        QVERIFY(!memoria->cobertura() || memoria->cobertura()->isHidden());
        QCOMPARE(memoria->aviso()->texto(), porque);
    }
    memoria->pausa();
    QVERIFY(!memoria->pausada());
    QVERIFY(!memoria->relogio()->ligado());
}

// Any key or click goes on, and does nothing else: no card turns, the ring stays, no tool
// acts, no menu opens.
void tst_pausa::retoma_sem_mais_nada_data()
{
    QTest::addColumn<QString>("como");
    for (const char *c : {"Pause", "F3", "Space", "Right", "Menu", "Ctrl+N", "M", "click on a card",
                          "right click", "click on NEW", "click on the logo"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void tst_pausa::retoma_sem_mais_nada()
{
    QFETCH(QString, como);
    clica_carta(0);
    QTRY_VERIFY(!memoria->fundo()->matriz().at(0)->isHidden());
    pausa(QStringLiteral("Pause"));
    QVERIFY(memoria->pausada());
    const int foco = memoria->fundo()->celula_foco();

    const QHash<QString, std::function<void()>> retomadas = {
        {"Pause", [] { tecla(Qt::Key_Pause); }},
        {"F3", [] { tecla(Qt::Key_F3); }},
        {"Space", [] { tecla(Qt::Key_Space); }},
        {"Right", [] { tecla(Qt::Key_Right); }},
        {"Menu", [] { tecla(Qt::Key_Menu); }},
        {"Ctrl+N", [] { tecla(Qt::Key_N, Qt::ControlModifier); }},
        {"M", [] { tecla(Qt::Key_M); }},
        {"click on a card", [] { clica_carta(1); }},
        {"right click", [] { clica_direito(1); }},
        {"click on NEW", [] { QTest::mouseClick(memoria->btnnovo(), Qt::LeftButton); }},
        {"click on the logo", [] { QTest::mouseClick(memoria->btnsobre(), Qt::LeftButton); }},
    };
    bool modal = false;
    no_modal([&](QWidget *) { modal = true; });
    retomadas.value(como)();
    QVERIFY(!memoria->pausada());
    QVERIFY(memoria->cobertura()->isHidden());
    QVERIFY(memoria->relogio()->ligado());
    QCOMPARE(memoria->aviso()->texto(), QStringLiteral("Going on"));
    QCOMPARE(memoria->focusWidget(), static_cast<QWidget *>(memoria->fundo()));

    QVERIFY(depois_dos_timers(100));  // what the key or click might have set going
    QCOMPARE(e().selecao, 1);
    QCOMPARE(e().primeira, 0);
    QCOMPARE(memoria->fundo()->celula_foco(), foco);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!modal);
    QVERIFY(mensagens.isEmpty());
    QVERIFY(som_ligado());

    // The next key or click is the game's again.
    clica_carta(1);
    QCOMPARE(e().selecao, 0);
    QCOMPARE(e().pares_virados, 1);
}

// S says the scores and the pause goes on: the clock stays stopped, the board covered.
void tst_pausa::s_diz_o_placar_e_segue_pausada()
{
    clica_carta(0);
    clica_carta(1);
    pausa(QStringLiteral("Pause"));
    QVERIFY(memoria->pausada());
    tecla(Qt::Key_S);
    QVERIFY(memoria->pausada());
    QVERIFY(coberta());
    QVERIFY(!memoria->relogio()->ligado());
    // The time the clock stopped at, as the scoreboard shows it.
    const QString hora = QString::fromStdString(texto_relogio(e().horas, e().minutos, e().segundos));
    QCOMPARE(memoria->aviso()->texto(), QStringLiteral("Pairs flipped: 1. Time: %1.").arg(hora));
    // Shift+S is another key: it goes on.
    tecla(Qt::Key_S, Qt::ShiftModifier);
    QVERIFY(!memoria->pausada());
}

// A Pause key held down repeats: the repeats do not end the pause it started.
void tst_pausa::tecla_segura_nao_retoma()
{
    clica_carta(0);
    tecla(Qt::Key_Pause);
    QVERIFY(memoria->pausada());
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repete(QEvent::KeyPress, Qt::Key_Pause, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(memoria->focusWidget(), &repete);
    }
    QVERIFY(memoria->pausada());
    tecla(Qt::Key_Pause);
    QVERIFY(!memoria->pausada());
}

// Over a pause the clock shows no tick, and it goes on with what was left of its running
// second: not a second started again, nor the pause counted. Told by the clock's own state,
// so a busy machine running its timers late changes nothing.
void tst_pausa::relogio_exato()
{
    clica_carta(0);
    QTRY_COMPARE_WITH_TIMEOUT(memoria->placar2outempo()->texto(), QStringLiteral("0:01"), 10000);
    // Some way into the second second, so that a restart would show.
    QTRY_VERIFY_WITH_TIMEOUT(memoria->relogio()->restante() >= 0 && memoria->relogio()->restante() < 600, 10000);
    QElapsedTimer ate_pausar;
    ate_pausar.start();
    const int resto = memoria->relogio()->restante();
    pausa(QStringLiteral("Pause"));
    const qint64 antes_de_parar = ate_pausar.elapsed();
    QCOMPARE(memoria->relogio()->restante(), -1);   // stopped
    const EstadoJogo antes = e();
    // Past the point where a running clock would have ticked.
    QVERIFY(depois_dos_timers(1000));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0:01"));
    QCOMPARE(e().segundos, antes.segundos);
    QCOMPARE(e().minutos, antes.minutos);

    QElapsedTimer desde_a_volta;
    desde_a_volta.start();
    tecla(Qt::Key_Pause);
    const int restante = memoria->relogio()->restante();
    const qint64 desde = desde_a_volta.elapsed();
    // What was left when it stopped, less the time spent stopping and starting: not a second.
    QVERIFY2(restante <= resto + 5 && restante >= resto - antes_de_parar - desde - 20,
             qPrintable(QStringLiteral("%1 ms left, %2 before the pause").arg(restante).arg(resto)));
    QTRY_COMPARE_WITH_TIMEOUT(memoria->placar2outempo()->texto(), QStringLiteral("0:02"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(memoria->placar2outempo()->texto(), QStringLiteral("0:03"), 10000);
}

// Another window over the game, or the game minimised: the clock runs on.
void tst_pausa::nunca_pausa_sozinha()
{
    clica_carta(0);
    int segundos_no_modal = -1;
    no_modal([&](QWidget *) {
        QTRY_VERIFY_WITH_TIMEOUT(e().segundos >= 1, 10000);
        segundos_no_modal = e().segundos;
    });
    memoria->btnsobreClick();
    QVERIFY(segundos_no_modal >= 1);
    QVERIFY(!memoria->pausada());
    memoria->showMinimized();
    const int antes = e().segundos;
    QTRY_VERIFY_WITH_TIMEOUT(e().segundos > antes, 10000);
    QVERIFY(!memoria->pausada());
    QVERIFY(!memoria->cobertura() || memoria->cobertura()->isHidden());
}

QTEST_MAIN(tst_pausa)
#include "tst_pausa.moc"
