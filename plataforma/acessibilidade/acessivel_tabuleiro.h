#pragma once
// A Tabuleiro to assistive tools: a group (or a list) named by its accessible name whose
// children are its cells alone, in order (not the animations or other controls lying on it),
// and whose focus is its focused cell.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class Tabuleiro;

class AcessivelTabuleiro : public AcessivelNaTela
{
public:
    explicit AcessivelTabuleiro(Tabuleiro *t);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    QAccessibleInterface *focusChild() const override;

private:
    Tabuleiro *tabuleiro() const;
};
