/*
 * Shows one pixmap in a widget and emits clicado() when it is activated by the left button, by key
 * or by a call to clica(). Both picture setters go through ajusta_tamanho() before they ask for a
 * repaint, so size and picture change together. Key presses end in clica(), which emits nothing
 * while the widget is hidden or disabled.
 */
#include "figura.h"
#include "acessivel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Figura::Figura(QWidget *pai)
    : QWidget(pai)
{
    acessivel::instala();
}

void Figura::define_acionamento(Acionamento a)
{
    m_acionamento = a;
    da_foco_de_acionamento(this, a);
}

bool Figura::clicavel() const
{
    return isVisible() && isEnabled();
}

void Figura::clica()
{
    if (clicavel())
        emit clicado();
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
    // Sized in logical pixels: a 160x140 pixmap at ratio 2 gives 80x70. When stretched, the widget
    // keeps the size its owner gave it.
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

void Figura::mousePressEvent(QMouseEvent *e)
{
    // Accepting the press makes the release come here, not to the parent.
    e->setAccepted(e->button() == Qt::LeftButton);
}

void Figura::mouseReleaseEvent(QMouseEvent *e)
{
    // A press dragged off the widget and released there is not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        emit clicado();
    }
}

void Figura::keyPressEvent(QKeyEvent *e)
{
    if (!pressiona_por_tecla(e, m_acionamento, [this] { clica(); }))
        QWidget::keyPressEvent(e);  // left to the window
}
