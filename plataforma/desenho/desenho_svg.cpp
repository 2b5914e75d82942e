/*
 * Renders an already loaded SVG into a new image of the size the caller asks for.
 */
#include "plataforma/desenho/desenho_svg.h"

#include <QPainter>
#include <QSvgRenderer>

QImage desenha_svg(QSvgRenderer &leitor, QSize pixels)
{
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show through wherever the picture paints
    // nothing.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    leitor.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return img;
}
