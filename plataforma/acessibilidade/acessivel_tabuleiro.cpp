/*
 * Exposes a board's cells as its only children, in the order of celulas(). While the board is
 * covered it has no children and no focused child, though the list of cells itself is untouched.
 */
#include "plataforma/acessibilidade/acessivel_tabuleiro.h"

#include "plataforma/controles/tabuleiro.h"

AcessivelTabuleiro::AcessivelTabuleiro(Tabuleiro *t)
    : AcessivelNaTela(t, QAccessible::Grouping)
{
}

Tabuleiro *AcessivelTabuleiro::tabuleiro() const
{
    return static_cast<Tabuleiro *>(widget());
}

QAccessible::Role AcessivelTabuleiro::role() const
{
    return tabuleiro()->papel();
}

int AcessivelTabuleiro::childCount() const
{
    // Covered, nothing of it is in sight.
    return tabuleiro()->coberto() ? 0 : int(tabuleiro()->celulas().size());
}

QAccessibleInterface *AcessivelTabuleiro::child(int indice) const
{
    const QList<QWidget *> &celulas = tabuleiro()->celulas();
    // The limit is childCount(), not the list's size: on a covered board it is 0, so each index is
    // refused even though the cells are still listed.
    if (indice < 0 || indice >= childCount())
        return nullptr;
    return QAccessible::queryAccessibleInterface(celulas.at(indice));
}

int AcessivelTabuleiro::indexOfChild(const QAccessibleInterface *filho) const
{
    if (!filho || tabuleiro()->coberto())
        return -1;
    return int(tabuleiro()->celulas().indexOf(qobject_cast<QWidget *>(filho->object())));
}

QAccessibleInterface *AcessivelTabuleiro::focusChild() const
{
    if (!tabuleiro()->hasFocus() || tabuleiro()->coberto())
        return nullptr;
    // A focus index outside the cells, such as -1, comes back from child() as null.
    return child(tabuleiro()->celula_foco());
}
