#pragma once
// Picture control: shows a pixmap at its own (logical) size, or stretched to
// the control's size; a hint; a click. Hidden controls take no clicks, and
// where controls overlap the one raised last is on top and takes the click.
#include "plataforma/controles/acionavel.h"

#include <QPixmap>

class Figura : public Acionavel
{
    Q_OBJECT
public:
    explicit Figura(QWidget *pai = nullptr);

    // Own size (not stretched): the control takes the pixmap's logical size.
    // A null pixmap leaves the size as it is and paints nothing.
    void define_figura(const QPixmap &p);
    const QPixmap &figura() const { return m_figura; }

    // Stretched: the pixmap fills the control, whatever its size.
    void define_esticada(bool esticada);
    bool esticada() const { return m_esticada; }

    // The hint is also what assistive tools read as its description.
    void define_dica(const QString &dica) { setToolTip(dica); }

    // A button to assistive tools (named by its accessible name, with a press action that
    // clicks it); a plain picture otherwise.
    void define_botao(bool botao) { m_botao = botao; }
    bool botao() const { return m_botao; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void ajusta_tamanho();

    QPixmap m_figura;
    bool m_esticada = false;
    bool m_botao = false;
};
