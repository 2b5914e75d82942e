// Playing with the keyboard alone, on the real windows, with keys sent through the window
// system as a player types them: the focus and its ring on the board and the tool images,
// the arrows, Space and Enter as clicks, Tab, the shortcuts, whole games in both modes, and
// the keys of the theme picker, the Top 10 window and the About window.
#define QTEST_QPA_MOUSE_HANDLING
#include "plataforma/som/toca_som.h"
#include "janelas/memo/tajuda.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/controles/anel_foco.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/controles/tabuleiro.h"
#include "plataforma/sistema/temporizador.h"
#include "janelas/sobre/tfrmsobre.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"
#include "janelas/top10/tabela_top10.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include "janelas_de_teste.h"

#include <QTest>
#include <memory>
#include <set>

namespace {

constexpr int colunas = 9;

// A key as the window system delivers it: to the window's focus widget, and up from there.
void tecla(QWidget *janela, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(janela->windowHandle(), k, m);
}

void digita(QWidget *janela, const QString &texto)
{
    for (QChar c : texto)
        QTest::keyClick(janela->windowHandle(), c.toLatin1());
}

QString nome_som() { return QFileInfo(som_atual()).fileName(); }
// Leaves the player with no current cue: a cue after it shows that something played.
void silencia() { toca_som("nenhum_som.wav"); }

} // namespace

class tst_teclado : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;

    EstadoJogo &e() { return memoria->jogo().estado; }


    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { ::tecla(memoria, k, m); }

    int foco() const { return memoria->fundo()->celula_foco(); }
    bool visivel(int c) const { return !memoria->fundo()->matriz().at(c)->isHidden(); }

    // Walks the focus to a cell with the arrows, as a player does.
    void vai_para(int celula)
    {
        while (foco() % colunas < celula % colunas)
            tecla(Qt::Key_Right);
        while (foco() % colunas > celula % colunas)
            tecla(Qt::Key_Left);
        while (foco() / colunas < celula / colunas)
            tecla(Qt::Key_Down);
        while (foco() / colunas > celula / colunas)
            tecla(Qt::Key_Up);
        QCOMPARE(foco(), celula);
    }

    // Turns a card from the keyboard, Space or Enter by turns.
    void vira(int celula)
    {
        vai_para(celula);
        static bool espaco = true;
        tecla((espaco = !espaco) ? Qt::Key_Space : Qt::Key_Return);
    }

    // What a click in the middle of the cell reaches: the card, or an overlay or the board.
    bool ao_alcance(int c) const
    {
        const QWidget *f = memoria->fundo()->matriz().at(c);
        return memoria->fundo()->childAt(f->geometry().center()) == f;
    }

    // As a player does: a card under an animation is turned once it is back.
    void vira_quando_visivel(int celula)
    {
        QTRY_VERIFY_WITH_TIMEOUT(ao_alcance(celula), 3000);
        vira(celula);
    }

    // The ring's place in the window, and where it should be round a control (or a cell).
    QRect anel() const { return memoria->anel()->isHidden() ? QRect() : memoria->anel()->geometry(); }
    static QRect em_volta(const QWidget *w, QRect r)
    {
        r.moveTopLeft(w->mapTo(w->window(), r.topLeft()));
        return r;
    }

    QWidget *com_foco() const { return memoria->focusWidget(); }

private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }
    void init();
    void cleanup();

    void foco_no_inicio_e_anel();
    void setas_data();
    void setas();
    void casa_vazia_segura_o_foco();
    void teclas_durante_animacoes_data();
    void teclas_durante_animacoes();
    void tab_na_ordem_visual_data();
    void tab_na_ordem_visual();
    void ferramentas_data();
    void ferramentas();
    void atalhos_data();
    void atalhos();
    void foco_volta_a_ficha01_data();
    void foco_volta_a_ficha01();
    void teclas_de_manutencao_no_mesmo_caminho_data();
    void teclas_de_manutencao_no_mesmo_caminho();
    void partida_um_jogador();
    void partida_dois_jogadores();
    void seletor_de_temas();
    void painel_do_resultado_data();
    void painel_do_resultado();
    void tabelas_pelo_teclado();
    void sobre();
};

