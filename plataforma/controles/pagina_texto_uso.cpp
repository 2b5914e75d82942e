// The page in use: how it is drawn, and the caret the keys and the mouse move.
#include "plataforma/controles/pagina_texto.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/acessibilidade/fronteiras_texto.h"
#include "plataforma/acessibilidade/linha_pagina.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextLayout>

namespace {
// The card art's colours, as the game's style has them.
const QColor fundo(255, 253, 240);
const QColor grena(128, 0, 0);
const QColor marrom(74, 38, 0);
const QColor ambar(249, 204, 68);
const QColor ambar_claro(255, 238, 160);
const QColor ambar_escuro(226, 150, 36);
const QColor ouro_borda(154, 110, 0);
const QColor linha_atual(255, 238, 160, 150);
const QColor caret(0, 40, 160);

} // namespace

// --- Drawing ----------------------------------------------------------------------------

void PaginaTexto::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), fundo);
    p.setRenderHint(QPainter::Antialiasing);
    // Blocks and lines are laid out in page coordinates, so the painter is shifted up by the
    // scroll offset and visivel is the viewport moved down by it; the two must use the same d0.
    const int d0 = deslocamento();
    p.translate(0, -d0);
    const QRectF visivel(0, d0, viewport()->width(), viewport()->height());

    // The line with the caret, so the eye finds it where the ear is.
    if (hasFocus() && m_bloco < int(m_dispostos.size())) {
        const Disposto &d = *m_dispostos.at(m_bloco);
        for (const Linha &l : d.linhas)
            if ((m_posicao >= l.inicio && m_posicao < l.fim) || (m_posicao == l.fim && &l == &d.linhas.last())) {
                p.fillRect(l.r.adjusted(4, 0, -4, 0), linha_atual);
                break;
            }
    }

    const QFont fonte_tampa = fonte_janela(12, true);
    for (int b = 0; b < int(m_dispostos.size()); ++b) {
        const Disposto &d = *m_dispostos.at(b);
        // Blocks scrolled out of view are skipped before any of their text or keys is drawn.
        if (!d.r.intersects(visivel))
            continue;
        const Tipo t = m_blocos.at(b).tipo;
        p.setPen(t == Tipo::titulo ? grena : marrom);
        d.layout->draw(&p, d.origem);
        if (t == Tipo::grupo) {
            // Each window's keys under a rule in the game's amber.
            p.setPen(QPen(ambar_escuro, 1.5));
            const qreal y = d.r.bottom() + 1;
            p.drawLine(QPointF(d.origem.x(), y), QPointF(d.r.right() - d.origem.x(), y));
        }
        for (const Peca &c : d.pecas) {
            if (!c.tampa) {
                p.setPen(marrom);
                p.setFont(fonte_janela(13));
                p.drawText(c.r, Qt::AlignCenter, c.texto);
                continue;
            }
            // A key cap: the amber of the game's buttons, lit from above, with a darker lip.
            const QRectF r = c.r.adjusted(0.5, 1.5, -0.5, -1.5);
            // The half-unit inset leaves room for the outline, which is drawn centred on this
            // path, so it does not spill past the piece's left and right edges.
            QPainterPath forma;
            forma.addRoundedRect(r, 4, 4);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, ambar_claro);
            g.setColorAt(0.7, ambar);
            g.setColorAt(1, ambar_escuro);
            p.fillPath(forma, g);
            p.setPen(QPen(ouro_borda, 1));
            p.drawPath(forma);
            p.setPen(grena);
            p.setFont(fonte_tampa);
            p.drawText(r, Qt::AlignCenter, c.texto);
        }
    }

    if (hasFocus() && m_bloco < int(m_dispostos.size())) {
        // retangulo answers in viewport coordinates, while the painter is still shifted by -d0;
        // adding d0 cancels that shift.
        const QRect r = retangulo(m_bloco, m_posicao).translated(0, d0);
        p.fillRect(QRectF(r.left() - 1, r.top(), 2, r.height()), caret);
    }
}

// --- The caret ----------------------------------------------------------------------------

void PaginaTexto::poe_caret(int bloco, int posicao)
{
    // With no blocks the upper limit below would be -1, and std::clamp needs a lower bound no
    // greater than the upper one.
    if (m_dispostos.empty())
        return;
    // Kept so that avisa_caret can tell a change of block from a move within one.
    const int antes = m_bloco;
    m_bloco = std::clamp(bloco, 0, int(m_dispostos.size()) - 1);
    // Clamped against the text of the new block, so m_bloco has to be set first.
    m_posicao = std::clamp(posicao, 0, int(texto_lido(m_bloco).size()));
    mostra(m_bloco, m_posicao, m_posicao);
    viewport()->update();
    avisa_caret(antes);
}

