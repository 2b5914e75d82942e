// What a screen reader gets from Qt's own controls and from the pages and menus the game adds,
// through Qt accessibility: the edit fields answer every question about their text (Qt 6.4's
// own answer to a word at the end never returns), the menu's items say their keys and their
// availability, the page "Keys and help" reads by caret, line by line, headings as headings,
// and an arrow against an end says so wherever the keys move along a row.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/ajuda.h"
#include "janelas/memo/mesa.h"
#include "janelas/memo/tajuda.h"
#include "janelas/memo/tmemoria.h"
#include "janelas/temas/aba_fotos.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tabela_top10.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/acessibilidade/acessivel_embrulho.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/acessibilidade/fronteiras_texto.h"
#include "plataforma/acessibilidade/linha_pagina.h"
#include "plataforma/controles/estilo_jogo.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/pagina_texto.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/sistema/idioma.h"
#include "regras/temas/catalogo.h"
#include "regras/top10/recordes.h"
#include "acessibilidade_de_teste.h"
#include "janelas_de_teste.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace acessibilidade_de_teste;

namespace {

QAccessibleInterface *de(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

void tecla(QWidget *janela, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(janela->windowHandle(), k, m);
}

// The lines said through an announcer, in order.
QStringList avisos(const QObject *aviso)
{
    QStringList r;
    for (const EventoAcessivel &ev : eventos())
        if (ev.tipo == QAccessible::ObjectShow && ev.objeto && ev.objeto->parent() == aviso)
            r << ev.nome;
    return r;
}

// Where an event about `o` of kind `tipo` stands among all those recorded, or -1.
qsizetype posicao_evento(QAccessible::Event tipo, const QObject *o)
{
    for (qsizetype i = 0; i < eventos().size(); ++i)
        if (eventos().at(i).tipo == tipo && eventos().at(i).objeto == o)
            return i;
    return -1;
}

QMenu *menu_aberto()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class tst_acessivel_controles : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void campos_de_texto_data();
    void campos_de_texto();
    void itens_do_menu();
    void pagina_de_ajuda();
    void seletor_borda_e_tema_escolhido();
    void setas_nas_ferramentas();
    void top10_extremos();
    void carta_focada_renomeada_ao_sair();
    void teclas_no_idioma_do_jogador();
    void janelas_escondidas_caladas();
};

void tst_acessivel_controles::initTestCase()
{
    Aplicacao::prepara_fontes();
    // The game's style, as the game's application object sets it.
    QApplication::setStyle(new EstiloJogo);
    QVERIFY2(liga(), "accessibility cannot be switched on");
}

void tst_acessivel_controles::init()
{
    gravando() = true;
    janelas = janelas_anotando(mensagens);
    QVERIFY(janelas->pronta());
    QVERIFY(QTest::qWaitForWindowActive(memoria));
    QTRY_VERIFY(memoria->aviso()->em_espera().isEmpty());
    eventos().clear();
}

void tst_acessivel_controles::cleanup()
{
    if (QMenu *m = menu_aberto())
        m->close();
    janelas.reset();
    responde_caixas({});
    eventos().clear();
}

// The picker's code field and the result panel's name field: every kind of piece, at, before
// and after every position (the end and past it included) of a few texts, is the one the
// game's own finder gives, through the interface a screen reader asks. The questions that
// never returned from Qt 6.4 are written out.
void tst_acessivel_controles::campos_de_texto_data()
{
    QTest::addColumn<bool>("nome");
    QTest::addColumn<QString>("texto");
    for (const char *t : {"", "a", "ab cd", "Zo\u00eb \u00d1and\u00fa"}) {
        QTest::addRow("code field, \"%s\"", t) << false << QString::fromUtf8(t);
        QTest::addRow("name field, \"%s\"", t) << true << QString::fromUtf8(t);
    }
}

void tst_acessivel_controles::campos_de_texto()
{
    QFETCH(bool, nome);
    QFETCH(QString, texto);
    QLineEdit *campo = nome ? frmTop10->edname : temas->senha;
    campo->setText(texto);
    QAccessibleInterface *i = de(campo);
    QVERIFY(dynamic_cast<AcessivelEmbrulho *>(i));
    QCOMPARE(i->role(), QAccessible::EditableText);
    QAccessibleTextInterface *t = i->textInterface();
    QVERIFY(t);
    QCOMPARE(t->characterCount(), int(texto.size()));
    const int n = int(texto.size());
    using fronteiras_texto::Onde;
    for (QAccessible::TextBoundaryType tipo : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                               QAccessible::LineBoundary}) {
        for (int p = -1; p <= n + 1; ++p) {
            for (Onde onde : {Onde::antes, Onde::em, Onde::depois}) {
                int i0 = -9, f0 = -9, i1 = -9, f1 = -9;
                const QString esperado = fronteiras_texto::responde(texto, p, tipo, onde, &i0, &f0);
                const QString dito = onde == Onde::antes ? t->textBeforeOffset(p, tipo, &i1, &f1)
                                     : onde == Onde::em  ? t->textAtOffset(p, tipo, &i1, &f1)
                                                         : t->textAfterOffset(p, tipo, &i1, &f1);
                const QByteArray onde_ = QByteArray::number(int(tipo)) + " at " + QByteArray::number(p);
                QVERIFY2(dito == esperado && i1 == i0 && f1 == f0, onde_.constData());
            }
        }
    }
    if (texto == QLatin1String("ab cd")) {
        int a = -1, b = -1;
        QCOMPARE(t->textAtOffset(5, QAccessible::WordBoundary, &a, &b), QStringLiteral("cd"));
        QCOMPARE(a, 3);
        QCOMPARE(b, 5);
        QCOMPARE(t->textBeforeOffset(5, QAccessible::WordBoundary, &a, &b), QStringLiteral("ab "));
        QCOMPARE(t->textAtOffset(5, QAccessible::CharBoundary, &a, &b), QString());
        QCOMPARE(t->textAtOffset(5, QAccessible::LineBoundary, &a, &b), QStringLiteral("ab cd"));
    }
    // The caret a screen reader sets is the field's.
    t->setCursorPosition(n);
    QCOMPARE(campo->cursorPosition(), n);
    QCOMPARE(t->cursorPosition(), n);
}

