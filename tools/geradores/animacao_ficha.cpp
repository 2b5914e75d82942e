// The card flip: the back turning away, edge-on, the other side coming round.
#include "animacoes.h"

#include "plataforma/desenho/desenho_svg.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include <stdexcept>

namespace {

// The overlay is 57 px wide and sits 8 px in from the card's left edge, so the
// card (81 x 70) turns about overlay x 32.5, which leaves 24.5 px to its right.
constexpr double recuo = 8, meia_largura = 81 / 2.0, meia_altura = 70 / 2.0;
constexpr double eixo = meia_largura - recuo;
const QColor cor_tabuleiro(255, 255, 204);  // the board the overlay is seen on
// How far the viewer is, in pixels: the edge coming towards us stays full height
// and the one going away shrinks, so the turn reads in depth.
constexpr double distancia = 400;
// Each frame is drawn this many times finer, then averaged down; the back it projects
// is drawn as fine, so the projection only ever shrinks it a little.
constexpr int amostras = 4;

// What the player shows of a drawing: where it is clear the key colour (the
// board shows through), elsewhere the drawing as it looks on the board, so a
// soft edge blends into the board's own colour instead of leaving a fringe.
QImage sobre_chave(const QImage &desenho)
{
    QImage saida(desenho.size(), QImage::Format_RGB32);
    const QImage d = desenho.convertToFormat(QImage::Format_ARGB32);
    const QRgb chave = cor_chave_ficha.rgb();
    for (int y = 0; y < d.height(); ++y) {
        const QRgb *o = reinterpret_cast<const QRgb *>(d.constScanLine(y));
        QRgb *s = reinterpret_cast<QRgb *>(saida.scanLine(y));
        for (int x = 0; x < d.width(); ++x) {
            const int a = qAlpha(o[x]);
            if (a == 0) {
                s[x] = chave;
                continue;
            }
            const auto mistura = [a](int c, int fundo) { return (c * a + fundo * (255 - a) + 127) / 255; };
            QRgb px = qRgb(mistura(qRed(o[x]), cor_tabuleiro.red()), mistura(qGreen(o[x]), cor_tabuleiro.green()),
                           mistura(qBlue(o[x]), cor_tabuleiro.blue()));
            if (px == chave)  // never in this art, but it must not turn into a hole
                px = qRgb(0, 254, 0);
            s[x] = px;
        }
    }
    saida.setPixel(0, 0, chave);  // the player reads the key here
    return saida;
}

// The card's corners on the overlay, turned `graus` about its upright middle
// line; the left edge comes towards the viewer.
QPolygonF canto_girado(double graus)
{
    const double a = graus * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const auto projeta = [&](double u, double v) {
        const double z = -u * s;  // towards the viewer
        const double k = distancia / (distancia + meia_largura * std::abs(s) - z);
        return QPointF(eixo + u * c * k, meia_altura + v * k);
    };
    const double w = meia_largura, h = meia_altura;
    return {projeta(-w, -h), projeta(w, -h), projeta(w, h), projeta(-w, h)};
}

// Light falls from the front: a side turned away darkens, its far edge most.
// `cantos` as canto_girado gives them: the near edge first and last.
void sombreia(QPainter &p, const QPolygonF &cantos, double graus)
{
    const double virado = std::abs(std::sin(graus * M_PI / 180.0));
    const QPointF perto = (cantos[0] + cantos[3]) / 2, longe = (cantos[1] + cantos[2]) / 2;
    QLinearGradient g(perto, longe);
    g.setColorAt(0, QColor(90, 60, 0, int(12 * virado)));
    g.setColorAt(1, QColor(90, 60, 0, int(55 * virado)));
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(cantos);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The card, turned, at `escala` times the frame's size: the back up to 90 degrees, past it the other side, drawn
// with only what every side has (the pale card and its rim), so the frame leads
// as well into a face (the flip) as into the back (the turn-back).
QImage desenho_girado(const QImage &verso_fino, double graus, qreal escala)
{
    QImage desenho(tamanho_em(QSize(57, 70), escala), QImage::Format_ARGB32_Premultiplied);
    desenho.fill(Qt::transparent);
    QPainter p(&desenho);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(escala, escala);
    const QPolygonF cantos = canto_girado(graus);
    if (std::abs(90 - graus) < 1) {
        // Edge-on: only the card's thickness shows.
        QLinearGradient g(eixo - 1.5, 0, eixo + 1.5, 0);
        g.setColorAt(0, QColor(190, 150, 60));
        g.setColorAt(0.5, QColor(250, 228, 150));
        g.setColorAt(1, QColor(160, 118, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(eixo - 1.5, 0.5, 3, 69), 1.2, 1.2);
        p.end();
        return desenho;
    }
    // Past edge-on the card is seen from behind: its left edge is now on the right.
    const bool verso = graus < 90;
    const QPolygonF lado = verso ? cantos : QPolygonF{cantos[1], cantos[0], cantos[3], cantos[2]};
    const QPolygonF origem{QPointF(0, 0), QPointF(81, 0), QPointF(81, 70), QPointF(0, 70)};
    QTransform t;
    if (!QTransform::quadToQuad(origem, lado, t))
        return desenho;
    p.setTransform(t, true);  // on top of the scale
    if (verso) {
        p.drawImage(QRectF(0, 0, 81, 70), verso_fino);
    } else {
        // The rim's colour, read half a pixel of the card into its top edge.
        const QColor borda = QColor::fromRgb(verso_fino.pixel(verso_fino.width() / 2, verso_fino.height() / 140));
        p.setPen(QPen(borda, 1.0));
        p.setBrush(cor_tabuleiro);
        p.drawRoundedRect(QRectF(0.5, 0.5, 80, 69), 5, 5);
    }
    p.setTransform(QTransform::fromScale(escala, escala));
    sombreia(p, cantos, graus);
    p.end();
    return desenho;
}

// A frame of the turn as the player shows it. Drawn finer and averaged down: the
// back's dashed border, projected straight onto the frame's own pixels, would alias
// into stripes.
QImage quadro_girado(const QImage &verso_fino, double graus, qreal escala)
{
    const QImage fino = desenho_girado(verso_fino, graus, escala * amostras);
    return sobre_chave(fino.scaled(tamanho_em(QSize(57, 70), escala), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QList<QImage> quadros_ficha(const QString &verso_svg, qreal escala)
{
    QSvgRenderer leitor(verso_svg);
    if (!leitor.isValid())
        throw std::runtime_error("cannot read " + verso_svg.toStdString());
    // The overlay is narrower than the card, so no frame can show the card flat:
    // frame 1 is already the whole back turning away, its rim and chequered
    // borders on both sides, at the least whole angle at which it fits the
    // overlay's 24.5 px right of the middle line (47 degrees). The card keeps its
    // look from the click on. Then it narrows to its edge, and its other side
    // comes round as far as the overlay allows (124 degrees: the near edge, now on
    // the right, at full height); the game shows the new picture next.
    const QImage verso_fino = desenha_svg(leitor, tamanho_em(QSize(81, 70), amostras * escala));
    QList<QImage> q;
    for (double graus : {47.0, 68.5, 90.0, 124.0})
        q.append(quadro_girado(verso_fino, graus, escala));
    return q;
}
