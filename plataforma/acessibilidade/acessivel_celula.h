#pragma once
// A plain cell of a Tabuleiro (a row of a list) to assistive tools: an item named by its
// spoken name, focused when it is its board's focused cell; focusing it moves the board's
// focus there.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class Acionavel;

class AcessivelCelula : public AcessivelNaTela
{
public:
    explicit AcessivelCelula(Acionavel *celula);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
};
