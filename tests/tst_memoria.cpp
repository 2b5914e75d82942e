// The main window played with real clicks: whole games in both modes through to
// the result panel and the next deal, clicks during animations, the mode switch,
// the clock, the tool images, a new game during animations and the media check.

// Clicks go through the window, so what lies on top at a point takes them
// (a hidden card's place hits its overlay or the board).
#define QTEST_QPA_MOUSE_HANDLING
#include "regras/midia/midia.h"
#include "plataforma/som/toca_som.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/idioma.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "plataforma/imagens/texto_pronto.h"
#include "janelas/sobre/tfrmsobre.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"
#include "regras/top10/nome.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QTabWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QResource>
#include <QTemporaryDir>
#include "depois_dos_timers.h"
#include "janelas_de_teste.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

class tst_memoria : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;

    EstadoJogo &e() { return memoria->jogo().estado; }


    void clica(int celula)
    {
        QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {},
                          memoria->fundo()->matriz().at(celula)->geometry().center());
    }

    void clica(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // As a player does: a card under an animation is clicked once it is back.
    void clica_quando_visivel(int celula)
    {
        QElapsedTimer t;
        t.start();
        while (!visivel(celula) && t.elapsed() < 10000)
            QTest::qWait(10);
        clica(celula);
    }

    qint64 chave_face(int celula)
    {
        const int slot = slot_face(tema, e().cartas[std::size_t(celula)]);
        return imagens::figura(QString::fromStdString(figuras().at(std::size_t(slot))), QSize(), memoria->devicePixelRatioF()).cacheKey();
    }
    bool mostra_face(int c) { return memoria->fundo()->matriz().at(c)->figura().cacheKey() == chave_face(c); }
    // The card back itself: a picture, the board's one.
    bool mostra_verso(int c)
    {
        const QPixmap &verso = memoria->fundo()->padrao()->figura();
        return !verso.isNull() && memoria->fundo()->matriz().at(c)->figura().cacheKey() == verso.cacheKey();
    }
    bool visivel(int c) { return !memoria->fundo()->matriz().at(c)->isHidden(); }

    // Once the animations are over, exactly the cells of the matched values are hidden.
    void confere_ocultas(const std::set<int> &valores_removidos)
    {
        QVERIFY(espera_animacoes());
        for (int c = 0; c < total_celulas; ++c) {
            const bool removida = valores_removidos.count(e().cartas[std::size_t(c)]) > 0;
            if (visivel(c) == removida)
                QFAIL(qPrintable(QStringLiteral("cell %1 %2").arg(c).arg(removida ? "shown" : "hidden")));
        }
        QVERIFY(memoria->fundo()->anim()->isHidden());
        QVERIFY(memoria->fundo()->anim1()->isHidden());
        QVERIFY(memoria->fundo()->anim2()->isHidden());
    }

    // Start from a fresh board with no animation running and nothing up.
    void quadro_limpo()
    {
        clica(memoria->btnnovo());
        QVERIFY(espera_animacoes());
    }

private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }  // the fonts the game maps
    void init();
    void cleanup();

    void inicio();
    void outras_janelas_data();
    void outras_janelas();
    void depois_do_primeiro_quadro_data();
    void depois_do_primeiro_quadro();
    void figuras_iniciais_guardadas_cruas();
    void faces_do_seletor_a_caminho_data();
    void faces_do_seletor_a_caminho();
    void partida_um_jogador();
    void partida_dois_jogadores();
    void cliques_durante_animacoes_data();
    void cliques_durante_animacoes();
    void primeira_carta_de_novo();
    void carta_do_par_em_espera();
    void troca_de_modo();
    void relogio_primeiro_tique();
    void ferramentas();
    void novo_jogo_durante_animacao_data();
    void novo_jogo_durante_animacao();
    void terceira_carta_durante_a_virada();
    void arquivos_de_midia_data();
    void arquivos_de_midia();
};

void tst_memoria::init()
{
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
}

void tst_memoria::cleanup()
{
    janelas.reset();
    responde_caixas({});
}

