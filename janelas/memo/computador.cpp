#include "janelas/memo/computador.h"

#include "regras/jogo.h"
#include "plataforma/sistema/protege.h"

#include <QApplication>
#include <QWidget>

namespace {
// About the time a person takes to turn a card. TWINFOLD_RITMO_COMPUTADOR (milliseconds)
// shortens it for the screen-reader test's game.
int ritmo_inicial()
{
    const int ms = qEnvironmentVariableIntValue("TWINFOLD_RITMO_COMPUTADOR");
    return ms > 0 ? ms : 1100;
}
int ritmo = ritmo_inicial();
}

Computador::Computador(Jogo &jogo, QWidget *janela)
    : QObject(janela),
      m_jogo(jogo),
      m_janela(janela),
      m_adversario(Nivel::afiado, Jogo::semente_relogio())
{
    m_passo.setSingleShot(true);
    connect(&m_passo, &QTimer::timeout, this, [this] { protege([this] { segue(); }); });
}

void Computador::define_ritmo_ms(int ms)
{
    ritmo = ms;
}

int Computador::ritmo_ms()
{
    return ritmo;
}

void Computador::define_nivel(std::optional<Nivel> nivel)
{
    m_nivel = nivel;
    if (nivel)
        m_adversario = Adversario(*nivel, Jogo::semente_relogio());
    m_passo.stop();
}

bool Computador::em_jogo() const
{
    return m_nivel && !m_jogo.estado.modo_arcade;
}

bool Computador::na_vez() const
{
    const EstadoJogo &e = m_jogo.estado;
    return em_jogo() && e.vez == 2 && e.acertos < total_pares;
}

void Computador::acompanha(Lance lance)
{
    m_adversario.acompanha(m_jogo.estado, lance);
    // Each card of its own is the next step's start; anything else that leaves it on turn
    // (the person's miss, its own pair) too. A deal or the end stops it.
    if (na_vez())
        m_passo.start(ritmo);
    else
        m_passo.stop();
}

bool Computador::espera() const
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget()
           || (m_janela->windowState() & Qt::WindowMinimized) || !m_janela->isVisible();
}

void Computador::segue()
{
    if (!na_vez())
        return;
    if (espera()) {
        m_passo.start(ritmo);
        return;
    }
    m_jogo.vira(m_adversario.joga(m_jogo.estado));
}
