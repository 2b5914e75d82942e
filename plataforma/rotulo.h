#pragma once
// Text label that sizes itself to its text and keeps its left edge.
// Transparent (the parent shows around the letters) or opaque, filled with
// its background colour, by default the parent's window colour.
#include <QColor>
#include <QWidget>

class Rotulo : public QWidget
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

signals:
    void clicado();

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void ajusta_tamanho();

    QString m_texto;
    QColor m_cor{Qt::black};
    QColor m_cor_fundo;
    bool m_transparente = false;
};