void tst_memoria::inicio()
{
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(memoria->windowTitle(), QStringLiteral("Twinfold  2 - Quen417 -tramboli-"));
    QCOMPARE(memoria->size(), QSize(792, 582));
    QCOMPARE(tema, tema_padrao);
    QVERIFY(e().modo_arcade);
    QVERIFY(!e().chave_manutencao);
    for (int c = 0; c < total_celulas; ++c) {
        QCOMPARE(memoria->fundo()->matriz().at(c)->objectName(), QStringLiteral("ficha%1").arg(c + 1, 2, 10, QLatin1Char('0')));
        QVERIFY(visivel(c) && mostra_verso(c));
        QCOMPARE(memoria->fundo()->matriz().at(c)->pos(), QPoint(8 + 80 * (c % 9), 8 + 72 * (c / 9)));
    }
    QCOMPARE(memoria->fundo()->geometry(), QRect(33, 80, 737, 449));
    QVERIFY(memoria->fundo()->padrao()->isHidden());
    QCOMPARE(memoria->btnsobre()->geometry(), QRect(592, 1, 202, 74));
    // Every overlay holds the animation beside the executable and lies above the cards.
    const QString avi = QDir(QCoreApplication::applicationDirPath()).filePath("ficha.avi");
    for (Animacao *a : {memoria->fundo()->anim(), memoria->fundo()->anim1(), memoria->fundo()->anim2()}) {
        QCOMPARE(QFileInfo(a->arquivo()).canonicalFilePath(), QFileInfo(avi).canonicalFilePath());
        QVERIFY(a->isHidden());
        QVERIFY(memoria->fundo()->children().indexOf(a) > memoria->fundo()->children().indexOf(memoria->fundo()->matriz().at(53)));
    }
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("0"));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));
    QVERIFY(!memoria->relogio()->ligado());
    // The help image sits on top where it overlaps EXIT.
    QCOMPARE(memoria->childAt(memoria->btnhelp()->geometry().topRight() + QPoint(-2, 30)), memoria->btnhelp());
}

// The other three windows are made when first needed, each once, hidden, owned by the
// main window: the picker right after the first frame; the About and Top 10 windows when
// first used. A card turns with its face before any of them exists.
void tst_memoria::outras_janelas_data()
{
    QTest::addColumn<QString>("gatilho");
    QTest::addColumn<QString>("feitas");  // which windows exist afterwards: s(obre) t(emas) 1(0)
    QTest::newRow("first frame") << "frame" << "t";
    QTest::newRow("card clicked before the first frame") << "card" << "";
    QTest::newRow("About image") << "about" << "s";
    QTest::newRow("Top 10 image") << "top10" << "1";
    QTest::newRow("maintenance key resetting the tables") << "p" << "st1";
    QTest::newRow("key without the maintenance switch") << "r" << "";
}

void tst_memoria::outras_janelas()
{
    QFETCH(QString, gatilho);
    QFETCH(QString, feitas);
    janelas.reset();
    JanelasDeTeste j(false, gatilho == QLatin1String("frame"));
    QVERIFY(!FrmSobre && !temas && !frmTop10);
    const QString top10dat = QDir(j.diretorio()).filePath("top10.dat");

    if (gatilho == QLatin1String("frame")) {
        QVERIFY(j.pronta());
        QTRY_VERIFY(temas);
        QVERIFY(depois_dos_timers(50));  // the start-up's later steps, had there been any
    } else if (gatilho == QLatin1String("card")) {
        memoria->fundo()->fichaClick(memoria->fundo()->matriz().at(0));
        QVERIFY(!visivel(0) && !memoria->fundo()->anim()->isHidden());
        QTRY_VERIFY(visivel(0) && mostra_face(0));
    } else if (gatilho == QLatin1String("about")) {
        no_modal([](QWidget *m) { QCOMPARE(m, static_cast<QWidget *>(FrmSobre)); });
        memoria->btnsobreClick();
    } else if (gatilho == QLatin1String("top10")) {
        no_modal([](QWidget *m) { QCOMPARE(m, static_cast<QWidget *>(frmTop10)); });
        memoria->btntop10Click();
    } else if (gatilho == QLatin1String("p")) {
        no_modal([](QWidget *m) { QCOMPARE(m, static_cast<QWidget *>(FrmSobre)); });
        memoria->btnsobreClick();
        e().chave_manutencao = true;
        memoria->janela_temas().senha->setText(QStringLiteral("ya"));
        QVERIFY(!QFile::exists(top10dat));
        memoria->FormKeyPress(QStringLiteral("p"));
        QVERIFY(QFile::exists(top10dat));  // the tables were reset before any Top 10 opening
    } else {
        memoria->FormKeyPress(QStringLiteral("r"));
        QVERIFY(mensagens.isEmpty());
    }
    QCOMPARE(FrmSobre != nullptr, feitas.contains('s'));
    QCOMPARE(temas != nullptr, feitas.contains('t'));
    QCOMPARE(frmTop10 != nullptr, feitas.contains('1'));
    for (QWidget *w : {static_cast<QWidget *>(FrmSobre), static_cast<QWidget *>(temas),
                       static_cast<QWidget *>(frmTop10)})
        if (w) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget *>(memoria));
            QVERIFY(!w->isVisible());
        }

    // Asked for again, each is the one made first.
    const QWidget *antes[] = {FrmSobre, temas, frmTop10};
    QWidget *depois[] = {&memoria->janela_sobre(), &memoria->janela_temas(), &memoria->janela_top10()};
    for (int i = 0; i < 3; ++i)
        if (antes[i])
            QCOMPARE(depois[i], antes[i]);
}

