// Contact sheet: every picture given on the command line, drawn at its own
// size times a scale, with its name beneath, on one PNG.
// Usage: folha_contato OUT.png SCALE FILE.svg...
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Works in two passes, because the sheet's size is known only once every picture has been rendered
// and placed. Returns 2 for too few arguments, 1 when a picture cannot be read or the sheet cannot
// be saved, else 0.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: folha_contato OUT.png SCALE FILE.svg...\n");
        return 2;
    }
    const double escala = QString::fromLocal8Bit(argv[2]).toDouble();
    const int largura_max = int(1400 * escala);
    struct Item { QString nome; QImage img; };
    QList<Item> itens;
    for (int i = 3; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer r(caminho);
        if (!r.isValid()) {
            std::fprintf(stderr, "folha_contato: cannot read %s\n", argv[i]);
            return 1;
        }
        const QSize tam = r.defaultSize() * escala;
        QImage img(tam, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        itens.append({QFileInfo(caminho).completeBaseName(), img});
    }
    // Simple row packing.
    const int margem = 8, legenda = int(16 * escala);
    int x = margem, y = margem, alt_linha = 0, largura = 0;
    QList<QPoint> pos;
    for (const auto &it : itens) {
        // The second test keeps a picture wider than the limit at the start of its row instead of
        // wrapping again. At scale 1, a 100 px picture at x = 1350 would reach 1450, past 1400, so
        // it wraps.
        if (x + it.img.width() > largura_max && x > margem) {
            x = margem; y += alt_linha + legenda + margem; alt_linha = 0;
        }
        pos.append({x, y});
        // A narrow picture still takes a minimum slot, leaving room for its name: at scale 2, one
        // 50 px wide advances x by 120 + 8.
        x += qMax(it.img.width(), int(60 * escala)) + margem;
        largura = qMax(largura, x);
        alt_linha = qMax(alt_linha, it.img.height());
    }
    // The last row never wraps, so its height and caption are added here.
    QImage folha(largura, y + alt_linha + legenda + margem, QImage::Format_RGB32);
    folha.fill(QColor(120, 120, 120));
    QPainter p(&folha);
    QFont f("DejaVu Sans");
    f.setPixelSize(int(11 * escala));
    p.setFont(f);
    for (int i = 0; i < itens.size(); ++i) {
        p.drawImage(pos[i], itens[i].img);
        p.setPen(Qt::white);
        p.drawText(QRect(pos[i].x(), pos[i].y() + itens[i].img.height(), itens[i].img.width() + 40, legenda),
                   Qt::AlignLeft | Qt::AlignVCenter, itens[i].nome);
    }
    p.end();
    return folha.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
