/*
 * Decides which key events press a control and sets the focus policy to match.
 */
#include "acionamento.h"

#include <QKeyEvent>
#include <QWidget>

bool tecla_aciona(const QKeyEvent *e, Acionamento a)
{
    // Keypad keys carry KeypadModifier, so that bit is ignored; Ctrl+Space, for example, is
    // refused.
    if (a == Acionamento::nenhum || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return a == Acionamento::espaco_e_enter;
    default:
        return false;
    }
}

void da_foco_de_acionamento(QWidget *controle, Acionamento a)
{
    controle->setFocusPolicy(a == Acionamento::nenhum ? Qt::NoFocus : Qt::TabFocus);
}