void tst_memoria::depois_do_primeiro_quadro_data()
{
    QTest::addColumn<bool>("arcade");
    QTest::newRow("one player (the start)") << true;
    QTest::newRow("two players") << false;
}

// The scoreboards of the first frame are drawn by the build, so the window needs no fonts
// before it; once the frame is shown they measure and draw with the fonts, the window gets
// its icon and the deal's gong sounds.
void tst_memoria::depois_do_primeiro_quadro()
{
    QFETCH(bool, arcade);
    janelas.reset();
    toca_som("vira.wav");
    QTRY_VERIFY(som_atual().endsWith("/vira.wav"));
    texto_pronto::liga();
    JanelasDeTeste j(false, false);
    if (!arcade)
        memoria->btnarcadeClick();
    memoria->show();
    memoria->ensurePolished();
    QVERIFY(som_atual().endsWith("/vira.wav"));  // the deal's gong waits for the frame
    QVERIFY(memoria->placar1ouARC()->usa_texto_pronto());
    QVERIFY(memoria->placar2outempo()->usa_texto_pronto());
    QVERIFY(memoria->windowIcon().isNull());  // set once the frame is shown
    const QRect r1 = memoria->placar1ouARC()->geometry(), r2 = memoria->placar2outempo()->geometry();
    QVERIFY(j.pronta());
    QTRY_VERIFY(!texto_pronto::ligado());
    QCOMPARE(memoria->windowIcon().availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    QVERIFY(som_atual().endsWith("/gongo.wav"));
    QVERIFY(!memoria->placar1ouARC()->usa_texto_pronto());
    QVERIFY(!memoria->placar2outempo()->usa_texto_pronto());
    QCOMPARE(memoria->placar1ouARC()->geometry(), r1);
    QCOMPARE(memoria->placar2outempo()->geometry(), r2);
}

void tst_memoria::faces_do_seletor_a_caminho_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("pointer over THEME") << "pointer";
    QTest::newRow("focus on THEME") << "focus";
    QTest::newRow("menu opened") << "menu";
}

// At rest the theme picker is made but holds no face: its faces are read when the player
// heads for it, before the click, and only those of the tab it opens on.
void tst_memoria::faces_do_seletor_a_caminho()
{
    QFETCH(QString, como);
    janelas.reset();
    JanelasDeTeste j(false, true);
    QVERIFY(j.pronta());
    QTRY_VERIFY(temas);
    QTest::qWait(100);  // the start-up steps after it
    const QWidget *primeira = temas->tabMaster->currentWidget();
    const auto com_figura = [primeira](bool da_primeira) {
        int n = 0;
        for (const Figura *f : temas->faces)
            n += f && (f->parentWidget() == primeira) == da_primeira && !f->figura().isNull();
        return n;
    };
    QCOMPARE(com_figura(true), 0);
    if (como == QLatin1String("pointer")) {
        QTest::mouseMove(memoria->btntema(), memoria->btntema()->rect().center());
    } else if (como == QLatin1String("focus")) {
        memoria->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(memoria));
        memoria->btntema()->setFocus(Qt::TabFocusReason);
    } else {
        memoria->abre_menu_no_foco();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
    }
    QTRY_COMPARE(com_figura(true), 27);
    QCOMPARE(com_figura(false), 0);
    QVERIFY(!temas->isVisible());
}

