/*
 * Answers an assistive tool's questions about one block by asking the page anew each time; it
 * keeps no text, place or state of its own. Methods reach the block through pagina() and bloco(),
 * which both start from the LinhaPagina held by QAccessibleObject, and without a page they fall
 * back to empty or neutral answers. Text, length and pieces all come from texto_lido(), so their
 * offsets agree. Rectangles go out through na_tela(), and points from the screen take the opposite
 * way.
 */
#include "plataforma/acessibilidade/acessivel_linha_pagina.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/acessibilidade/fronteiras_texto.h"
#include "plataforma/acessibilidade/linha_pagina.h"
#include "plataforma/controles/pagina_texto.h"

#include <QWindow>

AcessivelLinhaPagina::AcessivelLinhaPagina(LinhaPagina *l)
    : QAccessibleObject(l)
{
}

LinhaPagina *AcessivelLinhaPagina::linha() const
{
    // No type check is needed, since the constructor takes only a LinhaPagina. object() turns null
    // once that is destroyed, hence the tests in pagina() and bloco().
    return static_cast<LinhaPagina *>(object());
}

PaginaTexto *AcessivelLinhaPagina::pagina() const
{
    return linha() ? linha()->pagina() : nullptr;
}

int AcessivelLinhaPagina::bloco() const
{
    return linha() ? linha()->bloco() : -1;
}

bool AcessivelLinhaPagina::isValid() const
{
    // The base only asks whether the object still lives; a block without its page has no text or
    // place to give, so it is invalid too.
    return QAccessibleObject::isValid() && pagina();
}

