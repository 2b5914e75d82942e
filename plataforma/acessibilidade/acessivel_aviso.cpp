/*
 * Exposes an announcement line to assistive tools as a notification named by its text.
 */
#include "plataforma/acessibilidade/acessivel_aviso.h"

#include "plataforma/acessibilidade/aviso_falado.h"

AcessivelAviso::AcessivelAviso(LinhaAviso *linha)
    : AcessivelNaTela(linha, QAccessible::Notification)
{
}

QString AcessivelAviso::text(QAccessible::Text t) const
{
    // Fetched on each query; no copy is kept here.
    if (t == QAccessible::Name)
        return static_cast<const LinhaAviso *>(object())->texto();
    return AcessivelNaTela::text(t);
}
