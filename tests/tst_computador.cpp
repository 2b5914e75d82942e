// The computer as player 2 on the real board: whole games against each level, what a person
// may do meanwhile, a new deal and a mode switch in the middle of its move, its plate, its
// lines and the choice kept in the settings.
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "janelas_de_teste.h"

#include "janelas/memo/computador.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/sistema/ajustes.h"
#include "plataforma/sistema/aplicacao.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

class tst_computador : public QObject {
    Q_OBJECT
    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    QTemporaryDir m_config;  // the settings file it writes

    static EstadoJogo &e() { return memoria->jogo().estado; }
    // Player 1 turns a card from the keyboard, as Space on the focused card does.
    static void vira(int celula) { memoria->fundo()->fichaTecla(celula); }
    // Player 1 misses (the first cards of two pairs), which hands the turn over.
    static bool erra()
    {
        const auto p = pares();
        vira(p[0].a);
        if (!QTest::qWaitFor([] { return !animando(); }))
            return false;
        vira(p[1].a);
        return true;
    }
    // Nothing of the computer's move is left: no step waiting, no card of it face-up.
    static bool sem_lance_pendente()
    {
        const EstadoJogo &s = e();
        return !memoria->computador()->passo().isActive() && s.selecao == 0 && s.vez == 1;
    }
    // After a deal the cards take clicks once the loop comes back.
    static bool cartas_prontas()
    {
        return memoria->fundo()->matriz().at(0)->isEnabled();
    }
    // Waits for player 1's turn with the board at rest (or for the game's end).
    static bool espera_vez_do_jogador(const bool &fim)
    {
        QElapsedTimer t;
        t.start();
        while (!(fim || (e().vez == 1 && !animando())) && t.elapsed() < 60000)
            QTest::qWait(5);
        return fim || (e().vez == 1 && !animando());
    }

private slots:
    void initTestCase()
    {
        Aplicacao::prepara_fontes();
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        Computador::define_ritmo_ms(5);
    }
    void init()
    {
        QFile::remove(ajustes::arquivo());
        janelas = janelas_anotando(mensagens);
        QVERIFY(janelas->pronta());
        QVERIFY(QTest::qWaitForWindowActive(memoria));
    }
    void cleanup()
    {
        janelas.reset();
        responde_caixas({});
        QFile::remove(ajustes::arquivo());
    }

    void partida_inteira_data();
    void partida_inteira();
    void escolha_pelo_menu();
    void espera_outra_janela();
    void tema_ou_minimizada_na_vez_data();
    void tema_ou_minimizada_na_vez();
};

void tst_computador::partida_inteira_data()
{
    QTest::addColumn<int>("nivel");
    QTest::newRow("easy") << int(Nivel::facil);
    QTest::newRow("fair") << int(Nivel::justo);
    QTest::newRow("sharp") << int(Nivel::afiado);
}

