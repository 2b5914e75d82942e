/*
 * Lays out headings, paragraphs and rows of keys down a page and maps character positions to
 * places on it and back. define_blocos stores the blocks and calls dispoe, which builds one
 * Disposto per block through dispoe_tecla or dispoe_texto. Layouts are kept in page coordinates;
 * retangulo, retangulo_bloco and posicao_em apply the scroll offset when asked. Positions count
 * characters of `lido`, the text as read, which in a row holds the keys, a separator and then the
 * words.
 */
#include "plataforma/controles/pagina_texto.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/acessibilidade/fronteiras_texto.h"
#include "plataforma/acessibilidade/linha_pagina.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// Defined here, where QTextLayout is a complete type: the header only forward-declares it, and the
// unique_ptr must be able to delete it.
PaginaTexto::Disposto::~Disposto() = default;

namespace pagina {
// In game units: the page's margins, the keys' column and the gaps after each kind of block.
constexpr int margem = 14;
constexpr int topo = 10;
constexpr int coluna_teclas = 196;
constexpr int vao_teclas = 12;
constexpr int folga_tampa = 5;   // between a cap's edge and its letters
constexpr int alto_tampa_extra = 6;

QFont fonte_de(PaginaTexto::Tipo t)
{
    switch (t) {
    case PaginaTexto::Tipo::titulo: return fonte_janela(19, true);
    case PaginaTexto::Tipo::grupo: return fonte_janela(15, true);
    default: return fonte_janela(13);
    }
}

// dispoe_tecla sizes the caps with this font, and retangulo and posicao_em measure with it again;
// if they differed, character places would drift from the stored boxes.
QFont fonte_tampa()
{
    return fonte_janela(12, true);
}

// Space above a block, added to the depois_de of the one before: a grupo after a paragrafo starts
// 8 + 10 = 18 below it.
int antes_de(PaginaTexto::Tipo t)
{
    switch (t) {
    case PaginaTexto::Tipo::titulo: return 10;
    case PaginaTexto::Tipo::grupo: return 10;
    default: return 0;
    }
}

int depois_de(PaginaTexto::Tipo t)
{
    switch (t) {
    case PaginaTexto::Tipo::titulo: return 6;
    case PaginaTexto::Tipo::grupo: return 6;
    case PaginaTexto::Tipo::paragrafo: return 8;
    default: return 5;
    }
}
} // namespace pagina

PaginaTexto::PaginaTexto(QWidget *pai)
    : QAbstractScrollArea(pai)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
}

PaginaTexto::~PaginaTexto() = default;

void PaginaTexto::define_blocos(const QList<Bloco> &blocos)
{
    // The old LinhaPagina objects die here, so a pointer got earlier from linha() must not be used
    // after this call.
    qDeleteAll(m_linhas);
    m_linhas.clear();
    m_blocos = blocos;
    for (int i = 0; i < total_blocos(); ++i)
        m_linhas.append(new LinhaPagina(this, i));
    m_bloco = 0;
    m_posicao = 0;
    m_x_desejado = -1;
    dispoe();
}

PaginaTexto::Tipo PaginaTexto::tipo(int bloco) const
{
    return m_blocos.value(bloco).tipo;
}

QString PaginaTexto::texto_lido(int bloco) const
{
    return bloco >= 0 && bloco < int(m_dispostos.size()) ? m_dispostos.at(bloco)->lido : QString();
}

LinhaPagina *PaginaTexto::linha(int bloco) const
{
    return m_linhas.value(bloco);
}

int PaginaTexto::deslocamento() const
{
    return verticalScrollBar()->value();
}

// --- Layout -----------------------------------------------------------------------------