void tst_teclado::init()
{
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
    // A click anywhere hides the ring; each test starts as a mouse player left it.
    QTest::mouseClick(memoria->placar1ouARC(), Qt::LeftButton);
    QVERIFY(!AnelFoco::modo_teclado());
}

void tst_teclado::cleanup()
{
    janelas.reset();
    responde_caixas({});
}

// The focus starts on the first card; the ring shows only once a key is used and goes at
// the next click, the focus staying where it was.
void tst_teclado::foco_no_inicio_e_anel()
{
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
    QVERIFY(memoria->fundo()->hasFocus());
    QCOMPARE(foco(), 0);
    QVERIFY(memoria->anel()->isHidden());

    tecla(Qt::Key_Right);
    QCOMPARE(foco(), 1);
    QCOMPARE(anel(), em_volta(memoria->fundo(), memoria->fundo()->matriz().at(1)->geometry()));

    // A click elsewhere: the ring goes, the focus stays (a click moves no focus).
    QTest::mouseClick(memoria->btnhelp(), Qt::LeftButton);
    QCOMPARE(mensagens, QStringList{QStringLiteral("Sorry, not avaliable ...")});
    QVERIFY(memoria->anel()->isHidden());
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
    QCOMPARE(foco(), 1);
    tecla(Qt::Key_Down);
    QCOMPARE(anel(), em_volta(memoria->fundo(), memoria->fundo()->matriz().at(10)->geometry()));

    // About 3 pixels at the game's scale, inside the card's own edge.
    QCOMPARE(AnelFoco::espessura, 3);
    QVERIFY(memoria->fundo()->rect().contains(memoria->fundo()->matriz().at(10)->geometry()));
}

// The arrows move one cell in the 9 x 6 grid and stop at its edges.
void tst_teclado::setas_data()
{
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<int>("fim");
    const int esq = Qt::Key_Left, dir = Qt::Key_Right, cima = Qt::Key_Up, baixo = Qt::Key_Down;
    QTest::newRow("top-left corner holds") << 0 << QList<int>{esq, cima} << 0;
    QTest::newRow("along the top row") << 0 << QList<int>{dir, dir, dir} << 3;
    QTest::newRow("right edge holds") << 7 << QList<int>{dir, dir, dir} << 8;
    QTest::newRow("down the first column to the edge")
        << 0 << QList<int>{baixo, baixo, baixo, baixo, baixo, baixo, baixo} << 45;
    QTest::newRow("bottom-right corner holds") << 53 << QList<int>{dir, baixo} << 53;
    QTest::newRow("rows wrap no more than columns") << 9 << QList<int>{esq} << 9;
    QTest::newRow("up and left") << 53 << QList<int>{cima, esq, esq} << 42;
}

void tst_teclado::setas()
{
    QFETCH(int, inicio);
    QFETCH(QList<int>, teclas);
    QFETCH(int, fim);
    vai_para(inicio);
    for (int k : teclas)
        tecla(Qt::Key(k));
    QCOMPARE(foco(), fim);
    QCOMPARE(anel(), em_volta(memoria->fundo(), memoria->fundo()->matriz().at(fim)->geometry()));
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
    // Moving turns nothing.
    QCOMPARE(e().selecao, 0);
    QVERIFY(!animando());
}

// A pair found leaves two empty places: the focus goes there and the ring shows the place,
// and Space there does what a click on the empty board does: nothing.
void tst_teclado::casa_vazia_segura_o_foco()
{
    const auto p = pares();
    vira(p[0].a);
    vira(p[0].b);
    QCOMPARE(e().acertos, 1);
    QVERIFY(espera_animacoes());
    QVERIFY(!visivel(p[0].a) && !visivel(p[0].b));

    vai_para(p[0].a);
    QCOMPARE(anel(), em_volta(memoria->fundo(), memoria->fundo()->matriz().at(p[0].a)->geometry()));
    QVERIFY(!memoria->anel()->isHidden());
    silencia();
    const EstadoJogo antes = e();
    tecla(Qt::Key_Space);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(nome_som(), QString());  // vira was not reached
    QCOMPARE(e().selecao, antes.selecao);
    QCOMPARE(e().pares_virados, antes.pares_virados);
    QVERIFY(!visivel(p[0].a));
    // And the arrows go on from there.
    tecla(p[0].a % colunas ? Qt::Key_Left : Qt::Key_Right);
    QVERIFY(foco() != p[0].a);
}