// Opened by a key, the menu stands on its first item, which says the menu's name beside its
// own and its key ("New game", "Ctrl+N", the accelerator AT-SPI reads third); Down moves on and
// the name is no longer added. An unavailable item is reached and says it is unavailable,
// with its keys. The menu is part of the main window while it is open.
void tst_acessivel_controles::itens_do_menu()
{
    tecla(memoria, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu_aberto());
    QMenu *m = menu_aberto();
    QAccessibleInterface *menu = de(m);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->parent(), de(memoria));
    QVERIFY(de(memoria)->indexOfChild(menu) >= 0);
    QCOMPARE(de(memoria)->child(de(memoria)->indexOfChild(menu)), menu);

    QAccessibleInterface *novo = menu->child(0);
    QCOMPARE(novo->object(), m->actions().value(0));
    QCOMPARE(novo->role(), QAccessible::MenuItem);
    QCOMPARE(novo->parent(), menu);
    QCOMPARE(novo->text(QAccessible::Name), QStringLiteral("New game"));
    QVERIFY(novo->state().focused);
    QCOMPARE(novo->text(QAccessible::Description), QStringLiteral("Game menu"));
    const QString premir = QAccessibleActionInterface::pressAction();
    QCOMPARE(novo->actionInterface()->keyBindingsForAction(premir), (QStringList{QString(), QString(), "Ctrl+N"}));
    QVERIFY(menu->rect().contains(novo->rect()));

    QTest::keyClick(m, Qt::Key_Down);
    QVERIFY(!novo->state().focused);
    QVERIFY(novo->text(QAccessible::Description).isEmpty());
    QCOMPARE(menu->child(1)->role(), QAccessible::Separator);

    // Player 2 has its submenu as its one child; Right stands on the submenu's first item,
    // ticked and the submenu's, and Left goes back to it.
    QMenu *sub = m->findChild<QMenu *>(QStringLiteral("jogador2"));
    QAction *jogador2 = sub->menuAction();
    while (m->activeAction() != jogador2 && m->activeAction() != m->actions().last())
        QTest::keyClick(m, Qt::Key_Down);
    QCOMPARE(m->activeAction(), jogador2);
    QAccessibleInterface *item2 = de(jogador2);
    QCOMPARE(item2->text(QAccessible::Name), QStringLiteral("Player 2"));
    QVERIFY(item2->state().hasPopup && item2->state().focused);
    QCOMPARE(item2->childCount(), 1);
    QCOMPARE(item2->child(0), de(sub));
    QCOMPARE(item2->indexOfChild(de(sub)), 0);
    QCOMPARE(de(sub)->parent(), item2);
    QTest::keyClick(m, Qt::Key_Right);
    QTRY_VERIFY(sub->isVisible());
    QTRY_COMPARE(sub->activeAction(), sub->actions().value(0));
    QAccessibleInterface *pessoa = de(sub->actions().value(0));
    QCOMPARE(pessoa->text(QAccessible::Name), QStringLiteral("A person"));
    QVERIFY(pessoa->state().focused && pessoa->state().checkable && pessoa->state().checked);
    QCOMPARE(pessoa->parent(), de(sub));
    QVERIFY(de(sub)->rect().contains(pessoa->rect()));
    eventos().clear();
    QTest::keyClick(sub, Qt::Key_Left);
    QTRY_VERIFY(!sub->isVisible());
    QCOMPARE(menu_aberto(), m);
    // Told as the focus again: Qt tells nothing of an item the keys come back to.
    QTRY_VERIFY(posicao_evento(QAccessible::Focus, jogador2) >= 0);
    QVERIFY(item2->state().focused);

    // Pause, before the first card: reached by the keys, unavailable, its two keys said.
    QAction *pausa = m->findChild<QAction *>(QStringLiteral("pausa"));
    QVERIFY(!pausa->isEnabled());
    QAccessibleInterface *p = de(pausa);
    while (m->activeAction() != pausa && m->activeAction() != m->actions().last())
        QTest::keyClick(m, Qt::Key_Down);
    QCOMPARE(m->activeAction(), pausa);
    QVERIFY(p->state().disabled && p->state().focused);
    QCOMPARE(p->actionInterface()->keyBindingsForAction(premir), (QStringList{QString(), QString(), "Pause or F3"}));
    // Pressing it does nothing, and the menu stays.
    p->actionInterface()->doAction(premir);
    QTest::qWait(20);
    QVERIFY(!memoria->pausada());
    QCOMPARE(menu_aberto(), m);

    QAccessibleInterface *ajuda = de(m->findChild<QAction *>(QStringLiteral("ajuda")));
    QCOMPARE(ajuda->actionInterface()->keyBindingsForAction(premir), (QStringList{QString(), QString(), "F1"}));
    m->close();
    QTRY_VERIFY(!menu_aberto());
    QCOMPARE(de(memoria)->indexOfChild(menu), -1);

    // Opened by the mouse: nothing chosen, no name added.
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    QVERIFY(!m->activeAction());
    QVERIFY(novo->text(QAccessible::Description).isEmpty());
}

