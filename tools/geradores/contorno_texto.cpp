// Turns a word into SVG path data, so the pictures carry their lettering as
// outlines and draw the same whatever fonts the player's machine has. The
// committed SVGs are the source; this is run by hand when a word changes.
//
// Usage: contorno_texto FAMILY STYLE CAP SX ANCHOR X BASELINE TEXT [TRACK]
//   STYLE     normal, bold, italic or bold-italic
//   CAP       capital height in pixels, measured on the outline of "H"
//   SX        horizontal scale of the letters (1 = as drawn; below 1 for a
//             picture that is stretched across when shown)
//   ANCHOR    start, middle or end: X is the left, centre or right of the ink
//   BASELINE  y of the baseline
//   TEXT      the word; "|" splits it into parts laid out as one word but
//             printed as separate paths, one line each (to colour them apart)
//   TRACK     pixels added between letters (negative draws them closer)
// The font must be installed under exactly that family and style; the tool
// refuses a substitute rather than outline the wrong letters.
#include "contorno.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 9 && argc != 10) {
        std::fprintf(stderr, "usage: contorno_texto FAMILY STYLE CAP SX ANCHOR X BASELINE TEXT [TRACK]\n");
        return 2;
    }
    contorno::Estilo e;
    e.familia = QString::fromUtf8(argv[1]);
    e.estilo = QString::fromUtf8(argv[2]);
    e.ancora = QString::fromUtf8(argv[5]);
    bool ok[5] = {false, false, false, false, true};
    e.cap = QString::fromUtf8(argv[3]).toDouble(&ok[0]);
    e.sx = QString::fromUtf8(argv[4]).toDouble(&ok[1]);
    e.x = QString::fromUtf8(argv[6]).toDouble(&ok[2]);
    e.base = QString::fromUtf8(argv[7]).toDouble(&ok[3]);
    if (argc == 10)
        e.passo = QString::fromUtf8(argv[9]).toDouble(&ok[4]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4]) {
        std::fprintf(stderr, "contorno_texto: bad argument\n");
        return 2;
    }
    const contorno::Resultado r = contorno::contorna(e, QString::fromUtf8(argv[8]).split('|'));
    if (!r.erro.isEmpty()) {
        std::fprintf(stderr, "contorno_texto: %s\n", qPrintable(r.erro));
        return r.erro == QLatin1String("bad argument") ? 2 : 1;
    }
    for (const QString &d : r.caminhos)
        std::printf("%s\n", qPrintable(d));
    std::fprintf(stderr, "font %.3f px; ink x %.2f to %.2f (width %.2f), y %.2f to %.2f\n", r.pixels,
                 r.tinta.left(), r.tinta.right(), r.tinta.width(), r.tinta.top(), r.tinta.bottom());
    return 0;
}