// The same sequences as the clicks that land during animations, typed without waiting:
// Space on a card under an animation does what a click on its place does.
void tst_teclado::teclas_durante_animacoes_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QList<int>>("removidos");  // values matched at the end
    QTest::addColumn<QString>("faces");         // cards that end face-up
    QTest::addColumn<int>("tentativas");
    QTest::newRow("second card of a miss") << "ac" << QList<int>{} << "ac" << 1;
    QTest::newRow("second card of a match") << "ab" << QList<int>{0} << "" << 1;
    QTest::newRow("first card again while it flips") << "aa" << QList<int>{} << "a" << 0;
    QTest::newRow("card after a miss") << "ace" << QList<int>{} << "e" << 1;
    QTest::newRow("waiting card, then its pair") << "acab" << QList<int>{0} << "" << 2;
    QTest::newRow("waiting card, then another card") << "acae" << QList<int>{} << "ae" << 2;
    QTest::newRow("second card again while it flips") << "acc" << QList<int>{} << "ac" << 1;
    // The waiting card c comes back from its ended flip under its turn-back overlay: a click in
    // its middle hits the overlay, and so does the key.
    QTest::newRow("waiting card under its turn-back") << "acac" << QList<int>{} << "a" << 1;
}

void tst_teclado::teclas_durante_animacoes()
{
    QFETCH(QString, teclas);
    QFETCH(QList<int>, removidos);
    QFETCH(QString, faces);
    QFETCH(int, tentativas);
    const auto p = pares();
    const auto celula = [&](QChar l) {
        const int i = l.toLatin1() - 'a';
        return i % 2 ? p[std::size_t(i / 2)].b : p[std::size_t(i / 2)].a;
    };
    for (QChar l : teclas)
        vira(celula(l));
    QVERIFY(espera_animacoes());
    QCOMPARE(e().pares_virados, tentativas);
    for (int c = 0; c < total_celulas; ++c) {
        const bool removida = removidos.contains(e().cartas[std::size_t(c)]);
        QVERIFY2(visivel(c) != removida, qPrintable(QString::number(c)));
    }
    const qint64 verso = memoria->fundo()->padrao()->figura().cacheKey();
    for (QChar l : QStringLiteral("abcdef")) {
        const int c = celula(l);
        if (visivel(c))
            QVERIFY2((memoria->fundo()->matriz().at(c)->figura().cacheKey() != verso) == faces.contains(l), qPrintable(QString(l)));
    }
}

// Tab and Shift+Tab go round the tool images left to right, then the board; the mode
// image shown is the one reached.
void tst_teclado::tab_na_ordem_visual_data()
{
    QTest::addColumn<bool>("dois_jogadores");
    QTest::newRow("one player") << false;
    QTest::newRow("two players") << true;
}

void tst_teclado::tab_na_ordem_visual()
{
    QFETCH(bool, dois_jogadores);
    if (dois_jogadores)
        QTest::mouseClick(memoria->btnarcade(), Qt::LeftButton);
    const QList<QWidget *> ordem{memoria->btnnovo(), dois_jogadores ? memoria->btnversus() : memoria->btnarcade(),
                                memoria->btntema(), memoria->btntop10(), memoria->btnhelp(), memoria->btnsair(),
                                memoria->btnsobre(), memoria->fundo()};
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
    for (QWidget *w : ordem) {
        tecla(Qt::Key_Tab);
        QCOMPARE(com_foco(), w);
        // The ring round the picture, within the window's client (the pictures' tops are cut off).
        const QRect esperado = w == memoria->fundo()
            ? em_volta(memoria->fundo(), memoria->fundo()->matriz().at(0)->geometry())
            : em_volta(w, w->rect()) & em_volta(memoria->cliente(), memoria->cliente()->rect());
        QCOMPARE(anel(), esperado);
    }
    for (auto it = ordem.crbegin() + 1; it != ordem.crend(); ++it) {
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(com_foco(), *it);
    }
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
    // Nothing was pressed on the way.
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(e().modo_arcade, !dois_jogadores);
}

