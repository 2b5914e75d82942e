// The board is covered so that nobody studies the cards meanwhile. Only the player pauses the
// game.
#include "janelas/memo/pausa.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "janelas/memo/mesa.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/controles/painel.h"
#include "plataforma/sistema/temporizador.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
const QColor amarelo_claro(255, 255, 204);
const QColor marrom(128, 0, 0);

bool so_modificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}
} // namespace

Pausa::Pausa(QWidget *janela, QWidget *cliente, Temporizador *relogio, AvisoFalado *aviso,
             std::function<bool()> um_jogador)
    : QObject(janela),
      m_janela(janela),
      m_cliente(cliente),
      m_relogio(relogio),
      m_aviso(aviso),
      m_um_jogador(std::move(um_jogador))
{
}

bool Pausa::pode_pausar() const
{
    return m_estado == Estado::nenhuma && m_um_jogador() && m_relogio->ligado();
}

bool Pausa::pausada() const
{
    return m_estado == Estado::pausada;
}

void Pausa::pausa()
{
    if (!pode_pausar()) {
        // A key that does nothing says why, in a few words (while paused, any key goes on).
        if (m_estado == Estado::nenhuma)
            m_aviso->anuncia(m_um_jogador() ? tr("Nothing to pause: the clock starts with the first card.")
                                            : tr("No pause in a two-player game."));
        return;
    }
    m_resto_ms = std::max(0, m_relogio->restante());
    m_relogio->define_ligado(false);
    if (!m_cobertura) {
        m_cobertura = new Painel(m_cliente);
        m_cobertura->setObjectName(QStringLiteral("cobertura"));
        m_cobertura->setGeometry(Mesa::geometria);
        m_cobertura->define_cor(amarelo_claro);
        m_cobertura->define_bisel(true);
        m_cobertura->define_cor_texto(marrom);
        m_cobertura->setFont(fonte_janela(24, true));
        m_cobertura->setFocusPolicy(Qt::ClickFocus);
    }
    m_cobertura->define_texto(tr("Paused — press Pause to go on"));
    acessivel::nomeia(m_cobertura, m_cobertura->texto());
    m_cobertura->raise();
    m_cobertura->show();
    // The cards are out of sight, a screen reader's flat review too.
    emit coberta(true);
    // The focus leaves the cards while they are covered; it comes back when the game goes on.
    // The cover is said as it takes the focus: once, no line of its own.
    m_foco_antes = m_janela->focusWidget();
    m_cobertura->setFocus(Qt::OtherFocusReason);
    m_estado = Estado::pausada;
    qApp->installEventFilter(this);
}

void Pausa::termina()
{
    if (m_estado != Estado::pausada)
        return;
    m_estado = Estado::nenhuma;
    qApp->removeEventFilter(this);
    m_cobertura->hide();
    emit coberta(false);
    if (m_foco_antes && m_foco_antes->isVisible())
        m_foco_antes->setFocus(Qt::OtherFocusReason);
}

void Pausa::retoma()
{
    if (m_estado != Estado::pausada)
        return;
    termina();
    // The rest of the second that was running when the game paused, then whole seconds.
    m_relogio->liga_apos(m_resto_ms);
    m_aviso->anuncia(tr("Going on"));
}

void Pausa::solta(Estado p)
{
    // Until the key or button that ended the pause comes up, its release and the menu it
    // would open are taken too.
    m_estado = p;
    qApp->installEventFilter(this);
}

bool Pausa::eventFilter(QObject *o, QEvent *e)
{
    if (m_estado != Estado::nenhuma && filtra(o, e))
        return true;
    return QObject::eventFilter(o, e);
}

bool Pausa::filtra(QObject *o, QEvent *e)
{
    const auto *w = qobject_cast<const QWidget *>(o);
    if (!w || w->window() != m_janela)
        return false;
    const auto *tecla = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease
                            ? static_cast<const QKeyEvent *>(e) : nullptr;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (m_estado != Estado::pausada)
            break;
        // S says the scores and keeps the pause: a player who cannot see the board asks.
        if (tecla->keyCombination() == QKeyCombination(Qt::NoModifier, Qt::Key_S)) {
            if (!tecla->isAutoRepeat())
                emit placar_pedido();
            return true;
        }
        // A key held down since it paused the game does not end the pause, nor does a
        // modifier alone: Ctrl+N goes on at its N, and is taken for that alone.
        if (!tecla->isAutoRepeat() && !so_modificador(tecla->key())) {
            m_tecla_retomada = tecla->key();
            retoma();
            solta(Estado::soltando_tecla);
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_estado != Estado::pausada)
            break;
        retoma();
        solta(Estado::soltando_botao);
        return true;
    case QEvent::KeyRelease:
        if (m_estado == Estado::soltando_tecla && tecla->key() == m_tecla_retomada && !tecla->isAutoRepeat()) {
            m_estado = Estado::nenhuma;
            qApp->removeEventFilter(this);
            return true;
        }
        return m_estado == Estado::pausada;
    case QEvent::MouseButtonRelease:
        if (m_estado == Estado::soltando_botao) {
            m_estado = Estado::nenhuma;
            qApp->removeEventFilter(this);
        }
        return true;
    case QEvent::ContextMenu:
        // The right button or the Menu key that ended the pause opens no menu.
        return true;
    default:
        return false;
    }
    // A new press while the last one is let go: the game is on, the filter done.
    m_estado = Estado::nenhuma;
    qApp->removeEventFilter(this);
    return false;
}
