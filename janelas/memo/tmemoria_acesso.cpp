// Playing without a mouse and by ear: the tab order, the play keys, and what assistive tools
// are told (a line for each event of the game, the scores on request; the board names its
// cards).
#include "janelas/memo/tmemoria.h"

#include "janelas/memo/mesa.h"
#include "regras/tempo.h"
#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/anel_foco.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/fotos_proprias.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/controles/rotulo.h"
#include "regras/temas/catalogo.h"
#include "plataforma/controles/acionavel.h"
#include "janelas/memo/computador.h"
#include "janelas/memo/menu_jogo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>

void Tmemoria::monta_teclado()
{
    // Tab goes round in the order the eye reads the window: the tool images left to right
    // (the mode image is one of two, only one shown), then the board.
    QWidget *const ordem[] = {m_btnnovo, m_btnarcade, m_btnversus, m_btntema, m_btntop10,
                              m_btnhelp, m_btnsair, m_btnsobre, m_fundo};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The client area only centres the controls: they are the window's own to a screen reader.
    acessivel::fora_da_arvore(m_cliente);
    m_aviso = new AvisoFalado(m_cliente);
    m_aviso->setObjectName(QStringLiteral("aviso"));
    m_anel = new AnelFoco(this);
    // Players of grid games expect a word where an arrow key does nothing.
    connect(m_fundo, &Tabuleiro::borda, m_aviso, [this] { m_aviso->anuncia(tr("Edge")); });
}

void Tmemoria::keyPressEvent(QKeyEvent *e)
{
    // The play keys are taken first: the maintenance test never sees them.
    if (tecla_de_jogo(e))
        return;
    const QString tecla = e->text();
    protege([&] { FormKeyPress(tecla); });
}

bool Tmemoria::tecla_de_jogo(QKeyEvent *e)
{
    void (Tmemoria::*atalho)() = nullptr;
    const QKeyCombination k = e->keyCombination();
    if (k == QKeyCombination(Qt::ControlModifier, Qt::Key_N))
        atalho = &Tmemoria::btnnovoClick;
    else if (k == QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        atalho = &Tmemoria::btnsairClick;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_F1))
        atalho = &Tmemoria::mostra_ajuda;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_M) || k == QKeyCombination(Qt::ShiftModifier, Qt::Key_M))
        atalho = &Tmemoria::troca_som;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_Pause) || k == QKeyCombination(Qt::NoModifier, Qt::Key_F3))
        atalho = &Tmemoria::pausa;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_Menu) || k == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))
        atalho = &Tmemoria::abre_menu_no_foco;
    else if (k == QKeyCombination(Qt::NoModifier, Qt::Key_S))
        atalho = &Tmemoria::diz_placar;
    if (atalho) {
        e->accept();
        // A shortcut held down deals or asks once.
        if (!e->isAutoRepeat())
            protege([&] { (this->*atalho)(); });
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        e->accept();
        if (e->modifiers() == Qt::NoModifier && !e->isAutoRepeat())
            protege([&] { seta_nas_ferramentas(e->key()); });
        return true;
    // Pressing keys that no control took.
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        e->accept();
        return true;
    default:
        return false;
    }
}