// F1 opens the page with the caret at its top, in the text, which has the focus. Its blocks
// are objects of their own: headings as headings, paragraphs and rows of keys as paragraphs;
// the block with the caret is the focus. Down moves to the next screen line, telling a new
// block as the focus and a line within one as the caret's move; each line a screen reader asks
// for is the screen's line; the places are inside the page.
void tst_acessivel_controles::pagina_de_ajuda()
{
    QStringList falhas;
    no_modal([&](QWidget *j) {
        auto *pagina = static_cast<TAjuda *>(j)->texto();
        QAccessibleInterface *doc = de(pagina);
        const auto confere = [&](bool ok, const char *o_que) {
            if (!ok)
                falhas << QString::fromUtf8(o_que);
        };
        confere(doc->role() == QAccessible::Document, "the page is a document");
        confere(doc->childCount() == pagina->total_blocos(), "one child per block");
        confere(j->focusWidget() == pagina, "the text has the focus");
        QAccessibleInterface *titulo = doc->child(0);
        confere(titulo->role() == QAccessible::Heading, "the first block is a heading");
        confere(titulo->text(QAccessible::Name) == QLatin1String("How to play"), "its name");
        QTRY_VERIFY(doc->focusChild() == titulo);
        confere(titulo->state().focused && !titulo->state().focusable, "focused, not focusable");
        confere(doc->rect().contains(titulo->rect()), "the heading inside the page");
        QStringList grupos;
        for (int b = 0; b < pagina->total_blocos(); ++b)
            if (pagina->tipo(b) == PaginaTexto::Tipo::grupo)
                grupos << doc->child(b)->text(QAccessible::Name);
        confere(grupos == QStringList({"Board", "Tool image", "Main window", "Theme picker", "Result panel",
                                       "Top 10 tables", "About window", "Keys and help"}),
                "a heading for each window");

        // Down: the first paragraph, a new block, told as the focus.
        eventos().clear();
        tecla(j, Qt::Key_Down);
        QAccessibleInterface *paragrafo = doc->child(1);
        confere(paragrafo->role() == QAccessible::Paragraph, "a paragraph");
        confere(paragrafo->text(QAccessible::Name).isEmpty(), "read by its text alone");
        confere(posicao_evento(QAccessible::Focus, pagina->linha(1)) >= 0, "the paragraph told as the focus");
        QAccessibleTextInterface *t = paragrafo->textInterface();
        const QList<int> inicios = pagina->inicios_linhas(1);
        confere(!inicios.isEmpty(), "the paragraph wraps");
        int a = -1, b = -1;
        const QString primeira = t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &a, &b);
        confere(a == 0 && b == inicios.value(0), "the line asked for is the first screen line");
        confere(primeira == pagina->texto_lido(1).left(inicios.value(0)), "its text");
        // Down again: the same block's next line, told as the caret's move.
        eventos().clear();
        tecla(j, Qt::Key_Down);
        confere(posicao_evento(QAccessible::TextCaretMoved, pagina->linha(1)) >= 0, "the caret's move told");
        confere(posicao_evento(QAccessible::Focus, pagina->linha(1)) < 0, "no new focus");
        const int c = t->cursorPosition();
        confere(c >= inicios.value(0) && (inicios.size() < 2 || c < inicios.value(1)), "the caret on the second line");
        const QString segunda = t->textAtOffset(c, QAccessible::LineBoundary, &a, &b);
        confere(a == inicios.value(0) && segunda == pagina->texto_lido(1).mid(a, b - a), "the second line");
        confere(doc->rect().contains(t->characterRect(c).topLeft()), "the caret's character inside the page");
        // By word and by character, and the row of keys read whole.
        tecla(j, Qt::Key_Right, Qt::ControlModifier);
        confere(t->cursorPosition() > c, "Ctrl+Right moves on");
        tecla(j, Qt::Key_End, Qt::ControlModifier);
        const int ultimo = pagina->total_blocos() - 1;
        confere(pagina->bloco_caret() == ultimo, "Ctrl+End to the last block");
        QAccessibleInterface *linha = doc->child(ultimo);
        const QString fila = linha->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &a, &b);
        confere(fila == pagina->texto_lido(ultimo), "a row of keys is one line");
        confere(pagina->texto_lido(ultimo) == QLatin1String("Escape, close it, back to the game"), "its keys, then what they do");
        confere(!doc->child(3)->state().focused, "only the caret's block is focused");
        // A screen reader may set the caret: the page shows it.
        doc->child(0)->textInterface()->setCursorPosition(3);
        confere(pagina->bloco_caret() == 0 && pagina->posicao_caret() == 3, "the caret a screen reader sets");
    });
    tecla(memoria, Qt::Key_F1);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1String("; "))));
    QVERIFY(mensagens.isEmpty());
}