void PaginaTexto::dispoe()
{
    m_dispostos.clear();
    const int largura = viewport()->width();
    qreal y = pagina::topo;
    for (int i = 0; i < total_blocos(); ++i) {
        auto d = std::make_unique<Disposto>();
        if (i > 0)
            y += pagina::antes_de(m_blocos.at(i).tipo);
        if (m_blocos.at(i).tipo == Tipo::tecla)
            dispoe_tecla(*d, largura, y);
        else
            dispoe_texto(*d, largura, y);
        y = d->r.bottom() + pagina::depois_de(m_blocos.at(i).tipo);
        // Pushed only once laid out: dispoe_texto and dispoe_tecla take the size of m_dispostos as
        // the index of their block, so pushing earlier would make them read the next one.
        m_dispostos.push_back(std::move(d));
    }
    m_altura = int(std::ceil(y)) + pagina::topo;
    // The range is what does not fit: a page 900 high in a viewport of 300 scrolls from 0 to 600,
    // and one that fits gets 0.
    verticalScrollBar()->setRange(0, std::max(0, m_altura - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

namespace {
// Lays `texto` out in lines of `largura` from (0, 0); returns its height.
qreal dispoe_linhas(QTextLayout &l, qreal largura)
{
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(opcao);
    l.setCacheEnabled(true);
    qreal h = 0;
    l.beginLayout();
    for (QTextLine linha = l.createLine(); linha.isValid(); linha = l.createLine()) {
        // The width decides how much text the line takes, so it is set before the height is read
        // and before the next createLine, which starts where this line ended.
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, h));
        h += linha.height();
    }
    l.endLayout();
    return h;
}
} // namespace

void PaginaTexto::dispoe_texto(Disposto &d, int largura, qreal y)
{
    const Bloco &b = m_blocos.at(int(m_dispostos.size()));
    d.lido = b.texto;
    d.layout = std::make_unique<QTextLayout>(b.texto, pagina::fonte_de(b.tipo));
    const qreal h = dispoe_linhas(*d.layout, std::max(40, largura - 2 * pagina::margem));
    d.origem = QPointF(pagina::margem, y);
    for (int i = 0; i < d.layout->lineCount(); ++i) {
        const QTextLine l = d.layout->lineAt(i);
        // A line ends where the next one starts, and the last runs to the end of the text, so
        // together they cover the whole block.
        const int fim = i + 1 < d.layout->lineCount() ? l.textStart() + l.textLength() : int(d.lido.size());
        d.linhas.append({l.textStart(), fim, QRectF(0, y + l.y(), largura, l.height())});
    }
    // Keeps at least one line, a font's height tall, even if the layout gives none; first() below
    // needs it.
    if (d.linhas.isEmpty())
        d.linhas.append({0, 0, QRectF(0, y, largura, QFontMetricsF(d.layout->font()).height())});
    d.r = QRectF(0, y, largura, std::max(h, d.linhas.first().r.height()));
}

void PaginaTexto::dispoe_tecla(Disposto &d, int largura, qreal y)
{
    const Bloco &b = m_blocos.at(int(m_dispostos.size()));
    const QFontMetricsF fm_tampa(pagina::fonte_tampa());
    const QFontMetricsF fm_texto(pagina::fonte_de(Tipo::tecla));
    const qreal alto = fm_tampa.height() + pagina::alto_tampa_extra;

    // The keys: "[Ctrl]+[N]" is a cap, a plus and a cap; they flow within their column, a
    // combination kept whole on its line (a line breaks at ", " or " or ", never at a "+").
    QList<std::pair<QString, bool>> partes;
    QString parte;
    // A closing bracket ends a cap, an opening one ends plain words: "[Ctrl]+[N]" gives the cap
    // Ctrl, a plain + and the cap N. The brackets themselves are dropped, and empty pieces are
    // skipped.
    for (QChar c : b.teclas) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            if (!parte.isEmpty())
                partes.append({parte, c == QLatin1Char(']')});
            parte.clear();
        } else {
            parte += c;
        }
    }
    if (!parte.isEmpty())
        partes.append({parte, false});
    const auto largura_de = [&](const std::pair<QString, bool> &p) {
        return p.second ? fm_tampa.horizontalAdvance(p.first) + 2 * pagina::folga_tampa : fm_texto.horizontalAdvance(p.first);
    };
    QString teclas;
    qreal x = pagina::margem, linha_y = y;
    const qreal direita = pagina::margem + pagina::coluna_teclas;
    for (qsizetype i = 0; i < partes.size();) {
        // The combination starting here: caps joined by "+".
        qsizetype fim = i + 1;
        while (fim + 1 < partes.size() && partes.at(fim).first == QLatin1String("+") && partes.at(fim + 1).second)
            fim += 2;
        qreal w = 0;
        for (qsizetype k = i; k < fim; ++k)
            w += largura_de(partes.at(k));
        // A combination wider than the column stays put when already at the left margin, since a
        // new line would give it no more room.
        if (x + w > direita && x > pagina::margem) {
            x = pagina::margem;
            linha_y += alto + 3;
        }
        for (; i < fim; ++i) {
            const qreal wp = largura_de(partes.at(i));
            // The piece's start is the length of the keys' text so far, which is also its offset
            // in `lido`, as that begins with the same text.
            d.pecas.append({partes.at(i).first, partes.at(i).second, int(teclas.size()), QRectF(x, linha_y, wp, alto)});
            teclas += partes.at(i).first;
            x += wp;
        }
    }

    d.lido = teclas + QStringLiteral(", ") + b.texto;
    // The 2 is the length of the ", " joined in above: Ctrl+N is 6 characters, so its words start
    // at 8.
    d.inicio_texto = int(teclas.size()) + 2;
    d.layout = std::make_unique<QTextLayout>(b.texto, pagina::fonte_de(Tipo::tecla));
    const qreal esquerda = pagina::margem + pagina::coluna_teclas + pagina::vao_teclas;
    const qreal h = dispoe_linhas(*d.layout, std::max(40.0, largura - esquerda - pagina::margem));
    // The first line of words sits level with the first row of caps.
    const qreal primeira = d.layout->lineCount() > 0 ? d.layout->lineAt(0).height() : fm_texto.height();
    d.origem = QPointF(esquerda, y + std::max<qreal>(0, (alto - primeira) / 2));
    const qreal fundo = std::max(linha_y + alto, d.origem.y() + h);
    d.r = QRectF(0, y, largura, fundo - y);
    // However many lines its words wrap to, a row counts as one: linhas_da_pagina gives it a
    // single entry and inicios_linhas returns an empty list.
    d.linhas.append({0, int(d.lido.size()), d.r});
}

