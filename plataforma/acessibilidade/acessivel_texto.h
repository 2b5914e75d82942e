#pragma once
// A Painel or a Rotulo to assistive tools: text named by what it shows (without the blanks
// that place a caption), a button when keys press it, or a group when it holds controls. One
// that only the mouse clicks has no action.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

template<class W>
class AcessivelTexto : public AcessivelNaTela
{
public:
    explicit AcessivelTexto(W *w);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation r) const override;

private:
    W *controle() const { return static_cast<W *>(widget()); }
    bool botao() const;
};