// The pictures the window's construction draws are stored raw at ratio 1, so none is
// unpacked before the first frame; the build's list must follow the window's.
void tst_memoria::figuras_iniciais_guardadas_cruas()
{
    const auto figuras = Tmemoria::figuras_iniciais();
    QVERIFY(figuras.size() > 10);
    // The same in every language, for the pictures whose words it draws.
    int no_idioma = 0;
    for (const QString &idioma : QStringList{QString()} + idioma::disponiveis())
        for (const auto &[nome, tamanho] : figuras) {
            if (!idioma.isEmpty() && !QResource(QStringLiteral(":/letreiros/%1/%2.svg").arg(idioma, nome)).isValid())
                continue;
            const QString pasta = idioma.isEmpty() ? QString() : idioma + u'/';
            no_idioma += !idioma.isEmpty();
            for (int d : {1, 2}) {
                const QString arquivo = tamanho.isValid()
                    ? QStringLiteral(":/pre/%5j%4/%1-%2x%3@%4.argb").arg(nome).arg(tamanho.width()).arg(tamanho.height()).arg(d).arg(pasta)
                    : QStringLiteral(":/pre/%3j%2/%1@%2.argb").arg(nome).arg(d).arg(pasta);
                const QResource r(arquivo);
                QVERIFY2(r.isValid(), qPrintable(arquivo));
                QVERIFY2(r.compressionAlgorithm() == QResource::NoCompression, qPrintable(arquivo));
                imagens::define_idioma(idioma);
                QVERIFY(imagens::pre_renderizada(nome, tamanho, d));
                imagens::define_idioma({});
            }
        }
    QCOMPARE(no_idioma, int(idioma::disponiveis().size()) * 12);
    // The rest stays packed.
    QCOMPARE(QResource(":/pre/tquen417x1/f01@1.argb").compressionAlgorithm(), QResource::ZstdCompression);
}

void tst_memoria::partida_um_jogador()
{
    const auto p = pares();
    std::set<int> removidos;
    // A miss first: both cards stay up until the next card.
    clica(p[0].a);
    clica(p[1].a);
    QVERIFY(espera_animacoes());
    QVERIFY(visivel(p[0].a) && mostra_face(p[0].a));
    QVERIFY(visivel(p[1].a) && mostra_face(p[1].a));
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("1"));
    QVERIFY(memoria->relogio()->ligado());

    QString placar_fim, placar1_fim;
    bool tudo_oculto = false, relogio_parado = false, vitoria_no_modal = false;
    no_modal([&](QWidget *m) {
        placar_fim = frmTop10->plplacar->texto();
        placar1_fim = memoria->placar1ouARC()->texto();
        tudo_oculto = std::none_of(memoria->fundo()->matriz().begin(), memoria->fundo()->matriz().end(),
                                   [](Figura *f) { return f->isVisible(); });
        relogio_parado = !memoria->relogio()->ligado();
        // Name the result and close: the name is stored and the tables shown.
        frmTop10->edname->setText(QStringLiteral("Tester"));
        vitoria_no_modal = frmTop10->exibindo_vitoria();
        QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton);
        m->close();
    });
    for (int v = 0; v < total_pares; ++v) {
        clica_quando_visivel(p[std::size_t(v)].a);
        clica(p[std::size_t(v)].b);
        if (v < 3) {
            removidos.insert(v);
            confere_ocultas(removidos);
        }
    }
    // Set while the result was shown; cleared once it was saved and the window closed.
    QVERIFY(vitoria_no_modal);
    QVERIFY(!frmTop10->exibindo_vitoria());
    QVERIFY(tudo_oculto);
    QVERIFY(relogio_parado);
    QCOMPARE(placar1_fim, QStringLiteral("28"));
    QVERIFY2(placar_fim.startsWith(QStringLiteral("You flipped 28 pairs in 0:0")), qPrintable(placar_fim));

    // The next deal: a full face-down board and fresh counters.
    QVERIFY(espera_animacoes());
    for (int c = 0; c < total_celulas; ++c)
        QVERIFY(visivel(c) && mostra_verso(c));
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("0"));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));
    QCOMPARE(e().pares_virados, 0);

    TRecordes lidos;
    le_recordes(lidos);
    // Slots keep a blank before the typed name.
    QCOMPARE(QString::fromStdString(texto_nome(lidos.nomes_pares[1])), QStringLiteral(" Tester"));
    QCOMPARE(lidos.pares_pares[1], 28);
}