// Space and Enter on a tool image do what its click does.
void tst_teclado::ferramentas_data()
{
    QTest::addColumn<int>("tabs");       // Tab presses from the board to the image
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("efeito");
    for (int k : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
        const char *nome = k == Qt::Key_Space ? "Space" : "Enter";
        QTest::addRow("NEW, %s", nome) << 1 << k << "deal";
        QTest::addRow("mode, %s", nome) << 2 << k << "mode";
        QTest::addRow("THEME, %s", nome) << 3 << k << "picker";
        QTest::addRow("TOP10, %s", nome) << 4 << k << "top10";
        QTest::addRow("help, %s", nome) << 5 << k << "help";
        QTest::addRow("EXIT, %s", nome) << 6 << k << "exit";
        QTest::addRow("logo, %s", nome) << 7 << k << "about";
    }
}

void tst_teclado::ferramentas()
{
    QFETCH(int, tabs);
    QFETCH(int, tecla);
    QFETCH(QString, efeito);
    const auto p = pares();
    vira(p[0].a);  // a game under way, focus on that card
    QVERIFY(espera_animacoes());
    for (int i = 0; i < tabs; ++i)
        this->tecla(Qt::Key_Tab);
    QWidget *modal = nullptr;
    bool anel_sob_o_modal = true;
    if (efeito == QLatin1String("picker") || efeito == QLatin1String("top10") || efeito == QLatin1String("about"))
        no_modal([&](QWidget *m) {
            modal = m;
            anel_sob_o_modal = !memoria->anel()->isHidden();
        });
    QVERIFY(!memoria->anel()->isHidden());
    silencia();
    this->tecla(Qt::Key(tecla));

    const bool nova_partida = efeito == QLatin1String("deal") || efeito == QLatin1String("mode")
                              || efeito == QLatin1String("picker");
    QCOMPARE(e().selecao, nova_partida ? 0 : 1);
    if (nova_partida) {
        QCOMPARE(nome_som(), QStringLiteral("gongo.wav"));
        QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
        QCOMPARE(foco(), 0);
    }
    QCOMPARE(e().modo_arcade, efeito != QLatin1String("mode"));
    QCOMPARE(modal, efeito == QLatin1String("picker")  ? static_cast<QWidget *>(temas)
                    : efeito == QLatin1String("top10") ? static_cast<QWidget *>(frmTop10)
                    : efeito == QLatin1String("about") ? static_cast<QWidget *>(FrmSobre)
                                                        : nullptr);
    QCOMPARE(mensagens, efeito == QLatin1String("help") ? QStringList{QStringLiteral("Sorry, not avaliable ...")}
                                                         : QStringList{});
    QCOMPARE(memoria->isVisible(), efeito != QLatin1String("exit"));
    if (modal) {
        // The main window's ring waits under the modal window, and comes back after it.
        QVERIFY(!anel_sob_o_modal);
        QTRY_VERIFY(!memoria->anel()->isHidden());
    }
}

// Ctrl+N deals, Ctrl+Q ends as EXIT does, F1 opens the page Keys and help (the help image
// keeps its message); from the board or from a tool image alike, and a held shortcut acts once.
void tst_teclado::atalhos_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::addColumn<bool>("numa_ferramenta");
    QTest::addColumn<QString>("efeito");
    for (bool f : {false, true}) {
        const char *onde = f ? "on a tool image" : "on the board";
        QTest::addRow("Ctrl+N %s", onde) << int(Qt::Key_N) << int(Qt::ControlModifier) << f << "deal";
        QTest::addRow("Ctrl+Q %s", onde) << int(Qt::Key_Q) << int(Qt::ControlModifier) << f << "exit";
        QTest::addRow("F1 %s", onde) << int(Qt::Key_F1) << int(Qt::NoModifier) << f << "help";
    }
    QTest::newRow("N alone") << int(Qt::Key_N) << int(Qt::NoModifier) << false << "";
    QTest::newRow("Q alone") << int(Qt::Key_Q) << int(Qt::NoModifier) << false << "";
}

