#pragma once
// Timer with an enabled flag: enabling a timer that is already enabled does
// not restart its period. The action runs through protege().
#include <QObject>
#include <QTimer>
#include <functional>

class Temporizador : public QObject
{
    Q_OBJECT
public:
    explicit Temporizador(QObject *pai = nullptr);

    // A new interval restarts a running timer with that period.
    void define_intervalo(int ms);
    int intervalo() const { return m_intervalo; }
    void define_ligado(bool ligado);
    bool ligado() const { return m_ligado; }
    // Enables it with a first period of `primeiro_ms`, then its interval again: a timer
    // stopped with `restante()` left goes on where it stood.
    void liga_apos(int primeiro_ms);
    void define_acao(std::function<void()> acao) { m_acao = std::move(acao); }
    // Milliseconds left of the running period; -1 when disabled.
    int restante() const { return m_timer.remainingTime(); }

private:
    void dispara();

    QTimer m_timer;
    std::function<void()> m_acao;
    int m_intervalo = 1000;
    bool m_ligado = false;
    bool m_periodo_curto = false;  // running the first period of liga_apos
};
