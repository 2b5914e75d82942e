// The menu of every action, the sound key and the page of rules and keys: where the menu
// opens, what each item shows and does (the same as the tool image or key it stands for),
// that a left click is what it always was, and that the README and the manual page list the
// page's keys.
#define QTEST_QPA_MOUSE_HANDLING
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/som/toca_som.h"
#include "janelas/memo/ajuda.h"
#include "janelas/memo/tajuda.h"
#include "plataforma/sistema/ajustes.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/rotulo.h"
#include "depois_dos_timers.h"
#include "janelas_de_teste.h"

#include <QAction>
#include <QPushButton>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include "plataforma/controles/pagina_texto.h"
#include <QDebug>
#include <atomic>

namespace {

void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(memoria->windowHandle(), k, m);
}

QMenu *menu_aberto()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

bool fecha_menu()
{
    if (QMenu *m = menu_aberto())
        m->close();
    return QTest::qWaitFor([] { return !menu_aberto(); });
}

// Between the board and the scoreboards: the client area, with no control on it.
const QPoint ponto_vazio(400, 560);

// Whether the menu's edge runs through `p`: it opens at the point, on whichever side the
// screen leaves room, and slides along the screen's edge where it must.
bool na_borda(const QMenu *m, QPoint p)
{
    const QRect r = m->geometry();
    if (r.adjusted(-3, -3, 3, 3).contains(p) && !r.adjusted(3, 3, -3, -3).contains(p))
        return true;
    qWarning() << "menu at" << r << "point" << p;
    return false;
}

// The items as a player reads them: text and key, separators left out.
QStringList itens(const QMenu *m)
{
    QStringList l;
    for (const QAction *a : m->actions())
        if (!a->isSeparator())
            l << a->text() + QLatin1Char('|') + a->shortcut().toString();
    return l;
}

QAction *item(const char *nome)
{
    QAction *a = memoria->menu() ? memoria->menu()->findChild<QAction *>(QString::fromLatin1(nome)) : nullptr;
    if (!a)
        qWarning("no menu item %s", nome);
    return a;
}

// A sound device that only counts its openings.
struct SaidaContada final : SaidaSom {
    std::atomic<int> &aberturas;
    explicit SaidaContada(std::atomic<int> &a) : aberturas(a) {}
    bool abre(int, int, int) override { ++aberturas; return true; }
    bool escreve(const std::uint8_t *, std::size_t) override { return true; }
    void termina() override {}
    std::size_t pendentes() override { return 0; }
    void corta() override {}
    void fecha() override {}
};

} // namespace

class tst_menu : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    QTemporaryDir m_config;

    EstadoJogo &e() { return memoria->jogo().estado; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itens_e_teclas();
    void abre_em_toda_a_janela_data();
    void abre_em_toda_a_janela();
    void abre_pelo_teclado_data();
    void abre_pelo_teclado();
    void clique_esquerdo_como_sempre();
    void itens_que_abrem_janelas_data();
    void itens_que_abrem_janelas();
    void novo_jogo_e_modos();
    void pausa_so_quando_pode();
    void sair();
    void som_data();
    void som();
    void jogo_inteiro_em_silencio();
    void f1_e_pagina_de_ajuda_data();
    void f1_e_pagina_de_ajuda();
    void readme_lista_as_teclas_da_pagina();
    void manual_lista_as_teclas_da_pagina();
};

