// What a screen reader gets from the game, checked in process through Qt accessibility:
// roles, names, descriptions, actions and the events of the main window (the lines said, each
// on an object of its own; a deal that sends only what changed), the Top 10 tables read row
// by row, the picker's faces and the theme it shows, the About window, and the hidden theme
// nowhere in sight before its code. What Orca itself makes of them: tests/orca_jogador.py.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/tmemoria.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/controles/tabuleiro.h"
#include "plataforma/sistema/temporizador.h"
#include "janelas/sobre/tfrmsobre.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"
#include "regras/top10/recordes.h"
#include "janelas/top10/tfrmtop10.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include "acessibilidade_de_teste.h"
#include "depois_dos_timers.h"
#include "janelas_de_teste.h"

#include <QTest>
#include <cstring>
#include <memory>

using namespace acessibilidade_de_teste;

namespace {

QAccessibleInterface *de(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
QString nome(QObject *o) { return de(o)->text(QAccessible::Name); }
QStringList acoes(QObject *o)
{
    QAccessibleActionInterface *a = de(o)->actionInterface();
    return a ? a->actionNames() : QStringList();
}

} // namespace

class tst_acessivel : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    QStringList ditos_na_partida;

    EstadoJogo &e() { return memoria->jogo().estado; }


    void clica(int celula) { clica_carta(celula); }
    // A click in the middle of the card reaches it (no overlay over it).
    void clica_quando_ao_alcance(int c)
    {
        const QWidget *f = memoria->fundo()->matriz().at(c);
        QTRY_VERIFY_WITH_TIMEOUT(memoria->fundo()->childAt(f->geometry().center()) == f, 10000);
        clica(c);
    }
    QString face(int celula) const
    {
        return QString::fromUtf8(nome_falado(slot_face(tema, memoria->jogo().estado.cartas[std::size_t(celula)])));
    }
    static QString carta(int celula, const QString &estado)
    {
        return QStringLiteral("Row %1, column %2, %3").arg(celula / 9 + 1).arg(celula % 9 + 1).arg(estado);
    }

    // The events of one kind about one object, with the names they carried.
    static QStringList nomes_em(QAccessible::Event tipo, const QObject *o)
    {
        QStringList r;
        for (const EventoAcessivel &ev : eventos())
            if (ev.tipo == tipo && ev.objeto == o)
                r << ev.nome;
        return r;
    }
    // The lines said through a window's announcements, in order, and the objects said on.
    static QStringList avisos(const QWidget *aviso = nullptr)
    {
        QStringList r;
        for (const EventoAcessivel &ev : eventos())
            if (ev.tipo == QAccessible::ObjectShow && ev.objeto
                && ev.objeto->parent() == (aviso ? aviso : memoria->aviso()))
                r << ev.nome;
        return r;
    }
    // The names of the rows (not the tables) that took the focus in a window, in order.
    static QStringList focos_nas_linhas(const QWidget *janela)
    {
        QStringList r;
        for (const EventoAcessivel &ev : eventos())
            if (ev.tipo == QAccessible::Focus && ev.objeto && ev.objeto->parent() != janela)
                r << ev.nome;
        return r;
    }
    static QList<QObject *> objetos_dos_avisos()
    {
        QList<QObject *> r;
        for (const EventoAcessivel &ev : eventos())
            if (ev.tipo == QAccessible::ObjectShow && ev.objeto && ev.objeto->parent() == memoria->aviso())
                r << ev.objeto.data();
        return r;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ferramentas_data();
    void ferramentas();
    void tabuleiro_e_placares();
    void nomes_seguem_o_jogo();
    void eventos_do_jogo_data();
    void eventos_do_jogo();
    void entrada_no_tabuleiro_e_borda();
    void placar_pela_tecla_s_data();
    void placar_pela_tecla_s();
    void linhas_esperam_a_janela();
    void acoes_como_cliques();
    void top10_linha_a_linha();
    void painel_do_resultado();
    void faces_do_seletor();
    void seletor_diz_o_tema();
    void sobre();
    void tema_oculto_em_lugar_nenhum();
};

void tst_acessivel::initTestCase()
{
    Aplicacao::prepara_fontes();
    QVERIFY2(liga(), "accessibility cannot be switched on");
}

void tst_acessivel::init()
{
    gravando() = true;
    eventos().clear();
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
    QTRY_VERIFY(temas);
    // The start-up's line waits for the window to have the display's focus.
    QTRY_VERIFY(memoria->aviso()->em_espera().isEmpty());
    ditos_na_partida = avisos();
    zera_recordes(recordes);  // a score file, so a game's end shows its result
    eventos().clear();
}

void tst_acessivel::cleanup()
{
    gravando() = false;
    eventos().clear();
    janelas.reset();
    responde_caixas({});
}

// Tool images are buttons named by what they do, their hint as description, pressed by
// Space or Enter.
void tst_acessivel::ferramentas_data()
{
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dica");
    QTest::newRow("NEW") << "btnnovo" << "New game" << "Starts a new game without prompting.";
    QTest::newRow("1 PLAYER") << "btnarcade" << "Two players" << "Swap the game mode for 2 players without prompting.";
    QTest::newRow("2 PLAYERS") << "btnversus" << "One player" << "Swap the game mode for 1 player without prompting.";
    QTest::newRow("THEME") << "btntema" << "Choose a theme" << "Change current theme. Try it !";
    QTest::newRow("TOP10") << "btntop10" << "Top 10" << "See the best players of Twinfold 2";
    QTest::newRow("?") << "btnhelp" << "Help" << "Help file. Not avaliable yiet.";
    QTest::newRow("EXIT") << "btnsair" << "Exit" << "Exit the game without prompting.";
    QTest::newRow("logo") << "btnsobre" << "About Twinfold 2" << "About Twinfold 2: email, homepage, etc";
}

void tst_acessivel::ferramentas()
{
    QFETCH(QString, objeto);
    QFETCH(QString, nome);
    QFETCH(QString, dica);
    auto *f = memoria->findChild<Figura *>(objeto);
    QVERIFY(f);
    QAccessibleInterface *i = de(f);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), nome);
    QCOMPARE(i->text(QAccessible::Description), dica);
    // In the window's tree, where a screen reader finds it.
    QVERIFY(nos(memoria).contains(i));
    QCOMPARE(i->state().invisible, f->isHidden());
    QCOMPARE(acoes(f).contains(QAccessibleActionInterface::pressAction()), !f->isHidden());
    // One key: AT-SPI reads a second as an accelerator, and a screen reader would say it.
    QCOMPARE(i->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    QVERIFY(i->state().focusable);
}

