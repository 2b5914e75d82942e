#include "temporizador.h"

#include "protege.h"

Temporizador::Temporizador(QObject *pai)
    : QObject(pai)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_intervalo);
    connect(&m_timer, &QTimer::timeout, this, &Temporizador::dispara);
}

void Temporizador::define_intervalo(int ms)
{
    if (ms == m_intervalo)
        return;
    m_intervalo = ms;
    m_timer.stop();
    m_timer.setInterval(std::max(ms, 0));
    // An interval of 0 never fires (it would otherwise fire on every idle pass).
    if (m_ligado && m_intervalo > 0)
        m_timer.start();
}

void Temporizador::define_ligado(bool ligado)
{
    if (ligado == m_ligado)
        return;  // the running period goes on untouched
    m_ligado = ligado;
    if (ligado && m_intervalo > 0)
        m_timer.start();
    else
        m_timer.stop();
}

void Temporizador::dispara()
{
    // A copy: the action may replace itself while it runs.
    if (auto acao = m_acao)
        protege(acao);
}
