// Measures faces as the game draws them at 1x.
//
//   mede_faces parecidas N FILE.svg...
//     The mean CIE76 difference (CIELAB, D65) over all pixels between every two
//     of the given faces, full size and at a glance (each face averaged down to
//     blocks of 4 x 4 pixels, where only colour masses and outlines are left).
//     Also the share of pixels where the two differ by more than 20 (a plain
//     difference a player sees: where the motifs do not overlap in shape or hue).
//     Prints the N closest pairs by the glance figure, then each face's nearest.
//     Give one theme's faces: a player only ever compares faces of one theme.
//
//   mede_faces nomes FILE.svg...
//     Where a face's caption lies against its golden disc: the pixels that change
//     when the <text> elements are left out are the caption's; prints its box and
//     how far its farthest pixel lies inside (or past) the disc's inner edge: the
//     innermost circle on the disc's line of markup (the disc filled with the gold
//     gradient, or a ring drawn on it), less half its outline.
#include "plataforma/desenho/desenho_svg.h"
#include "cor_lab.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using cor_lab::Lab;

// sRGB pixel, composited over white as the picker's light background shows it.
Lab para_lab(QRgb px)
{
    const double al = qAlpha(px) / 255.0;
    const auto canal = [al](int c) { return cor_lab::linear((c / 255.0) * al + (1.0 - al)); };
    return cor_lab::de_linear(canal(qRed(px)), canal(qGreen(px)), canal(qBlue(px)));
}

QImage desenha(const QByteArray &svg)
{
    QSvgRenderer leitor(svg);
    if (!leitor.isValid())
        return {};
    return desenha_svg(leitor, leitor.defaultSize()).convertToFormat(QImage::Format_ARGB32);
}

struct Face {
    QString nome;
    int w = 0, h = 0;
    std::vector<Lab> cheia;   // every pixel
    std::vector<Lab> relance; // 4 x 4 block means
    int rw = 0, rh = 0;
};

Face prepara(const QString &caminho, const QImage &img)
{
    Face f;
    f.nome = QFileInfo(caminho).completeBaseName();
    f.w = img.width();
    f.h = img.height();
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            f.cheia.push_back(para_lab(img.pixel(x, y)));
    // Blocks are averaged in linear light, then converted, as an eye far off mixes them.
    f.rw = f.w / 4;
    f.rh = f.h / 4;
    for (int by = 0; by < f.rh; ++by)
        for (int bx = 0; bx < f.rw; ++bx) {
            double r = 0, g = 0, b = 0;
            for (int y = by * 4; y < by * 4 + 4; ++y)
                for (int x = bx * 4; x < bx * 4 + 4; ++x) {
                    const QRgb px = img.pixel(x, y);
                    const double al = qAlpha(px) / 255.0;
                    r += cor_lab::linear(qRed(px) / 255.0 * al + 1.0 - al);
                    g += cor_lab::linear(qGreen(px) / 255.0 * al + 1.0 - al);
                    b += cor_lab::linear(qBlue(px) / 255.0 * al + 1.0 - al);
                }
            const auto srgb = [](double c) { return cor_lab::srgb8(c / 16.0); };
            f.relance.push_back(para_lab(qRgb(srgb(r), srgb(g), srgb(b))));
        }
    return f;
}

double media_de(const std::vector<Lab> &u, const std::vector<Lab> &v)
{
    double soma = 0;
    for (std::size_t i = 0; i < u.size(); ++i)
        soma += cor_lab::diferenca(u[i], v[i]);
    return soma / double(u.size());
}

// Percent of pixels more than 20 apart.
double parte_distinta(const std::vector<Lab> &u, const std::vector<Lab> &v)
{
    int n = 0;
    for (std::size_t i = 0; i < u.size(); ++i)
        n += cor_lab::diferenca(u[i], v[i]) > 20.0;
    return 100.0 * n / double(u.size());
}

