// Renders SVG pictures ahead of time, so the game can show them without laying
// out SVG text at run time. Each item is
//   IN.svg       its own size, written as <name>@1.argb and <name>@2.argb
//   IN.svg=WxH   stretched, written as <name>-WxH@1.argb and <name>-WxH@2.argb
//   IN.svg=      nothing drawn; its own size only goes into the index
//   texto:FAMILY|PIXELS|WEIGHT|ITALIC|TEXT
//                a label's text drawn as a label draws it, in black on transparent
//                at the label's own size, written as <texto_pronto::nome>@1/@2.argb
// and OUTDIR/tamanhos.txt lists "<name> <width> <height>" (own sizes) of all of them.
// A picture may come drawn by hand for a few square pixel sizes, as DIR/<name>/<name><N>.svg
// of N x N pixels beside DIR/<name>.svg (the icon's smallest sizes): a size that lands on one
// of those, at either ratio, is drawn from it instead of from the large drawing.
// An .argb file is "TFPR", width and height (32-bit little endian), then the
// premultiplied ARGB32 pixels row by row, each a 32-bit little-endian word:
// no image decoder is needed to read it, and the resource compiler compresses it.
// Usage: pre_renderiza OUTDIR ITEM...
#include "plataforma/desenho/desenho_svg.h"
#include "plataforma/desenho/desenho_texto.h"
#include "plataforma/desenho/fonte.h"
#include "plataforma/imagens/texto_pronto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

bool grava(const QImage &img, const QString &caminho)
{
    QByteArray dados("TFPR");
    auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        dados.append(reinterpret_cast<const char *>(&le), 4);
    };
    u32(quint32(img.width()));
    u32(quint32(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const auto *linha = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            u32(linha[x]);
    }
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// "FAMILY|PIXELS|WEIGHT|ITALIC|TEXT" drawn at 1x and 2x; false when the item is malformed
// or a file cannot be written.
bool grava_texto(const QString &item, const QDir &saida)
{
    const QStringList c = item.split(u'|');
    if (c.size() < 5 || c[1].toInt() <= 0)
        return false;
    QFont f(c[0]);
    f.setPixelSize(c[1].toInt());
    f.setWeight(QFont::Weight(c[2].toInt()));
    f.setItalic(c[3] == QLatin1String("1"));
    const QString texto = c.mid(4).join(u'|');
    if (tamanho_texto(f, texto).isEmpty())
        return false;
    for (int d : {1, 2})
        if (!grava(texto_em_imagem(f, texto, d),
                   saida.filePath(QStringLiteral("%1@%2.argb").arg(texto_pronto::nome(f, texto)).arg(d))))
            return false;
    return true;
}

// The hand-drawn SVG of `svg` for exactly `pixels`, or none.
QString desenho_a_mao(const QString &svg, QSize pixels)
{
    if (pixels.width() != pixels.height())
        return {};
    const QFileInfo f(svg);
    const QString a_mao = f.dir().filePath(
        QStringLiteral("%1/%1%2.svg").arg(f.completeBaseName()).arg(pixels.width()));
    return QFileInfo::exists(a_mao) ? a_mao : QString();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pre_renderiza OUTDIR IN.svg[=[WxH]]...\n");
        return 2;
    }
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(saida.path()))
        return 1;
    prepara_substituicoes();
    static const QRegularExpression forma(QStringLiteral("^(.+\\.svg)(=(([0-9]+)x([0-9]+))?)?$"));
    QMap<QString, QSize> naturais;
    for (int i = 2; i < argc; ++i) {
        const QString item = QString::fromLocal8Bit(argv[i]);
        if (item.startsWith(QLatin1String("texto:"))) {
            if (!grava_texto(item.mid(6), saida)) {
                std::fprintf(stderr, "pre_renderiza: cannot draw %s\n", qPrintable(item));
                return 1;
            }
            continue;
        }
        const auto m = forma.match(item);
        QSvgRenderer svg(m.captured(1));
        if (!m.hasMatch() || !svg.isValid()) {
            std::fprintf(stderr, "pre_renderiza: cannot render %s\n", qPrintable(item));
            return 1;
        }
        const QString nome = QFileInfo(m.captured(1)).completeBaseName();
        naturais.insert(nome, svg.defaultSize());
        QSize logico = svg.defaultSize();
        QString sufixo;
        if (!m.captured(2).isEmpty()) {
            if (m.captured(3).isEmpty())
                continue;  // size only
            logico = QSize(m.captured(4).toInt(), m.captured(5).toInt());
            sufixo = QStringLiteral("-%1x%2").arg(logico.width()).arg(logico.height());
        }
        for (int d : {1, 2}) {
            const QString arq = saida.filePath(QStringLiteral("%1%2@%3.argb").arg(nome, sufixo).arg(d));
            const QString a_mao = desenho_a_mao(m.captured(1), logico * d);
            QSvgRenderer pequeno;
            if (!a_mao.isEmpty() && (!pequeno.load(a_mao) || pequeno.defaultSize() != logico * d)) {
                std::fprintf(stderr, "pre_renderiza: %s is not a %dx%d drawing\n", qPrintable(a_mao),
                             logico.width() * d, logico.height() * d);
                return 1;
            }
            QSvgRenderer &fonte = a_mao.isEmpty() ? svg : pequeno;
            if (logico.isEmpty() || !grava(desenha_svg(fonte, logico * d), arq)) {
                std::fprintf(stderr, "pre_renderiza: cannot write %s\n", qPrintable(arq));
                return 1;
            }
        }
    }
    QFile indice(saida.filePath(QStringLiteral("tamanhos.txt")));
    if (!indice.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    for (auto it = naturais.cbegin(); it != naturais.cend(); ++it)
        indice.write(QStringLiteral("%1 %2 %3\n").arg(it.key()).arg(it->width()).arg(it->height()).toLatin1());
    return 0;
}