void tst_menu::initTestCase()
{
    Aplicacao::prepara_fontes();
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_menu::init()
{
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
}

void tst_menu::cleanup()
{
    fecha_menu();
    janelas.reset();
    responde_caixas({});
    define_som_ligado(true);
    QFile::remove(ajustes::arquivo());
}

// Every action, in the order of the window, each with the key that does the same.
void tst_menu::itens_e_teclas()
{
    QTest::mouseClick(memoria->fundo(), Qt::RightButton, {}, QPoint(4, 4));
    QTRY_VERIFY(menu_aberto());
    QCOMPARE(menu_aberto(), memoria->menu());
    QCOMPARE(itens(memoria->menu()),
             QStringList({"New game|Ctrl+N", "One player|", "Two players|", "Player 2|", "Theme…|", "Top 10|",
                          "Sound|M", "Pause|Pause", "Keys and help|F1", "About|", "Exit|Ctrl+Q"}));
    // Player 2: a person, ticked by default, or the computer at a level.
    const QMenu *jogador2 = memoria->menu()->findChild<QMenu *>(QStringLiteral("jogador2"));
    QVERIFY(jogador2);
    QCOMPARE(itens(jogador2), QStringList({"A person|", "Computer, easy|", "Computer, fair|", "Computer, sharp|"}));
    QVERIFY(item("pessoa")->isChecked() && !item("computador_facil")->isChecked());
    QCOMPARE(item("pausa")->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F3)}));
    // Ticked: the mode in play and the sound; before the first card nothing can be paused.
    QVERIFY(item("um_jogador")->isChecked() && !item("dois_jogadores")->isChecked());
    QVERIFY(item("som")->isChecked());
    QVERIFY(!item("pausa")->isEnabled());
    QCOMPARE(QAccessible::queryAccessibleInterface(memoria->menu())->text(QAccessible::Name), QStringLiteral("Game menu"));
}

// A right click opens it wherever it lands, at the pointer, and does nothing else.
void tst_menu::abre_em_toda_a_janela_data()
{
    QTest::addColumn<QString>("onde");
    for (const char *w : {"ficha01", "ficha54", "fundo", "btnnovo", "btnhelp", "btnsobre", "placar2outempo",
                          "lblpares", "cliente"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void tst_menu::abre_em_toda_a_janela()
{
    QFETCH(QString, onde);
    QWidget *w = memoria->findChild<QWidget *>(onde);
    QVERIFY(w);
    // The scoreboard's top, not its middle: lower down the test screen leaves the menu no
    // room below the pointer, and Qt moves it up a little rather than above the pointer.
    const QPoint ponto = onde == QLatin1String("cliente") ? ponto_vazio
                         : onde == QLatin1String("placar2outempo") ? QPoint(w->width() / 2, 2)
                                                                    : w->rect().center();
    QTest::mouseClick(w, Qt::RightButton, {}, ponto);
    QTRY_VERIFY(menu_aberto());
    QVERIFY(na_borda(menu_aberto(), w->mapToGlobal(ponto)));
    // Opened by the mouse, no item is chosen yet.
    QVERIFY(!menu_aberto()->activeAction());
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(e().selecao, 0);
    QVERIFY(!memoria->relogio()->ligado());
    QVERIFY(fecha_menu());
}

// The Menu key and Shift+F10 open it at the focus, and the arrows and Enter choose an item.
void tst_menu::abre_pelo_teclado_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void tst_menu::abre_pelo_teclado()
{
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    ::tecla(Qt::Key_Right);
    const QWidget *carta = memoria->fundo()->matriz().at(1);
    ::tecla(Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
    QTRY_VERIFY(menu_aberto());
    QVERIFY(na_borda(menu_aberto(), carta->mapToGlobal(carta->rect().center())));

    // Opened by a key, it stands on its first item, as desktop menus do.
    QCOMPARE(menu_aberto()->activeAction(), item("novo"));
    // Down to the sixth item, Top 10, and Enter.
    bool top10_aberta = false;
    no_modal([&](QWidget *m) { top10_aberta = m == frmTop10; });
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(menu_aberto(), Qt::Key_Down);
    QCOMPARE(menu_aberto()->activeAction(), item("top10"));
    QTest::keyClick(menu_aberto(), Qt::Key_Return);
    QTRY_VERIFY(top10_aberta);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!menu_aberto());
}

void tst_menu::clique_esquerdo_como_sempre()
{
    const QWidget *carta = memoria->fundo()->matriz().at(0);
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, carta->geometry().center());
    QCOMPARE(e().selecao, 1);
    QVERIFY(memoria->relogio()->ligado());
    QTest::mouseClick(memoria->cliente(), Qt::LeftButton, {}, ponto_vazio);
    QVERIFY(depois_dos_timers(50));
    QVERIFY(!menu_aberto());
    QVERIFY(mensagens.isEmpty());
}

// The items of the tool images that open a window open the same one.
void tst_menu::itens_que_abrem_janelas_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("janela");
    QTest::newRow("Theme…") << "tema" << "temas";
    QTest::newRow("Top 10") << "top10" << "frmTop10";
    QTest::newRow("About") << "sobre" << "FrmSobre";
    QTest::newRow("Keys and help") << "ajuda" << "ajuda";
}

void tst_menu::itens_que_abrem_janelas()
{
    QFETCH(QString, acao);
    QFETCH(QString, janela);
    const QHash<QString, std::function<QWidget *()>> janelas_do_jogo = {
        {"temas", [] { return temas; }},
        {"frmTop10", [] { return frmTop10; }},
        {"FrmSobre", [] { return FrmSobre; }},
        {"ajuda", [] { return memoria->janela_ajuda(); }},
    };
    QTest::mouseClick(memoria->fundo(), Qt::RightButton, {}, QPoint(4, 4));
    QTRY_VERIFY(menu_aberto());
    QWidget *aberta = nullptr;
    no_modal([&](QWidget *m) { aberta = m; });
    item(acao.toLatin1().constData())->trigger();
    QTRY_VERIFY(aberta);
    QCOMPARE(aberta, janelas_do_jogo.value(janela)());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(mensagens.isEmpty());
}

// New game deals as NEW does; the mode items switch only to the other mode, as the mode
// image does, and the tick follows the mode.
void tst_menu::novo_jogo_e_modos()
{
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(0)->geometry().center());
    QCOMPARE(e().selecao, 1);
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    item("um_jogador")->trigger();   // already one player: nothing changes
    QCOMPARE(e().selecao, 1);
    QVERIFY(e().modo_arcade);
    item("novo")->trigger();
    QCOMPARE(e().selecao, 0);
    QVERIFY(!memoria->relogio()->ligado());

    item("dois_jogadores")->trigger();
    QVERIFY(!e().modo_arcade);
    QVERIFY(memoria->btnversus()->isVisible() && !memoria->btnarcade()->isVisible());
    QVERIFY(fecha_menu());
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QVERIFY(item("dois_jogadores")->isChecked() && !item("um_jogador")->isChecked());
    item("um_jogador")->trigger();
    QVERIFY(e().modo_arcade);
    QCOMPARE(memoria->placar1ouARC()->x(), 178);  // as after the mode image
}

