#include "plataforma/controles/acionavel.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/tabuleiro.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

Acionavel::Acionavel(QWidget *pai)
    : QWidget(pai)
{
}

void Acionavel::define_acionamento(Acionamento a)
{
    m_acionamento = a;
    setFocusPolicy(a == Acionamento::nenhum ? Qt::NoFocus : Qt::TabFocus);
}

void Acionavel::define_nome_falado(const QString &nome)
{
    if (nome == m_nome_falado)
        return;
    const bool novo = m_nome_falado.isEmpty();
    m_nome_falado = nome;
    if (novo)
        return;
    // The focused cell of a board is told once the focus leaves it: Qt 6.4 tells a renaming
    // with the object in place of the name, and a screen reader fails on it (one error in its
    // log per card turned) when the object is its focus. What the cell shows now is said by
    // the game's own line.
    if (Tabuleiro::celula_focada(this)) {
        m_nome_pendente = true;
        return;
    }
    acessivel::avisa(this, QAccessible::NameChanged);
}

void Acionavel::avisa_nome_pendente()
{
    if (!std::exchange(m_nome_pendente, false))
        return;
    acessivel::avisa(this, QAccessible::NameChanged);
}

void Acionavel::clica()
{
    if (clicavel())
        emit clicado();
}

void Acionavel::mousePressEvent(QMouseEvent *e)
{
    // Accepting the press makes the release come here, not to the parent.
    e->setAccepted(e->button() == Qt::LeftButton);
}

void Acionavel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        emit clicado();
    }
}

void Acionavel::keyPressEvent(QKeyEvent *e)
{
    if (!tecla_aciona(e, m_acionamento)) {
        QWidget::keyPressEvent(e);  // left to the window
        return;
    }
    e->accept();
    if (!e->isAutoRepeat())
        clica();
}