int parecidas(int n, const QStringList &arquivos)
{
    std::vector<Face> faces;
    for (const QString &c : arquivos) {
        QFile arq(c);
        if (!arq.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mede_faces: cannot read %s\n", qPrintable(c));
            return 1;
        }
        const QImage img = desenha(arq.readAll());
        if (img.isNull()) {
            std::fprintf(stderr, "mede_faces: cannot render %s\n", qPrintable(c));
            return 1;
        }
        faces.push_back(prepara(c, img));
    }
    struct Par { std::size_t i, j; double cheia, relance, distinta; };
    std::vector<Par> pares;
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            // Faces of one theme share a size; 81-wide ones are compared on their first 80 columns.
            const Face &a = faces[i], &b = faces[j];
            if (a.h != b.h || std::abs(a.w - b.w) > 1) {
                std::fprintf(stderr, "mede_faces: %s and %s differ in size\n", qPrintable(a.nome),
                             qPrintable(b.nome));
                return 1;
            }
            const auto corta = [](const std::vector<Lab> &v, int w, int h, int wc) {
                std::vector<Lab> r;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < wc; ++x)
                        r.push_back(v[std::size_t(y * w + x)]);
                return r;
            };
            const int wc = std::min(a.w, b.w), rwc = std::min(a.rw, b.rw);
            const auto ca = corta(a.cheia, a.w, a.h, wc), cb = corta(b.cheia, b.w, b.h, wc);
            pares.push_back({i, j, media_de(ca, cb),
                             media_de(corta(a.relance, a.rw, a.rh, rwc), corta(b.relance, b.rw, b.rh, rwc)),
                             parte_distinta(ca, cb)});
        }
    std::sort(pares.begin(), pares.end(), [](const Par &p, const Par &q) { return p.relance < q.relance; });
    std::printf("closest pairs (mean CIE76; glance = 4x4 block means; apart = %% of pixels > 20)\n");
    for (int k = 0; k < n && k < int(pares.size()); ++k)
        std::printf("  %-5s %-5s glance %5.1f  full %5.1f  apart %4.1f%%\n", qPrintable(faces[pares[k].i].nome),
                    qPrintable(faces[pares[k].j].nome), pares[k].relance, pares[k].cheia, pares[k].distinta);
    std::printf("nearest face of each\n");
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Par *melhor = nullptr;
        for (const Par &p : pares)
            if ((p.i == i || p.j == i) && (!melhor || p.relance < melhor->relance))
                melhor = &p;
        if (melhor)
            std::printf("  %-5s %-5s glance %5.1f  full %5.1f  apart %4.1f%%\n", qPrintable(faces[i].nome),
                        qPrintable(faces[melhor->i == i ? melhor->j : melhor->i].nome), melhor->relance,
                        melhor->cheia, melhor->distinta);
    }
    return 0;
}

int nomes(const QStringList &arquivos)
{
    static const QRegularExpression texto(QStringLiteral("<text[^>]*>[^<]*</text>"));
    // The disc and any ring drawn on it share one line of markup.
    static const QRegularExpression disco(
        QStringLiteral("^.*<circle[^>]*fill=\"url\\(#ouro\\)\"[^>]*>.*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression circulo(QStringLiteral("<circle[^>]*>"));
    static const QRegularExpression atributo(QStringLiteral("\\b(cx|cy|r|stroke-width)=\"([0-9.]+)\""));
    int fora = 0;
    for (const QString &c : arquivos) {
        QFile arq(c);
        if (!arq.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "mede_faces: cannot read %s\n", qPrintable(c));
            return 1;
        }
        const QString svg = QString::fromUtf8(arq.readAll());
        const auto m = disco.match(svg);
        if (!m.hasMatch()) {
            std::fprintf(stderr, "mede_faces: no golden disc in %s\n", qPrintable(c));
            return 1;
        }
        // The caption must stay inside the innermost of these circles.
        double cx = 0, cy = 0, borda = 1e9;
        for (auto ci = circulo.globalMatch(m.captured()); ci.hasNext();) {
            double r = 0, traco = 0;
            for (auto it = atributo.globalMatch(ci.next().captured()); it.hasNext();) {
                const auto a = it.next();
                const double v = a.captured(2).toDouble();
                if (a.captured(1) == "cx") cx = v;
                else if (a.captured(1) == "cy") cy = v;
                else if (a.captured(1) == "r") r = v;
                else traco = v;
            }
            borda = std::min(borda, r - traco / 2);
        }
        QString sem = svg;
        sem.remove(texto);
        const QImage com_img = desenha(svg.toUtf8()), sem_img = desenha(sem.toUtf8());
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        double alcance = 0;
        for (int y = 0; y < com_img.height(); ++y)
            for (int x = 0; x < com_img.width(); ++x) {
                const QRgb p = com_img.pixel(x, y), q = sem_img.pixel(x, y);
                // A pixel the caption touches by a visible amount.
                if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                        std::abs(qBlue(p) - qBlue(q)) < 24)
                    continue;
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
                // The pixel's far corner from the centre.
                const double dx = std::max(std::abs(x - cx), std::abs(x + 1 - cx));
                const double dy = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
                alcance = std::max(alcance, std::hypot(dx, dy));
            }
        if (x1 < 0) {
            std::printf("%-5s no caption\n", qPrintable(QFileInfo(c).completeBaseName()));
            continue;
        }
        const double passa = alcance - borda;
        if (passa > 0)
            ++fora;
        std::printf("%-5s caption x %d..%d y %d..%d  reach %.1f  inner edge %.2f  %s %.1f\n",
                    qPrintable(QFileInfo(c).completeBaseName()), x0, x1, y0, y1, alcance, borda,
                    passa > 0 ? "PAST by" : "inside by", std::abs(passa));
    }
    std::printf("%d caption(s) past the disc's edge\n", fora);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == "parecidas")
        return parecidas(args[1].toInt(), args.mid(2));
    if (args.size() >= 2 && args[0] == "nomes")
        return nomes(args.mid(1));
    std::fprintf(stderr, "usage: mede_faces parecidas N FILE.svg... | mede_faces nomes FILE.svg...\n");
    return 2;
}