// Pause is offered only while a one-player clock runs.
void tst_menu::pausa_so_quando_pode()
{
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QVERIFY(!item("pausa")->isEnabled());
    QVERIFY(fecha_menu());
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(0)->geometry().center());
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QVERIFY(item("pausa")->isEnabled());
    item("pausa")->trigger();
    QVERIFY(memoria->pausada());
}

void tst_menu::sair()
{
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    item("sair")->trigger();
    QTRY_VERIFY(!memoria->isVisible());
}

// M (with Shift too) and the item switch every cue off and on, say so to screen readers and
// keep the choice in the settings file.
void tst_menu::som_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("M") << "M";
    QTest::newRow("Shift+M") << "Shift+M";
    QTest::newRow("the item") << "item";
}

void tst_menu::som()
{
    QFETCH(QString, como);
    auto troca = [&] {
        if (como == QLatin1String("item")) {
            memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
            item("som")->trigger();
            QVERIFY(!menu_aberto() || fecha_menu());
        } else {
            tecla(Qt::Key_M, como == QLatin1String("M") ? Qt::NoModifier : Qt::ShiftModifier);
        }
    };
    const QString arquivo = ajustes::arquivo();
    QVERIFY(arquivo.startsWith(m_config.path()));
    troca();
    QVERIFY(!som_ligado());
    QCOMPARE(memoria->aviso()->texto(), QStringLiteral("Sound off"));
    QCOMPARE(ajustes::le_som_ligado(arquivo), false);
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QVERIFY(!item("som")->isChecked());
    QVERIFY(fecha_menu());
    // Silenced, a card plays nothing.
    toca_som("tst_menu_nenhum.wav");
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(0)->geometry().center());
    QCOMPARE(som_atual(), QString());
    troca();
    QVERIFY(som_ligado());
    QCOMPARE(memoria->aviso()->texto(), QStringLiteral("Sound on"));
    QCOMPARE(ajustes::le_som_ligado(arquivo), true);
    QVERIFY(mensagens.isEmpty());
}

