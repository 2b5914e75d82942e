#include "animacoes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace {

// ---- the card flip ------------------------------------------------------

constexpr double largura_carta = 55, altura_carta = 66;

void desenha_moldura(QPainter &p, double brilho)
{
    const QRectF r(1.2, 1.2, largura_carta - 2.4, altura_carta - 2.4);
    p.setPen(QPen(QColor(176, 122, 18).lighter(int(100 * brilho)), 2.4));
    p.setBrush(QColor(255, 255, 204).darker(int(100 / brilho)));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(QPen(QColor(226, 184, 70).darker(int(100 / brilho)), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 3, 3);
}

// The back: a yellow ball on pale yellow, as on the board.
void desenha_verso(QPainter &p, double brilho)
{
    desenha_moldura(p, brilho);
    const QPointF c(largura_carta / 2, altura_carta / 2);
    QRadialGradient g(c + QPointF(-5, -5), 17);
    g.setColorAt(0.0, QColor(255, 252, 200).darker(int(100 / brilho)));
    g.setColorAt(0.45, QColor(255, 222, 40).darker(int(100 / brilho)));
    g.setColorAt(1.0, QColor(214, 150, 0).darker(int(100 / brilho)));
    p.setPen(QPen(QColor(150, 100, 0).darker(int(100 / brilho)), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, 14, 14);
}

// The face side: the golden disc every face is drawn on.
void desenha_frente(QPainter &p, double brilho)
{
    desenha_moldura(p, brilho);
    const QPointF c(largura_carta / 2, altura_carta / 2);
    QRadialGradient g(c + QPointF(-6, -7), 26);
    g.setColorAt(0.0, QColor(255, 236, 150).darker(int(100 / brilho)));
    g.setColorAt(0.6, QColor(232, 180, 40).darker(int(100 / brilho)));
    g.setColorAt(1.0, QColor(190, 130, 10).darker(int(100 / brilho)));
    p.setPen(QPen(QColor(160, 105, 0).darker(int(100 / brilho)), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, 21, 21);
}

// Turns the antialiased drawing into hard-edged opaque pixels on the key
// colour: a blended edge pixel would show a green fringe once keyed out.
QImage sobre_chave(const QImage &desenho)
{
    QImage saida(desenho.size(), QImage::Format_RGB32);
    const QImage d = desenho.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < d.height(); ++y) {
        const QRgb *o = reinterpret_cast<const QRgb *>(d.constScanLine(y));
        QRgb *s = reinterpret_cast<QRgb *>(saida.scanLine(y));
        for (int x = 0; x < d.width(); ++x)
            s[x] = qAlpha(o[x]) >= 110 ? (o[x] | 0xff000000u) : cor_chave_ficha.rgb();
    }
    saida.setPixel(0, 0, cor_chave_ficha.rgb());  // the player reads the key here
    return saida;
}

QImage quadro_ficha(double graus)
{
    QImage desenho(57, 70, QImage::Format_ARGB32_Premultiplied);
    desenho.fill(Qt::transparent);
    QPainter p(&desenho);
    p.setRenderHint(QPainter::Antialiasing);
    const double a = graus * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const double cx = 28.5, cy = 35.0, mw = largura_carta / 2, mh = altura_carta / 2;
    if (std::abs(c) < 0.08) {
        // Edge-on: only the gilded rim shows.
        QLinearGradient g(cx - 2, 0, cx + 2, 0);
        g.setColorAt(0, QColor(150, 100, 10));
        g.setColorAt(0.5, QColor(255, 220, 110));
        g.setColorAt(1, QColor(150, 100, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(cx - 2, cy - mh * 1.03, 4, 2 * mh * 1.03), 1.5, 1.5);
    } else {
        // The edge turning towards us grows, the other one shrinks.
        const double perto = 1 + 0.05 * s, longe = 1 - 0.05 * s;
        const QPointF e1(cx + mw * c, cy), e2(cx - mw * c, cy);
        const QPolygonF borda_perto{e1 + QPointF(0, -mh * perto), e1 + QPointF(0, mh * perto)};
        const QPolygonF borda_longe{e2 + QPointF(0, -mh * longe), e2 + QPointF(0, mh * longe)};
        // Map the card's left and right edges; past 90 degrees the other
        // side shows, so its left edge is the one that was on the right.
        const bool verso = c > 0;
        const QPolygonF &esq = verso ? borda_longe : borda_perto;
        const QPolygonF &dir = verso ? borda_perto : borda_longe;
        QPolygonF destino{esq[0], dir[0], dir[1], esq[1]};
        QPolygonF origem{QPointF(0, 0), QPointF(largura_carta, 0), QPointF(largura_carta, altura_carta),
                         QPointF(0, altura_carta)};
        QTransform t;
        if (QTransform::quadToQuad(origem, destino, t)) {
            p.setTransform(t);
            const double brilho = 0.88 + 0.12 * std::abs(c);
            if (verso)
                desenha_verso(p, brilho);
            else
                desenha_frente(p, brilho);
        }
    }
    p.end();
    return sobre_chave(desenho);
}

// ---- shared text helpers ------------------------------------------------

QPainterPath caminho_letra(const QFont &fonte, QChar ch)
{
    QPainterPath c;
    c.addText(0, 0, fonte, QString(ch));
    return c;
}

// A soft halo without a blur filter: the outline stroked wide and faint.
void desenha_brilho(QPainter &p, const QPainterPath &c, QColor cor, double largura)
{
    for (int k = 4; k >= 1; --k) {
        cor.setAlpha(28);
        p.setPen(QPen(cor, largura * k / 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(c);
    }
}

void desenha_faisca(QPainter &p, QPointF c, double r, QColor cor)
{
    QPainterPath estrela;
    estrela.moveTo(c.x(), c.y() - r);
    estrela.quadTo(c, QPointF(c.x() + r, c.y()));
    estrela.quadTo(c, QPointF(c.x(), c.y() + r));
    estrela.quadTo(c, QPointF(c.x() - r, c.y()));
    estrela.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(estrela);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

// Deterministic 0..1 values, so the frames are the same on every build.
double hash01(int a, int b)
{
    uint32_t h = uint32_t(a) * 0x9e3779b1u ^ uint32_t(b) * 0x85ebca77u;
    h ^= h >> 15; h *= 0x2c1b3c6du; h ^= h >> 12; h *= 0x297a2d39u; h ^= h >> 15;
    return (h & 0xffffff) / double(0x1000000);
}

// ---- "quen417": letters popping out of an explosion ---------------------

// The blast behind the word: a fireball that swells, then a ring of fire
// and embers flying out; gone by the fifth frame.
void desenha_explosao(QPainter &p, QPointF c, int quadro)
{
    const int fase = quadro - 1;
    if (fase > 3)
        return;
    p.setPen(Qt::NoPen);
    if (fase <= 1) {
        const double r = fase == 0 ? 17 : 27;
        QRadialGradient g(c, r);
        g.setColorAt(0.0, fase == 0 ? QColor(255, 255, 235) : QColor(255, 240, 150));
        g.setColorAt(0.3, QColor(255, 215, 60));
        g.setColorAt(0.65, QColor(255, 110, 0));
        g.setColorAt(0.9, QColor(200, 20, 0, 160));
        g.setColorAt(1.0, QColor(120, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    if (fase == 1 || fase == 2) {  // shock ring
        const double r = 18 + 14 * fase;
        QColor cor = fase == 1 ? QColor(255, 200, 60) : fase == 2 ? QColor(255, 120, 20) : QColor(170, 40, 0);
        p.setPen(QPen(cor, fase == 3 ? 1.0 : 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r * 0.6);
        p.setPen(Qt::NoPen);
    }
    // Rays on the first frames, embers flying out after.
    for (int k = 0; k < 16; ++k) {
        const double ang = 2 * M_PI * (k + hash01(7, k)) / 16;
        const QPointF dir(std::cos(ang), std::sin(ang) * 0.6);
        const double r1 = (10 + 6 * hash01(8, k)) * (1 + 0.9 * fase);
        if (fase == 0) {
            p.setPen(QPen(k % 2 ? QColor(255, 240, 120) : QColor(255, 150, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + dir * r1, c + dir * (r1 + 9));
            p.setPen(Qt::NoPen);
        } else {
            const QColor brasa[] = {QColor(255, 230, 120), QColor(255, 150, 30), QColor(230, 70, 0), QColor(140, 30, 0)};
            p.setBrush(brasa[fase]);
            p.drawEllipse(c + dir * r1, 1.4, 1.4);
        }
    }
}

} // namespace

QList<QImage> quadros_ficha()
{
    QList<QImage> q;
    // Back slightly turned, narrower, edge-on, the other side coming round;
    // the last two finish the turn for players that show the whole file.
    for (double graus : {22.0, 58.0, 90.0, 122.0, 152.0, 180.0})
        q.append(quadro_ficha(graus));
    return q;
}

QList<QImage> quadros_quen417()
{
    const QString palavra = "quen417";
    QFont fonte("Liberation Sans");
    fonte.setBold(true);
    fonte.setPixelSize(28);
    const QFontMetricsF fm(fonte);
    const double largura = fm.horizontalAdvance(palavra);
    const double x0 = (133 - largura) / 2, base = 35 + fm.capHeight() / 2;

    QList<QImage> q;
    for (int quadro = 1; quadro <= 9; ++quadro) {
        QImage img(133, 70, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The blast that starts it all, fading as the letters come out.
        const QPointF centro(66.5, 35);
        desenha_explosao(p, centro, quadro);
        // Glows first, then the letters, so a bursting letter's halo never
        // dims its neighbours; the bursting letter goes on top.
        struct Letra { QPainterPath caminho; QPointF meio; double avanco; bool nova; };
        QList<Letra> letras;
        double x = x0;
        for (int i = 0; i < palavra.size(); ++i) {
            const double avanco = fm.horizontalAdvance(palavra[i]);
            const int idade = quadro - (2 + i);  // one letter per frame from frame 2
            if (idade >= 0) {
                const QPointF meio(x + avanco / 2, base - fm.capHeight() / 2);
                const double escala = idade == 0 ? 1.3 : 1.0;
                QTransform t;
                t.translate(meio.x(), meio.y());
                t.scale(escala, escala);
                t.rotate(idade == 0 ? (i % 2 ? 8 : -8) : 0);
                t.translate(-avanco / 2, fm.capHeight() / 2);
                letras.append({t.map(caminho_letra(fonte, palavra[i])), meio, avanco, idade == 0});
            }
            x += avanco;
        }
        for (const Letra &l : letras) {
            if (l.nova)
                desenha_brilho(p, l.caminho, QColor(255, 200, 40), 8);
            else if (quadro == 9)
                desenha_brilho(p, l.caminho, QColor(255, 120, 0), 6);
        }
        QLinearGradient ouro(0, base - fm.ascent() * 0.8, 0, base);
        ouro.setColorAt(0, QColor(255, 246, 170));
        ouro.setColorAt(0.55, QColor(255, 184, 30));
        ouro.setColorAt(1, QColor(230, 80, 0));
        for (const Letra &l : letras) {
            if (l.nova)
                continue;
            p.setPen(QPen(QColor(120, 20, 0), 1.3));
            p.setBrush(ouro);
            p.drawPath(l.caminho);
        }
        for (const Letra &l : letras) {
            if (!l.nova)
                continue;
            p.setPen(QPen(QColor(255, 160, 0), 1.2));
            p.setBrush(QColor(255, 255, 225));
            p.drawPath(l.caminho);
            // A spark where the letter bursts out.
            desenha_faisca(p, l.meio + QPointF(l.avanco * 0.45, -fm.capHeight() * 0.75), 6, QColor(255, 240, 150));
        }
        // Twinkles around the word, a different handful in every frame.
        for (int k = 0; k < 4; ++k) {
            if (quadro < 2)
                break;
            const QPointF pos(8 + 117 * hash01(quadro, k), 6 + 58 * hash01(quadro + 50, k));
            const double r = 2.5 + 3.0 * hash01(quadro + 90, k);
            const QColor cores[] = {QColor(255, 255, 200), QColor(255, 210, 90), QColor(190, 230, 255)};
            desenha_faisca(p, pos, r, cores[k % 3]);
        }
        p.end();
        q.append(img);
    }
    return q;
}

QList<QImage> quadros_tramboli()
{
    const QString palavra = "tramboli";
    QFont fonte("Liberation Sans");
    fonte.setBold(true);
    fonte.setPixelSize(24);
    const QFontMetricsF fm(fonte);
    const double espaco = 1.5;  // a little air between letters
    const double largura = fm.horizontalAdvance(palavra) + espaco * (palavra.size() - 1);
    const double x0 = (133 - largura) / 2, base = 23;
    const QColor cores[] = {QColor(255, 90, 60), QColor(255, 170, 30), QColor(250, 230, 40),
                            QColor(110, 220, 60), QColor(40, 200, 230), QColor(90, 140, 255),
                            QColor(200, 100, 255), QColor(255, 90, 180)};

    QList<QImage> q;
    for (int quadro = 1; quadro <= 5; ++quadro) {
        QImage img(133, 29, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        double x = x0;
        for (int i = 0; i < palavra.size(); ++i) {
            const double avanco = fm.horizontalAdvance(palavra[i]);
            // The first letters land on frame 2, the rest tumble in a frame later.
            const int d = quadro - (i < 3 ? 2 : 3);
            const double giro = (hash01(i, 3) < 0.5 ? -1 : 1) * (70 + 90 * hash01(i, 4));
            double dy = 0, ang = 0, sx = 1, sy = 1;
            switch (d) {
            case -2: dy = -18; ang = giro * 2; break;   // still above, peeking in
            case -1: dy = -8; ang = giro; break;       // falling, spinning
            case 0: sx = 1.18; sy = 0.78; ang = giro * 0.08; break;  // hits the floor
            case 1: dy = -4; ang = -giro * 0.06; break;              // bounces
            default: dy = hash01(i, 5) < 0.5 ? 0 : -1; ang = (hash01(i, 6) - 0.5) * 10; break;  // settles, jaunty
            }
            if (d >= -2) {
                // Spin about the letter's middle, squash against the floor.
                const double meia = fm.xHeight() / 2;
                QTransform t;
                t.translate(x + avanco / 2, base + dy);
                t.scale(sx, sy);
                t.translate(0, -meia);
                t.rotate(ang);
                t.translate(-avanco / 2, meia);
                const QPainterPath c = t.map(caminho_letra(fonte, palavra[i]));
                if (d == -1) {  // speed lines above a falling letter
                    p.setPen(QPen(QColor(120, 120, 120), 1));
                    for (int k = -1; k <= 1; ++k)
                        p.drawLine(QPointF(x + avanco / 2 + 3 * k, base + dy - 20), QPointF(x + avanco / 2 + 3 * k, base + dy - 14));
                }
                if (d == 0) {  // a puff of dust where it lands
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(190, 175, 150, 140));
                    p.drawEllipse(QPointF(x - 2, base - 1), 1.8, 1.3);
                    p.drawEllipse(QPointF(x + avanco + 2, base - 1), 1.8, 1.3);
                    p.drawEllipse(QPointF(x - 4, base - 3), 1.2, 1.0);
                    p.drawEllipse(QPointF(x + avanco + 4, base - 3), 1.2, 1.0);
                }
                p.setPen(QPen(cores[i].darker(220), 1.0));
                QLinearGradient g(0, base - fm.ascent() + dy, 0, base + dy);
                g.setColorAt(0, cores[i].lighter(150));
                g.setColorAt(1, cores[i]);
                p.setBrush(g);
                p.drawPath(c);
            }
            x += avanco + espaco;
        }
        p.end();
        q.append(img);
    }
    return q;
}