// The board is a group of 54 card buttons, in reading order, named by place and state; the
// scoreboards say what they show, after their captions; the lines are notifications on a
// status bar; the client area that only centres the controls is not listed; nothing else the
// player sees is unnamed, and every node is its parent's child.
void tst_acessivel::tabuleiro_e_placares()
{
    QCOMPARE(de(memoria)->role(), QAccessible::Window);
    QVERIFY(!nos(memoria).contains(de(memoria->cliente())));
    QCOMPARE(de(memoria->fundo())->parent(), de(memoria));
    QCOMPARE(nome(memoria), QStringLiteral("Twinfold  2 - Quen417 -tramboli-"));
    QAccessibleInterface *t = de(memoria->fundo());
    QCOMPARE(t->role(), QAccessible::Grouping);
    QCOMPARE(t->text(QAccessible::Name), QStringLiteral("Board"));
    QVERIFY(t->text(QAccessible::Description).contains(QStringLiteral("Arrow keys")));
    QCOMPARE(t->childCount(), total_celulas);
    for (int c = 0; c < total_celulas; ++c) {
        QAccessibleInterface *i = t->child(c);
        QCOMPARE(i->object(), static_cast<QObject *>(memoria->fundo()->matriz().at(c)));
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), carta(c, QStringLiteral("face down")));
        QCOMPARE(i->parent(), t);
        QCOMPARE(t->indexOfChild(i), c);
        QCOMPARE(i->state().focused, c == 0);
    }
    QCOMPARE(t->focusChild(), t->child(0));
    // Read after their captions ("Pairs flipped", "Time"): the numbers alone.
    QCOMPARE(nome(memoria->lblpares()), QStringLiteral("Pairs flipped"));
    QCOMPARE(nome(memoria->placar1ouARC()), QStringLiteral("0"));
    QCOMPARE(nome(memoria->lbltempo()), QStringLiteral("Time"));
    QCOMPARE(nome(memoria->placar2outempo()), QStringLiteral("0"));
    QCOMPARE(de(memoria->placar1ouARC())->role(), QAccessible::StaticText);
    QAccessibleInterface *aviso = de(memoria->aviso());
    QCOMPARE(aviso->role(), QAccessible::StatusBar);
    QVERIFY(aviso->childCount() > 1);
    for (int i = 0; i < aviso->childCount(); ++i)
        QCOMPARE(aviso->child(i)->role(), QAccessible::Notification);

    for (QAccessibleInterface *n : nos(memoria)) {
        const QAccessible::Role r = n->role();
        const QByteArray quem = n->object() ? n->object()->objectName().toLatin1() : "?";
        if (r == QAccessible::Button || r == QAccessible::Graphic || r == QAccessible::StaticText)
            QVERIFY2(!n->text(QAccessible::Name).isEmpty(), quem);
        QVERIFY2(r != QAccessible::Client, quem);  // no filler
        // The focus ring and the animations lying on the board are not listed among the cards.
        QVERIFY(!n->object() || n->object()->objectName() != QLatin1String("anel_foco"));
        if (n != de(memoria)) {
            QAccessibleInterface *p = n->parent();
            QVERIFY2(p && p->child(p->indexOfChild(n)) == n, quem);
        }
    }
}

