/*
 * Paints a pixmap either at its logical size, resizing the control to match, or scaled to the
 * control's rectangle; both setters refit the size before they repaint.
 */
#include "plataforma/controles/figura.h"

#include <QPainter>

Figura::Figura(QWidget *pai)
    : Acionavel(pai)
{
}

void Figura::define_figura(const QPixmap &p)
{
    m_figura = p;
    ajusta_tamanho();
    update();
}

void Figura::define_esticada(bool esticada)
{
    if (esticada == m_esticada)
        return;
    m_esticada = esticada;
    ajusta_tamanho();
    update();
}

void Figura::ajusta_tamanho()
{
    // While stretched, the size is left alone; turning stretching off takes the pixmap's size
    // again.
    if (!m_esticada && !m_figura.isNull())
        resize(m_figura.deviceIndependentSize().toSize());
}

void Figura::paintEvent(QPaintEvent *)
{
    if (m_figura.isNull())
        return;
    QPainter p(this);
    if (m_esticada) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_figura);
    } else {
        p.drawPixmap(QPoint(0, 0), m_figura);
    }
}

