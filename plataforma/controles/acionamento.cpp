/*
 * Matches a key event against a control's Acionamento, leaving the event itself untouched.
 */
#include "plataforma/controles/acionamento.h"

#include <QKeyEvent>

bool tecla_aciona(const QKeyEvent *e, Acionamento a)
{
    if (a == Acionamento::nenhum || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With espaco, Return and Enter give false, so Acionavel passes them on.
        return a == Acionamento::espaco_e_enter;
    default:
        return false;
    }
}
