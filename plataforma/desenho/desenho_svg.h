// The one way an SVG picture becomes pixels, shared by the game and the
// build-time pre-renderer so both give the same image.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

// The whole picture scaled to `pixels`, on a transparent premultiplied image.
QImage desenha_svg(QSvgRenderer &leitor, QSize pixels);
