#pragma once
// Frames of the game's three animations, drawn with QPainter. Text needs a
// QGuiApplication to exist (for fonts).
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The flip overlay's transparent colour: the player keys out the colour of the
// top-left pixel, so every frame starts with it and the card never uses it.
inline const QColor cor_chave_ficha(0, 255, 0);

// Each drawn at `escala` times its size in game units (rounded to whole pixels), so
// screens past ratio 1 get frames of their own resolution, not ones scaled up.

// 57 x 70, a card turning over; the card back is the SVG at `verso_svg`, the
// game's own. Throws std::runtime_error when it cannot be read.
QList<QImage> quadros_ficha(const QString &verso_svg, qreal escala = 1);
QList<QImage> quadros_quen417(qreal escala = 1);    // 133 x 70, on black
QList<QImage> quadros_tramboli(qreal escala = 1);   // 133 x 29, on black

// The pixel size of a frame of `tamanho` game units drawn at `escala`.
inline QSize tamanho_em(QSize tamanho, qreal escala)
{
    return QSize(qRound(tamanho.width() * escala), qRound(tamanho.height() * escala));
}

// Frame periods. The flip's first four frames fit in its 150 ms timer.
constexpr int us_quadro_ficha = 33333;
constexpr int us_quadro_quen417 = 110000;
// tramboli's five frames and tramboli.wav's knocks keep time together.
constexpr int us_quadro_tramboli = 150000;
