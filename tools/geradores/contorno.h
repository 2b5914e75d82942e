// Lettering as outlines: a word set in an installed font, turned into SVG path data so a
// picture carries its letters and draws them the same whatever fonts the player has.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

namespace contorno {

// How the letters are set. `cap` is the capital height in pixels, measured on the outline of
// "H"; `sx` scales the letters across (1 = as drawn); `ancora` says what `x` is: the left
// ("start"), centre ("middle") or right ("end") of the ink; `base` is the baseline's y;
// `passo` adds pixels between letters (negative draws them closer).
struct Estilo {
    QString familia;
    QString estilo;  // normal, bold, italic or bold-italic
    double cap = 0;
    double sx = 1;
    QString ancora = QStringLiteral("middle");
    double x = 0;
    double base = 0;
    double passo = 0;
};

struct Resultado {
    QStringList caminhos;  // SVG path data, one per part
    QRectF tinta;          // the ink of all parts, in picture units
    double pixels = 0;     // the font's pixel size that gives that capital height
    QString erro;          // why nothing was drawn; empty when drawn
};

// The parts are laid out as one word (kerning runs across them) and returned one path each,
// to colour them apart. The font must be installed under exactly that family and style: a
// substitute would outline the wrong letters, so none is taken.
Resultado contorna(const Estilo &e, const QStringList &partes);

} // namespace contorno
