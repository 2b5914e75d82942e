#pragma once
// Frames of the game's three animations, drawn with QPainter. Text needs a
// QGuiApplication to exist (for fonts).
#include <QColor>
#include <QImage>
#include <QList>

// The flip overlay's transparent colour: the player keys out the colour of the
// top-left pixel, so every frame starts with it and the card never uses it.
inline const QColor cor_chave_ficha(0, 255, 0);

QList<QImage> quadros_ficha();      // 57 x 70, a card turning over
QList<QImage> quadros_quen417();    // 133 x 70, on black
QList<QImage> quadros_tramboli();   // 133 x 29, on black

// Frame periods. The flip's first four frames fit in its 150 ms timer.
constexpr int us_quadro_ficha = 33333;
constexpr int us_quadro_quen417 = 110000;
constexpr int us_quadro_tramboli = 120000;