// In the picker an arrow against either end of the row of tabs says "Edge", as on the board;
// a theme chosen is said, before the deal that follows.
void tst_acessivel_controles::seletor_borda_e_tema_escolhido()
{
    QStringList ditos;
    no_modal([&](QWidget *j) {
        QTabBar *abas = temas->tabMaster->tabBar();
        abas->setFocus();
        QTRY_VERIFY(temas->findChild<AvisoFalado *>()->em_espera().isEmpty());
        eventos().clear();
        tecla(j, Qt::Key_Left);
        tecla(j, Qt::Key_Right);
        abas->setCurrentIndex(abas->count() - 1);
        tecla(j, Qt::Key_Right);
        QTest::qWait(20);
        ditos = avisos(temas->findChild<AvisoFalado *>());
        temas->tabMaster->setCurrentWidget(temas->tabpaises);
        eventos().clear();
        temas->btnfechaClick();
    });
    memoria->btntemaClick();
    QCOMPARE(ditos, (QStringList{"Edge", "Letters, tab 2 of 6: Alphabet theme.", "Your pictures, tab 6 of 6: No folder chosen yet.",
                                 "Edge"}));
    QCOMPARE(tema, tema_paises);
    QTRY_COMPARE(avisos(memoria->aviso()), (QStringList{"Theme: Countries.", "New game, one player."}));
}

