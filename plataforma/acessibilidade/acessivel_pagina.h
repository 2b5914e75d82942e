#pragma once
// A PaginaTexto to assistive tools: a document whose children are its blocks, one object
// each (AcessivelLinhaPagina), the one with the caret being its focus.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class PaginaTexto;

class AcessivelPagina : public AcessivelNaTela
{
public:
    explicit AcessivelPagina(PaginaTexto *p);

    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

private:
    PaginaTexto *pagina() const;
};
