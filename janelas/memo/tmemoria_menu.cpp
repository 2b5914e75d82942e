// The menu of every action and the sound switch: what players of other desktop games look
// for. Nothing here changes what a click or a key of the tool images does.
#include "janelas/memo/tmemoria.h"

#include "plataforma/som/toca_som.h"
#include "janelas/memo/mesa.h"
#include "janelas/memo/tajuda.h"
#include "plataforma/controles/acionavel.h"
#include "plataforma/sistema/ajustes.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/sistema/protege.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <functional>

void Tmemoria::monta_menu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menu"));
    m_menu->setTitle(tr("Twinfold"));
    m_menu->setAccessibleName(tr("Game menu"));

    // Each item shows the key that does the same from the window. The keys are the window's
    // own (tecla_de_jogo): an item's key only names it, so no key acts twice.
    auto item = [this](const char *nome, const QString &texto, QKeySequence tecla, auto acao) {
        QAction *x = m_menu->addAction(texto);
        x->setObjectName(QString::fromLatin1(nome));
        x->setShortcut(tecla);
        x->setShortcutContext(Qt::WidgetShortcut);
        connect(x, &QAction::triggered, this, [this, acao] { protege([&] { acao(this); }); });
        return x;
    };
    item("novo", tr("New game"), QKeySequence(Qt::CTRL | Qt::Key_N), std::mem_fn(&Tmemoria::btnnovoClick));
    m_menu->addSeparator();
    auto *modos = new QActionGroup(m_menu);
    for (bool um : {true, false}) {
        QAction *x = item(um ? "um_jogador" : "dois_jogadores", um ? tr("One player") : tr("Two players"), {},
                          [um](Tmemoria *t) { t->escolhe_modo(um); });
        x->setCheckable(true);
        modos->addAction(x);
    }
    m_menu->addSeparator();
    item("tema", tr("Theme…"), {}, std::mem_fn(&Tmemoria::btntemaClick));
    item("top10", tr("Top 10"), {}, std::mem_fn(&Tmemoria::btntop10Click));
    m_menu->addSeparator();
    item("som", tr("Sound"), QKeySequence(Qt::Key_M), std::mem_fn(&Tmemoria::troca_som))->setCheckable(true);
    item("pausa", tr("Pause"), {}, std::mem_fn(&Tmemoria::pausa))
        ->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F3)});
    m_menu->addSeparator();
    // F1 keeps the help image's message; the page has no key of its own.
    item("ajuda", tr("Keys and help"), {}, std::mem_fn(&Tmemoria::mostra_ajuda));
    item("sobre", tr("About"), {}, std::mem_fn(&Tmemoria::btnsobreClick));
    m_menu->addSeparator();
    item("sair", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), std::mem_fn(&Tmemoria::btnsairClick));
}

QAction *Tmemoria::acao_menu(const char *nome) const
{
    return m_menu ? m_menu->findChild<QAction *>(QString::fromLatin1(nome)) : nullptr;
}

void Tmemoria::prepara_menu()
{
    if (!m_menu)
        monta_menu();
    // The item of the mode in play is ticked.
    const bool um = m_jogo.estado.modo_arcade;
    acao_menu("um_jogador")->setChecked(um);
    acao_menu("dois_jogadores")->setChecked(!um);
    acao_menu("som")->setChecked(som_ligado());
    acao_menu("pausa")->setEnabled(pode_pausar());
}

void Tmemoria::escolhe_modo(bool um_jogador)
{
    if (m_jogo.estado.modo_arcade != um_jogador)
        btnarcadeClick();
}

void Tmemoria::abre_menu(QPoint global)
{
    // The Menu key may also come as a context event: one menu at a time.
    if (m_menu && m_menu->isVisible())
        return;
    prepara_menu();
    m_menu->popup(global);
}

void Tmemoria::abre_menu_no_foco()
{
    abre_menu(mapToGlobal(ponto_do_foco()));
}

void Tmemoria::contextMenuEvent(QContextMenuEvent *e)
{
    e->accept();
    // From the keyboard the menu opens at the focus, not where the pointer happens to rest.
    if (e->reason() == QContextMenuEvent::Mouse)
        abre_menu(e->globalPos());
    else
        abre_menu_no_foco();
}

QPoint Tmemoria::ponto_do_foco() const
{
    const QWidget *f = focusWidget();
    if (const auto *c = qobject_cast<const Acionavel *>(f); c && c->isVisible())
        return c->mapTo(this, c->area_anel().center());
    return m_cliente->geometry().center();
}

void Tmemoria::troca_som()
{
    const bool ligado = !som_ligado();
    define_som_ligado(ligado);
    // Kept for the next run; a file that cannot be written leaves the switch as it is now.
    ajustes::grava_som_ligado(ajustes::arquivo(), ligado);
    m_aviso->anuncia(ligado ? tr("Sound on") : tr("Sound off"));
}

void Tmemoria::mostra_ajuda()
{
    if (!m_ajuda)
        m_ajuda = new TAjuda(this);
    m_ajuda->exec();
}
