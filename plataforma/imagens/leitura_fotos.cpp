#include "plataforma/imagens/leitura_fotos.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace leitura_fotos {
namespace {

// Decoders may allocate this much for one picture, in megabytes (a card needs far less).
constexpr int limite_alocacao_mb = 128;

// The faces' frame (assets/f*.svg): a cream card with a thin gold edge; the picture lies
// inside it with a dark rim of its own, as the themes' discs do.
const QColor cor_cartao(0xFF, 0xFF, 0xCC);
const QColor cor_borda(0xD8, 0xC7, 0x7A);
const QColor cor_aro(0x6E, 0x4A, 0x0E);
constexpr qreal margem = 4;  // between the card's edge and the picture, in points

// A plain name of an entry of the folder: nothing that could reach outside it.
bool nome_simples(const QString &nome)
{
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..")
           && !nome.contains(u'/') && !nome.contains(QChar(0));
}

// The file, opened without waiting, when it is a regular file of a sane size; else null.
// A FIFO, a device, a link loop or an unreadable file all end here.
std::unique_ptr<QFile> abre(const QString &pasta, const QString &nome)
{
    if (!nome_simples(nome))
        return nullptr;
    const QByteArray caminho = QFile::encodeName(pasta + u'/' + nome);
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > maximo_bytes) {
        ::close(fd);
        return nullptr;
    }
    auto f = std::make_unique<QFile>();
    if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return f;
}

// A reader over the file that decides the format from the content (a name may lie), with
// the memory limit set; its size read from the header and checked.
bool prepara(QImageReader &leitor, QSize &tamanho)
{
    leitor.setDecideFormatFromContent(true);
    leitor.setAllocationLimit(limite_alocacao_mb);
    leitor.setAutoTransform(true);
    if (!leitor.canRead())
        return false;
    tamanho = leitor.size();
    return tamanho.isValid() && !tamanho.isEmpty()
           && qint64(tamanho.width()) * tamanho.height() <= maximo_pixels;
}

} // namespace

QStringList extensoes()
{
    QStringList lista;
    for (const QByteArray &f : QImageReader::supportedImageFormats())
        lista.append(QString::fromLatin1(f).toLower());
    // Pictures of these kinds are read only from their first frame or page, and some are not
    // pictures a family keeps (cursors, icons, raw bitmaps of X).
    for (const char *fora : {"cur", "ico", "icns", "xbm", "xpm", "pbm", "pgm", "ppm", "svgz"})
        lista.removeAll(QLatin1String(fora));
    lista.removeDuplicates();
    return lista;
}

qint64 modificada(const QString &pasta)
{
    struct stat st{};
    if (::stat(QFile::encodeName(pasta).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

Lista lista(const QString &pasta, const QStringList &extensoes, const std::function<bool(int)> &progresso)
{
    Lista l;
    l.modificada = modificada(pasta);
    const int fd = ::open(QFile::encodeName(pasta).constData(),
                          O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return l;
    DIR *d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return l;
    }
    l.pasta_ok = true;
    QStringList candidatos;
    int vistos = 0;
    while (const dirent *e = ::readdir(d)) {
        if (++vistos > maximo_entradas)
            break;
        const QString nome = QFile::decodeName(e->d_name);
        const QString sufixo = QFileInfo(nome).suffix().toLower();
        if (nome_simples(nome) && !nome.startsWith(u'.') && extensoes.contains(sufixo))
            candidatos.append(nome);
        if (progresso && vistos % 64 == 0 && !progresso(vistos))
            break;
    }
    ::closedir(d);
    std::sort(candidatos.begin(), candidatos.end());
    int lidos = 0;
    for (const QString &nome : std::as_const(candidatos)) {
        if (progresso && ++lidos % 16 == 0 && !progresso(vistos + lidos))
            break;
        const std::unique_ptr<QFile> f = abre(pasta, nome);
        if (!f)
            continue;
        QImageReader leitor(f.get());
        QSize tamanho;
        if (prepara(leitor, tamanho))
            l.nomes.append(nome);
    }
    return l;
}

QImage cartao(const QString &pasta, const QString &nome, QSize logico, qreal dpr)
{
    if (!(dpr > 0) || logico.isEmpty())
        return {};
    const std::unique_ptr<QFile> f = abre(pasta, nome);
    if (!f)
        return {};
    QImageReader leitor(f.get());
    QSize proprio;
    if (!prepara(leitor, proprio))
        return {};

    const QSize pixels(qRound(logico.width() * dpr), qRound(logico.height() * dpr));
    const QRectF janela = QRectF(QPointF(margem, margem), QSizeF(logico) - QSizeF(2 * margem, 2 * margem));
    const QSize alvo(qRound(janela.width() * dpr), qRound(janela.height() * dpr));

    // Decoded at the smallest size that still covers the picture's window on the card (JPEG
    // decodes straight at that size); EXIF turns a quarter swap width and height.
    const bool deitada = leitor.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize orientado = deitada ? proprio.transposed() : proprio;
    const qreal fator = std::max(qreal(alvo.width()) / orientado.width(), qreal(alvo.height()) / orientado.height());
    if (fator < 1) {
        QSize reduzido(std::max(1, int(std::ceil(orientado.width() * fator))),
                       std::max(1, int(std::ceil(orientado.height() * fator))));
        leitor.setScaledSize(deitada ? reduzido.transposed() : reduzido);
    }
    QImage foto = leitor.read();
    if (foto.isNull())
        return {};
    // Cover, centred, cropped: never squeezed.
    foto = foto.scaled(alvo, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    foto = foto.copy(QRect(QPoint((foto.width() - alvo.width()) / 2, (foto.height() - alvo.height()) / 2), alvo));

    QImage feito(pixels, QImage::Format_ARGB32_Premultiplied);
    feito.fill(Qt::transparent);
    feito.setDevicePixelRatio(dpr);
    QPainter p(&feito);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(QPen(cor_borda, 1));
    p.setBrush(cor_cartao);
    p.drawRoundedRect(QRectF(0.5, 0.5, logico.width() - 1, logico.height() - 1), 5, 5);
    QPainterPath recorte;
    recorte.addRoundedRect(janela, 3, 3);
    p.save();
    p.setClipPath(recorte);
    p.drawImage(janela, foto);
    p.restore();
    p.setPen(QPen(cor_aro, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(recorte);
    p.end();
    return feito;
}

QString nome_falado(const QString &arquivo)
{
    QString nome = QFileInfo(arquivo).completeBaseName();
    if (nome.isEmpty())
        nome = arquivo;
    for (QChar &c : nome)
        if (c == u'_' || c == u'-' || c.category() == QChar::Other_Control)
            c = u' ';
    return nome.simplified();
}

} // namespace leitura_fotos
