#pragma once
// Reading the player's own pictures from a folder, for a theme of them. Plain functions meant
// for a worker thread: nothing here touches a widget, and every read is bounded (files opened
// without waiting, regular files only, headers checked before decoding, decoding at the size
// of a card under a memory limit). A file that is anything but a readable picture is skipped.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace leitura_fotos {

// Most pixels a picture may claim; past it the file is skipped unread (a picture this large,
// or a small file claiming to be, would cost more than a card is worth).
inline constexpr qint64 maximo_pixels = 64'000'000;
// Largest file read, in bytes.
inline constexpr qint64 maximo_bytes = 100'000'000;
// Most directory entries looked at in one folder.
inline constexpr int maximo_entradas = 20'000;

// The file name suffixes (lower case, no dot) that Qt's image readers here can read.
QStringList extensoes();

// A folder's candidate pictures: regular file names (never paths) whose suffix is one of
// `extensoes`, sorted; each checked by its header (a format a reader knows, a sane size).
// `progresso(vistos)` is called now and then with the entries looked at so far; returning
// false stops the listing. `pasta_ok` is false when the folder cannot be opened.
struct Lista
{
    bool pasta_ok = false;
    QStringList nomes;
    qint64 modificada = 0;  // the folder's change time, to notice a change later
};
Lista lista(const QString &pasta, const QStringList &extensoes,
            const std::function<bool(int)> &progresso = {});

// The folder's change time (nanoseconds), or -1 when it is gone or cannot be read.
qint64 modificada(const QString &pasta);

// The picture `nome` in `pasta` fitted to a card of `logico` points at ratio `dpr`, as a
// photographer would: turned by its EXIF orientation, scaled to cover the card, centred and
// cropped, inside the faces' frame. A null image when it cannot be read.
QImage cartao(const QString &pasta, const QString &nome, QSize logico, qreal dpr);


// What a screen reader calls the picture: the file name without its suffix, "_" and "-" as
// spaces, runs of spaces and control characters made one space.
QString nome_falado(const QString &arquivo);

} // namespace leitura_fotos
