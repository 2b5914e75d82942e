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
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>
#include <cstdio>

namespace {

QString numero(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QStringLiteral("0") : s;
}

QString dados_svg(const QPainterPath &p)
{
    QString d;
    auto ponto = [&](const QPainterPath::Element &e) { d += numero(e.x) + ' ' + numero(e.y); };
    bool aberto = false;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            if (aberto)
                d += "Z";
            d += 'M';
            ponto(e);
            aberto = true;
        } else if (e.isLineTo()) {
            d += 'L';
            ponto(e);
        } else if (e.isCurveTo() && i + 2 < p.elementCount()) {
            d += 'C';
            ponto(e);
            d += ' ';
            ponto(p.elementAt(i + 1));
            d += ' ';
            ponto(p.elementAt(i + 2));
            i += 2;
        }
    }
    if (aberto)
        d += "Z";
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 9 && argc != 10) {
        std::fprintf(stderr, "usage: contorno_texto FAMILY STYLE CAP SX ANCHOR X BASELINE TEXT [TRACK]\n");
        return 2;
    }
    const QString familia = QString::fromUtf8(argv[1]), estilo = QString::fromUtf8(argv[2]);
    const QString ancora = QString::fromUtf8(argv[5]);
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
    const double cap = QString::fromUtf8(argv[3]).toDouble(&ok1);
    const double sx = QString::fromUtf8(argv[4]).toDouble(&ok2);
    const double x = QString::fromUtf8(argv[6]).toDouble(&ok3);
    const double base = QString::fromUtf8(argv[7]).toDouble(&ok4);
    bool ok5 = true;
    const double passo = argc == 10 ? QString::fromUtf8(argv[9]).toDouble(&ok5) : 0.0;
    const QStringList partes = QString::fromUtf8(argv[8]).split('|');
    if (!ok1 || !ok2 || !ok3 || !ok4 || !ok5 || cap <= 0 || sx <= 0
        || !QStringList{"normal", "bold", "italic", "bold-italic"}.contains(estilo)
        || !QStringList{"start", "middle", "end"}.contains(ancora)) {
        std::fprintf(stderr, "contorno_texto: bad argument\n");
        return 2;
    }

    QFont fonte(familia);
    fonte.setBold(estilo.startsWith("bold"));
    fonte.setItalic(estilo.endsWith("italic"));
    fonte.setKerning(true);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::NoFontMerging);
    const QFontInfo info(fonte);
    if (info.family() != familia || info.bold() != fonte.bold() || info.italic() != fonte.italic()) {
        std::fprintf(stderr, "contorno_texto: %s %s is not installed (got %s)\n", argv[1], argv[2],
                     qPrintable(info.family() + (info.bold() ? " bold" : "")
                                + (info.italic() ? " italic" : "")));
        return 1;
    }

    // Outline large (QFont pixel sizes are whole numbers), then scale so the
    // flat top of H lies exactly CAP above the baseline.
    QFont medida = fonte;
    medida.setPixelSize(1000);
    QPainterPath h;
    h.addText(0, 0, medida, "H");
    if (h.boundingRect().top() >= 0) {
        std::fprintf(stderr, "contorno_texto: %s has no H to measure\n", argv[1]);
        return 1;
    }
    const double f = cap / -h.boundingRect().top();
    const double tamanho = 1000 * f;
    medida.setLetterSpacing(QFont::AbsoluteSpacing, passo / f);

    const QFontMetricsF m(medida);
    QList<QPainterPath> caminhos;
    QRectF tinta;
    QString antes;
    for (const QString &parte : partes) {
        QPainterPath p;
        p.addText(m.horizontalAdvance(antes), 0, medida, parte);
        caminhos.append(p);
        tinta = tinta.united(p.boundingRect());
        antes += parte;
    }
    const double ref_x = ancora == "start" ? tinta.left()
                         : ancora == "end" ? tinta.right()
                                           : tinta.center().x();
    QTransform t;
    t.translate(x, base);
    t.scale(sx * f, f);
    t.translate(-ref_x, 0);
    for (const QPainterPath &p : caminhos)
        std::printf("%s\n", qPrintable(dados_svg(t.map(p))));
    const QRectF caixa = t.mapRect(tinta);
    std::fprintf(stderr, "font %.3f px; ink x %.2f to %.2f (width %.2f), y %.2f to %.2f\n", tamanho,
                 caixa.left(), caixa.right(), caixa.width(), caixa.top(), caixa.bottom());
    return 0;
}