void tst_memoria::partida_dois_jogadores()
{
    clica(memoria->btnarcade());
    QVERIFY(!e().modo_arcade);
    const auto p = pares();
    // Player 1 finds a pair and keeps the turn, then misses.
    clica(p[0].a);
    clica(p[0].b);
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("1"));
    QVERIFY(!memoria->vez1()->isHidden() && memoria->vez2()->isHidden());
    clica(p[1].a);
    clica(p[2].a);
    QVERIFY(memoria->vez1()->isHidden() && !memoria->vez2()->isHidden());
    confere_ocultas({0});
    QVERIFY(!memoria->relogio()->ligado());

    QString aviso, placar, placar1, placar2;
    no_modal([&](QWidget *) {
        aviso = frmTop10->plaviso->texto();
        placar = frmTop10->plplacar->texto();
        placar1 = memoria->placar1ouARC()->texto();
        placar2 = memoria->placar2outempo()->texto();
        QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton);
    });
    // Player 2 takes the rest, starting with a card of the waiting pair.
    for (int v = 1; v < total_pares; ++v) {
        clica_quando_visivel(p[std::size_t(v)].a);
        clica(p[std::size_t(v)].b);
    }
    QCOMPARE(aviso, QStringLiteral("Player2 won !"));
    QCOMPARE(placar, QStringLiteral("Player2: 26  x  Player1: 1"));
    QCOMPARE(placar1, QStringLiteral("1"));
    QCOMPARE(placar2, QStringLiteral("26"));
    QVERIFY(frmTop10->isHidden());

    // Next deal: 0 to 0, player 1 on turn, nothing ranked or saved.
    QVERIFY(espera_animacoes());
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("0"));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));
    QVERIFY(!memoria->vez1()->isHidden() && memoria->vez2()->isHidden());
    for (int c = 0; c < total_celulas; ++c)
        QVERIFY(visivel(c) && mostra_verso(c));
    QVERIFY(!QFile::exists(QStringLiteral("top10.dat")));
}

// Sequences of clicks without waiting: every click lands while the animation
// of the one before still runs. Cards: a/b of value 0, c/d of 1, e/f of 2.
void tst_memoria::cliques_durante_animacoes_data()
{
    QTest::addColumn<QString>("cliques");
    QTest::addColumn<QList<int>>("removidos");  // values matched at the end
    QTest::addColumn<QString>("faces");         // cards that end face-up
    QTest::newRow("second card of a miss") << "ac" << QList<int>{} << "ac";
    QTest::newRow("second card of a match") << "ab" << QList<int>{0} << "";
    QTest::newRow("card after a match") << "abc" << QList<int>{0} << "c";
    QTest::newRow("card after a miss") << "ace" << QList<int>{} << "e";
    QTest::newRow("turn-back over a turn-back") << "acebd" << QList<int>{} << "d";
    QTest::newRow("waiting card, then its pair") << "acab" << QList<int>{0} << "";
    QTest::newRow("waiting card, then another card") << "acae" << QList<int>{} << "ae";
    QTest::newRow("waiting card, another card, a new attempt") << "acaeb" << QList<int>{} << "b";
    QTest::newRow("second card again while it flips") << "acc" << QList<int>{} << "ac";
}

