// How a label measures and draws its one line of text, shared by the game's
// labels and the build's pre-drawn texts so both give the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The label's size for this text: the text's advance (or its ink, when italic
// letters lean past it) by the font's line height.
QSize tamanho_texto(const QFont &fonte, const QString &texto);

// The text at the top left of `area`, on one line.
void desenha_texto(QPainter &p, const QRect &area, const QFont &fonte, const QColor &cor,
                   const QString &texto);

// The text in black on a transparent image of the label's size times `razao`
// (ratio set): its coverage, as the build pre-draws it.
QImage texto_em_imagem(const QFont &fonte, const QString &texto, int razao);