// Names follow the game: a card turned says its face, a removed one says so, a turned-back
// one is face down again; the scoreboards say the scores and whose turn it is.
void tst_acessivel::nomes_seguem_o_jogo()
{
    QTest::mouseClick(memoria->btnarcade(), Qt::LeftButton);
    QCOMPARE(nome(memoria->jog1()), QStringLiteral("Player 1"));
    QCOMPARE(nome(memoria->placar1ouARC()), QStringLiteral("0"));
    const auto p = pares();
    clica(p[0].a);
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[0].a)), carta(p[0].a, face(p[0].a)));
    clica(p[1].a);
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[1].a)), carta(p[1].a, face(p[1].a)));
    QVERIFY(espera_animacoes());
    clica(p[2].a);
    clica(p[2].b);
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[0].a)), carta(p[0].a, QStringLiteral("face down")));
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[1].a)), carta(p[1].a, QStringLiteral("face down")));
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[2].a)), carta(p[2].a, QStringLiteral("removed")));
    QCOMPARE(nome(memoria->fundo()->matriz().at(p[2].b)), carta(p[2].b, QStringLiteral("removed")));
    QCOMPARE(nome(memoria->placar2outempo()), QStringLiteral("1"));

    // The clock's label follows the clock, and tells it changed (a screen reader keeps names).
    QTest::mouseClick(memoria->btnversus(), Qt::LeftButton);
    const auto q = pares();
    clica(q[0].a);
    clica(q[1].a);
    QCOMPARE(nome(memoria->placar1ouARC()), QStringLiteral("1"));
    eventos().clear();
    QTRY_COMPARE_WITH_TIMEOUT(nome(memoria->placar2outempo()), QStringLiteral("0:01"), 10000);
    QCOMPARE(nomes_em(QAccessible::NameChanged, memoria->placar2outempo()), QStringList{QStringLiteral("0:01")});
}

// Each event of the game raises what a screen reader needs to say it: the card's name
// changing, the scoreboards' names, a notification with the line; focus moves name the card.
void tst_acessivel::eventos_do_jogo_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one player") << true;
    QTest::newRow("two players") << false;
}