// A whole game with the sound off, to the result and the next deal: no sound device opened.
void tst_menu::jogo_inteiro_em_silencio()
{
    std::atomic<int> aberturas{0};
    define_saida_som([&aberturas] { return std::make_unique<SaidaContada>(aberturas); });
    tecla(Qt::Key_M);
    QVERIFY(!som_ligado());
    no_modal([](QWidget *) {});
    for (const Par &p : pares()) {
        QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(p.a)->geometry().center());
        QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(p.b)->geometry().center());
        QVERIFY(espera_animacoes());
    }
    QTRY_COMPARE(e().acertos, 0);   // the next deal
    QTest::qWait(100);
    QCOMPARE(aberturas.load(), 0);
    tecla(Qt::Key_M);
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(0)->geometry().center());
    if (!som_atual().isEmpty())   // the cue is beside the executable: it reaches the device
        QTRY_COMPARE(aberturas.load(), 1);
    define_saida_som({});
}

// F1 and the menu's item open the page, with the caret at the top of its text, which has the
// focus; Escape and Close go back to the card. The help image keeps its message.
void tst_menu::f1_e_pagina_de_ajuda_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("F1, Escape") << "F1" << "Escape";
    QTest::newRow("the item, Close") << "item" << "Close";
}

void tst_menu::f1_e_pagina_de_ajuda()
{
    QFETCH(QString, como);
    QFETCH(QString, fecha);
    QTest::mouseClick(memoria->btnhelp(), Qt::LeftButton);
    QCOMPARE(mensagens, QStringList({"Sorry, not avaliable ..."}));
    QVERIFY(!memoria->janela_ajuda());

    ::tecla(Qt::Key_Right);
    const QWidget *carta = memoria->fundo();
    QStringList lidos;
    bool no_texto = false, fechou = false;
    no_modal([&](QWidget *m) {
        PaginaTexto *p = memoria->janela_ajuda()->texto();
        no_texto = m->focusWidget() == p && p->bloco_caret() == 0 && p->posicao_caret() == 0;
        for (int b = 0; b < p->total_blocos(); ++b)
            lidos << p->texto_lido(b);
        if (fecha == QLatin1String("Escape"))
            QTest::keyClick(m, Qt::Key_Escape);
        else
            memoria->janela_ajuda()->fechar()->click();
        fechou = !m->isVisible();
    });
    if (como == QLatin1String("F1")) {
        ::tecla(Qt::Key_F1);
    } else {
        memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
        item("ajuda")->trigger();
    }
    QTRY_VERIFY(fechou);
    QVERIFY(no_texto);
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(memoria->janela_ajuda()->windowTitle(), QStringLiteral("Keys and help"));
    QVERIFY(lidos.contains(QStringLiteral("How to play")));
    for (const ajuda::Tecla &t : ajuda::teclas()) {
        // Each row reads its keys, then what they do.
        const QString linha = ajuda::sem_colchetes(QString::fromUtf8(t.tecla)) + QStringLiteral(", ") + QString::fromUtf8(t.faz);
        QVERIFY2(lidos.contains(linha), t.faz);
    }
    // Back on the card the keys were on.
    QTRY_COMPARE(memoria->focusWidget(), carta);
    QCOMPARE(memoria->fundo()->celula_foco(), 1);
}

