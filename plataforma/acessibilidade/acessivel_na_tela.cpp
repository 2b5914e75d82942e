/*
 * Replaces QAccessibleWidget's answers about place, relatives and name with those of the acessivel
 * helpers. childCount(), child() and indexOfChild() each fetch the list of children again, so an
 * index holds only while that list stays the same. childAt() goes through the virtual childCount()
 * and child(), so a subclass that overrides those two changes it as well.
 */
#include "plataforma/acessibilidade/acessivel_na_tela.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/acionavel.h"

AcessivelNaTela::AcessivelNaTela(QWidget *w, QAccessible::Role papel)
    : QAccessibleWidget(w, papel)
{
}

QRect AcessivelNaTela::rect() const
{
    return acessivel::na_tela(widget(), QAccessibleWidget::rect());
}

QAccessibleInterface *AcessivelNaTela::parent() const
{
    return QAccessible::queryAccessibleInterface(acessivel::pai(widget()));
}

int AcessivelNaTela::childCount() const
{
    return int(acessivel::filhos(widget()).size());
}

QAccessibleInterface *AcessivelNaTela::child(int indice) const
{
    const QList<QWidget *> f = acessivel::filhos(widget());
    return indice >= 0 && indice < f.size() ? QAccessible::queryAccessibleInterface(f.at(indice)) : nullptr;
}

int AcessivelNaTela::indexOfChild(const QAccessibleInterface *filho) const
{
    if (!filho)
        return -1;
    return int(acessivel::filhos(widget()).indexOf(qobject_cast<QWidget *>(filho->object())));
}

QAccessibleInterface *AcessivelNaTela::childAt(int x, int y) const
{
    // Later children lie above earlier ones (Qt paints them in this order).
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *c = child(i);
        // A hidden child keeps its rectangle, so without the test it could hide the visible one
        // below it.
        if (c && c->isValid() && !c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

QString AcessivelNaTela::text(QAccessible::Text t) const
{
    // A name set with setAccessibleName() wins; then come the spoken name, the stored one and at
    // last Qt's own answer.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto *a = qobject_cast<const Acionavel *>(widget()); a && !a->nome_falado().isEmpty())
            return a->nome_falado();
        if (const QString n = acessivel::nome_guardado(widget()); !n.isEmpty())
            return n;
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        if (const QString d = acessivel::descricao_guardada(widget()); !d.isEmpty())
            return d;
    return QAccessibleWidget::text(t);
}