void tst_acessivel::eventos_do_jogo()
{
    QFETCH(bool, arcade);
    QTest::mouseClick(arcade ? memoria->btnnovo() : memoria->btnarcade(), Qt::LeftButton);
    QCOMPARE(avisos(), QStringList{arcade ? QStringLiteral("New game, one player.")
                                          : QStringLiteral("New game, two players. Player 1 to play.")});
    const auto p = pares();
    // Moving the focus: the card is focused, for the screen reader to read it.
    eventos().clear();
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Right);
    QCOMPARE(nomes_em(QAccessible::Focus, memoria->fundo()->matriz().at(1)), QStringList{carta(1, QStringLiteral("face down"))});

    // A flip: the card's name changes to its face, and the face is said, with its place
    // unless the keyboard's focus is on it.
    eventos().clear();
    // (The focused card's renaming waits until the focus leaves it: tst_acessivel_controles.)
    const auto renomeada = [](int c, const QString &estado) {
        return c == 1 ? QStringList() : QStringList{carta(c, estado)};
    };
    clica(p[0].a);
    QCOMPARE(nomes_em(QAccessible::NameChanged, memoria->fundo()->matriz().at(p[0].a)), renomeada(p[0].a, face(p[0].a)));
    QCOMPARE(avisos(), QStringList{p[0].a == 1 ? face(p[0].a) : carta(p[0].a, face(p[0].a))});

    // A match: both cards removed, and the line says which.
    eventos().clear();
    clica(p[0].b);
    QCOMPARE(nomes_em(QAccessible::NameChanged, memoria->fundo()->matriz().at(p[0].a)), renomeada(p[0].a, QStringLiteral("removed")));
    QCOMPARE(nomes_em(QAccessible::NameChanged, memoria->fundo()->matriz().at(p[0].b)), renomeada(p[0].b, QStringLiteral("removed")));
    QCOMPARE(avisos(), QStringList{arcade ? QStringLiteral("Pair found: %1. 1 of 27 pairs.").arg(face(p[0].a))
                                          : QStringLiteral("Pair found: %1. Player 1 has 1 and plays again.").arg(face(p[0].a))});
    QCOMPARE(nomes_em(QAccessible::NameChanged, memoria->placar1ouARC()), QStringList{QStringLiteral("1")});

    // A miss: in two-player mode the turn passes.
    eventos().clear();
    clica(p[1].a);
    clica(p[2].a);
    const QString erro = QStringLiteral("No pair: %1 and %2.").arg(face(p[1].a), face(p[2].a));
    QCOMPARE(avisos().last(), arcade ? erro : erro + QStringLiteral(" Player 2 to play."));

    // The end: the first card of the last pair and the pair, each on an object of its own (a
    // screen reader reads a line when it comes to it), before the result window opens, which
    // says the result itself, once, as its description (no line of the main window says it
    // again); the new game once the main window is back.
    QStringList ditos_na_abertura;
    QList<QObject *> objetos_na_abertura;
    QString resultado;
    no_modal([&](QWidget *m) {
        ditos_na_abertura = avisos();
        objetos_na_abertura = objetos_dos_avisos();
        resultado = de(m)->text(QAccessible::Description);
        eventos().clear();
        QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton);
    });
    const QString ultimo_par = QStringLiteral("Pair found: %1.").arg(face(p[total_pares - 1].a));
    for (int v = 1; v < total_pares; ++v) {
        eventos().clear();
        clica_quando_ao_alcance(p[std::size_t(v)].a);
        clica(p[std::size_t(v)].b);
    }
    // The first card of the last pair, the pair.
    QCOMPARE(ditos_na_abertura.size(), 2);
    QCOMPARE(ditos_na_abertura.at(1), arcade ? ultimo_par + QStringLiteral(" 27 of 27 pairs.")
                                             : ultimo_par + QStringLiteral(" Player 2 has 26 and plays again."));
    QVERIFY(objetos_na_abertura.at(0) != objetos_na_abertura.at(1));
    if (arcade)
        QVERIFY2(QRegularExpression(QStringLiteral("^All pairs found\\. You won ! You flipped 28 pairs in 0:0\\d "
                                                   "You're now in the top 10 !$"))
                     .match(resultado)
                     .hasMatch(),
                 qPrintable(resultado));
    else
        QCOMPARE(resultado, QStringLiteral("All pairs found. Player2 won ! Player 2: 26 to Player 1: 1"));
    const QString novo = arcade ? QStringLiteral("New game, one player.") : QStringLiteral("New game, two players. Player 1 to play.");
    QTRY_COMPARE(avisos(), QStringList{novo});
    // The deal turned every card face down again: each says so once, and nothing else about
    // the cards changed (no enabling that undoes a disabling).
    QVERIFY(depois_dos_timers(20));
    for (int c = 0; c < total_celulas; ++c) {
        const Figura *f = memoria->fundo()->matriz().at(c);
        // The card the focus was on (the second) told its renaming only when the focus left
        // it, for the result window: a screen reader fails on a renaming of its focus.
        QStringList nomes = nomes_em(QAccessible::NameChanged, f);
        if (c == 1 && nomes.size() == 2 && nomes.first() == carta(c, QStringLiteral("removed")))
            nomes.removeFirst();
        QCOMPARE(nomes, QStringList{carta(c, QStringLiteral("face down"))});
        QVERIFY(nomes_em(QAccessible::StateChanged, f).isEmpty());
        QVERIFY(f->isEnabled());
    }
}

// Tab into the board names the focused card after the board itself, so that is the focus a
// screen reader keeps; an arrow key against the edge says so, once for a key held down.
void tst_acessivel::entrada_no_tabuleiro_e_borda()
{
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Right);
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Tab);
    QVERIFY(memoria->btnnovo()->hasFocus());
    eventos().clear();
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(memoria->fundo()->hasFocus());
    QTRY_VERIFY(!nomes_em(QAccessible::Focus, memoria->fundo()->matriz().at(1)).isEmpty());
    QObject *ultimo = nullptr;
    for (const EventoAcessivel &ev : eventos())
        if (ev.tipo == QAccessible::Focus)
            ultimo = ev.objeto;
    QCOMPARE(ultimo, static_cast<QObject *>(memoria->fundo()->matriz().at(1)));

    eventos().clear();
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Up);
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Right);  // not an edge
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(memoria->fundo(), &repetida);
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Up);
    QCOMPARE(avisos(), (QStringList{QStringLiteral("Edge"), QStringLiteral("Edge")}));
    QCOMPARE(memoria->fundo()->celula_foco(), 2);

    // A key that moves before the entry's line has come (a busy machine) says the new card,
    // and only that: the entry's line, still queued, would say it again.
    QTest::keyClick(memoria->windowHandle(), Qt::Key_Tab);
    QVERIFY(memoria->btnnovo()->hasFocus());
    eventos().clear();
    memoria->fundo()->setFocus(Qt::BacktabFocusReason);
    QKeyEvent abaixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(memoria->fundo(), &abaixo);
    QCoreApplication::processEvents();
    QStringList cartas_focadas;
    for (const EventoAcessivel &ev : eventos())
        if (ev.tipo == QAccessible::Focus && ev.objeto && ev.objeto->parent() == memoria->fundo())
            cartas_focadas << ev.nome;
    QCOMPARE(cartas_focadas, QStringList{carta(11, QStringLiteral("face down"))});
}

