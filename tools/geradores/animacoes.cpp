// Frames of the About window's two animations, "quen417" bursting out of an
// explosion and "tramboli" tumbling down, on the window's black.
#include "animacoes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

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

QList<QImage> quadros_quen417(qreal escala)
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
        QImage img(tamanho_em(QSize(133, 70), escala), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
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
                const double aumento = idade == 0 ? 1.3 : 1.0;
                QTransform t;
                t.translate(meio.x(), meio.y());
                t.scale(aumento, aumento);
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

QList<QImage> quadros_tramboli(qreal escala)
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
    const QRectF quadro_inteiro(1, 1, 131, 27);  // nothing may be cut by the frame's edge

    // A letter's pose on its way down, by frames before it lands (fractions
    // give the in-between poses of its blur): how far up, how far turned, how
    // big (smaller while it is further off).
    struct Pose { double sobe, giro, escala; };
    const auto no_ar = [](double d) {
        const Pose p[] = {{14, 2.4, 0.7}, {9, 1.6, 0.8}, {4, 0.7, 0.92}, {0, 0.0, 1.0}};
        const double u = std::clamp(d + 3, 0.0, 3.0);
        const int k = std::min(int(u), 2);
        const double f = u - k;
        return Pose{p[k].sobe + f * (p[k + 1].sobe - p[k].sobe), p[k].giro + f * (p[k + 1].giro - p[k].giro),
                    p[k].escala + f * (p[k + 1].escala - p[k].escala)};
    };

    QList<QImage> q;
    for (int quadro = 1; quadro <= 5; ++quadro) {
        QImage img(tamanho_em(QSize(133, 29), escala), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        double x = x0;
        for (int i = 0; i < palavra.size(); ++i) {
            const double avanco = fm.horizontalAdvance(palavra[i]);
            // The first three letters land on frame 2, the rest a frame later.
            const int d = quadro - (i < 3 ? 2 : 3);
            const double giro = (hash01(i, 3) < 0.5 ? -1 : 1) * (70 + 90 * hash01(i, 4));
            const QPainterPath letra = caminho_letra(fonte, palavra[i]);
            // The letter turned about its middle, squashed against the floor,
            // then moved down as far as it must to lie wholly inside the frame.
            const auto pousa = [&](double sobe, double ang, double sx, double sy) {
                const double meia = fm.xHeight() / 2;
                QTransform t;
                t.translate(x + avanco / 2, base - sobe - meia * sy);
                t.scale(sx, sy);
                t.rotate(ang);
                t.translate(-avanco / 2, meia);
                QPainterPath c = t.map(letra);
                const QRectF r = c.boundingRect();
                c.translate(0, std::max(0.0, quadro_inteiro.top() - r.top()) - std::max(0.0, r.bottom() - quadro_inteiro.bottom()));
                return c;
            };
            QPainterPath c;
            if (d < 0) {
                // Still falling: a fading trail of where it just was, instead of
                // speed lines, so the motion reads as the letter's own blur.
                for (double atras : {0.66, 0.33}) {
                    const Pose a = no_ar(d - atras);
                    QColor fantasma = cores[i];
                    fantasma.setAlphaF(atras > 0.5 ? 0.18 : 0.35);
                    p.setPen(Qt::NoPen);
                    p.setBrush(fantasma);
                    p.drawPath(pousa(a.sobe, giro * a.giro, a.escala, a.escala));
                }
                const Pose a = no_ar(d);
                c = pousa(a.sobe, giro * a.giro, a.escala, a.escala);
            } else if (d == 0) {  // hits the floor
                c = pousa(0, giro * 0.06, 1.15, 0.8);
            } else if (d == 1) {  // bounces
                c = pousa(3, -giro * 0.05, 1.0, 1.0);
            } else {  // settles, jaunty
                c = pousa(hash01(i, 5) < 0.5 ? 0 : 1, (hash01(i, 6) - 0.5) * 10, 1.0, 1.0);
            }
            p.setPen(QPen(cores[i].darker(220), 1.0));
            const QRectF r = c.boundingRect();
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0, cores[i].lighter(150));
            g.setColorAt(1, cores[i]);
            p.setBrush(g);
            p.drawPath(c);
            x += avanco + espaco;
        }
        p.end();
        q.append(img);
    }
    return q;
}
