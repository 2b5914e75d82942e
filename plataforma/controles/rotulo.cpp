#include "plataforma/controles/rotulo.h"
#include "plataforma/desenho/desenho_texto.h"
#include "plataforma/imagens/texto_pronto.h"

#include "plataforma/acessibilidade/acessivel.h"

#include <QEvent>
#include <QPainter>

Rotulo::Rotulo(QWidget *pai)
    : Acionavel(pai)
{
    ajusta_tamanho();
}

void Rotulo::define_texto(const QString &texto)
{
    m_texto = texto;
    // Its name, unless it was given one of its own.
    if (accessibleName().isEmpty())
        acessivel::avisa(this, QAccessible::NameChanged);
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

void Rotulo::solta_texto_pronto()
{
    if (m_pronto.isNull())
        return;
    m_pronto = QImage();
    ajusta_tamanho();
    update();
}

void Rotulo::ajusta_tamanho()
{
    // While pre-drawn texts are on, the fonts may not have been read yet: a label is
    // measured once, when it is polished (before it is first shown), with its final
    // font and text, so a pre-drawn one is found without asking the fonts.
    if (texto_pronto::ligado() && !testAttribute(Qt::WA_WState_Polished)) {
        m_medir = true;
        return;
    }
    m_medir = false;
    m_pronto = texto_pronto::procura(font(), m_texto, devicePixelRatioF());
    if (!m_pronto.isNull()) {
        resize(m_pronto.deviceIndependentSize().toSize());  // resize() keeps the left edge
        return;
    }
    resize(tamanho_texto(font(), m_texto));
}

bool Rotulo::event(QEvent *e)
{
    // The base class marks the label polished.
    const bool tratado = QWidget::event(e);
    if (e->type() == QEvent::Polish && m_medir)
        ajusta_tamanho();
    return tratado;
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
    if (m_pronto.isNull() || m_pronto.devicePixelRatio() != devicePixelRatioF()) {
        desenha_texto(p, rect(), font(), m_cor, m_texto);
        return;
    }
    // The pre-drawn coverage in the label's colour: what drawing the text would give.
    QImage cor(m_pronto.size(), QImage::Format_ARGB32_Premultiplied);
    cor.setDevicePixelRatio(m_pronto.devicePixelRatio());
    cor.fill(m_cor);
    QPainter tinta(&cor);
    tinta.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    tinta.drawImage(0, 0, m_pronto);
    tinta.end();
    p.drawImage(0, 0, cor);
}

