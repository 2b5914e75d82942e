// How sharp the animations look at a game factor: the strongest edge of each frame as the
// game's player puts it on the screen, against the same frame drawn directly at that size.
// A frame scaled up from fewer pixels spreads every edge over more of them and scores lower.
// Usage: mede_nitidez MEDIA_DIR VERSO.svg FACTOR
// The factor is the device pixel ratio the player draws for (game factor times the screen's).
#include "animacoes.h"
#include "plataforma/imagens/animacao.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

const QColor cor_tabuleiro(255, 255, 204);  // the board under the flip overlay

double luma(QRgb c)
{
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

// The largest step in brightness between neighbouring pixels, across or down; within
// `area` where one is given.
int aresta_mais_forte(const QImage &origem, const QImage &area = {})
{
    const QImage img = origem.convertToFormat(QImage::Format_RGB32);
    double maior = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!area.isNull() && !(area.valid(x, y) && area.pixelIndex(x, y)))
                continue;
            const double l = luma(img.pixel(x, y));
            if (x + 1 < img.width())
                maior = std::max(maior, std::abs(luma(img.pixel(x + 1, y)) - l));
            if (y + 1 < img.height())
                maior = std::max(maior, std::abs(luma(img.pixel(x, y + 1)) - l));
        }
    return int(std::lround(maior));
}

// A frame drawn directly, its key colour shown as the board under it.
QImage sobre_fundo(QImage quadro, QColor chave, QColor fundo)
{
    quadro = quadro.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < quadro.height(); ++y) {
        auto *linha = reinterpret_cast<QRgb *>(quadro.scanLine(y));
        std::replace(linha, linha + quadro.width(), chave.rgb(), fundo.rgb());
    }
    return quadro;
}

// The card back's ball in the flip's first frame: the box around the saturated yellows
// connected to the ball's middle (the cream card, even shaded, is far less saturated and
// parts it from the orange border), widened by two pixels to take in its outer edge.
QImage area_bola(const QImage &quadro, qreal fator)
{
    const QImage img = quadro.convertToFormat(QImage::Format_RGB32);
    const auto amarelo = [&](QPoint p) { return qRed(img.pixel(p)) - qBlue(img.pixel(p)) > 90; };
    QImage visto(img.size(), QImage::Format_Indexed8);
    visto.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    visto.fill(0);
    QRect caixa;
    QList<QPoint> pilha{QPoint(int(32.5 * fator), int(34 * fator))};
    while (!pilha.isEmpty()) {
        const QPoint p = pilha.takeLast();
        if (!img.valid(p) || visto.pixelIndex(p) || !amarelo(p))
            continue;
        visto.setPixel(p, 1);
        caixa |= QRect(p, QSize(1, 1));
        pilha << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    visto.fill(0);
    const QRect area = caixa.adjusted(-2, -2, 2, 2) & visto.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            visto.setPixel(x, y, 1);
    return visto;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: mede_nitidez MEDIA_DIR VERSO.svg FACTOR\n");
        return 2;
    }
    const double fator = std::atof(argv[3]);
    if (!(fator >= 0.25 && fator <= 8)) {
        std::fprintf(stderr, "mede_nitidez: factor must be from 0.25 to 8\n");
        return 2;
    }
    // The player draws for its screen's ratio: make the offscreen screen's ratio the factor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(fator));
    QApplication app(argc, argv);
    const QDir midia(QString::fromLocal8Bit(argv[1]));
    try {
        struct Filme { const char *nome; QList<QImage> direto; bool chave; };
        const Filme filmes[] = {
            {"ficha.avi", quadros_ficha(QString::fromLocal8Bit(argv[2]), fator), true},
            {"quen417peq.avi", quadros_quen417(fator), false},
            {"tramboli.avi", quadros_tramboli(fator), false},
        };
        std::printf("factor %.3f: strongest edge (brightness step, 0-255)\n", fator);
        std::printf("%-16s %5s %7s %7s %7s\n", "animation", "frame", "direct", "shown", "ratio");
        for (const Filme &f : filmes) {
            const QColor fundo = f.chave ? cor_tabuleiro : QColor(Qt::black);
            QWidget painel;
            painel.setAutoFillBackground(true);
            QPalette pal = painel.palette();
            pal.setColor(QPalette::Window, fundo);
            painel.setPalette(pal);
            Animacao a(&painel);
            a.define_transparente(f.chave);
            a.define_arquivo(midia.filePath(QString::fromLatin1(f.nome)));
            painel.resize(a.size());
            int pior = 1000, soma_direto = 0, soma_visto = 0;
            for (int q = 0; q < std::min(a.quadros(), int(f.direto.size())); ++q) {
                a.toca(q + 1, q + 1, 1);
                const int direto = aresta_mais_forte(sobre_fundo(f.direto[q], cor_chave_ficha, fundo));
                const int visto = aresta_mais_forte(painel.grab().toImage());
                const int razao = direto ? int(std::lround(100.0 * visto / direto)) : 100;
                pior = std::min(pior, razao);
                soma_direto += direto;
                soma_visto += visto;
                std::printf("%-16s %5d %7d %7d %6d%%\n", f.nome, q + 1, direto, visto, razao);
            }
            if (f.chave) {  // the ball on the first frame, where a click shows a blur first
                a.toca(1, 1, 1);
                const QImage direto = sobre_fundo(f.direto[0], cor_chave_ficha, fundo);
                const QImage area = area_bola(direto, fator);
                const int d = aresta_mais_forte(direto, area), v = aresta_mais_forte(painel.grab().toImage(), area);
                std::printf("%-16s %5s %7d %7d %6d%%\n", f.nome, "ball", d, v, int(std::lround(100.0 * v / std::max(1, d))));
            }
            std::printf("%-16s %5s %7d %7d %6d%% (lowest %d%%)\n", f.nome, "mean", soma_direto / int(f.direto.size()),
                        soma_visto / int(f.direto.size()), int(std::lround(100.0 * soma_visto / std::max(1, soma_direto))), pior);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mede_nitidez: %s\n", e.what());
        return 1;
    }
    return 0;
}
