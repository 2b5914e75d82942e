#pragma once
// A Figura to assistive tools: a picture, or a button when it acts as one (a tool image, a
// card). A card on a board holds the focus through the board: it is focused when it is the
// board's focused cell, and focusing it from an assistive tool moves the board's focus there.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class Figura;
class Tabuleiro;

class AcessivelFigura : public AcessivelNaTela
{
public:
    explicit AcessivelFigura(Figura *f);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;

private:
    Figura *figura() const;
    // The board the picture is a cell of, and which cell; nullptr and -1 otherwise.
    Tabuleiro *tabuleiro() const;
    int celula() const;
};