// The tool images are a row: Left and Right go along it, saying "Edge" at its ends, Up says
// "Edge", Down goes to the board.
void tst_acessivel_controles::setas_nas_ferramentas()
{
    memoria->btnnovo()->setFocus(Qt::TabFocusReason);
    tecla(memoria, Qt::Key_Left);
    tecla(memoria, Qt::Key_Right);
    QCOMPARE(memoria->focusWidget(), static_cast<QWidget *>(memoria->btnarcade()));
    tecla(memoria, Qt::Key_Up);
    memoria->btnsobre()->setFocus(Qt::TabFocusReason);
    tecla(memoria, Qt::Key_Right);
    QCOMPARE(memoria->focusWidget(), static_cast<QWidget *>(memoria->btnsobre()));
    QTRY_COMPARE(avisos(memoria->aviso()), (QStringList{"Edge", "Edge", "Edge"}));
    tecla(memoria, Qt::Key_Down);
    QCOMPARE(memoria->focusWidget(), static_cast<QWidget *>(memoria->fundo()));
}

// The Top 10 tables: Up on the first row says "Edge"; End and Home go to the last and first
// rows.
void tst_acessivel_controles::top10_extremos()
{
    QStringList ditos;
    int depois_de_end = -1, depois_de_home = -1;
    no_modal([&](QWidget *j) {
        QTRY_VERIFY(QApplication::activeWindow() == j);
        TabelaTop10 *rapido = frmTop10->listas()[0];
        QTRY_VERIFY(rapido->hasFocus());
        eventos().clear();
        tecla(j, Qt::Key_Up);
        tecla(j, Qt::Key_End);
        depois_de_end = rapido->celula_foco();
        tecla(j, Qt::Key_Down);
        tecla(j, Qt::Key_Home);
        depois_de_home = rapido->celula_foco();
        QTest::qWait(20);
        ditos = avisos(frmTop10->aviso());
    });
    memoria->btntop10Click();
    QCOMPARE(depois_de_end, 9);
    QCOMPARE(depois_de_home, 0);
    QCOMPARE(ditos, (QStringList{"Edge", "Edge"}));
}

