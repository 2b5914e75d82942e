#include "plataforma/imagens/imagens.h"
#include "plataforma/desenho/desenho_svg.h"
#include "plataforma/imagens/paginas.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QPointer>
#include <QResource>
#include <QSysInfo>
#include <QSvgRenderer>
#include <QTimer>
#include <QtGlobal>

#include <charconv>
#include <cstring>
#include <string_view>
#include <memory>
#include <zstd.h>
#include <stdexcept>

namespace imagens {
namespace {

// Pictures rendered per idle slice: about half a millisecond each, so a
// slice never holds up a frame noticeably.
constexpr int figuras_por_fatia = 4;

struct Pendente {
    QString nome;
    qreal dpr;
};

struct Armazem {
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, QSize> tamanhos;
    QString idioma;                  // whose words the pictures show; empty: English
    QHash<QString, bool> no_idioma;  // whether a picture has its words drawn in that language
    QList<Pendente> fila;
    QPointer<QTimer> relogio;
    QHash<QString, QString> pastas;
    QHash<QString, QImage> proprias;
    bool limpeza_registrada = false;
    bool indice_lido = false;
    bool pastas_lidas = false;
    bool soltar_paginas = false;  // after every queue, once solta_paginas() was asked
    QList<const void *> segmentos;  // the read-only segments pictures were read from
    // One decompression context for a whole round of pictures (Qt makes a new one per file,
    // which costs more than unpacking a face); let go with the pages, made again when needed.
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> zstd{nullptr, ZSTD_freeDCtx};
};

Armazem &armazem()
{
    static Armazem a;
    return a;
}

void solta_segmentos()
{
    Armazem &a = armazem();
    a.zstd.reset();
    for (const void *s : a.segmentos)
        paginas::solta_segmento(s);
}

// Pixmaps must go before the GUI application does.
void esvazia()
{
    Armazem &a = armazem();
    a.pixmaps.clear();
    a.proprias.clear();
    a.fila.clear();
    a.limpeza_registrada = false;
}

void registra_limpeza()
{
    Armazem &a = armazem();
    if (!a.limpeza_registrada && QCoreApplication::instance()) {
        qAddPostRoutine(esvazia);
        a.limpeza_registrada = true;
    }
}

// Names are plain words: nothing from outside can turn one into another path.
bool nome_valido(const QString &nome)
{
    if (nome.isEmpty() || nome.size() > 64)
        return false;
    for (QChar c : nome) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                        || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

QByteArray dados_do_recurso(const QResource &r);

// The language whose drawing of `nome` is shown: the player's where the build drew the
// picture's words in it (assets/CMakeLists.txt), else none, the English picture.
QString idioma_de(const QString &nome)
{
    Armazem &a = armazem();
    if (a.idioma.isEmpty() || !nome_valido(nome))
        return {};
    auto it = a.no_idioma.constFind(nome);
    if (it == a.no_idioma.constEnd())
        it = a.no_idioma.insert(nome, QResource(QStringLiteral(":/letreiros/%1/%2.svg").arg(a.idioma, nome)).isValid());
    return *it ? a.idioma : QString();
}

QString caminho(const QString &nome)
{
    const QString idioma = idioma_de(nome);
    return idioma.isEmpty() ? QStringLiteral(":/") + nome + QStringLiteral(".svg")
                            : QStringLiteral(":/letreiros/%1/%2.svg").arg(idioma, nome);
}

// The build pre-renders most pictures at 1x and 2x: at their own size
// (":/pre/<pasta>/<nome>@<d>.argb") and at a few stretched sizes
// (":/pre/<pasta>/<nome>-WxH@<d>.argb"); tools/geradores/pre_renderiza.cpp writes them.
// Each theme's faces and the other pictures lie in a directory of their own per ratio:
// the files of a directory are stored side by side, so reading one group maps only its own
// pages of the program. The build decides each face's directory (assets/CMakeLists.txt,
// from the theme table) and lists it in ":/pre/pastas.txt"; other pictures lie in "j".
QString pasta_pre(const QString &nome, int d)
{
    Armazem &a = armazem();
    if (!a.pastas_lidas) {
        a.pastas_lidas = true;
        const QResource recurso(QStringLiteral(":/pre/pastas.txt"));
        if (recurso.isValid()) {
            const QByteArray dados = dados_do_recurso(recurso);
            for (const QByteArray &linha : dados.split('\n')) {
                const qsizetype espaco = linha.indexOf(' ');
                if (espaco > 0)
                    a.pastas.insert(QString::fromLatin1(linha.left(espaco)),
                                    QString::fromLatin1(linha.mid(espaco + 1)));
            }
        }
    }
    return a.pastas.value(nome, QStringLiteral("j")) + QString::number(d);
}

QString caminho_pre(const QString &nome, QSize logico, int d)
{
    const QString idioma = idioma_de(nome);
    const QString pasta = idioma.isEmpty() ? pasta_pre(nome, d) : idioma + u'/' + pasta_pre(nome, d);
    if (!logico.isValid())
        return QStringLiteral(":/pre/%1/%2@%3.argb").arg(pasta, nome).arg(d);
    return QStringLiteral(":/pre/%1/%2-%3x%4@%5.argb")
        .arg(pasta, nome).arg(logico.width()).arg(logico.height()).arg(d);
}

// The pre-rendered file at ratio d (1 or 2) for this size, or empty when there is none.
QString pre_em(const QString &nome, QSize logico, int d)
{
    const QString arq = caminho_pre(nome, logico == tamanho_natural(nome) ? QSize() : logico, d);
    return QResource(arq).isValid() ? arq : QString();
}

// The pre-rendered file for this request, or empty when there is none: only
// ratios 1 and 2 are pre-rendered.
QString pre_para(const QString &nome, QSize logico, qreal dpr)
{
    const int d = dpr == 1.0 ? 1 : dpr == 2.0 ? 2 : 0;
    return d == 0 ? QString() : pre_em(nome, logico, d);
}

// The resource's bytes, unpacked with the shared decompression context.
QByteArray dados_do_recurso(const QResource &r)
{
    const auto *bruto = reinterpret_cast<const char *>(r.data());
    const std::size_t tamanho = std::size_t(r.size());
    if (const void *s = paginas::segmento(bruto, tamanho); s && !armazem().segmentos.contains(s))
        armazem().segmentos.append(s);
    if (r.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(bruto, qsizetype(tamanho));
    QByteArray saida;
    auto &contexto = armazem().zstd;
    if (!contexto && r.compressionAlgorithm() == QResource::ZstdCompression)
        contexto.reset(ZSTD_createDCtx());
    const unsigned long long total = r.compressionAlgorithm() == QResource::ZstdCompression
                                         ? ZSTD_getFrameContentSize(bruto, tamanho)
                                         : ZSTD_CONTENTSIZE_ERROR;
    if (!contexto || total == ZSTD_CONTENTSIZE_ERROR || total == ZSTD_CONTENTSIZE_UNKNOWN
        || total > (64u << 20)) {
        saida = r.uncompressedData();
    } else {
        saida = QByteArray(qsizetype(total), Qt::Uninitialized);
        const std::size_t feito = ZSTD_decompressDCtx(contexto.get(), saida.data(), std::size_t(total), bruto, tamanho);
        if (ZSTD_isError(feito) || feito != total)
            return {};
    }
    // Unpacked: the packed bytes are read once per picture, so their pages need not stay.
    paginas::solta(bruto, tamanho);
    return saida;
}

// A pre-rendered picture: raw pixels after "TFPR" and their width and height, so no
// image decoder (nor its plugins) is needed. A null image when the file is missing or
// damaged, or is not of the size asked for (when one is).
QImage le_pre(const QString &arq, QSize pixels = QSize())
{
    const QResource recurso(arq);
    if (!recurso.isValid())
        return {};
    const QByteArray dados = dados_do_recurso(recurso);
    if (dados.size() < 12 || !dados.startsWith("TFPR"))
        return {};
    const quint32 largura = qFromLittleEndian<quint32>(dados.constData() + 4);
    const quint32 altura = qFromLittleEndian<quint32>(dados.constData() + 8);
    if (largura == 0 || altura == 0 || largura > 16384 || altura > 16384)
        return {};
    const QSize lido{int(largura), int(altura)};
    if (pixels.isValid() && lido != pixels)
        return {};
    const qsizetype linha = qsizetype(lido.width()) * 4;
    if (dados.size() != 12 + linha * lido.height())
        return {};
    const auto *pixels_lidos = reinterpret_cast<const uchar *>(dados.constData()) + 12;
    // A picture stored raw is shown from the program's own pages: no copy is made until
    // someone paints on it.
    if (recurso.compressionAlgorithm() == QResource::NoCompression
        && QSysInfo::ByteOrder == QSysInfo::LittleEndian
        && reinterpret_cast<quintptr>(pixels_lidos) % alignof(quint32) == 0)
        return QImage(pixels_lidos, lido.width(), lido.height(), linha,
                      QImage::Format_ARGB32_Premultiplied);
    QImage img(lido, QImage::Format_ARGB32_Premultiplied);
    if (img.bytesPerLine() == linha && QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(img.bits(), dados.constData() + 12, std::size_t(linha * lido.height()));
        return img;
    }
    for (int y = 0; y < lido.height(); ++y)
        qFromLittleEndian<quint32>(dados.constData() + 12 + y * linha, lido.width(),
                                   img.scanLine(y));
    return img;
}

// Own sizes of the pictures from the build's index ("<name> <width> <height>" lines), read once.
void le_indice(QHash<QString, QSize> &tamanhos)
{
    const QResource recurso(QStringLiteral(":/pre/tamanhos.txt"));
    if (!recurso.isValid())
        return;
    const QByteArray dados = dados_do_recurso(recurso);
    std::string_view resto(dados.constData(), std::size_t(dados.size()));
    while (!resto.empty()) {
        const std::size_t fim = resto.find('\n');
        std::string_view linha = resto.substr(0, fim);
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        const std::size_t a = linha.find(' '), b = linha.rfind(' ');
        if (a == std::string_view::npos || a == b)
            continue;
        const std::string_view l = linha.substr(a + 1, b - a - 1), h = linha.substr(b + 1);
        int largura = 0, altura = 0;
        if (std::from_chars(l.data(), l.data() + l.size(), largura).ec != std::errc()
            || std::from_chars(h.data(), h.data() + h.size(), altura).ec != std::errc())
            continue;
        tamanhos.insert(QString::fromLatin1(linha.data(), qsizetype(a)), QSize(largura, altura));
    }
}

QSize tamanho_em_pixels(QSize logico, qreal dpr);

// A picture scaled to `pixels`. Within a factor of two either way the painter's bilinear
// filter is as good as Qt's area-averaging scale and several times quicker (it is what
// keeps the first frame of a scaled window as quick as one at the pictures' own size).
QImage escala_imagem(const QImage &origem, QSize pixels)
{
    const qreal fator = qreal(pixels.width()) / origem.width();
    if (fator < 0.5 || fator > 2)
        return origem.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage feita(pixels, QImage::Format_ARGB32_Premultiplied);
    feita.fill(Qt::transparent);
    QPainter p(&feita);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(QPoint(), pixels), origem);
    return feita;
}

// The pre-render at ratio d scaled to `pixels`; a null image when there is none.
QImage pre_escalada(const QString &nome, QSize logico, int d, QSize pixels)
{
    const QString pre = pre_em(nome, logico, d);
    if (pre.isEmpty())
        return {};
    const QImage feita = le_pre(pre, tamanho_em_pixels(logico, d));
    if (feita.isNull())
        return feita;
    QImage escalada = escala_imagem(feita, pixels);
    // A raw pre-render is read from the program's pages; scaled, it lives on in the copy alone.
    if (escalada.constBits() != feita.constBits())
        paginas::solta(feita.constBits(), std::size_t(feita.sizeInBytes()));
    return escalada;
}

[[noreturn]] void falta(const QString &nome)
{
    throw std::runtime_error(QCoreApplication::translate("Erros", "Missing picture: %1").arg(nome).toStdString());
}

QSize tamanho_em_pixels(QSize logico, qreal dpr)
{
    return QSize(qMax(1, qRound(logico.width() * dpr)),
                 qMax(1, qRound(logico.height() * dpr)));
}

QString chave(const QString &nome, QSize pixels, qreal dpr)
{
    return QStringLiteral("%1|%2x%3|%4|%5")
        .arg(nome).arg(pixels.width()).arg(pixels.height()).arg(dpr).arg(idioma_de(nome));
}

QSize alvo(const QString &nome, QSize tamanho)
{
    return tamanho.isEmpty() ? tamanho_natural(nome) : tamanho;
}

void fatia();

void agenda()
{
    Armazem &a = armazem();
    if (!QCoreApplication::instance())
        return;
    if (!a.relogio) {
        a.relogio = new QTimer(QCoreApplication::instance());
        a.relogio->setInterval(0);
        QObject::connect(a.relogio.data(), &QTimer::timeout, fatia);
    }
    if (!a.relogio->isActive())
        a.relogio->start();
}

// Runs from the event loop: nothing may escape into Qt.
void fatia()
{
    Armazem &a = armazem();
    int feitas = 0;
    while (!a.fila.isEmpty() && feitas < figuras_por_fatia) {
        const Pendente p = a.fila.takeFirst();
        try {
            if (!preparada(p.nome, QSize(), p.dpr)) {
                figura(p.nome, QSize(), p.dpr);
                ++feitas;
            }
        } catch (const std::exception &) {
            // A bad name in the list only loses its own warm-up; figura()
            // reports it when the picture is really asked for.
        }
    }
    if (a.fila.isEmpty() && a.relogio) {
        a.relogio->stop();
        if (a.soltar_paginas)
            solta_segmentos();
    }
}

} // namespace

void define_idioma(const QString &codigo)
{
    Armazem &a = armazem();
    if (a.idioma == codigo)
        return;
    a.idioma = codigo;
    a.no_idioma.clear();
    // The other language's pixmaps would only take memory now.
    a.pixmaps.clear();
}

QString idioma()
{
    return armazem().idioma;
}

bool existe(const QString &nome)
{
    return nome_valido(nome) && (armazem().proprias.contains(nome) || QFile::exists(caminho(nome)));
}

QSize tamanho_natural(const QString &nome)
{
    Armazem &a = armazem();
    if (!a.indice_lido) {
        a.indice_lido = true;
        le_indice(a.tamanhos);
    }
    const auto it = a.tamanhos.constFind(nome);
    if (it != a.tamanhos.constEnd())
        return *it;
    if (!existe(nome))
        falta(nome);
    QSvgRenderer leitor(caminho(nome));
    if (!leitor.isValid())
        throw std::runtime_error(QCoreApplication::translate("Erros", "Unreadable picture: %1").arg(nome).toStdString());
    const QSize t = leitor.defaultSize();
    a.tamanhos.insert(nome, t);
    return t;
}

bool preparada(const QString &nome, QSize tamanho, qreal dpr)
{
    if (!existe(nome) || dpr <= 0)
        return false;
    const QSize pixels = tamanho_em_pixels(alvo(nome, tamanho), dpr);
    return armazem().pixmaps.contains(chave(nome, pixels, dpr));
}

QPixmap figura(const QString &nome, QSize tamanho, qreal dpr)
{
    if (!(dpr > 0))
        dpr = 1.0;
    const QSize logico = alvo(nome, tamanho); // throws for unknown names
    const QSize pixels = tamanho_em_pixels(logico, dpr);
    const QString k = chave(nome, pixels, dpr);

    Armazem &a = armazem();
    const auto it = a.pixmaps.constFind(k);
    if (it != a.pixmaps.constEnd())
        return *it;

    QImage img;
    if (const auto propria = a.proprias.constFind(nome); propria != a.proprias.constEnd())
        img = propria->size() == pixels ? *propria : escala_imagem(*propria, pixels);
    else if (const QString pre = pre_para(nome, logico, dpr); !pre.isEmpty())
        img = le_pre(pre, pixels);  // null when stale or damaged: the SVG draws instead
    else if (dpr < 2)
        // Below ratio 2 the next larger pre-render scaled down smoothly is as sharp as
        // drawing the SVG and costs far less.
        img = pre_escalada(nome, logico, dpr < 1 ? 1 : 2, pixels);
    if (img.isNull()) {
        QSvgRenderer leitor(caminho(nome));
        if (!leitor.isValid())
            throw std::runtime_error(QCoreApplication::translate("Erros", "Unreadable picture: %1").arg(nome).toStdString());
        img = desenha_svg(leitor, pixels);
    }
    // Nearly every picture has transparent parts: looking for a fully opaque one would read
    // every pixel of each (and the pages of the raw ones) for nothing.
    QPixmap pm = QPixmap::fromImage(std::move(img), Qt::NoOpaqueDetection);
    pm.setDevicePixelRatio(dpr);
    registra_limpeza();
    a.pixmaps.insert(k, pm);
    return pm;
}

QPixmap figura_rapida(const QString &nome, QSize tamanho, qreal dpr, bool *exata)
{
    if (exata)
        *exata = true;
    if (!(dpr > 2) || preparada(nome, tamanho, dpr))
        return figura(nome, tamanho, dpr);
    const QSize logico = alvo(nome, tamanho);
    QImage img = pre_escalada(nome, logico, 2, tamanho_em_pixels(logico, dpr));
    if (img.isNull())
        return figura(nome, tamanho, dpr);
    if (exata)
        *exata = false;
    QPixmap pm = QPixmap::fromImage(std::move(img), Qt::NoOpaqueDetection);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QImage imagem_pre(const QString &nome, int d)
{
    if (!nome_valido(nome) || (d != 1 && d != 2))
        return {};
    return le_pre(caminho_pre(nome, QSize(), d));
}

bool pre_renderizada(const QString &nome, QSize tamanho, qreal dpr)
{
    return existe(nome) && !pre_para(nome, alvo(nome, tamanho), dpr).isEmpty();
}

void define_propria(const QString &nome, const QImage &img)
{
    if (!nome_valido(nome))
        return;
    Armazem &a = armazem();
    const QString prefixo = nome + u'|';
    for (auto it = a.pixmaps.begin(); it != a.pixmaps.end();)
        it = it.key().startsWith(prefixo) ? a.pixmaps.erase(it) : std::next(it);
    if (img.isNull()) {
        a.proprias.remove(nome);
        a.tamanhos.remove(nome);
        return;
    }
    QImage feita = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = img.devicePixelRatio() > 0 ? img.devicePixelRatio() : 1.0;
    a.tamanhos.insert(nome, QSize(qRound(img.width() / dpr), qRound(img.height() / dpr)));
    a.proprias.insert(nome, std::move(feita));
    registra_limpeza();
}

void solta_paginas()
{
    Armazem &a = armazem();
    a.soltar_paginas = true;
    if (a.fila.isEmpty())
        solta_segmentos();
}

void prepara_em_segundo_plano(const QStringList &nomes, qreal dpr)
{
    if (!(dpr > 0))
        dpr = 1.0;
    Armazem &a = armazem();
    for (const QString &n : nomes)
        if (!nome_valido(n) || !pre_renderizada(n, QSize(), dpr))
            a.fila.append({n, dpr});
    if (!a.fila.isEmpty())
        agenda();
}

} // namespace imagens
