#pragma once
// What the game's clickable controls share: a left click (pressed and released inside), the
// keys that press it while it holds the focus, and a press that assistive tools and the keys
// go through. Hidden or disabled controls take no press.
#include "plataforma/controles/acionamento.h"

#include <QWidget>

class Acionavel : public QWidget
{
    Q_OBJECT
public:
    explicit Acionavel(QWidget *pai = nullptr);

    // Keys that click it while it holds the keyboard focus; none by default. A control that
    // takes some is reached by Tab only, so a click never moves the focus.
    void define_acionamento(Acionamento a);
    Acionamento acionamento() const { return m_acionamento; }

    // Whether a click could reach it now: shown (its window too) and enabled.
    bool clicavel() const { return isVisible() && isEnabled(); }
    // Clicks it, if a click would reach it.
    void clica();

    // What the keyboard's focus ring goes round while it holds the focus, in its own
    // coordinates: the whole control, unless it says otherwise.
    virtual QRect area_anel() const { return rect(); }

    // What assistive tools call it, unless it has an accessible name: the first name given is
    // not news to anyone, a change is told (a screen reader keeps the names it has read).
    void define_nome_falado(const QString &nome);
    const QString &nome_falado() const { return m_nome_falado; }
    // Tells of a renaming kept back while the control was the focused cell of its board.
    void avisa_nome_pendente();

signals:
    // Left button pressed and released inside the control (not on a child).
    void clicado();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // Its own keys press it (once for a key held down); the others are left to the window.
    void keyPressEvent(QKeyEvent *e) override;

private:
    Acionamento m_acionamento = Acionamento::nenhum;
    QString m_nome_falado;
    bool m_nome_pendente = false;
};
