/*
 * Presents a label as static text or, when it takes keys, as a button, reading its state afresh at
 * each query. Role, actions and key names all follow the same acionamento() value, so they agree
 * with one another.
 */
#include "acessivel_rotulo.h"

#include "acessivel.h"
#include "rotulo.h"

#include <QPointer>

AcessivelRotulo::AcessivelRotulo(Rotulo *r)
    : QAccessibleWidget(r)
{
}

Rotulo *AcessivelRotulo::rotulo() const
{
    return static_cast<Rotulo *>(widget());
}

bool AcessivelRotulo::botao() const
{
    return rotulo()->acionamento() != Acionamento::nenhum;
}

QAccessible::Role AcessivelRotulo::role() const
{
    return botao() ? QAccessible::Button : QAccessible::StaticText;
}

QString AcessivelRotulo::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins, through the base class; otherwise the shown text
    // is used as it is.
    if (t == QAccessible::Name && rotulo()->accessibleName().isEmpty())
        return rotulo()->texto();
    return QAccessibleWidget::text(t);
}

QStringList AcessivelRotulo::actionNames() const
{
    if (!botao())
        return {};
    QStringList nomes = QAccessibleWidget::actionNames();
    // A hidden or disabled label keeps the button role but offers no press.
    if (rotulo()->isVisible() && rotulo()->isEnabled())
        nomes.prepend(pressAction());
    return nomes;
}

void AcessivelRotulo::doAction(const QString &acao)
{
    if (acao == pressAction()) {
        if (botao())
            acessivel::clica_depois(rotulo(), [r = QPointer<Rotulo>(rotulo())] {
                // Null when the label was destroyed before the event loop reached the press.
                if (r)
                    r->clica();
            });
        return;
    }
    if (botao())
        QAccessibleWidget::doAction(acao);
}

QStringList AcessivelRotulo::keyBindingsForAction(const QString &acao) const
{
    if (acao == pressAction())
        return acessivel::teclas(rotulo()->acionamento());
    return QAccessibleWidget::keyBindingsForAction(acao);
}
