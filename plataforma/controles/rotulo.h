#pragma once
// Text label that sizes itself to its text and keeps its left edge.
// Transparent (the parent shows around the letters) or opaque, filled with
// its background colour, by default the parent's window colour.
#include "plataforma/controles/acionavel.h"

#include <QColor>
#include <QImage>

class Rotulo : public Acionavel
{
    Q_OBJECT
public:
    explicit Rotulo(QWidget *pai = nullptr);

    void define_texto(const QString &texto);
    const QString &texto() const { return m_texto; }
    void define_cor(const QColor &cor);
    void define_transparente(bool transparente);
    bool transparente() const { return m_transparente; }
    // Opaque background colour; an invalid colour means the parent's.
    void define_cor_fundo(const QColor &cor);
    // The font is the widget's font (setFont); the label resizes on a change.

    // True while it shows a text drawn at build time (texto_pronto.h).
    bool usa_texto_pronto() const { return !m_pronto.isNull(); }
    // Measures and paints with the fonts from now on (texto_pronto::desliga).
    void solta_texto_pronto();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    void ajusta_tamanho();

    QString m_texto;
    QImage m_pronto;         // pre-drawn text (coverage), null when the fonts draw it
    bool m_medir = false;    // measuring waits for the label to be polished
    QColor m_cor{Qt::black};
    QColor m_cor_fundo;
    bool m_transparente = false;
};