void tst_teclado::atalhos()
{
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    QFETCH(bool, numa_ferramenta);
    QFETCH(QString, efeito);
    const auto p = pares();
    vira(p[0].a);
    QVERIFY(espera_animacoes());
    if (numa_ferramenta)
        this->tecla(Qt::Key_Tab, Qt::NoModifier);
    silencia();
    int paginas = 0;
    if (efeito == QLatin1String("help"))
        no_modal([&](QWidget *j) {
            paginas += j == memoria->janela_ajuda();
            QTest::keyClick(j, Qt::Key_Escape);
        });
    const auto m = Qt::KeyboardModifiers(modificador);
    QTest::keyPress(memoria->windowHandle(), Qt::Key(tecla), m);
    // Held down: the window system repeats the press.
    QKeyEvent repetida(QEvent::KeyPress, tecla, m, QString(), true);
    QApplication::sendEvent(memoria->focusWidget(), &repetida);
    QTest::keyRelease(memoria->windowHandle(), Qt::Key(tecla), m);

    QCOMPARE(e().selecao, efeito == QLatin1String("deal") ? 0 : 1);
    QCOMPARE(nome_som(), efeito == QLatin1String("deal") ? QStringLiteral("gongo.wav") : QString());
    QCOMPARE(paginas, efeito == QLatin1String("help") ? 1 : 0);
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(memoria->isVisible(), efeito != QLatin1String("exit"));
}

// At every deal the focus goes to the first card, from wherever it was.
void tst_teclado::foco_volta_a_ficha01_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("NEW clicked") << "click";
    QTest::newRow("Ctrl+N") << "ctrl+n";
    QTest::newRow("mode image by key") << "mode";
    QTest::newRow("picker closed") << "picker";
}

void tst_teclado::foco_volta_a_ficha01()
{
    QFETCH(QString, como);
    vai_para(40);
    if (como == QLatin1String("click")) {
        QTest::mouseClick(memoria->btnnovo(), Qt::LeftButton);
    } else if (como == QLatin1String("ctrl+n")) {
        tecla(Qt::Key_N, Qt::ControlModifier);
    } else if (como == QLatin1String("mode")) {
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Tab);
        QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->btnarcade()));
        tecla(Qt::Key_Space);  // the image pressed hides itself
        QVERIFY(!e().modo_arcade);
    } else {
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        no_modal([](QWidget *m) { QTest::keyClick(m->windowHandle(), Qt::Key_Escape); });
        memoria->btntemaClick();
    }
    QCOMPARE(foco(), 0);
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
}

// With the maintenance keys unlocked, "v" typed with the focus on the board or on a tool
// image reaches them as before; the play keys around it do their own work only.
void tst_teclado::teclas_de_manutencao_no_mesmo_caminho_data()
{
    QTest::addColumn<bool>("numa_ferramenta");
    QTest::addColumn<bool>("destravada");
    QTest::newRow("board, unlocked") << false << true;
    QTest::newRow("tool image, unlocked") << true << true;
    QTest::newRow("board, locked") << false << false;
}

void tst_teclado::teclas_de_manutencao_no_mesmo_caminho()
{
    QFETCH(bool, numa_ferramenta);
    QFETCH(bool, destravada);
    e().chave_manutencao = destravada;
    temas->senha->setText(QStringLiteral("ya"));
    if (numa_ferramenta)
        tecla(Qt::Key_Tab);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        tecla(k);
    QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join('|')));
    tecla(Qt::Key_V);
    QCOMPARE(mensagens, destravada ? QStringList{QStringLiteral("viu ?")} : QStringList{});
    mensagens.clear();
    QTest::keyClick(memoria->windowHandle(), 'V', Qt::ShiftModifier);  // "V" is no maintenance key
    QVERIFY(mensagens.isEmpty());
}

