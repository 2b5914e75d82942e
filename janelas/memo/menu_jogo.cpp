// Nothing here changes what a click or a key of the tool images does.
#include "janelas/memo/menu_jogo.h"

#include "janelas/memo/computador.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/som/toca_som.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/acessibilidade/acessivel_item_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <functional>

MenuJogo::MenuJogo(Tmemoria &janela) : QObject(&janela), m_janela(janela) {}

void MenuJogo::monta()
{
    m_menu = new QMenu(&m_janela);
    m_menu->setObjectName(QStringLiteral("menu"));
    m_menu->setTitle(tr("Twinfold"));
    acessivel::nomeia(m_menu, tr("Game menu"));

    // Each item shows the key that does the same from the window. The keys are the window's
    // own (tecla_de_jogo): an item's key only names it, so no key acts twice.
    auto item = [this](const char *nome, const QString &texto, QKeySequence tecla, auto acao) {
        QAction *x = m_menu->addAction(texto);
        x->setObjectName(QString::fromLatin1(nome));
        x->setShortcut(tecla);
        x->setShortcutContext(Qt::WidgetShortcut);
        connect(x, &QAction::triggered, this, [this, acao] { protege([&] { acao(&m_janela); }); });
        return x;
    };
    item("novo", tr("New game"), QKeySequence(Qt::CTRL | Qt::Key_N), std::mem_fn(&Tmemoria::btnnovoClick));
    m_menu->addSeparator();
    auto *modos = new QActionGroup(m_menu);
    for (bool um : {true, false}) {
        QAction *x = item(um ? "um_jogador" : "dois_jogadores", um ? tr("One player") : tr("Two players"), {},
                          [this, um](Tmemoria *) { escolhe_modo(um); });
        x->setCheckable(true);
        modos->addAction(x);
    }
    monta_jogador2();
    m_menu->addSeparator();
    item("tema", tr("Theme…"), {}, std::mem_fn(&Tmemoria::btntemaClick));
    item("top10", tr("Top 10"), {}, std::mem_fn(&Tmemoria::btntop10Click));
    m_menu->addSeparator();
    item("som", tr("Sound"), QKeySequence(Qt::Key_M), std::mem_fn(&Tmemoria::troca_som))->setCheckable(true);
    item("pausa", tr("Pause"), {}, std::mem_fn(&Tmemoria::pausa))
        ->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F3)});
    m_menu->addSeparator();
    // F1 is the help key of every desktop program; the help image keeps its message.
    item("ajuda", tr("Keys and help"), QKeySequence(Qt::Key_F1), std::mem_fn(&Tmemoria::mostra_ajuda));
    item("sobre", tr("About"), {}, std::mem_fn(&Tmemoria::btnsobreClick));
    m_menu->addSeparator();
    item("sair", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), std::mem_fn(&Tmemoria::btnsairClick));
}

void MenuJogo::monta_jogador2()
{
    QMenu *sub = m_menu->addMenu(tr("Player 2"));
    sub->setObjectName(QStringLiteral("jogador2"));
    auto *grupo = new QActionGroup(sub);
    const struct {
        const char *nome;
        std::optional<Nivel> nivel;
        QString texto;
    } escolhas[] = {
        {"pessoa", std::nullopt, tr("A person")},
        {"computador_facil", Nivel::facil, tr("Computer, easy")},
        {"computador_justo", Nivel::justo, tr("Computer, fair")},
        {"computador_afiado", Nivel::afiado, tr("Computer, sharp")},
    };
    for (const auto &d : escolhas) {
        QAction *x = sub->addAction(d.texto);
        x->setObjectName(QString::fromLatin1(d.nome));
        x->setCheckable(true);
        grupo->addAction(x);
        connect(x, &QAction::triggered, this, [this, nivel = d.nivel] { protege([&] { m_janela.escolhe_jogador2(nivel); }); });
    }
}

QAction *MenuJogo::acao(const char *nome) const
{
    return m_menu ? m_menu->findChild<QAction *>(QString::fromLatin1(nome)) : nullptr;
}

void MenuJogo::prepara()
{
    if (!m_menu)
        monta();
    // The item of the mode in play is ticked.
    const bool um = m_janela.jogo().estado.modo_arcade;
    acao("um_jogador")->setChecked(um);
    acao("dois_jogadores")->setChecked(!um);
    acao("som")->setChecked(som_ligado());
    const std::optional<Nivel> nivel = m_janela.computador()->nivel();
    acao("pessoa")->setChecked(!nivel);
    acao("computador_facil")->setChecked(nivel == Nivel::facil);
    acao("computador_justo")->setChecked(nivel == Nivel::justo);
    acao("computador_afiado")->setChecked(nivel == Nivel::afiado);
    acao("pausa")->setEnabled(m_janela.pode_pausar());
}

void MenuJogo::escolhe_modo(bool um_jogador)
{
    if (m_janela.jogo().estado.modo_arcade != um_jogador)
        m_janela.btnarcadeClick();
}

void MenuJogo::abre(QPoint global, bool pelo_teclado)
{
    // The Menu key may also come as a context event: one menu at a time.
    if (m_menu && m_menu->isVisible())
        return;
    prepara();
    m_menu->popup(global);
    m_janela.prepara_faces_temas();  // Theme… is one of its items
    // Opened by a key, it stands on its first item, as desktop menus do: a screen reader says
    // that item and the menu's name at once.
    if (pelo_teclado)
        AcessivelItemMenu::abre_no_primeiro(m_menu);
}