void tst_memoria::cliques_durante_animacoes()
{
    QFETCH(QString, cliques);
    QFETCH(QList<int>, removidos);
    QFETCH(QString, faces);
    const auto p = pares();
    const auto celula = [&](QChar l) {
        const int i = l.toLatin1() - 'a';
        return i % 2 ? p[std::size_t(i / 2)].b : p[std::size_t(i / 2)].a;
    };
    for (QChar l : cliques)
        clica(celula(l));
    confere_ocultas(std::set<int>(removidos.begin(), removidos.end()));
    for (QChar l : QStringLiteral("abcdef")) {
        const int c = celula(l);
        if (!visivel(c))
            continue;
        if (faces.contains(l))
            QVERIFY2(mostra_face(c), qPrintable(QString(l)));
        else
            QVERIFY2(mostra_verso(c), qPrintable(QString(l)));
    }
}

void tst_memoria::primeira_carta_de_novo()
{
    const auto p = pares();
    clica(p[0].a);
    // Still flipping: its place takes the click on the overlay, which does nothing.
    clica(p[0].a);
    QVERIFY(espera_animacoes());
    clica(p[0].a);
    QVERIFY(!animando());
    QCOMPARE(e().pares_virados, 0);
    QCOMPARE(e().selecao, 1);
    QVERIFY(visivel(p[0].a) && mostra_face(p[0].a));
    // The next different card completes the attempt.
    clica(p[1].a);
    QCOMPARE(e().pares_virados, 1);
    confere_ocultas({});
}

void tst_memoria::carta_do_par_em_espera()
{
    const auto p = pares();
    clica(p[0].a);
    clica(p[1].a);
    QVERIFY(espera_animacoes());
    clica(p[1].a);
    // Both cards of the pair vanish under the turn-back, the clicked one under the flip too.
    QVERIFY(!visivel(p[0].a) && !visivel(p[1].a));
    QVERIFY(!memoria->fundo()->anim()->isHidden() && !memoria->fundo()->anim1()->isHidden() && !memoria->fundo()->anim2()->isHidden());
    QCOMPARE(memoria->fundo()->anim()->pos(), memoria->fundo()->matriz().at(p[1].a)->pos() + QPoint(8, 0));
    confere_ocultas({});
    QVERIFY(mostra_verso(p[0].a));
    QVERIFY(mostra_face(p[1].a));
    QCOMPARE(e().primeira, p[1].a);
}

void tst_memoria::troca_de_modo()
{
    const auto layout = [this](bool um_jogador, int esquerda1, int esquerda2) {
        QCOMPARE(!memoria->btnarcade()->isHidden(), um_jogador);
        QCOMPARE(!memoria->btnversus()->isHidden(), !um_jogador);
        QCOMPARE(!memoria->lblpares()->isHidden(), um_jogador);
        QCOMPARE(!memoria->lbltempo()->isHidden(), um_jogador);
        QCOMPARE(!memoria->jog1()->isHidden(), !um_jogador);
        QCOMPARE(!memoria->jog2()->isHidden(), !um_jogador);
        QCOMPARE(memoria->placar1ouARC()->x(), esquerda1);
        QCOMPARE(memoria->placar2outempo()->x(), esquerda2);
        QCOMPARE(e().modo_arcade, um_jogador);
        // Whatever shows has its picture, at the control's size.
        for (const Figura *f : {memoria->btnarcade(), memoria->btnversus(), memoria->lblpares(), memoria->lbltempo(),
                                memoria->jog1(), memoria->jog2(), memoria->vez1(), memoria->vez2()})
            if (!f->isHidden()) {
                QVERIFY2(!f->figura().isNull(), qPrintable(f->objectName()));
                QCOMPARE(f->figura().deviceIndependentSize().toSize(), f->size());
            }
    };
    layout(true, 138, 698);
    QVERIFY(memoria->vez1()->isHidden() && memoria->vez2()->isHidden());
    // The other mode's controls hold no picture until first shown, only their size.
    for (const Figura *f : {memoria->btnversus(), memoria->jog1(), memoria->jog2(), memoria->vez1(), memoria->vez2()}) {
        QVERIFY2(f->figura().isNull(), qPrintable(f->objectName()));
        QCOMPARE(f->size(), imagens::tamanho_natural(f->objectName()));
    }

    const auto p = pares();
    clica(p[0].a);  // a game under way is dropped by the switch
    clica(memoria->btnarcade());
    layout(false, 168, 740);
    QVERIFY(!memoria->vez1()->isHidden() && memoria->vez2()->isHidden());
    QVERIFY(espera_animacoes());
    QVERIFY(visivel(p[0].a) && mostra_verso(p[0].a));

    // Player 2 on turn when switching back: both turn pictures go.
    const auto q = pares();
    clica(q[0].a);
    clica(q[1].a);
    QVERIFY(!memoria->vez2()->isHidden());
    clica(memoria->btnversus());
    layout(true, 178, 698);
    QVERIFY(memoria->vez1()->isHidden() && memoria->vez2()->isHidden());
    QCOMPARE(memoria->placar1ouARC()->texto(), QStringLiteral("0"));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));
    confere_ocultas({});
}