// A card turned under the focus is not renamed to assistive tools while it has the focus (a
// screen reader fails on the renaming of its focus with Qt 6.4); its new name is told once the
// focus has moved on and the keys rest, after the next card is told as the focus.
void tst_acessivel_controles::carta_focada_renomeada_ao_sair()
{
    Figura *carta = memoria->fundo()->matriz().at(0);
    Figura *vizinha = memoria->fundo()->matriz().at(1);
    eventos().clear();
    QCOMPARE(memoria->fundo()->celula_foco(), 0);
    tecla(memoria, Qt::Key_Space);
    QTRY_VERIFY(de(carta)->text(QAccessible::Name).contains(memoria->fundo()->face_falada(0)));
    QVERIFY(espera_animacoes());
    QCOMPARE(posicao_evento(QAccessible::NameChanged, carta), qsizetype(-1));
    // Not as the focus moves: a screen reader that drops that focus for a newer one still
    // holds the card as its focus. Once the keys rest.
    tecla(memoria, Qt::Key_Right);
    const qsizetype foco = posicao_evento(QAccessible::Focus, vizinha);
    QVERIFY(foco >= 0);
    QCOMPARE(posicao_evento(QAccessible::NameChanged, carta), qsizetype(-1));
    QTRY_VERIFY(posicao_evento(QAccessible::NameChanged, carta) > foco);
}

// The keys are named in the player's language: "Space" of a pressable control, the menu's
// keys.
void tst_acessivel_controles::teclas_no_idioma_do_jogador()
{
    QVERIFY(idioma::instala(QStringLiteral("de")));
    const QStringList espaco = acessivel::teclas(Acionamento::espaco);
    QAction *novo = nullptr;
    memoria->abre_menu(memoria->mapToGlobal(QPoint(10, 10)));
    novo = memoria->menu()->findChild<QAction *>(QStringLiteral("novo"));
    const QStringList chaves = de(novo)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    idioma::instala(QString());
    QCOMPARE(espaco, QStringList{QStringLiteral("Leertaste")});
    QCOMPARE(chaves.value(2), QStringLiteral("Strg+N"));
}

// Windows made hidden name their controls without telling anyone: a screen reader that hears
// of a hidden control keeps it as not visible, and its flat review later leaves out what then
// shows (the picker's tabs, faces and code field were left out so). The names are there all
// the same.
void tst_acessivel_controles::janelas_escondidas_caladas()
{
    eventos().clear();
    auto *seletor = new Ttemas(memoria);
    auto *top10 = new TfrmTop10(memoria);
    auto *ajuda = new TAjuda(memoria);
    QStringList contados;
    // (Qt's own controls tell of their texts themselves, which the game cannot keep back.)
    for (const EventoAcessivel &ev : eventos())
        if ((ev.tipo == QAccessible::NameChanged || ev.tipo == QAccessible::DescriptionChanged) && ev.objeto
            && !QByteArray(ev.objeto->metaObject()->className()).startsWith('Q'))
            contados << ev.objeto->metaObject()->className();
    QVERIFY2(contados.isEmpty(), qPrintable(contados.join(QLatin1Char(' '))));
    QCOMPARE(de(seletor->senha)->text(QAccessible::Name), QStringLiteral("Code"));
    QCOMPARE(de(seletor->tabMaster)->text(QAccessible::Name), QStringLiteral("Themes"));
    QCOMPARE(de(seletor->tabletras)->text(QAccessible::Name), QStringLiteral("Letters"));
    QCOMPARE(de(seletor->tabfotos)->text(QAccessible::Name), QStringLiteral("Your pictures"));
    QCOMPARE(de(top10->edname)->text(QAccessible::Name), QStringLiteral("Your name"));
    QCOMPARE(de(ajuda->texto())->text(QAccessible::Name), QStringLiteral("Keys and help"));
    delete ajuda;
    delete top10;
    delete seletor;
}

QTEST_MAIN(tst_acessivel_controles)
#include "tst_acessivel_controles.moc"
