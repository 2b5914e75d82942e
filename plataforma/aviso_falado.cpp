#include "aviso_falado.h"

#include "acessivel.h"

AvisoFalado::AvisoFalado(QWidget *pai)
    : QWidget(pai)
{
    acessivel::instala();
    // Nothing to see or click: no size, and clicks go through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void AvisoFalado::anuncia(const QString &texto)
{
    m_texto = texto;
    // A notification that shows up is spoken; the same line twice is spoken twice.
    acessivel::avisa(this, QAccessible::NameChanged);
    acessivel::avisa(this, QAccessible::ObjectShow);
}