// A whole one-player game with keys only: a miss, every pair, the name typed into the
// result panel, Tab to Close, Space, and Escape out of the tables.
void tst_teclado::partida_um_jogador()
{
    const auto p = pares();
    vira(p[0].a);
    vira(p[1].a);
    QCOMPARE(e().pares_virados, 1);

    QWidget *foco_no_painel = nullptr, *foco_depois_do_tab = nullptr;
    bool tabelas = false, fechou = false;
    no_modal([&](QWidget *m) {
        QTRY_VERIFY(QApplication::activeWindow() == m);
        foco_no_painel = QApplication::focusWidget();
        digita(m, QStringLiteral("Kbd"));
        ::tecla(m, Qt::Key_Tab);
        foco_depois_do_tab = QApplication::focusWidget();
        ::tecla(m, Qt::Key_Space);
        tabelas = frmTop10->plmessage->isHidden();
        ::tecla(m, Qt::Key_Escape);
        fechou = !m->isVisible();
    });
    for (int v = 0; v < total_pares; ++v) {
        vira_quando_visivel(p[std::size_t(v)].a);
        vira(p[std::size_t(v)].b);
    }
    QCOMPARE(foco_no_painel, static_cast<QWidget *>(frmTop10->edname));
    QCOMPARE(foco_depois_do_tab, static_cast<QWidget *>(frmTop10->btnclose));
    QVERIFY(tabelas);
    QVERIFY(fechou);
    TRecordes lidos;
    le_recordes(lidos);
    QCOMPARE(QString::fromStdString(texto_nome(lidos.nomes_pares[1])), QStringLiteral(" Kbd"));
    QCOMPARE(lidos.pares_pares[1], 28);
    // The next deal, and the focus back on the first card.
    QCOMPARE(e().acertos, 0);
    QCOMPARE(foco(), 0);
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->fundo()));
}

// A whole two-player game with keys only: the mode image by Tab and Space, a miss passing
// the turn, player 2 taking the rest, Close pressed with Space.
void tst_teclado::partida_dois_jogadores()
{
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Return);
    QVERIFY(!e().modo_arcade);
    QCOMPARE(foco(), 0);
    const auto p = pares();
    vira(p[0].a);
    vira(p[0].b);
    vira(p[1].a);
    vira(p[2].a);
    QCOMPARE(e().vez, 2);

    QString aviso;
    QWidget *foco_no_painel = nullptr;
    no_modal([&](QWidget *m) {
        QTRY_VERIFY(QApplication::activeWindow() == m);
        aviso = frmTop10->plaviso->texto();
        foco_no_painel = QApplication::focusWidget();
        ::tecla(m, Qt::Key_Space);
    });
    for (int v = 1; v < total_pares; ++v) {
        vira_quando_visivel(p[std::size_t(v)].a);
        vira(p[std::size_t(v)].b);
    }
    QCOMPARE(aviso, QStringLiteral("Player2 won !"));
    QCOMPARE(foco_no_painel, static_cast<QWidget *>(frmTop10->btnclose));
    QVERIFY(frmTop10->isHidden());
    QCOMPARE(e().pontos2, 0);  // the next deal
    QCOMPARE(foco(), 0);
}

