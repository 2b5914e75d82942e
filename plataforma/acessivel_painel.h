#pragma once
// A Painel to assistive tools: a button when keys press it, text when it only shows its
// caption, a group of controls when it holds some (named by its caption, if any).
#include <QAccessibleWidget>

class Painel;

class AcessivelPainel : public QAccessibleWidget
{
public:
    explicit AcessivelPainel(Painel *p);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;

private:
    Painel *painel() const;
    bool botao() const;
};
