// Contact sheet: every picture given on the command line, drawn at its own
// size times a scale, with its name beneath, on one PNG. An AVI file becomes
// a strip of all its frames, read by the game's own reader.
// Usage: folha_contato OUT.png SCALE FILE.svg|FILE.avi...
#include "plataforma/imagens/leitor_avi.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <exception>

namespace {

// All frames side by side, a gap between them, scaled without smoothing so
// single pixels stay visible.
QImage faixa_avi(const FilmeAvi &filme, double escala)
{
    const int w = filme.largura, h = filme.altura, n = int(filme.quadros.size()), vao = 3;
    // One gap fewer than frames: three frames 80 wide make 246 pixels.
    QImage faixa(n * w + (n - 1) * vao, h, QImage::Format_ARGB32);
    faixa.fill(QColor(60, 60, 60));
    for (int i = 0; i < n; ++i) {
        // This QImage wraps the film's bytes without copying them, so `filme` must live until the
        // frame is drawn. Rows are packed, four bytes a pixel.
        const QImage quadro(reinterpret_cast<const uchar *>(filme.quadros[size_t(i)].data()), w, h,
                            w * 4, QImage::Format_ARGB32);
        QPainter p(&faixa);
        p.drawImage(i * (w + vao), 0, quadro);
    }
    return faixa.scaled(faixa.size() * escala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: folha_contato OUT.png SCALE FILE.svg|FILE.avi...\n");
        return 2;
    }
    const double escala = QString::fromLocal8Bit(argv[2]).toDouble();
    // The row limit grows with the scale, so a larger sheet breaks its rows at about the same
    // pictures.
    const int largura_max = int(1400 * escala);
    struct Item { QString nome; QImage img; };
    QList<Item> itens;
    for (int i = 3; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        if (caminho.endsWith(".avi", Qt::CaseInsensitive)) {
            // A read failure arrives as an exception; it ends the program with status 1 and no
            // sheet is written.
            try {
                const FilmeAvi filme = le_avi(argv[i]);
                itens.append({QStringLiteral("%1 (%2 frames, %3 ms)")
                                  .arg(QFileInfo(caminho).fileName())
                                  .arg(filme.quadros.size())
                                  .arg(filme.microssegundos_por_quadro / 1000.0),
                              faixa_avi(filme, escala)});
            } catch (const std::exception &e) {
                std::fprintf(stderr, "folha_contato: %s\n", e.what());
                return 1;
            }
            continue;
        }
        QSvgRenderer r(caminho);
        if (!r.isValid()) {
            std::fprintf(stderr, "folha_contato: cannot read %s\n", argv[i]);
            return 1;
        }
        const QSize tam = r.defaultSize() * escala;
        QImage img(tam, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; clearing them lets the sheet's grey show round the
        // drawing.
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        itens.append({QFileInfo(caminho).completeBaseName(), img});
    }
    // Simple row packing.
    const int margem = 8, legenda = int(16 * escala);
    int x = margem, y = margem, alt_linha = 0, largura = 0;
    // Positions are settled in a first pass, in the order of `itens`, because the sheet's size
    // must be known before anything is painted.
    QList<QPoint> pos;
    for (const auto &it : itens) {
        // A picture wider than the limit stays on the row it opens; without the second test it
        // would leave an empty row above itself.
        if (x + it.img.width() > largura_max && x > margem) {
            x = margem; y += alt_linha + legenda + margem; alt_linha = 0;
        }
        pos.append({x, y});
        // A small picture still takes a slot wide enough for some of its name: at scale 2, one 32
        // wide advances x by 120 plus the margin.
        x += qMax(it.img.width(), int(60 * escala)) + margem;
        // x already includes the margin after the picture, so the widest row sets the sheet's
        // width with its right border.
        largura = qMax(largura, x);
        alt_linha = qMax(alt_linha, it.img.height());
    }
    // The loop adds a row's height only when the next row opens, so the last row and its caption
    // are added here.
    QImage folha(largura, y + alt_linha + legenda + margem, QImage::Format_RGB32);
    folha.fill(QColor(120, 120, 120));
    QPainter p(&folha);
    QFont f("DejaVu Sans");
    f.setPixelSize(int(11 * escala));
    p.setFont(f);
    for (int i = 0; i < itens.size(); ++i) {
        p.drawImage(pos[i], itens[i].img);
        p.setPen(Qt::white);
        // The caption box runs 40 pixels past the picture, whatever the scale.
        p.drawText(QRect(pos[i].x(), pos[i].y() + itens[i].img.height(), itens[i].img.width() + 40, legenda),
                   Qt::AlignLeft | Qt::AlignVCenter, itens[i].nome);
    }
    // Painting must be finished before the image is saved.
    p.end();
    // Qt picks the file format from the output name's extension; a failed save gives status 1.
    return folha.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