// The picker by keyboard: Ctrl+Tab, Ctrl+Shift+Tab and the arrows on the tab bar step through
// the themes shown and never onto the hidden one; Enter presses the button; Tab reaches the
// code field, and Enter there with the code reveals the hidden theme.
void tst_teclado::seletor_de_temas()
{
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->btntema()));
    QStringList vistas, vistas_de_volta, setas;
    QWidget *foco_codigo = nullptr;
    bool aberta_depois_do_codigo = false;
    no_modal([&](QWidget *m) {
        QTRY_VERIFY(QApplication::activeWindow() == m);
        const auto mostrada = [] { return temas->tabMaster->tabText(temas->tabMaster->currentIndex()); };
        for (int i = 0; i < 6; ++i) {
            ::tecla(m, Qt::Key_Tab, Qt::ControlModifier);
            vistas << mostrada();
        }
        for (int i = 0; i < 6; ++i) {
            ::tecla(m, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            vistas_de_volta << mostrada();
        }
        ::tecla(m, Qt::Key_Tab);  // from the button to the tab bar
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(temas->tabMaster->tabBar()));
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
            ::tecla(m, k), setas << mostrada();
        ::tecla(m, Qt::Key_Tab);
        foco_codigo = QApplication::focusWidget();
        digita(m, QStringLiteral("TulipaXV"));
        ::tecla(m, Qt::Key_Return);
        aberta_depois_do_codigo = m->isVisible();
        ::tecla(m, Qt::Key_Tab, Qt::ControlModifier);  // from the hidden theme to the next
        ::tecla(m, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        ::tecla(m, Qt::Key_Return);
    });
    tecla(Qt::Key_Space);
    QCOMPARE(vistas, (QStringList{"Letters", "Colors", "Countries", "Misc1", "Your pictures", "Default"}));
    QCOMPARE(vistas_de_volta, (QStringList{"Your pictures", "Misc1", "Countries", "Colors", "Letters", "Default"}));
    QCOMPARE(setas, (QStringList{"Letters", "Colors", "Countries", "Misc1", "Countries"}));
    QCOMPARE(foco_codigo, static_cast<QWidget *>(temas->senha));
    QVERIFY(aberta_depois_do_codigo);
    QCOMPARE(temas->senha->text(), QStringLiteral("ya"));
    // The last Enter chose the hidden theme, reached by Ctrl+Tab once revealed.
    QCOMPARE(tema, tema_quen417);
    QVERIFY(temas->isHidden());
    QCOMPARE(foco(), 0);
}

// The result panel: no key stands for Close (not Enter, not Escape); Tab from the name
// reaches it and Space presses it. Where no name is asked, Close has the focus at once.
void tst_teclado::painel_do_resultado_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one player, a name asked") << true;
    QTest::newRow("two players") << false;
}

void tst_teclado::painel_do_resultado()
{
    QFETCH(bool, arcade);
    zera_recordes(recordes);
    frmTop10->insere_recorde({arcade, 30, 130, 14, 13});
    bool aberta_depois = false, tabelas = false, foco_nas_tabelas = false;
    QWidget *primeiro = nullptr, *depois_do_tab = nullptr;
    QTimer::singleShot(0, frmTop10, [&] {
        QTRY_VERIFY(QApplication::activeWindow() == frmTop10);
        primeiro = QApplication::focusWidget();
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            ::tecla(frmTop10, k);
        aberta_depois = frmTop10->isVisible() && !frmTop10->plmessage->isHidden();
        ::tecla(frmTop10, Qt::Key_Tab);
        depois_do_tab = QApplication::focusWidget();
        ::tecla(frmTop10, Qt::Key_Return);  // Enter on Close is no press either
        ::tecla(frmTop10, Qt::Key_Space);
        tabelas = frmTop10->isVisible() && frmTop10->plmessage->isHidden();
        foco_nas_tabelas = QApplication::focusWidget() == frmTop10->listas()[0] && frmTop10->listas()[0]->celula_foco() == 0;
        if (frmTop10->isVisible())
            frmTop10->close();
    });
    frmTop10->exec();
    QVERIFY(aberta_depois);
    if (arcade) {
        QCOMPARE(primeiro, static_cast<QWidget *>(frmTop10->edname));
        QCOMPARE(depois_do_tab, static_cast<QWidget *>(frmTop10->btnclose));
        QVERIFY(tabelas);  // Space pressed Close: the name stored, the tables shown
        QVERIFY(foco_nas_tabelas);  // on their first row
    } else {
        // Close alone takes the focus: Tab keeps it there, Space closes the window.
        QCOMPARE(primeiro, static_cast<QWidget *>(frmTop10->btnclose));
        QCOMPARE(depois_do_tab, static_cast<QWidget *>(frmTop10->btnclose));
        QVERIFY(!tabelas);
    }
    QVERIFY(frmTop10->isHidden());
}