QWindow *AcessivelLinhaPagina::window() const
{
    return pagina() ? pagina()->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AcessivelLinhaPagina::parent() const
{
    return QAccessible::queryAccessibleInterface(pagina());
}

QString AcessivelLinhaPagina::text(QAccessible::Text t) const
{
    // A heading is named by its words; a paragraph is read by its text alone (a name would be
    // read before every line of it).
    if (t == QAccessible::Name && pagina() && role() == QAccessible::Heading)
        return pagina()->texto_lido(bloco());
    return {};
}

QRect AcessivelLinhaPagina::na_tela(const QRect &r) const
{
    // Needs a page: callers test for it first.
    const QWidget *v = pagina()->viewport();
    return acessivel::na_tela(v, QRect(v->mapToGlobal(r.topLeft()), r.size()));
}

QRect AcessivelLinhaPagina::rect() const
{
    if (!pagina())
        return {};
    // Only what shows: a block scrolled half out is as big as its part in the viewport.
    const QRect r = pagina()->retangulo_bloco(bloco()).intersected(pagina()->viewport()->rect());
    // A block scrolled out of view answers with a plain empty rectangle, not with a mapped corner
    // that has no size.
    return r.isEmpty() ? QRect() : na_tela(r);
}

QAccessible::Role AcessivelLinhaPagina::role() const
{
    if (!pagina())
        return QAccessible::Paragraph;
    const PaginaTexto::Tipo t = pagina()->tipo(bloco());
    // text() and state() rely on this choice: only a heading gets a name, and only a paragraph is
    // multi-line.
    return t == PaginaTexto::Tipo::titulo || t == PaginaTexto::Tipo::grupo ? QAccessible::Heading : QAccessible::Paragraph;
}

QAccessible::State AcessivelLinhaPagina::state() const
{
    QAccessible::State s;
    if (!pagina()) {
        s.invalid = true;
        return s;
    }
    if (!pagina()->isVisible())
        s.invisible = true;
    if (!pagina()->retangulo_bloco(bloco()).intersects(pagina()->viewport()->rect()))
        s.offscreen = true;
    // Focused, not focusable: the page takes the keys; a screen reader would call a
    // focusable paragraph "read only" at every line.
    s.focused = pagina()->hasFocus() && pagina()->bloco_caret() == bloco();
    s.selectableText = true;
    // Follows the kind of block, not the number of lines it wraps to.
    s.multiLine = role() == QAccessible::Paragraph;
    return s;
}

void *AcessivelLinhaPagina::interface_cast(QAccessible::InterfaceType tipo)
{
    // The cast moves the pointer to the text interface's part of the object. A bare `this` turned
    // into void* would point at the QAccessibleObject part, and the caller would use the wrong
    // table of methods.
    return tipo == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
}

void AcessivelLinhaPagina::selection(int, int *inicio, int *fim) const
{
    *inicio = *fim = 0;
}

int AcessivelLinhaPagina::cursorPosition() const
{
    // The page has one caret for all its blocks, so a block without it answers 0, just as if the
    // caret stood at its start.
    return pagina() && pagina()->bloco_caret() == bloco() ? pagina()->posicao_caret() : 0;
}

void AcessivelLinhaPagina::setCursorPosition(int posicao)
{
    if (pagina())
        pagina()->poe_caret(bloco(), posicao);
}

QString AcessivelLinhaPagina::text(int inicio, int fim) const
{
    const QString t = pagina() ? pagina()->texto_lido(bloco()) : QString();
    // The end is settled first because it is the upper bound for the start, and std::clamp needs a
    // bound that is not below 0. With 5 characters, (2, -1) gives 2 to 5, and (4, 2) gives an
    // empty piece at 2.
    if (fim < 0 || fim > t.size())
        fim = int(t.size());
    inicio = std::clamp(inicio, 0, fim);
    return t.mid(inicio, fim - inicio);
}

int AcessivelLinhaPagina::characterCount() const
{
    return pagina() ? int(pagina()->texto_lido(bloco()).size()) : 0;
}

QString AcessivelLinhaPagina::pedaco(int posicao, QAccessible::TextBoundaryType tipo, int onde, int *inicio, int *fim) const
{
    using fronteiras_texto::Onde;
    const Onde o = onde < 0 ? Onde::antes : onde > 0 ? Onde::depois : Onde::em;
    const QString t = pagina() ? pagina()->texto_lido(bloco()) : QString();
    // Lines are the ones on the screen: where a paragraph wraps.
    if (tipo == QAccessible::LineBoundary && pagina()) {
        // With 10 characters and a second screen line starting at 6, position 7 gives 6 to 10 for
        // the line at it, 0 to 6 for the one before and an empty piece at 10 for the one after.
        const fronteiras_texto::Trecho r = fronteiras_texto::linha(int(t.size()), pagina()->inicios_linhas(bloco()), posicao, o);
        *inicio = r.inicio;
        *fim = r.fim;
        return t.mid(r.inicio, r.fim - r.inicio);
    }
    return fronteiras_texto::responde(t, posicao, tipo, o, inicio, fim);
}

QString AcessivelLinhaPagina::textBeforeOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return pedaco(posicao, tipo, -1, inicio, fim);
}

QString AcessivelLinhaPagina::textAfterOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return pedaco(posicao, tipo, 1, inicio, fim);
}

QString AcessivelLinhaPagina::textAtOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return pedaco(posicao, tipo, 0, inicio, fim);
}

QRect AcessivelLinhaPagina::characterRect(int posicao) const
{
    return pagina() ? na_tela(pagina()->retangulo(bloco(), posicao)) : QRect();
}

int AcessivelLinhaPagina::offsetAtPoint(const QPoint &ponto) const
{
    if (!pagina())
        return -1;
    const QWidget *v = pagina()->viewport();
    // Undoes na_tela() step by step: first from the screen's pixels, then from global to viewport
    // coordinates, which the page expects.
    return pagina()->posicao_em(bloco(), v->mapFromGlobal(acessivel::de_tela(v, ponto)));
}

void AcessivelLinhaPagina::scrollToSubstring(int inicio, int fim)
{
    if (pagina())
        pagina()->mostra(bloco(), inicio, fim);
}

// The whole text is one run without attributes, so a tool that walks from run to run reaches the
// end in one step.
QString AcessivelLinhaPagina::attributes(int posicao, int *inicio, int *fim) const
{
    *inicio = 0;
    *fim = characterCount();
    (void)posicao;
    return {};
}
