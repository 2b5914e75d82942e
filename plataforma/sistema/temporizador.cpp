#include "plataforma/sistema/temporizador.h"

#include "plataforma/sistema/protege.h"

#include <algorithm>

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
    m_periodo_curto = false;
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
    m_periodo_curto = false;
    if (ligado && m_intervalo > 0)
        m_timer.start(m_intervalo);
    else
        m_timer.stop();
}

void Temporizador::liga_apos(int primeiro_ms)
{
    if (m_ligado || m_intervalo <= 0) {
        define_ligado(true);
        return;
    }
    m_ligado = true;
    m_periodo_curto = true;
    m_timer.start(std::clamp(primeiro_ms, 0, m_intervalo));
}

void Temporizador::dispara()
{
    if (m_periodo_curto) {
        // The short period is over: whole periods again, counted from this tick.
        m_periodo_curto = false;
        m_timer.start(m_intervalo);
    }
    // A copy: the action may replace itself while it runs.
    if (auto acao = m_acao)
        protege(acao);
}
