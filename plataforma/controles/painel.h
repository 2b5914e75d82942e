#pragma once
// Caption panel: background colour, a raised one-pixel bevel or none, a
// caption with alignment, font and colour, and a click. Other controls may
// live on it; they inherit its colour as their window colour.
#include "plataforma/controles/acionavel.h"

#include <QColor>
#include <QFont>

class Painel : public Acionavel
{
    Q_OBJECT
public:
    explicit Painel(QWidget *pai = nullptr);

    void define_cor(const QColor &cor);
    QColor cor() const { return m_cor; }
    void define_bisel(bool bisel);
    bool bisel() const { return m_bisel; }
    void define_texto(const QString &texto);
    const QString &texto() const { return m_texto; }
    // Default: centred both ways.
    void define_alinhamento(Qt::Alignment alinhamento);
    void define_cor_texto(const QColor &cor);
    // The caption's font is the widget's font (setFont). A caption too wide for the panel is
    // drawn smaller, a pixel at a time, down to `pixels` (0, the default: never); it is not cut
    // while it fits at that floor.
    void define_fonte_minima(int pixels);
    // The font the caption is drawn in: the panel's, or the largest smaller one it fits in.
    QFont fonte_do_texto() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_cor{Qt::lightGray};
    QColor m_cor_texto{Qt::black};
    QString m_texto;
    Qt::Alignment m_alinhamento = Qt::AlignCenter;
    bool m_bisel = false;
    int m_fonte_minima = 0;
};
