/*
 * Works out role, name and actions from the panel's current state at each query, caching nothing.
 * Whether keys press the panel decides if it is a button, and a press is queued to the event loop
 * through acessivel::clica_depois.
 */
#include "acessivel_painel.h"

#include "acessivel.h"
#include "painel.h"

#include <QPointer>

AcessivelPainel::AcessivelPainel(Painel *p)
    : QAccessibleWidget(p)
{
}

Painel *AcessivelPainel::painel() const
{
    return static_cast<Painel *>(widget());
}

bool AcessivelPainel::botao() const
{
    return painel()->acionamento() != Acionamento::nenhum;
}

QAccessible::Role AcessivelPainel::role() const
{
    // Tested before the children, so a pressable panel that holds controls is a button, not a
    // group.
    if (botao())
        return QAccessible::Button;
    if (childCount() > 0)
        return QAccessible::Grouping;
    return QAccessible::StaticText;
}

QString AcessivelPainel::text(QAccessible::Text t) const
{
    // Captions padded with blanks to sit right on the panel are read without them.
    if (t == QAccessible::Name && painel()->accessibleName().isEmpty())
        return painel()->texto().trimmed();
    return QAccessibleWidget::text(t);
}

QStringList AcessivelPainel::actionNames() const
{
    if (!botao())
        return {};
    QStringList nomes = QAccessibleWidget::actionNames();
    if (painel()->isVisible() && painel()->isEnabled())
        nomes.prepend(pressAction());
    return nomes;
}

void AcessivelPainel::doAction(const QString &acao)
{
    if (acao == pressAction()) {
        if (botao())
            acessivel::clica_depois(painel(), [p = QPointer<Painel>(painel())] {
                // The panel may be destroyed between the request and the queued call.
                if (p)
                    p->clica();
            });
        // Returns even when the panel is no button, so a press never reaches the base class.
        return;
    }
    if (botao())
        QAccessibleWidget::doAction(acao);
}

QStringList AcessivelPainel::keyBindingsForAction(const QString &acao) const
{
    if (acao == pressAction())
        return acessivel::teclas(painel()->acionamento());
    return QAccessibleWidget::keyBindingsForAction(acao);
}