void tst_computador::partida_inteira()
{
    QFETCH(int, nivel);
    memoria->escolhe_jogador2(Nivel(nivel));
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(!e().modo_arcade);
    QVERIFY(memoria->computador()->em_jogo());
    QCOMPARE(memoria->jog2()->accessibleName(), QStringLiteral("Computer"));
    QVERIFY(memoria->aviso()->texto().startsWith(QStringLiteral("New game against the computer, ")));

    // A miss, so the computer plays; its first card turned, a new deal: nothing of its move
    // stays, and the board is face-down. Its pace here leaves time to look between its cards.
    Computador::define_ritmo_ms(300);
    auto p = pares();
    QVERIFY(erra());
    QCOMPARE(e().vez, 2);
    QCOMPARE(memoria->aviso()->texto().endsWith(QStringLiteral("The computer is playing.")), true);
    QTRY_VERIFY(e().vez == 2 && e().selecao == 1);
    QVERIFY(memoria->aviso()->texto().startsWith(QStringLiteral("Computer: row ")));
    // Its turn: a person's click turns nothing.
    const int sua = e().primeira;
    for (int c = 0; c < total_celulas; ++c)
        if (c != sua && memoria->fundo()->matriz().at(c)->isVisible()) {
            vira(c);
            break;
        }
    QCOMPARE(e().selecao, 1);
    QCOMPARE(e().primeira, sua);
    memoria->btnnovoClick();
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(sem_lance_pendente());
    for (int c = 0; c < total_celulas; ++c)
        QVERIFY(!memoria->jogo().para_cima(c));
    // The same in the middle of its move by a mode switch, there and back.
    QVERIFY(erra());
    QTRY_VERIFY(e().vez == 2 && e().selecao == 1);
    memoria->btnarcadeClick();
    QVERIFY(e().modo_arcade);
    QVERIFY(!memoria->computador()->passo().isActive());
    memoria->btnarcadeClick();
    QVERIFY(sem_lance_pendente());
    QTRY_VERIFY(cartas_prontas());
    Computador::define_ritmo_ms(5);

    // A whole game: player 1 misses on every other turn and takes a pair on the others.
    bool fim = false;
    int pontos1 = 0, pontos2 = 0;
    no_modal([&](QWidget *m) {
        pontos1 = e().pontos1;
        pontos2 = e().pontos2;
        fim = true;
        QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton);
        m->close();
    });
    p = pares();
    int vezes = 0, computador_jogou = 0;
    while (!fim && vezes < 400) {
        QVERIFY(espera_vez_do_jogador(fim));
        if (fim)
            break;
        std::vector<int> na_mesa;
        for (int c = 0; c < total_celulas; ++c)
            if (memoria->fundo()->matriz().at(c)->isVisible() || memoria->jogo().para_cima(c))
                na_mesa.push_back(c);
        const int a = na_mesa.front();
        const Par &par = p[std::size_t(e().cartas[std::size_t(a)])];
        const int b = ++vezes % 2 || na_mesa.size() == 2 ? (par.a == a ? par.b : par.a) : na_mesa.back();
        vira(a);
        QTRY_VERIFY(!animando());
        vira(b);
        computador_jogou += !fim && e().vez == 2;
    }
    QVERIFY(fim);
    QCOMPARE(pontos1 + pontos2, total_pares);
    QVERIFY(computador_jogou > 0);
    // The end deals again, still against the computer, with nothing pending.
    QVERIFY(sem_lance_pendente());
    QVERIFY(!e().modo_arcade);
    QVERIFY(mensagens.isEmpty());
}

void tst_computador::escolha_pelo_menu()
{
    // The menu: a person by default; the computer chosen switches to two players and deals,
    // and is kept for the next run, which still starts with one player. Player 2's plates,
    // hidden in one-player mode, show the picture of whoever plays when they show.
    const auto placa = [](const char *nome) {
        return imagens::figura(QString::fromLatin1(nome), QSize(), memoria->devicePixelRatioF()).toImage();
    };
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QMenu *menu = memoria->menu();
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("pessoa"))->isChecked());
    menu->findChild<QAction *>(QStringLiteral("computador_justo"))->trigger();
    menu->close();
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(!e().modo_arcade);
    QCOMPARE(ajustes::le_computador(ajustes::arquivo()), std::optional<Nivel>(Nivel::justo));
    QCOMPARE(memoria->vez2()->accessibleName(), QStringLiteral("Computer's turn"));
    QCOMPARE(memoria->jog2()->figura().toImage(), placa("jogpc"));

    janelas.reset();
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
    QVERIFY(e().modo_arcade);
    QCOMPARE(memoria->computador()->nivel(), std::optional<Nivel>(Nivel::justo));
    memoria->btnarcadeClick();
    QVERIFY(memoria->computador()->em_jogo());
    QCOMPARE(memoria->jog2()->accessibleName(), QStringLiteral("Computer"));
    QCOMPARE(memoria->jog2()->figura().toImage(), placa("jogpc"));
    QVERIFY(erra());
    QCOMPARE(e().vez, 2);
    QVERIFY(!memoria->vez2()->isHidden());
    QCOMPARE(memoria->vez2()->figura().toImage(), placa("vezpc"));

    // Back to a person: the plates say player 2 again, and nothing of the computer runs.
    memoria->escolhe_jogador2(std::nullopt);
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(!memoria->computador()->em_jogo());
    QCOMPARE(memoria->jog2()->accessibleName(), QStringLiteral("Player 2"));
    QCOMPARE(memoria->jog2()->figura().toImage(), placa("jog2"));
    QVERIFY(erra());
    QCOMPARE(e().vez, 2);
    QVERIFY(!memoria->vez2()->isHidden());
    QCOMPARE(memoria->vez2()->figura().toImage(), placa("vez2"));
    QVERIFY(!memoria->computador()->passo().isActive());
    QCOMPARE(ajustes::le_computador(ajustes::arquivo()), std::optional<Nivel>());

    // One player again: the hidden plates let their pictures go; the computer chosen from
    // there brings them back as its own.
    memoria->btnarcadeClick();
    QVERIFY(e().modo_arcade);
    QVERIFY(memoria->jog2()->figura().isNull() && memoria->vez2()->figura().isNull());
    memoria->escolhe_jogador2(Nivel::facil);
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(!e().modo_arcade);
    QCOMPARE(memoria->jog2()->figura().toImage(), placa("jogpc"));
    QCOMPARE(memoria->jog2()->size(), imagens::tamanho_natural(QStringLiteral("jogpc")));
    QVERIFY(memoria->vez2()->isHidden());
    QCOMPARE(memoria->vez2()->size(), imagens::tamanho_natural(QStringLiteral("vezpc")));
}

