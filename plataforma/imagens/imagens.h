// Pictures of the game: every SVG under assets/ is a resource ":/<name>.svg", and the ones
// that carry words are also drawn per language (":/letreiros/<language>/<name>.svg").
// This is the one place that renders them; the pixmaps are cached at
// size x device pixel ratio so they stay sharp on HiDPI screens.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace imagens {

// The language whose words the pictures show ("de"; empty: English). The build draws the
// pictures that carry words in each language; a picture it did not draw again, or every
// picture when no language is set, shows the English drawing. Set before the windows are
// made (the pictures already shown stay as they are); it empties the cache.
void define_idioma(const QString &codigo);
QString idioma();

// Picture `nome` (":/<nome>.svg", e.g. "f109", "verso", "btnnovo") rendered at
// `tamanho` (its own size when empty) times `dpr`, with devicePixelRatio set.
// The same request returns the same cached pixmap.
// Throws std::runtime_error naming the picture when it does not exist.
QPixmap figura(const QString &nome, QSize tamanho = QSize(), qreal dpr = 1.0);

// For a first frame: like figure(), but past ratio 2, where only the SVG draws the picture
// sharp, the ratio-2 pre-render is scaled up instead and *exata set false (the sharp one is
// figura()'s, asked for once the frame is out). Nothing provisional is cached.
QPixmap figura_rapida(const QString &nome, QSize tamanho, qreal dpr, bool *exata);

// The picture's own size (the SVG's width and height). Throws like figura().
QSize tamanho_natural(const QString &nome);

bool existe(const QString &nome);

// True when figura() with these arguments shows the build's pre-rendered pixels as they
// are (ratio 1 or 2, at the picture's own size or a stretched size made at build time).
// Below ratio 2 figura() scales the next larger pre-render down; past 2 it draws the SVG.
bool pre_renderizada(const QString &nome, QSize tamanho = QSize(), qreal dpr = 1.0);

// The pixels the build pre-rendered under `nome` at ratio `d` (1 or 2), whatever
// their size, with no cache and no SVG behind them (pre-drawn texts are such
// pictures); a null image when there are none.
QImage imagem_pre(const QString &nome, int d);

// Queues the pictures (at their own size) to be rendered in idle slices of
// the event loop, a few per slice, so a later figura() is a cache hit.
// Pre-rendered ones are left out: they load in microseconds when asked for,
// and a picture nobody looks at then costs no memory. Returns at once;
// unknown names in the list are skipped.
void prepara_em_segundo_plano(const QStringList &nomes, qreal dpr = 1.0);

// Reading pictures built into the program leaves its pages resident, more than the pictures
// themselves (see plataforma/imagens/paginas.h); drawn, or copied into their pixmaps, they
// need not stay. Hands those pages back now, or when the pictures queued above are done, and
// from then on again each time such a queue is done.
void solta_paginas();

// True when figura() with these arguments would be a cache hit.
bool preparada(const QString &nome, QSize tamanho = QSize(), qreal dpr = 1.0);

// Pictures made while the game runs (the player's own photos fitted to a card): `img` is held
// under the plain name `nome` at its own size and ratio, replacing any picture held under it,
// and figura() hands it out like the others (scaled when asked at another size or ratio).
// A null image forgets the name.
void define_propria(const QString &nome, const QImage &img);

} // namespace imagens