// The README's table of keys says what the page says, row for row.
void tst_menu::readme_lista_as_teclas_da_pagina()
{
    QFile readme(QStringLiteral(TWINFOLD_README));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString texto = QString::fromUtf8(readme.readAll());
    const qsizetype inicio = texto.indexOf(QStringLiteral("\n## Keys\n"));
    QVERIFY(inicio >= 0);
    const QString secao = texto.mid(inicio + 1).section(QStringLiteral("\n## "), 0, 0);
    QStringList linhas;
    static const QRegularExpression linha(QStringLiteral("^\\|(.*)\\|\\s*$"), QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(secao); it.hasNext();) {
        QStringList celulas = it.next().captured(1).split(QLatin1Char('|'));
        for (QString &c : celulas)
            c = c.trimmed();
        linhas << celulas.join(QStringLiteral(" | "));
    }
    QVERIFY(linhas.size() > 2);
    QCOMPARE(linhas.takeFirst(), QStringLiteral("Where | Key | Does"));
    linhas.removeFirst();   // |---|---|---|
    QStringList da_pagina;
    for (const ajuda::Tecla &t : ajuda::teclas())
        da_pagina << QStringLiteral("%1 | %2 | %3")
                         .arg(QString::fromUtf8(t.onde), ajuda::sem_colchetes(QString::fromUtf8(t.tecla)), QString::fromUtf8(t.faz));
    QCOMPARE(linhas, da_pagina);
}

// Plain text of a line of the manual page: the quotes round a macro's argument and the
// escapes it uses for quotes and hyphens.
static QString sem_roff(QString linha)
{
    linha = linha.trimmed();
    if (linha.size() >= 2 && linha.startsWith(QLatin1Char('"')) && linha.endsWith(QLatin1Char('"')))
        linha = linha.mid(1, linha.size() - 2);
    linha.replace(QStringLiteral("\\(dq"), QStringLiteral("\""));
    linha.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    linha.replace(QStringLiteral("\\&"), QString());
    return linha;
}

// The manual page lists every key of the page, and no other, grouped by where it works: under
// KEYS each ".SS" names the place (the page's word with a capital letter), each ".TP" a key in
// bold and, on the lines below it, what the key does.
void tst_menu::manual_lista_as_teclas_da_pagina()
{
    QFile manual(QStringLiteral(TWINFOLD_MANUAL));
    QVERIFY(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList linhas = QString::fromUtf8(manual.readAll()).split(QLatin1Char('\n'));
    QStringList do_manual;
    bool em_teclas = false;
    QString onde;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &l = linhas.at(i);
        if (l.startsWith(QLatin1String(".SH "))) {
            em_teclas = l == QLatin1String(".SH KEYS");
        } else if (em_teclas && l.startsWith(QLatin1String(".SS "))) {
            onde = sem_roff(l.mid(4));
        } else if (em_teclas && l == QLatin1String(".TP")) {
            QVERIFY2(i + 1 < linhas.size() && linhas.at(i + 1).startsWith(QLatin1String(".B ")), qPrintable(l));
            const QString tecla = sem_roff(linhas.at(i + 1).mid(3));
            QStringList faz;
            for (i += 2; i < linhas.size() && !linhas.at(i).startsWith(QLatin1Char('.')); ++i)
                faz << linhas.at(i).trimmed();
            --i;
            do_manual << QStringLiteral("%1 | %2 | %3").arg(onde, tecla, sem_roff(faz.join(QLatin1Char(' '))));
        }
    }
    QStringList da_pagina;
    for (const ajuda::Tecla &t : ajuda::teclas()) {
        QString onde_maiuscula = QString::fromUtf8(t.onde);
        onde_maiuscula[0] = onde_maiuscula.at(0).toUpper();
        da_pagina << QStringLiteral("%1 | %2 | %3")
                         .arg(onde_maiuscula, ajuda::sem_colchetes(QString::fromUtf8(t.tecla)), QString::fromUtf8(t.faz));
    }
    do_manual.sort();
    da_pagina.sort();
    QCOMPARE(do_manual, da_pagina);
}

QTEST_MAIN(tst_menu)
#include "tst_menu.moc"