QList<std::pair<int, int>> PaginaTexto::linhas_da_pagina() const
{
    QList<std::pair<int, int>> r;
    for (int b = 0; b < int(m_dispostos.size()); ++b)
        for (int l = 0; l < m_dispostos.at(b)->linhas.size(); ++l)
            r.append({b, l});
    return r;
}

QList<int> PaginaTexto::inicios_linhas(int bloco) const
{
    QList<int> r;
    if (bloco < 0 || bloco >= int(m_dispostos.size()))
        return r;
    for (const Linha &l : m_dispostos.at(bloco)->linhas.mid(1))
        r.append(l.inicio);
    return r;
}

// --- Places -----------------------------------------------------------------------------

QRect PaginaTexto::retangulo_bloco(int bloco) const
{
    if (bloco < 0 || bloco >= int(m_dispostos.size()))
        return {};
    return m_dispostos.at(bloco)->r.translated(0, -deslocamento()).toAlignedRect();
}

QRect PaginaTexto::retangulo(int bloco, int posicao) const
{
    if (bloco < 0 || bloco >= int(m_dispostos.size()))
        return {};
    const Disposto &d = *m_dispostos.at(bloco);
    posicao = std::clamp(posicao, 0, int(d.lido.size()));
    QRectF r;
    // Without keys inicio_texto is 0, so this never holds. In a row the two separator characters
    // fail it too, and are clamped below to the start of the words.
    if (posicao < d.inicio_texto - 2) {
        const QFontMetricsF fm_tampa(pagina::fonte_tampa());
        const QFontMetricsF fm_texto(pagina::fonte_de(Tipo::tecla));
        for (const Peca &p : d.pecas) {
            // Pieces lie in reading order, so the first that ends beyond the position holds it: in
            // Ctrl+N, position 5 passes Ctrl and + and lands on N.
            if (posicao >= p.inicio + p.texto.size())
                continue;
            const QFontMetricsF &fm = p.tampa ? fm_tampa : fm_texto;
            const int i = posicao - p.inicio;
            const qreal x = p.r.left() + (p.tampa ? pagina::folga_tampa : 0) + fm.horizontalAdvance(p.texto.left(i));
            r = QRectF(x, p.r.top(), std::max<qreal>(1, fm.horizontalAdvance(p.texto.at(i))), p.r.height());
            break;
        }
    } else {
        const int t = std::clamp(posicao - d.inicio_texto, 0, int(d.layout->text().size()));
        QTextLine l = d.layout->lineForTextPosition(t);
        if (!l.isValid())
            l = d.layout->lineAt(std::max(0, d.layout->lineCount() - 1));
        if (l.isValid()) {
            const qreal x = l.cursorToX(t);
            const qreal w = t < l.textStart() + l.textLength() ? l.cursorToX(t + 1) - x : 1;
            r = QRectF(d.origem.x() + x, d.origem.y() + l.y(), std::max<qreal>(1, w), l.height());
        } else {
            r = QRectF(d.origem, QSizeF(1, d.r.height()));
        }
    }
    return r.translated(0, -deslocamento()).toAlignedRect();
}