void tst_computador::espera_outra_janela()
{
    // The About window over the board: the computer's steps come and go, and it turns nothing
    // until the window closes; then it plays on.
    memoria->escolhe_jogador2(Nivel::afiado);
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(erra());
    QCOMPARE(e().vez, 2);
    int passos = 0;
    bool virou = false;
    no_modal([&](QWidget *m) {
        // Several of its steps pass while the window is open.
        QElapsedTimer t;
        t.start();
        while (passos < 5 && t.elapsed() < 10000) {
            QSignalSpy fim(&memoria->computador()->passo(), &QTimer::timeout);
            QVERIFY(fim.wait(2000));
            ++passos;
        }
        virou = e().selecao != 0 || e().vez != 2;
        m->close();
    });
    memoria->btnsobreClick();
    QCOMPARE(passos, 5);
    QVERIFY(!virou);
    QTRY_VERIFY(e().selecao == 1 || e().vez == 1);
}

void tst_computador::tema_ou_minimizada_na_vez_data()
{
    QTest::addColumn<bool>("tema");
    QTest::newRow("a theme chosen") << true;
    QTest::newRow("window minimised") << false;
}

void tst_computador::tema_ou_minimizada_na_vez()
{
    // On the computer's turn: a theme chosen deals again, and nothing of its move turns a
    // card of the new deal; a minimised window holds its move until the window is back.
    QFETCH(bool, tema);
    memoria->escolhe_jogador2(Nivel::afiado);
    QTRY_VERIFY(cartas_prontas());
    QVERIFY(erra());
    QCOMPARE(e().vez, 2);
    // Several of its steps come and go while the board is out of view.
    const auto passos_sem_virar = [] {
        for (int i = 0; i < 5; ++i) {
            QSignalSpy passo(&memoria->computador()->passo(), &QTimer::timeout);
            if (!passo.wait(2000) || e().selecao != 0 || e().vez != 2)
                return false;
        }
        return true;
    };
    bool esperou = false;
    if (tema) {
        no_modal([&](QWidget *m) {
            esperou = passos_sem_virar();
            QTabWidget *abas = m->findChild<QTabWidget *>();
            QVERIFY(abas);
            abas->setCurrentIndex(1);
            QTest::mouseClick(temas->btnfecha, Qt::LeftButton);
        });
        memoria->btntemaClick();
        QVERIFY(esperou);
        QTRY_VERIFY(cartas_prontas());
        QVERIFY(sem_lance_pendente());
        for (int c = 0; c < total_celulas; ++c)
            QVERIFY(!memoria->jogo().para_cima(c));
        // The new deal goes on as any: a miss, and the computer plays.
        QVERIFY(erra());
    } else {
        memoria->showMinimized();
        esperou = passos_sem_virar();
        memoria->showNormal();
        QVERIFY(esperou);
    }
    QTRY_VERIFY(e().selecao == 1 || e().vez == 1);
    QVERIFY(mensagens.isEmpty());
}

QTEST_MAIN(tst_computador)
#include "tst_computador.moc"
