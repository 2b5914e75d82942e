/*
 * Draws one line of text in a widget sized to fit it. New text or a new font is measured again by
 * ajusta_tamanho(), while colour changes only schedule a repaint from the stored members.
 * Accepting the left press brings the release here, where clicado() is emitted.
 */
#include "rotulo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

Rotulo::Rotulo(QWidget *pai)
    : QWidget(pai)
{
    ajusta_tamanho();
}

void Rotulo::define_texto(const QString &texto)
{
    m_texto = texto;
    ajusta_tamanho();
    update();
}

void Rotulo::define_cor(const QColor &cor)
{
    m_cor = cor;
    update();
}

void Rotulo::define_transparente(bool transparente)
{
    m_transparente = transparente;
    update();
}

void Rotulo::define_cor_fundo(const QColor &cor)
{
    m_cor_fundo = cor;
    update();
}

void Rotulo::ajusta_tamanho()
{
    // right() is the last pixel's index, hence the + 1: advance 40 with ink ending at 41 gives
    // width 42.
    const QFontMetrics fm(font());
    // Italic letters may lean past their advance; keep them inside.
    const int largura = std::max(fm.horizontalAdvance(m_texto), fm.boundingRect(m_texto).right() + 1);
    resize(std::max(largura, 0), fm.height());  // resize() keeps the left edge
}

void Rotulo::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        ajusta_tamanho();
    QWidget::changeEvent(e);
}

void Rotulo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparente)
        p.fillRect(rect(), m_cor_fundo.isValid() ? m_cor_fundo : palette().color(QPalette::Window));
    p.setPen(m_cor);
    p.setFont(font());
    p.drawText(rect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), m_texto);
}

void Rotulo::mousePressEvent(QMouseEvent *e)
{
    // Other buttons are ignored, so their press passes on to the parent.
    e->setAccepted(e->button() == Qt::LeftButton);
}

void Rotulo::mouseReleaseEvent(QMouseEvent *e)
{
    // Dragging off the label before letting go cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        emit clicado();
    }
}