void PaginaTexto::avisa_caret(int bloco_antes)
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    // A new block is a new object to a screen reader, which reads it whole as it gets there;
    // within a block, it reads the line, word or character the caret came to.
    if (bloco_antes != m_bloco) {
        acessivel::avisa(linha(m_bloco), QAccessible::Focus);
        return;
    }
    // This event carries only the new position; it is sent on the block's own object, so m_posicao
    // counts from the start of that block.
    QAccessibleTextCursorEvent e(linha(m_bloco), m_posicao);
    QAccessible::updateAccessibility(&e);
}

// Returns an index into linhas_da_pagina, whose pairs hold a block and a line within that block.
// Up, Down and the page keys step through this index, which is how they cross from one block to
// the next.
int PaginaTexto::linha_do_caret() const
{
    const QList<std::pair<int, int>> todas = linhas_da_pagina();
    for (qsizetype i = 0; i < todas.size(); ++i) {
        if (todas.at(i).first != m_bloco)
            continue;
        const Linha &l = m_dispostos.at(m_bloco)->linhas.at(todas.at(i).second);
        // The end of a line counts as the start of the next one, except on the block's last line,
        // where the caret may rest after the final character.
        const bool ultima = todas.at(i).second + 1 == m_dispostos.at(m_bloco)->linhas.size();
        if (m_posicao < l.fim || ultima)
            return int(i);
    }
    return 0;
}

void PaginaTexto::vai_para_linha(int indice, qreal x)
{
    const QList<std::pair<int, int>> todas = linhas_da_pagina();
    if (todas.isEmpty())
        return;
    // An index past either end lands on the first or last line of the page.
    const auto [b, l] = todas.at(std::clamp(indice, 0, int(todas.size()) - 1));
    const Disposto &d = *m_dispostos.at(b);
    const Linha &linha = d.linhas.at(l);
    int posicao = linha.inicio;
    // In a paragraph the caret keeps its column; a row of keys is read from its start.
    if (d.pecas.isEmpty() && d.layout->lineCount() > l) {
        // x is measured from the same origin as the block, while the layout's lines start at
        // d.origem, hence the subtraction.
        posicao = d.layout->lineAt(l).xToCursor(x - d.origem.x());
        // On a wrapped line the end position would show the caret on the next line. For a line
        // from 10 to 20, an x beyond the text gives 20, which becomes 19; the max keeps an empty
        // line from going back before its own start.
        if (l + 1 < d.linhas.size())
            posicao = std::min(posicao, std::max(linha.inicio, linha.fim - 1));
    }
    const qreal guardado = x;
    poe_caret(b, posicao);
    // Remembered so that a run of vertical moves keeps aiming at the same x, even after crossing a
    // shorter line.
    m_x_desejado = guardado;
}

// Moves one character or word forward (passo above 0) or back. The gap between blocks is a step of
// its own: from the end of a block the caret goes to the start of the next, and from the start of
// a block to the end of the previous one. At the ends of the page nothing moves.
void PaginaTexto::anda(int passo, bool palavra)
{
    using fronteiras_texto::Onde;
    int b = m_bloco, p = m_posicao;
    const auto tipo = palavra ? QAccessible::WordBoundary : QAccessible::CharBoundary;
    if (passo > 0) {
        const QString t = texto_lido(b);
        if (p >= t.size()) {
            if (b + 1 >= total_blocos())
                return;
            poe_caret(b + 1, 0);
            return;
        }
        // By word: to the start of the next word (a word's piece ends there).
        p = fronteiras_texto::trecho(t, p, tipo, Onde::em).fim;
    } else {
        if (p == 0) {
            if (b == 0)
                return;
            poe_caret(b - 1, int(texto_lido(b - 1).size()));
            return;
        }
        // Back to the start of the word (or character) the caret is in, or else the one before.
        const QString t = texto_lido(b);
        // In "ab cd", from position 4 the word starts at 3, so the caret goes there. From 3 the
        // start is 3 again, which is no move, so the piece before is asked for and the caret goes
        // to 0.
        const int inicio = fronteiras_texto::trecho(t, p, tipo, Onde::em).inicio;
        p = inicio < p ? inicio : fronteiras_texto::trecho(t, p, tipo, Onde::antes).inicio;
    }
    poe_caret(b, p);
}

