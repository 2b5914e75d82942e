/*
 * Presents a board's cell as a read-only list item whose focus is the board's own.
 * Tabuleiro::de_celula() decides at every call: without a board, the cell offers no action and
 * keeps the base state.
 */
#include "plataforma/acessibilidade/acessivel_celula.h"

#include "plataforma/controles/acionavel.h"
#include "plataforma/controles/tabuleiro.h"

AcessivelCelula::AcessivelCelula(Acionavel *celula)
    : AcessivelNaTela(celula, QAccessible::ListItem)
{
}

QAccessible::State AcessivelCelula::state() const
{
    QAccessible::State s = AcessivelNaTela::state();
    s.readOnly = true;
    if (Tabuleiro::de_celula(widget())) {
        s.focusable = true;
        s.focused = Tabuleiro::celula_focada(widget());
    }
    return s;
}

QStringList AcessivelCelula::actionNames() const
{
    return Tabuleiro::de_celula(widget()) ? QStringList{setFocusAction()} : QStringList();
}

void AcessivelCelula::doAction(const QString &acao)
{
    Tabuleiro *t = Tabuleiro::de_celula(widget());
    if (!t || acao != setFocusAction())
        return;
    // The board takes the keyboard focus, not the cell, once its focused cell is set.
    t->define_celula_foco(int(t->celulas().indexOf(widget())));
    t->setFocus(Qt::OtherFocusReason);
}