void tst_memoria::relogio_primeiro_tique()
{
    const auto p = pares();
    clica(p[0].a);
    QVERIFY(memoria->relogio()->ligado());
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(memoria->placar2outempo()->texto(), QStringLiteral("0:01"), 10000);
    // A deal stops it at "0" until the next game's first card and tick.
    clica(memoria->btnnovo());
    QVERIFY(!memoria->relogio()->ligado());
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));

    // Two players: no clock, whatever is clicked.
    clica(memoria->btnarcade());
    const auto q = pares();
    clica(q[0].a);
    clica(q[1].a);
    QVERIFY(!memoria->relogio()->ligado());
}

void tst_memoria::ferramentas()
{
    const auto p = pares();
    clica(p[0].a);
    QVERIFY(espera_animacoes());

    // Help: its message, nothing else.
    clica(memoria->btnhelp());
    QCOMPARE(mensagens, QStringList{QStringLiteral("Sorry, not avaliable ...")});
    QVERIFY(mostra_face(p[0].a));

    // Top 10 and About leave the game as it was; the clock runs on meanwhile.
    bool top10_aberto = false, sobre_aberto = false;
    no_modal([&](QWidget *m) {
        top10_aberto = m == frmTop10;
        QTRY_VERIFY_WITH_TIMEOUT(memoria->placar2outempo()->texto().startsWith(QStringLiteral("0:0")), 10000);
    });
    clica(memoria->btntop10());
    QVERIFY(top10_aberto);
    QVERIFY(memoria->placar2outempo()->texto().startsWith(QStringLiteral("0:0")));
    no_modal([&](QWidget *m) { sobre_aberto = m == FrmSobre; });
    clica(memoria->btnsobre());
    QVERIFY(sobre_aberto);
    QCOMPARE(e().selecao, 1);
    QCOMPARE(e().primeira, p[0].a);
    QVERIFY(mostra_face(p[0].a));

    // The theme picker, however closed, deals a new game.
    bool temas_aberto = false;
    no_modal([&](QWidget *m) { temas_aberto = m == temas; });
    clica(memoria->btntema());
    QVERIFY(temas_aberto);
    QCOMPARE(e().selecao, 0);
    QVERIFY(mostra_verso(p[0].a));
    QCOMPARE(memoria->placar2outempo()->texto(), QStringLiteral("0"));

    // Exit closes the main window.
    clica(memoria->btnsair());
    QVERIFY(!memoria->isVisible());
}

void tst_memoria::novo_jogo_durante_animacao_data()
{
    QTest::addColumn<bool>("durante_desvira");
    QTest::newRow("during a flip") << false;
    QTest::newRow("during a turn-back") << true;
}

void tst_memoria::novo_jogo_durante_animacao()
{
    QFETCH(bool, durante_desvira);
    const auto p = pares();
    if (durante_desvira) {
        clica(p[0].a);
        clica(p[1].a);
        QVERIFY(espera_animacoes());
        clica(p[2].a);
        QVERIFY(memoria->fundo()->desviratimer()->ligado());
    } else {
        clica(p[0].a);
        QVERIFY(memoria->fundo()->animtimer()->ligado());
    }
    clica(memoria->btnnovo());
    QVERIFY(!animando());
    QVERIFY(memoria->fundo()->anim()->isHidden() && memoria->fundo()->anim1()->isHidden() && memoria->fundo()->anim2()->isHidden());
    // No face of the old flip shows up on the new board, once its timers would have ended it.
    QVERIFY(depois_dos_timers(300));
    for (int c = 0; c < total_celulas; ++c)
        QVERIFY(visivel(c) && mostra_verso(c));
}