void Tmemoria::seta_nas_ferramentas(int tecla)
{
    // The tool images are a row, as a toolbar is: Left and Right go along it, Down goes to the
    // board below it; against an end, a screen reader hears "Edge".
    const QList<Figura *> linha = {m_btnnovo, m_btnarcade->isHidden() ? m_btnversus : m_btnarcade, m_btntema,
                                   m_btntop10, m_btnhelp, m_btnsair, m_btnsobre};
    const qsizetype i = linha.indexOf(qobject_cast<Figura *>(focusWidget()));
    if (i < 0)
        return;
    if (tecla == Qt::Key_Down) {
        m_fundo->setFocus(Qt::TabFocusReason);
        return;
    }
    const qsizetype j = tecla == Qt::Key_Left ? i - 1 : tecla == Qt::Key_Right ? i + 1 : -1;
    if (j < 0 || j >= linha.size()) {
        m_aviso->anuncia(tr("Edge"));
        return;
    }
    linha.at(j)->setFocus(tecla == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// --- What is said -------------------------------------------------------------------

void Tmemoria::diz_placar()
{
    const EstadoJogo &e = m_jogo.estado;
    // What the scoreboards show, in one line, as the game counts it.
    if (e.modo_arcade) {
        m_aviso->anuncia(tr("Pairs flipped: %1. Time: %2.")
                             .arg(e.pares_virados)
                             .arg(QString::fromStdString(texto_relogio(e.horas, e.minutos, e.segundos))));
        return;
    }
    if (m_computador->em_jogo()) {
        m_aviso->anuncia(e.vez == 1 ? tr("Player 1: %1. Computer: %2. Player 1 to play.").arg(e.pontos1).arg(e.pontos2)
                                    : tr("Player 1: %1. Computer: %2. The computer is playing.").arg(e.pontos1).arg(e.pontos2));
        return;
    }
    m_aviso->anuncia(tr("Player 1: %1. Player 2: %2. Player %3 to play.").arg(e.pontos1).arg(e.pontos2).arg(e.vez));
}

void Tmemoria::anuncia(Lance lance)
{
    // A deal with the player's pictures takes the set made while the last game was played.
    // When the folder now holds too few, the game says so once and goes back to Default
    // (every card is face down yet, so no face on the board changes under the player).
    if (lance == Lance::novo_jogo && tema == tema_proprio
        && !FotosProprias::instancia().nova_rodada(devicePixelRatioF())) {
        tema = tema_padrao;
        const int achadas = FotosProprias::instancia().achadas();
        QTimer::singleShot(0, this, [this, achadas] {
            protege([&] {
                mensagem(tr("The folder of your pictures now holds %1 pictures; a game needs %2. "
                            "The game goes back to the Default theme.").arg(achadas).arg(total_pares));
            });
        });
    }
    const EstadoJogo &e = m_jogo.estado;
    m_computador->acompanha(lance);
    m_fundo->define_so_computador(m_computador->na_vez());
    m_fundo->nomeia_cartas();
    QString linha;
    if (m_computador->em_jogo() && lance != Lance::novo_jogo) {
        if (const QString l = linha_contra_computador(lance); !l.isEmpty())
            m_aviso->anuncia(l);
        return;
    }
    switch (lance) {
    case Lance::novo_jogo:
        // Every deal starts the keyboard player on the first card.
        m_fundo->foca_primeira();
        if (e.modo_arcade)
            linha = tr("New game, one player.");
        else if (m_computador->em_jogo())
            linha = tr("New game against the computer, %1. Player 1 to play.").arg(nome_nivel(*m_computador->nivel()));
        else
            linha = tr("New game, two players. Player 1 to play.");
        break;
    case Lance::virada:
        // Said as it turns: a screen reader does not read a name that changes.
        linha = m_fundo->carta_virada(e.primeira);
        break;
    case Lance::par:
        if (e.modo_arcade)
            linha = tr("Pair found: %1. %2 of %3 pairs.")
                        .arg(m_fundo->face_falada(e.primeira))
                        .arg(e.acertos)
                        .arg(total_pares);
        else
            linha = tr("Pair found: %1. Player %2 has %3 and plays again.")
                        .arg(m_fundo->face_falada(e.primeira))
                        .arg(e.vez)
                        .arg(e.vez == 1 ? e.pontos1 : e.pontos2);
        break;
    case Lance::erro:
        if (e.modo_arcade)
            linha = tr("No pair: %1 and %2.").arg(m_fundo->face_falada(e.primeira), m_fundo->face_falada(e.segunda));
        else
            linha = tr("No pair: %1 and %2. Player %3 to play.")
                        .arg(m_fundo->face_falada(e.primeira), m_fundo->face_falada(e.segunda))
                        .arg(e.vez);
        break;
    case Lance::fim:
        // The result panel opens at once and says the whole result as it opens (its
        // description): a line here would be the same result said twice.
        return;
    }
    m_aviso->anuncia(linha);
}

QString Tmemoria::nome_nivel(Nivel n)
{
    switch (n) {
    case Nivel::facil:
        return tr("easy");
    case Nivel::justo:
        return tr("fair");
    case Nivel::afiado:
        break;
    }
    return tr("sharp");
}

QString Tmemoria::linha_contra_computador(Lance lance) const
{
    // Each of the computer's cards is said with its place, as it turns; the line of its second
    // card goes on with the pair or the miss. The turn passing to it is said once.
    const EstadoJogo &e = m_jogo.estado;
    const auto face = [this](int c) { return m_fundo->face_falada(c); };
    const auto carta = [this](int c) { return m_fundo->carta_do_computador(c) + QLatin1Char(' '); };
    switch (lance) {
    case Lance::novo_jogo:
        break;
    case Lance::virada:
        return e.vez == 2 ? m_fundo->carta_do_computador(e.primeira) : m_fundo->carta_virada(e.primeira);
    case Lance::par:
        if (e.vez == 2)
            return carta(e.segunda) + tr("Pair found: %1. The computer has %2 and plays again.").arg(face(e.primeira)).arg(e.pontos2);
        return tr("Pair found: %1. Player 1 has %2 and plays again.").arg(face(e.primeira)).arg(e.pontos1);
    case Lance::erro:
        // The turn has passed: to player 1 after the computer's miss.
        if (e.vez == 1)
            return carta(e.segunda) + tr("No pair: %1 and %2. Player 1 to play.").arg(face(e.primeira), face(e.segunda));
        return tr("No pair: %1 and %2. The computer is playing.").arg(face(e.primeira), face(e.segunda));
    case Lance::fim:
        // Said by the result window as it opens, as after any game.
        break;
    }
    return QString();
}

// --- The menu from the keyboard and the mouse ----------------------------------------

void Tmemoria::abre_menu_no_foco()
{
    m_menu->abre(mapToGlobal(ponto_do_foco()), true);
}

void Tmemoria::contextMenuEvent(QContextMenuEvent *e)
{
    e->accept();
    // From the keyboard the menu opens at the focus, not where the pointer happens to rest.
    if (e->reason() == QContextMenuEvent::Mouse)
        m_menu->abre(e->globalPos());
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

