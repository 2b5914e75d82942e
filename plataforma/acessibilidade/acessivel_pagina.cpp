/*
 * Presents a page as a read-only document, with the block number serving as the child's index.
 * child() asks the page for that block's LinhaPagina, and indexOfChild() reads the number back
 * from it.
 */
#include "plataforma/acessibilidade/acessivel_pagina.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/acessibilidade/linha_pagina.h"
#include "plataforma/controles/pagina_texto.h"

AcessivelPagina::AcessivelPagina(PaginaTexto *p)
    : AcessivelNaTela(p, QAccessible::Document)
{
}

PaginaTexto *AcessivelPagina::pagina() const
{
    return static_cast<PaginaTexto *>(widget());
}

int AcessivelPagina::childCount() const
{
    return pagina()->total_blocos();
}

QAccessibleInterface *AcessivelPagina::child(int indice) const
{
    return QAccessible::queryAccessibleInterface(pagina()->linha(indice));
}

int AcessivelPagina::indexOfChild(const QAccessibleInterface *filho) const
{
    const auto *l = filho ? qobject_cast<const LinhaPagina *>(filho->object()) : nullptr;
    // Blocks of another page carry numbers that would look right here, so the page is compared
    // first.
    return l && l->pagina() == pagina() ? l->bloco() : -1;
}

QAccessibleInterface *AcessivelPagina::childAt(int x, int y) const
{
    const QWidget *v = pagina()->viewport();
    const QPoint p = v->mapFromGlobal(acessivel::de_tela(v, QPoint(x, y)));
    // The block must contain the point and so must the viewport: a block's rectangle can reach
    // past the part scrolled into view.
    for (int b = 0; b < pagina()->total_blocos(); ++b)
        if (pagina()->retangulo_bloco(b).contains(p) && v->rect().contains(p))
            return child(b);
    return nullptr;
}

QAccessibleInterface *AcessivelPagina::focusChild() const
{
    return pagina()->hasFocus() ? child(pagina()->bloco_caret()) : nullptr;
}

QAccessible::State AcessivelPagina::state() const
{
    QAccessible::State s = AcessivelNaTela::state();
    s.readOnly = true;
    return s;
}