int PaginaTexto::posicao_em(int bloco, QPoint ponto) const
{
    if (bloco < 0 || bloco >= int(m_dispostos.size()))
        return -1;
    const Disposto &d = *m_dispostos.at(bloco);
    const QPointF p(ponto.x(), ponto.y() + deslocamento());
    if (!d.r.contains(p))
        return -1;
    for (const Peca &c : d.pecas)
        if (c.r.contains(p)) {
            const QFontMetricsF fm(c.tampa ? pagina::fonte_tampa() : pagina::fonte_de(Tipo::tecla));
            int i = 0;
            // Steps past each letter whose right edge is at or left of the point; over a cap's
            // right padding this gives the place after its last letter.
            while (i < c.texto.size() && (c.tampa ? pagina::folga_tampa : 0) + fm.horizontalAdvance(c.texto.left(i + 1)) <= p.x() - c.r.left())
                ++i;
            return c.inicio + i;
        }
    // A point left of the words but on no piece, such as beside a short line of caps, goes to the
    // row's start.
    if (!d.pecas.isEmpty() && p.x() < d.origem.x())
        return 0;
    const QPointF q = p - d.origem;
    for (int i = 0; i < d.layout->lineCount(); ++i) {
        const QTextLine l = d.layout->lineAt(i);
        // The last line also takes points below it, as in a row whose caps reach lower than its
        // words.
        if (q.y() < l.y() + l.height() || i + 1 == d.layout->lineCount())
            return d.inicio_texto + l.xToCursor(q.x());
    }
    return d.inicio_texto;
}

void PaginaTexto::mostra(int bloco, int inicio, int fim)
{
    QRect r = retangulo(bloco, inicio).united(retangulo(bloco, fim));
    // A row of keys is one line: shown whole.
    if (tipo(bloco) == Tipo::tecla)
        r = r.united(retangulo_bloco(bloco));
    // A heading is shown with what follows it where there is room.
    if (tipo(bloco) != Tipo::tecla && tipo(bloco) != Tipo::paragrafo && bloco + 1 < total_blocos())
        r = r.united(retangulo(bloco + 1, 0));
    QScrollBar *b = verticalScrollBar();
    const int alto = viewport()->height();
    // bottom() is the last pixel row inside, hence the + 1: with a viewport of 300 and a bottom of
    // 320 the page moves by 31, which leaves 10 free below.
    if (r.bottom() >= alto)
        b->setValue(b->value() + r.bottom() - alto + 1 + pagina::topo);
    if (r.top() < 0 || r.height() > alto)
        b->setValue(b->value() + r.top() - pagina::topo);
}
