#include "plataforma/controles/painel.h"

#include "plataforma/acessibilidade/acessivel.h"

#include <QFontMetricsF>
#include <QPainter>

Painel::Painel(QWidget *pai)
    : Acionavel(pai)
{
    define_cor(m_cor);
}

void Painel::define_cor(const QColor &cor)
{
    m_cor = cor;
    // Children without a colour of their own (labels, edits) take this one.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, cor);
    setPalette(pal);
    update();
}

void Painel::define_bisel(bool bisel)
{
    m_bisel = bisel;
    update();
}

void Painel::define_texto(const QString &texto)
{
    m_texto = texto;
    // Its name, unless it was given one of its own.
    if (accessibleName().isEmpty())
        acessivel::avisa(this, QAccessible::NameChanged);
    update();
}

void Painel::define_alinhamento(Qt::Alignment alinhamento)
{
    m_alinhamento = alinhamento;
    update();
}

void Painel::define_cor_texto(const QColor &cor)
{
    m_cor_texto = cor;
    update();
}

void Painel::define_fonte_minima(int pixels)
{
    m_fonte_minima = pixels;
    update();
}

QFont Painel::fonte_do_texto() const
{
    QFont f = font();
    if (m_fonte_minima <= 0 || m_texto.isEmpty() || f.pixelSize() <= 0)
        return f;
    // The bevel and a pixel of air on each side.
    const qreal espaco = width() - 4.0;
    while (f.pixelSize() > m_fonte_minima && QFontMetricsF(f).horizontalAdvance(m_texto) > espaco)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void Painel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_cor);
    QRect interior = rect();
    if (m_bisel) {
        // Raised: light on top and left, shadow on bottom and right, each one pixel of the
        // game's units. Filled, not stroked: past a scale of 1.25 a stroked line rounds short
        // of the panel's edge and leaves a device pixel of its colour outside the shadow.
        const qreal l = width(), a = height();
        const QColor luz(255, 255, 255), sombra(128, 128, 128);
        p.fillRect(QRectF(0, 0, l - 1, 1), luz);
        p.fillRect(QRectF(0, 0, 1, a - 1), luz);
        p.fillRect(QRectF(0, a - 1, l, 1), sombra);
        p.fillRect(QRectF(l - 1, 0, 1, a), sombra);
        interior.adjust(1, 1, -1, -1);
    }
    if (!m_texto.isEmpty()) {
        p.setPen(m_cor_texto);
        p.setFont(fonte_do_texto());
        p.drawText(interior, int(m_alinhamento | Qt::TextSingleLine), m_texto);
    }
}

