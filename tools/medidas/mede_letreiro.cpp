// Measures lettering as the window shows it. Each picture is drawn at its place
// on a grey canvas (stretched where a size is given), in the order given, and
// the canvas is saved to look at. Every element whose id starts with "letras"
// is then drawn alone at the same place and scale, and the rows and columns
// its letters cover at least half are reported: cap height (rows covered) and
// baseline (the first row below the letters), in canvas pixels.
// Usage: mede_letreiro OUT.png WIDTH HEIGHT FILE.svg@LEFT,TOP[=WxH]...
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

QStringList ids_de_letras(const QString &caminho)
{
    QFile f(caminho);
    QStringList ids;
    if (!f.open(QIODevice::ReadOnly))
        return ids;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString id = xml.attributes().value("id").toString();
            if (id.startsWith("letras"))
                ids.append(id);
        }
    }
    return ids;
}

// Rows and columns where coverage reaches one half.
QRect tinta(const QImage &img)
{
    int x0 = img.width(), x1 = -1, y0 = img.height(), y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *linha = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(linha[x]) >= 128) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: mede_letreiro OUT.png WIDTH HEIGHT FILE.svg@LEFT,TOP[=WxH]...\n");
        return 2;
    }
    const int w = QString::fromUtf8(argv[2]).toInt(), h = QString::fromUtf8(argv[3]).toInt();
    if (w <= 0 || h <= 0 || w > 4000 || h > 4000) {
        std::fprintf(stderr, "mede_letreiro: bad canvas size\n");
        return 2;
    }
    QImage tela(w, h, QImage::Format_ARGB32_Premultiplied);
    tela.fill(QColor(153, 153, 153));
    const QRegularExpression forma(R"(^(.+\.svg)@(-?\d+),(-?\d+)(?:=(\d+)x(\d+))?$)");
    int falhas = 0;
    for (int i = 4; i < argc; ++i) {
        const auto m = forma.match(QString::fromUtf8(argv[i]));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "mede_letreiro: bad item %s\n", argv[i]);
            return 2;
        }
        QSvgRenderer r(m.captured(1));
        if (!r.isValid()) {
            std::fprintf(stderr, "mede_letreiro: cannot read %s\n", qPrintable(m.captured(1)));
            return 1;
        }
        const QPoint origem(m.captured(2).toInt(), m.captured(3).toInt());
        const QSize tam = m.captured(4).isEmpty() ? r.defaultSize()
                                                  : QSize(m.captured(4).toInt(), m.captured(5).toInt());
        const QRectF caixa(origem, tam);
        {
            QPainter p(&tela);
            r.render(&p, caixa);
        }
        // Picture units to canvas pixels.
        const QRectF vb = r.viewBoxF();
        QTransform t;
        t.translate(caixa.left(), caixa.top());
        t.scale(caixa.width() / vb.width(), caixa.height() / vb.height());
        t.translate(-vb.left(), -vb.top());
        for (const QString &id : ids_de_letras(m.captured(1))) {
            QImage so(w, h, QImage::Format_ARGB32_Premultiplied);
            so.fill(Qt::transparent);
            {
                QPainter p(&so);
                r.render(&p, id, t.mapRect(r.boundsOnElement(id)));
            }
            const QRect k = tinta(so);
            if (k.isNull()) {
                std::printf("%s %s: no ink\n", qPrintable(m.captured(1).section('/', -1)), qPrintable(id));
                ++falhas;
                continue;
            }
            std::printf("%-16s %-14s cap height %2d  baseline %3d  ink x %3d to %3d (centre %.1f)\n",
                        qPrintable(m.captured(1).section('/', -1)), qPrintable(id), k.height(),
                        k.bottom() + 1, k.left(), k.right(), (k.left() + k.right() + 1) / 2.0);
        }
    }
    if (!tela.save(QString::fromUtf8(argv[1]))) {
        std::fprintf(stderr, "mede_letreiro: cannot write %s\n", argv[1]);
        return 1;
    }
    return falhas ? 1 : 0;
}
