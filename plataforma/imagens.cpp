/*
 * Renders SVG pictures from the program's resources into pixmaps and keeps them in one in-memory
 * store, keyed by name, pixel size and ratio. figura() returns the stored pixmap or renders it on
 * the spot; a background queue, worked off in small slices by a zero-interval timer, calls the
 * same function ahead of need. The store has no lock, so calls belong on the GUI thread, as
 * QPixmap's do. A post routine drops the stored pixmaps when the application ends.
 */
#include "plataforma/imagens.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>
#include <QtGlobal>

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
    QList<Pendente> fila;
    // Null again once the application that owns the timer is gone, so agenda() can make a new one.
    QPointer<QTimer> relogio;
    bool limpeza_registrada = false;
};

Armazem &armazem()
{
    static Armazem a;
    return a;
}

// Pixmaps must go before the GUI application does.
void esvazia()
{
    Armazem &a = armazem();
    a.pixmaps.clear();
    a.fila.clear();
    // Qt runs a post routine once, so a later application has to register it again. The sizes
    // stay, being plain values.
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

QString caminho(const QString &nome)
{
    return QStringLiteral(":/") + nome + QStringLiteral(".svg");
}

[[noreturn]] void falta(const QString &nome)
{
    throw std::runtime_error("Missing picture: " + nome.toStdString());
}

QSize tamanho_em_pixels(QSize logico, qreal dpr)
{
    // 80x70 at 1.5 gives 120x105; the floor of 1 keeps a tiny picture from becoming an empty
    // image.
    return QSize(qMax(1, qRound(logico.width() * dpr)),
                 qMax(1, qRound(logico.height() * dpr)));
}

QString chave(const QString &nome, QSize pixels, qreal dpr)
{
    // The ratio is part of the key because 80x70 at 2 and 160x140 at 1 are both 160x140 pixels,
    // yet their pixmaps carry different ratios.
    return QStringLiteral("%1|%2x%3|%4")
        .arg(nome).arg(pixels.width()).arg(pixels.height()).arg(dpr);
}

QSize alvo(const QString &nome, QSize tamanho)
{
    // The empty QSize() passed by the warm-up means the picture's own size.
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
        // Taken off before the attempt, so a name that throws is not tried again on the next
        // slice.
        const Pendente p = a.fila.takeFirst();
        try {
            // Pictures already stored cost only a lookup and do not count towards the slice.
            if (!preparada(p.nome, QSize(), p.dpr)) {
                figura(p.nome, QSize(), p.dpr);
                ++feitas;
            }
        } catch (const std::exception &) {
            // A bad name in the list only loses its own warm-up; figura()
            // reports it when the picture is really asked for.
        }
    }
    if (a.fila.isEmpty() && a.relogio)
        a.relogio->stop();
}

} // namespace

bool existe(const QString &nome)
{
    return nome_valido(nome) && QFile::exists(caminho(nome));
}

QSize tamanho_natural(const QString &nome)
{
    Armazem &a = armazem();
    const auto it = a.tamanhos.constFind(nome);
    if (it != a.tamanhos.constEnd())
        return *it;
    if (!existe(nome))
        falta(nome);
    QSvgRenderer leitor(caminho(nome));
    if (!leitor.isValid())
        throw std::runtime_error("Unreadable picture: " + nome.toStdString());
    const QSize t = leitor.defaultSize();
    // Reached only by a readable picture: failures are not remembered and throw again when asked
    // for again.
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
    // Written this way round so that NaN also becomes 1.
    if (!(dpr > 0))
        dpr = 1.0;
    const QSize logico = alvo(nome, tamanho); // throws for unknown names
    const QSize pixels = tamanho_em_pixels(logico, dpr);
    const QString k = chave(nome, pixels, dpr);

    Armazem &a = armazem();
    const auto it = a.pixmaps.constFind(k);
    if (it != a.pixmaps.constEnd())
        return *it;

    QSvgRenderer leitor(caminho(nome));
    if (!leitor.isValid())
        throw std::runtime_error("Unreadable picture: " + nome.toStdString());
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and a picture need not cover every pixel.
    img.fill(Qt::transparent);
    {
        // The painter must end before the image is moved into the pixmap, hence the block.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        leitor.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QPixmap pm = QPixmap::fromImage(std::move(img));
    pm.setDevicePixelRatio(dpr);
    registra_limpeza();
    a.pixmaps.insert(k, pm);
    return pm;
}

void prepara_em_segundo_plano(const QStringList &nomes, qreal dpr)
{
    if (!(dpr > 0))
        dpr = 1.0;
    Armazem &a = armazem();
    for (const QString &n : nomes)
        a.fila.append({n, dpr});
    if (!a.fila.isEmpty())
        agenda();
}

} // namespace imagens