void tst_memoria::terceira_carta_durante_a_virada()
{
    // A miss whose second card is still turning when the next card is turned: both cards of
    // the miss lie under the turn-back until it ends (a card shown there would take a key or
    // a click meant for after it), then show their backs.
    const auto p = pares();
    clica(p[0].a);
    QVERIFY(espera_animacoes());
    clica(p[1].a);
    QVERIFY(memoria->fundo()->animtimer()->ligado());
    clica(p[2].a);
    QVERIFY(memoria->fundo()->desviratimer()->ligado());
    QVERIFY(!visivel(p[0].a));
    QVERIFY(!visivel(p[1].a));
    QVERIFY(espera_animacoes());
    QVERIFY(visivel(p[0].a) && mostra_verso(p[0].a));
    QVERIFY(visivel(p[1].a) && mostra_verso(p[1].a));
    QCOMPARE(e().selecao, 1);
    QCOMPARE(e().primeira, p[2].a);
}

void tst_memoria::arquivos_de_midia_data()
{
    QTest::addColumn<QString>("falta");       // file left out
    QTest::addColumn<bool>("diretorio");      // put a directory in its place
    QTest::addColumn<QByteArray>("avi");      // replaces ficha.avi when not empty
    QTest::addColumn<QString>("mensagem");    // start of the message, empty: none
    QTest::newRow("all there") << QString() << false << QByteArray() << QString();
    QTest::newRow("no ficha.avi") << "ficha.avi" << false << QByteArray()
                                  << "Missing Files - Reinstall Twinfold";
    QTest::newRow("no gongo.wav") << "gongo.wav" << false << QByteArray()
                                  << "Missing Files - Reinstall Twinfold";
    QTest::newRow("vira.wav a directory") << "vira.wav" << true << QByteArray()
                                          << "Missing Files - Reinstall Twinfold";
    QTest::newRow("ficha.avi unreadable") << QString() << false << QByteArray("RIFF junk")
                                          << "ficha.avi";
}

void tst_memoria::arquivos_de_midia()
{
    QFETCH(QString, falta);
    QFETCH(bool, diretorio);
    QFETCH(QByteArray, avi);
    QFETCH(QString, mensagem);

    QTemporaryDir pasta;
    const QDir origem(QCoreApplication::applicationDirPath());
    for (const char *nome : midia::arquivos) {
        const QString n = QString::fromLatin1(nome);
        if (n == falta) {
            if (diretorio)
                QVERIFY(QDir(pasta.path()).mkdir(n));
            continue;
        }
        QVERIFY(QFile::copy(origem.filePath(n), QDir(pasta.path()).filePath(n)));
    }
    if (!avi.isEmpty()) {
        QFile f(QDir(pasta.path()).filePath("ficha.avi"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(avi);
    }

    const QString antes = memoria->fundo()->anim()->arquivo();
    mensagens.clear();
    memoria->acerta_caminho(pasta.path());

    // The end request is a quit of the loop that runs next.
    bool fim_pedido = true;
    QTimer seguranca;
    seguranca.setSingleShot(true);
    connect(&seguranca, &QTimer::timeout, qApp, [&] {
        fim_pedido = false;
        QCoreApplication::quit();
    });
    seguranca.start(2000);
    QCoreApplication::exec();

    if (mensagem.isEmpty()) {
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!fim_pedido);
        for (Animacao *a : {memoria->fundo()->anim(), memoria->fundo()->anim1(), memoria->fundo()->anim2()})
            QCOMPARE(a->arquivo(), QDir(pasta.path()).filePath("ficha.avi"));
        return;
    }
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens.first().startsWith(mensagem) || mensagens.first().contains(mensagem),
             qPrintable(mensagens.first()));
    QVERIFY(fim_pedido);
    for (Animacao *a : {memoria->fundo()->anim(), memoria->fundo()->anim1(), memoria->fundo()->anim2()})
        QCOMPARE(a->arquivo(), antes);
}

QTEST_MAIN(tst_memoria)
#include "tst_memoria.moc"