// The tables open with the focus on the first row of the first; Up and Down move along a table
// and stop at its ends, Tab and Shift+Tab go from one table to the other, and Escape closes
// the window, as a click on the picture does. The mouse still reaches the picture through them.
void tst_teclado::tabelas_pelo_teclado()
{
    zera_recordes(recordes);
    bool tabelas = false, fechou = false;
    QList<std::pair<int, int>> focos;  // table, row
    const auto onde = [&] {
        for (int t = 0; t < 2; ++t)
            if (frmTop10->listas()[t]->hasFocus())
                return std::pair<int, int>(t, frmTop10->listas()[t]->celula_foco());
        return std::pair<int, int>(-1, -1);
    };
    QWidget *sob_o_clique = nullptr;
    no_modal([&](QWidget *m) {
        tabelas = frmTop10->plmessage->isHidden() && frmTop10->Label[0]->texto() == QLatin1String("Zanquel");
        QTRY_VERIFY(QApplication::activeWindow() == m);
        focos << onde();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            ::tecla(m, k), focos << onde();
        ::tecla(m, Qt::Key_Tab), focos << onde();
        for (int i = 0; i < 11; ++i)
            ::tecla(m, Qt::Key_Down);
        focos << onde();
        ::tecla(m, Qt::Key_Backtab, Qt::ShiftModifier), focos << onde();
        const QWidget *linha = frmTop10->listas()[0]->celulas().at(3);
        sob_o_clique = m->childAt(linha->mapTo(m, linha->rect().center()));
        ::tecla(m, Qt::Key_Escape);
        fechou = !m->isVisible();
    });
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->btntop10()));
    tecla(Qt::Key_Return);
    QVERIFY(tabelas);
    using P = std::pair<int, int>;
    QCOMPARE(focos, (QList<P>{P(0, 0), P(0, 1), P(0, 2), P(0, 1), P(0, 0), P(0, 0), P(1, 0), P(1, 9), P(0, 0)}));
    QVERIFY(sob_o_clique == frmTop10->Label[3] || sob_o_clique == frmTop10->Image1);
    QVERIFY(fechou);
}

// About: "Close" holds the focus and Space or Enter presses it (Escape closes the window as
// ever); the "-" label is never reached by the keyboard, so the maintenance switch stays
// mouse-only.
void tst_teclado::sobre()
{
    for (Qt::Key fecha : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
        QWidget *primeiro = nullptr;
        QList<QWidget *> por_tab;
        QRect anel_sobre;
        bool fechou = false;
        no_modal([&](QWidget *m) {
            QTRY_VERIFY(QApplication::activeWindow() == m);
            primeiro = QApplication::focusWidget();
            for (int i = 0; i < 3; ++i) {
                ::tecla(m, Qt::Key_Tab);
                por_tab << QApplication::focusWidget();
                ::tecla(m, Qt::Key_Backtab, Qt::ShiftModifier);
                por_tab << QApplication::focusWidget();
            }
            const AnelFoco *a = FrmSobre->findChild<AnelFoco *>();
            anel_sobre = a && !a->isHidden() ? a->geometry() : QRect();
            ::tecla(m, fecha);
            fechou = !m->isVisible();
        });
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(com_foco(), static_cast<QWidget *>(memoria->btnsobre()));
        tecla(Qt::Key_Space);
        QCOMPARE(primeiro, static_cast<QWidget *>(FrmSobre->Label5));
        for (QWidget *w : por_tab)
            QCOMPARE(w, static_cast<QWidget *>(FrmSobre->Label5));
        // The ring goes round the word, clear of its letters.
        const int m = AnelFoco::espessura;
        QCOMPARE(anel_sobre, FrmSobre->Label5->geometry().adjusted(-m, -m, m, m));
        QVERIFY(fechou);
        QVERIFY(!e().chave_manutencao);
        tecla(Qt::Key_Tab);  // back to the board for the next round
    }
}

QTEST_MAIN(tst_teclado)
#include "tst_teclado.moc"
