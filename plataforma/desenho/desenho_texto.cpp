/*
 * Measures and draws single-line text. texto_em_imagem sizes its image with tamanho_texto and
 * fills it through desenha_texto, so measuring and drawing share the same font, text and top-left
 * origin.
 */
#include "plataforma/desenho/desenho_texto.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

QSize tamanho_texto(const QFont &fonte, const QString &texto)
{
    const QFontMetrics fm(fonte);
    // Italic letters may lean past their advance; keep them inside.
    const int largura = std::max(fm.horizontalAdvance(texto), fm.boundingRect(texto).right() + 1);
    return QSize(std::max(largura, 0), fm.height());
}

void desenha_texto(QPainter &p, const QRect &area, const QFont &fonte, const QColor &cor,
                   const QString &texto)
{
    p.setPen(cor);
    p.setFont(fonte);
    p.drawText(area, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), texto);
}

QImage texto_em_imagem(const QFont &fonte, const QString &texto, int razao)
{
    const QSize tamanho = tamanho_texto(fonte, texto);
    QImage img(tamanho * razao, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so drawing stays in logical units: a 40 by 16 text at ratio 2
    // fills 80 by 32 pixels.
    img.setDevicePixelRatio(razao);
    img.fill(Qt::transparent);
    QPainter p(&img);
    desenha_texto(p, QRect(QPoint(), tamanho), fonte, Qt::black, texto);
    return img;
}
