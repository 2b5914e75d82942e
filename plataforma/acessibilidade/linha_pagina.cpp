/*
 * Keeps the page only as the QObject parent, which owns and deletes this object.
 */
#include "plataforma/acessibilidade/linha_pagina.h"

#include "plataforma/controles/pagina_texto.h"

LinhaPagina::LinhaPagina(PaginaTexto *pagina, int bloco)
    : QObject(pagina), m_bloco(bloco)
{
}

PaginaTexto *LinhaPagina::pagina() const
{
    return static_cast<PaginaTexto *>(parent());
}
