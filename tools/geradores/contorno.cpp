/*
 * Outlines words in an installed font as SVG path data. contorna refuses bad arguments and a
 * substituted font, outlines the parts at one large size, then maps them through a single
 * transform that scales, anchors and places the word; dados_svg and numero write the mapped paths
 * as text. The anchor is taken from the ink of all parts together, so the parts keep their places
 * relative to each other.
 */
#include "contorno.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

namespace contorno {
namespace {

// The fixed two decimals guarantee a point for the trimming to stop at, so 100.00 becomes 100
// rather than 1; 12.50 becomes 12.5.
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
            // Qt stores a cubic as three elements, two control points and the end point, so all
            // three are consumed here.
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

Resultado contorna(const Estilo &e, const QStringList &partes)
{
    Resultado r;
    // The negated comparisons refuse NaN as well as zero and negative values.
    if (!(e.cap > 0) || !(e.sx > 0)
        || !QStringList{"normal", "bold", "italic", "bold-italic"}.contains(e.estilo)
        || !QStringList{"start", "middle", "end"}.contains(e.ancora)) {
        r.erro = QStringLiteral("bad argument");
        return r;
    }
    QFont fonte(e.familia);
    fonte.setBold(e.estilo.startsWith("bold"));
    fonte.setItalic(e.estilo.endsWith("italic"));
    fonte.setKerning(true);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::NoFontMerging);
    const QFontInfo info(fonte);
    if (info.family() != e.familia || info.bold() != fonte.bold() || info.italic() != fonte.italic()) {
        r.erro = QStringLiteral("%1 %2 is not installed (got %3)")
                     .arg(e.familia, e.estilo,
                          info.family() + (info.bold() ? " bold" : "") + (info.italic() ? " italic" : ""));
        return r;
    }

    // Outline large (QFont pixel sizes are whole numbers), then scale so the
    // flat top of H lies exactly `cap` above the baseline.
    QFont medida = fonte;
    medida.setPixelSize(1000);
    QPainterPath h;
    h.addText(0, 0, medida, "H");
    if (h.boundingRect().top() >= 0) {
        r.erro = QStringLiteral("%1 has no H to measure").arg(e.familia);
        return r;
    }
    // With the top of H at -700 and a cap of 35, f is 0.05; a passo of 2 is set as 40, which the
    // scaling by f brings back to 2.
    const double f = e.cap / -h.boundingRect().top();
    medida.setLetterSpacing(QFont::AbsoluteSpacing, e.passo / f);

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
    const double ref_x = e.ancora == "start" ? tinta.left()
                         : e.ancora == "end" ? tinta.right()
                                             : tinta.center().x();
    // The last call applies first: the ink's reference point moves to x 0, then the outline is
    // scaled, then moved to its place.
    QTransform t;
    t.translate(e.x, e.base);
    t.scale(e.sx * f, f);
    t.translate(-ref_x, 0);
    for (const QPainterPath &p : caminhos)
        r.caminhos.append(dados_svg(t.map(p)));
    r.tinta = t.mapRect(tinta);
    r.pixels = 1000 * f;
    return r;
}

} // namespace contorno
