#pragma once
// A Rotulo to assistive tools: text named by what it shows, or a button when keys press it.
// A label that only the mouse clicks stays plain text, with no action.
#include <QAccessibleWidget>

class Rotulo;

class AcessivelRotulo : public QAccessibleWidget
{
public:
    explicit AcessivelRotulo(Rotulo *r);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;

private:
    Rotulo *rotulo() const;
    bool botao() const;
};