// S says the scoreboards in one line: the pairs flipped and the time, or the scores and whose
// turn it is.
void tst_acessivel::placar_pela_tecla_s_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one player") << true;
    QTest::newRow("two players") << false;
}

void tst_acessivel::placar_pela_tecla_s()
{
    QFETCH(bool, arcade);
    if (!arcade)
        QTest::mouseClick(memoria->btnarcade(), Qt::LeftButton);
    const auto p = pares();
    clica(p[0].a);
    clica(p[1].a);
    eventos().clear();
    QTest::keyClick(memoria->windowHandle(), Qt::Key_S);
    QCOMPARE(avisos().size(), 1);
    if (arcade)
        QVERIFY2(QRegularExpression(QStringLiteral("^Pairs flipped: 1\\. Time: 0(:0\\d)?\\.$")).match(avisos().first()).hasMatch(),
                 qPrintable(avisos().first()));
    else
        QCOMPARE(avisos().first(), QStringLiteral("Player 1: 0. Player 2: 0. Player 2 to play."));
}

// A line said while a dialog is over the window waits for the window, and comes then; so
// does the start-up's, said before the window showed.
void tst_acessivel::linhas_esperam_a_janela()
{
    QCOMPARE(ditos_na_partida, QStringList{QStringLiteral("New game, one player.")});
    QStringList ditos_com_o_dialogo;
    no_modal([&](QWidget *) {
        eventos().clear();
        memoria->aviso()->anuncia(QStringLiteral("first"));
        memoria->aviso()->anuncia(QStringLiteral("second"));
        QVERIFY(depois_dos_timers(20));
        ditos_com_o_dialogo = avisos();
    });
    memoria->btnsobreClick();
    QVERIFY(ditos_com_o_dialogo.isEmpty());
    QTRY_COMPARE(avisos(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

// An assistive tool's press does what a click does, after the call returns; a hidden card
// offers none. Focusing a card from the tool moves the board's focus there.
void tst_acessivel::acoes_como_cliques()
{
    const auto p = pares();
    const QString press = QAccessibleActionInterface::pressAction();
    de(memoria->fundo()->matriz().at(p[0].a))->actionInterface()->doAction(press);
    QCOMPARE(e().selecao, 0);  // not yet: after the call
    QTRY_COMPARE(e().selecao, 1);
    QCOMPARE(e().primeira, p[0].a);
    // Under its flip the card is hidden: no press offered, and one asked for does nothing.
    QVERIFY(!acoes(memoria->fundo()->matriz().at(p[0].a)).contains(press));
    de(memoria->fundo()->matriz().at(p[0].a))->actionInterface()->doAction(press);
    QVERIFY(depois_dos_timers(20));
    QCOMPARE(e().pares_virados, 0);

    de(memoria->fundo()->matriz().at(30))->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(memoria->fundo()->celula_foco(), 30);
    QVERIFY(de(memoria->fundo()->matriz().at(30))->state().focused);
    QVERIFY(!de(memoria->fundo()->matriz().at(0))->state().focused);

    de(memoria->btnhelp())->actionInterface()->doAction(press);
    QTRY_COMPARE(mensagens, QStringList{QStringLiteral("Sorry, not avaliable ...")});
    de(memoria->btnnovo())->actionInterface()->doAction(press);
    QTRY_COMPARE(e().selecao, 0);
    QCOMPARE(memoria->fundo()->celula_foco(), 0);
}

// The Top 10 tables: two lists, each read row by row, every row whole, in screen places; the
// first row of the first list has the focus when they open; Down and Tab move it, and each
// move tells the row.
void tst_acessivel::top10_linha_a_linha()
{
    TRecordes r;
    preenche_padrao(r);
    for (std::size_t i = 1; i <= 10; ++i) {
        const std::string n = " Name" + std::to_string(i);
        r.nomes_rapido[i] = {};
        std::memcpy(r.nomes_rapido[i].data(), n.data(), n.size());
        r.tempo_rapido[i] = std::int32_t(100 * i + 5);
        r.pares_rapido[i] = std::int32_t(40 + i);
        r.pares_pares[i] = std::int32_t(30 + i);
    }
    grava_recordes(r);
    QList<QAccessibleInterface *> filhos;
    QStringList linhas_rapido, linhas_pares, focos;
    QList<QAccessible::Role> papeis;
    bool focada_na_abertura = false;
    no_modal([&](QWidget *m) {
        QAccessibleInterface *j = de(m);
        for (int i = 0; i < j->childCount(); ++i)
            filhos << j->child(i);
        for (int i = 0; i < 10; ++i) {
            linhas_rapido << filhos.at(0)->child(i)->text(QAccessible::Name);
            linhas_pares << filhos.at(1)->child(i)->text(QAccessible::Name);
            papeis << filhos.at(0)->child(i)->role();
            QCOMPARE(filhos.at(0)->indexOfChild(filhos.at(0)->child(i)), i);
            QCOMPARE(filhos.at(0)->child(i)->parent(), filhos.at(0));
            QVERIFY(!filhos.at(0)->child(i)->rect().isEmpty());
        }
        QTRY_VERIFY(QApplication::activeWindow() == m);
        focada_na_abertura = filhos.at(0)->child(0)->state().focused && filhos.at(0)->focusChild() == filhos.at(0)->child(0);
        // The opening says its row once the window has the focus; the moves come after it.
        QTRY_VERIFY(focos_nas_linhas(m).contains(linhas_rapido.at(0)));
        eventos().clear();
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
        QTest::keyClick(m->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
        QTRY_COMPARE(focos_nas_linhas(m).size(), 4);
        QCoreApplication::processEvents();  // nothing said twice after the last move
        focos = focos_nas_linhas(m);
    });
    memoria->btntop10Click();
    // The two tables, and where the window's lines are said.
    QCOMPARE(filhos.size(), 3);
    QCOMPARE(filhos.at(2)->role(), QAccessible::StatusBar);
    QCOMPARE(filhos.at(0)->role(), QAccessible::List);
    QCOMPARE(filhos.at(0)->text(QAccessible::Name), QStringLiteral("Fastest"));
    QCOMPARE(filhos.at(1)->text(QAccessible::Name), QStringLiteral("Fewest pairs flipped"));
    QCOMPARE(papeis, QList<QAccessible::Role>(10, QAccessible::ListItem));
    QCOMPARE(linhas_rapido.at(0), QStringLiteral("1: Name1, 1:05, 41 pairs flipped"));
    QCOMPARE(linhas_rapido.at(9), QStringLiteral("10: Name10, 10:05, 50 pairs flipped"));
    QCOMPARE(linhas_pares.at(6), QStringLiteral("7: Zanquel, 40:00, 37 pairs flipped"));
    QVERIFY(focada_na_abertura);
    QCOMPARE(focos, (QStringList{"2: Name2, 2:05, 42 pairs flipped", "1: Zanquel, 40:00, 31 pairs flipped",
                                 "2: Zanquel, 40:00, 32 pairs flipped", "3: Zanquel, 40:00, 33 pairs flipped"}));
}

// The result panel is all there is while it shows: a group with the texts, the name field
// and Close, a button pressed by Space. The window's description is the whole result, which
// a screen reader reads as the window opens; the panel's texts are a heading and paragraphs,
// and the prompt labels the field, so none is read again as a loose label of the window.
void tst_acessivel::painel_do_resultado()
{
    zera_recordes(recordes);
    e().modo_arcade = true;
    frmTop10->define_placar(QStringLiteral("You flipped 30 pairs in 1:30"));
    frmTop10->insere_recorde({.pares = 30, .tempo = 130});
    QAccessibleInterface *j = de(frmTop10);
    QCOMPARE(j->childCount(), 2);
    QCOMPARE(j->child(1)->role(), QAccessible::StatusBar);
    QCOMPARE(j->text(QAccessible::Description),
             QStringLiteral("All pairs found. You won ! You flipped 30 pairs in 1:30 You're now in the top 10 !"));
    QCOMPARE(de(frmTop10->plaviso)->role(), QAccessible::Heading);
    QCOMPARE(de(frmTop10->plplacar)->role(), QAccessible::Paragraph);
    QCOMPARE(de(frmTop10->plyoutop10)->role(), QAccessible::Paragraph);
    const auto rotula = de(frmTop10->plname)->relations(QAccessible::Labelled);
    QCOMPARE(rotula.size(), 1);
    QCOMPARE(rotula.first().first->object(), static_cast<QObject *>(frmTop10->edname));
    QAccessibleInterface *painel = j->child(0);
    QCOMPARE(painel->object(), static_cast<QObject *>(frmTop10->plmessage));
    QCOMPARE(painel->role(), QAccessible::Grouping);
    QCOMPARE(painel->text(QAccessible::Name), QStringLiteral("Result"));
    QStringList nomes;
    for (QAccessibleInterface *n : nos(frmTop10->plmessage))
        nomes << n->text(QAccessible::Name);
    for (const char *n : {"You won !", "You flipped 30 pairs in 1:30", "You're now in the top 10 !", "Enter your name:",
                          "Your name", "Close"})
        QVERIFY2(nomes.contains(QString::fromUtf8(n)), n);
    QAccessibleInterface *fechar = de(frmTop10->btnclose);
    QCOMPARE(fechar->role(), QAccessible::Button);
    QCOMPARE(fechar->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    QCOMPARE(de(frmTop10->edname)->role(), QAccessible::EditableText);

    // Two players: the score reads "to", as the game's own lines say it, not the "x" it shows.
    frmTop10->insere_recorde({.um_jogador = false, .pontos1 = 15, .pontos2 = 12});
    QCOMPARE(frmTop10->plplacar->texto(), QStringLiteral("Player1: 15  x  Player2: 12"));
    QCOMPARE(nome(frmTop10->plplacar), QStringLiteral("Player 1: 15 to Player 2: 12"));
    QCOMPARE(j->text(QAccessible::Description), QStringLiteral("All pairs found. Player1 won ! Player 1: 15 to Player 2: 12"));
    // Against the computer, it is named; the winner first, as the panel shows it.
    frmTop10->insere_recorde({.um_jogador = false, .pontos1 = 12, .pontos2 = 15, .computador = true});
    QCOMPARE(j->text(QAccessible::Description), QStringLiteral("All pairs found. Player2 won ! The computer: 15 to Player 1: 12"));
    frmTop10->insere_recorde({.um_jogador = false, .pontos1 = 14, .pontos2 = 13, .computador = true});
    QCOMPARE(nome(frmTop10->plplacar), QStringLiteral("Player 1: 14 to the computer: 13"));
    // The tables alone: no result to describe.
    frmTop10->plmessage->hide();
    QVERIFY(j->text(QAccessible::Description).isEmpty());
}

// The picker's faces carry their names; its sheets are named after their tabs.
void tst_acessivel::faces_do_seletor()
{
    for (int slot = tema_letras; slot < total_slots; ++slot) {
        const Figura *f = temas->faces[std::size_t(slot)];
        if (!f)
            continue;
        QAccessibleInterface *i = de(const_cast<Figura *>(f));
        QCOMPARE(i->role(), QAccessible::Graphic);
        QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(nome_falado(slot)));
        QVERIFY(!acoes(const_cast<Figura *>(f)).contains(QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(nome(temas->tabletras), QStringLiteral("Letters"));
    QCOMPARE(nome(temas->faces[std::size_t(tema_letras)]), QStringLiteral("letter A"));
    QVERIFY(nos(temas).contains(de(temas->faces[std::size_t(tema_paises)])));
}

// About: a dialog described by what its picture says; "Close" is a button pressed by Space
// or Enter; the animations are named; "-" is not listed, and has no action.
void tst_acessivel::sobre()
{
    memoria->janela_sobre();
    QAccessibleInterface *janela = de(FrmSobre);
    QCOMPARE(janela->role(), QAccessible::Dialog);
    QVERIFY(janela->text(QAccessible::Description).startsWith(QStringLiteral("Twinfold 2. Pairs-matching card game")));
    QAccessibleInterface *fechar = de(FrmSobre->Label5);
    QCOMPARE(fechar->role(), QAccessible::Button);
    QCOMPARE(fechar->text(QAccessible::Name), QStringLiteral("Close"));
    QCOMPARE(fechar->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    for (Animacao *a : {FrmSobre->Animate1, FrmSobre->Animate2}) {
        QCOMPARE(de(a)->role(), QAccessible::Animation);
        QVERIFY(!de(a)->text(QAccessible::Name).isEmpty());
    }
    QVERIFY(!nos(FrmSobre).contains(de(FrmSobre->Label1)));
    for (QAccessibleInterface *n : nos(FrmSobre))
        QVERIFY(n->text(QAccessible::Name) != QLatin1String("-"));
    QVERIFY(acoes(FrmSobre->Label1).isEmpty());
    QVERIFY(!de(FrmSobre->Label1)->state().focusable);
    // Every action of every node of the window, pressed: the switch stays off.
    no_modal([](QWidget *m) {
        for (QAccessibleInterface *n : nos(m))
            if (QAccessibleActionInterface *a = n->actionInterface())
                for (const QString &acao : a->actionNames())
                    if (acao != QAccessibleActionInterface::pressAction() || n->object() != FrmSobre->Label5)
                        a->doAction(acao);
        QVERIFY(depois_dos_timers(20));
    });
    memoria->btnsobreClick();
    QVERIFY(!e().chave_manutencao);
}

// The picker says the theme shown, by its tab and heading, as it opens and at every change;
// a window to assistive tools, so no dialog's name comes before each line. Its controls are
// named; an opening says only its own line, not the last opening's again.
void tst_acessivel::seletor_diz_o_tema()
{
    const QWidget *aviso = temas->findChild<AvisoFalado *>();
    QVERIFY(aviso);
    QCOMPARE(de(temas)->role(), QAccessible::Window);
    QCOMPARE(nome(temas->tabMaster), QStringLiteral("Themes"));
    for (QAccessibleInterface *n : nos(temas))
        if (n->role() == QAccessible::LayeredPane || n->role() == QAccessible::Client)
            QVERIFY2(!n->text(QAccessible::Name).isEmpty(), qPrintable(n->object() ? n->object()->metaObject()->className() : "?"));
    QList<QStringList> por_abertura;
    for (int vez = 0; vez < 2; ++vez) {
        no_modal([&](QWidget *m) {
            QTRY_COMPARE(avisos(aviso).size(), 1);
            QTest::keyClick(m->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClick(m->windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::keyClick(m->windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            por_abertura << avisos(aviso);
            eventos().clear();
            QTest::keyClick(m->windowHandle(), Qt::Key_Escape);
        });
        memoria->btntemaClick();
    }
    // The last tab is the player's own pictures, which says what its folder holds.
    const QStringList esperado{QStringLiteral("Default, tab 1 of 6: Default theme."),
                               QStringLiteral("Letters, tab 2 of 6: Alphabet theme."),
                               QStringLiteral("Default, tab 1 of 6: Default theme."),
                               QStringLiteral("Your pictures, tab 6 of 6: No folder chosen yet.")};
    QCOMPARE(por_abertura.at(0), esperado);
    QCOMPARE(por_abertura.at(1).first(), QStringLiteral("Your pictures, tab 6 of 6: No folder chosen yet."));
    QCOMPARE(por_abertura.at(1).size(), 4);
}

// Before its code the hidden theme is nowhere a screen reader looks: no node of its sheet,
// no tab, no face name of it, in any window or line said, through a game played to the end.
// Once chosen, its names do show (the search would have found them).
void tst_acessivel::tema_oculto_em_lugar_nenhum()
{
    QList<QRegularExpression> ocultos{QRegularExpression(QStringLiteral("^Quen417$"))};
    for (int v = 0; v < total_pares; ++v)
        ocultos << QRegularExpression(QStringLiteral("\\b%1\\b")
                                          .arg(QRegularExpression::escape(QString::fromUtf8(nome_falado(slot_face(tema_quen417, v))))));
    const auto achados = [&] {
        QStringList r;
        QList<QAccessibleInterface *> todos = nos(qApp);
        for (QWidget *w : {static_cast<QWidget *>(memoria), static_cast<QWidget *>(&memoria->janela_temas()),
                           static_cast<QWidget *>(&memoria->janela_top10()), static_cast<QWidget *>(&memoria->janela_sobre())})
            todos << nos(w);
        for (QAccessibleInterface *n : todos) {
            for (const QObject *o = n->object(); o; o = o->parent())
                if (o == temas->tabquen417)
                    r << QStringLiteral("a node of the hidden sheet");
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                for (const QRegularExpression &x : ocultos)
                    if (x.match(n->text(t)).hasMatch())
                        r << n->text(t);
        }
        for (const EventoAcessivel &ev : eventos())
            for (const QRegularExpression &x : ocultos)
                if (x.match(ev.nome).hasMatch())
                    r << ev.nome;
        return r;
    };
    // A whole game, every card turned and named on the way.
    const auto p = pares();
    no_modal([](QWidget *) { QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton); });
    for (int v = 0; v < total_pares; ++v) {
        clica_quando_ao_alcance(p[std::size_t(v)].a);
        clica(p[std::size_t(v)].b);
    }
    QVERIFY2(achados().isEmpty(), qPrintable(achados().join(" | ")));

    // The code accepted and the theme chosen: now they are there to find.
    no_modal([](QWidget *) {
        temas->senha->setText(QStringLiteral("TulipaXV"));
        temas->btnfechaClick();
        temas->btnfechaClick();
    });
    memoria->btntemaClick();
    QCOMPARE(tema, tema_quen417);
    clica(0);
    QVERIFY(!achados().isEmpty());
}

QTEST_MAIN(tst_acessivel)
#include "tst_acessivel.moc"