void PaginaTexto::keyPressEvent(QKeyEvent *e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Only Ctrl and the keypad flag are let through; other modifiers go to the base class. So does
    // an empty page, as the code below indexes the caret's block.
    if ((e->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) != Qt::NoModifier || m_dispostos.empty()) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // A negative m_x_desejado means no column is being kept, so the caret's present x starts a new
    // one.
    const qreal x = m_x_desejado >= 0 ? m_x_desejado : retangulo(m_bloco, m_posicao).left();
    const int atual = linha_do_caret();
    const QList<std::pair<int, int>> todas = linhas_da_pagina();
    const Linha &l = m_dispostos.at(m_bloco)->linhas.at(todas.at(atual).second);
    const bool ultima_do_bloco = todas.at(atual).second + 1 == m_dispostos.at(m_bloco)->linhas.size();
    switch (e->key()) {
    case Qt::Key_Up:
        if (atual > 0)
            vai_para_linha(atual - 1, x);
        break;
    case Qt::Key_Down:
        if (atual + 1 < todas.size())
            vai_para_linha(atual + 1, x);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A screenful: the line about one viewport's height away.
        const int sinal = e->key() == Qt::Key_PageUp ? -1 : 1;
        // With the current line's top at 500 and a viewport 300 high, Page Down aims at 800. For
        // tops of 780, 800 and 820 the loop stops at 800, the last line not beyond the target.
        const qreal alvo = m_dispostos.at(m_bloco)->linhas.at(todas.at(atual).second).r.top()
                           + sinal * viewport()->height();
        int i = atual;
        while (i + sinal >= 0 && i + sinal < todas.size()) {
            const auto [b, n] = todas.at(i + sinal);
            const qreal y = m_dispostos.at(b)->linhas.at(n).r.top();
            if ((sinal < 0 && y < alvo) || (sinal > 0 && y > alvo))
                break;
            i += sinal;
        }
        // When the very next line already lies past the target, the loop does not advance; moving
        // one line anyway keeps the key from getting stuck there.
        if (i == atual && i + sinal >= 0 && i + sinal < todas.size())
            i += sinal;
        vai_para_linha(i, x);
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        anda(e->key() == Qt::Key_Left ? -1 : 1, ctrl);
        // Sideways moves give up the kept column, so the next Up or Down starts from where the
        // caret then is.
        m_x_desejado = -1;
        break;
    case Qt::Key_Home:
        if (ctrl)
            poe_caret(0, 0);
        else
            poe_caret(m_bloco, l.inicio);
        m_x_desejado = -1;
        break;
    // Plain End stops one short of a wrapped line's end, since that position belongs to the line
    // below; only the block's last line lets the caret past its final character.
    case Qt::Key_End:
        if (ctrl)
            poe_caret(total_blocos() - 1, int(texto_lido(total_blocos() - 1).size()));
        else
            poe_caret(m_bloco, ultima_do_bloco ? l.fim : std::max(l.inicio, l.fim - 1));
        m_x_desejado = -1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // Reached by the handled keys even when the caret could not move, so an arrow at the edge of
    // the page is not passed on to the parent.
    e->accept();
}

void PaginaTexto::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    // Focus is taken before the caret moves, because avisa_caret says nothing while the page lacks
    // it.
    setFocus(Qt::MouseFocusReason);
    const QPoint ponto = e->position().toPoint();
    for (int b = 0; b < int(m_dispostos.size()); ++b) {
        // A negative answer means the point is not in this block; if no block takes it, the caret
        // stays put.
        const int p = posicao_em(b, ponto);
        if (p >= 0) {
            poe_caret(b, p);
            m_x_desejado = -1;
            break;
        }
    }
    e->accept();
}

void PaginaTexto::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The layout is made again for the new viewport size, after the base class has handled the
    // resize.
    dispoe();
}

void PaginaTexto::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    // As a board tells its cell: after Qt has told of the page itself.
    QMetaObject::invokeMethod(
        this, [this] {
            // Checked again because this runs later from the event loop, when the focus may have
            // moved on or the block may have no object.
            if (hasFocus() && linha(m_bloco))
                acessivel::avisa(linha(m_bloco), QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

void PaginaTexto::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    // The caret and the line highlight are painted only with focus, so losing it needs a repaint
    // to remove them.
    viewport()->update();
}

void PaginaTexto::scrollContentsBy(int, int)
{
    // The deltas are not needed: paintEvent reads the scroll offset itself and redraws the visible
    // part.
    viewport()->update();
}
