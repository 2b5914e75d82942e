/*
 * Gives a control that shows text its role, name, relations and press action. botao() steers most
 * of it: a control that keys can press is a button with actions, and the others are groups or text
 * without them.
 */
#include "plataforma/acessibilidade/acessivel_texto.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"

#include <QPointer>

template<class W>
AcessivelTexto<W>::AcessivelTexto(W *w)
    : AcessivelNaTela(w)
{
}

template<class W>
bool AcessivelTexto<W>::botao() const
{
    return controle()->acionamento() != Acionamento::nenhum;
}

template<class W>
QAccessible::Role AcessivelTexto<W>::role() const
{
    // Tested before the children, so a control that can be pressed stays a button even when it
    // holds others.
    if (botao())
        return QAccessible::Button;
    if (childCount() > 0)
        return QAccessible::Grouping;
    return acessivel::papel(controle(), QAccessible::StaticText);
}

template<class W>
QList<QPair<QAccessibleInterface *, QAccessible::Relation>> AcessivelTexto<W>::relations(QAccessible::Relation r) const
{
    // r is a set of flags: the label's relation is added only when Labelled is among those asked
    // for.
    auto lista = AcessivelNaTela::relations(r);
    // A label names its control: Labelled, as Qt says of a label for its buddy.
    if (QWidget *c = acessivel::rotulo_de(controle()); c && (r & QAccessible::Labelled))
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c))
            lista.append({i, QAccessible::Labelled});
    return lista;
}

template<class W>
QString AcessivelTexto<W>::text(QAccessible::Text t) const
{
    // Captions padded with blanks to sit right on a panel are read without them.
    if (t == QAccessible::Name && controle()->accessibleName().isEmpty() && controle()->nome_falado().isEmpty()) {
        // A stored name goes before the text on display; without one, a caption such as "  12 " is
        // read as "12".
        const QString guardado = acessivel::nome_guardado(controle());
        return guardado.isEmpty() ? controle()->texto().trimmed() : guardado;
    }
    return AcessivelNaTela::text(t);
}

template<class W>
QStringList AcessivelTexto<W>::actionNames() const
{
    if (!botao())
        return {};
    QStringList nomes = AcessivelNaTela::actionNames();
    if (controle()->clicavel())
        nomes.prepend(pressAction());
    return nomes;
}

template<class W>
void AcessivelTexto<W>::doAction(const QString &acao)
{
    // Press ends here even when the control is no button, so it never reaches the base. The
    // callback holds a QPointer because the control may be destroyed before it runs; the click is
    // then dropped.
    if (acao == pressAction()) {
        if (botao())
            acessivel::clica_depois(controle(), [w = QPointer<W>(controle())] {
                if (w)
                    w->clica();
            });
        return;
    }
    if (botao())
        AcessivelNaTela::doAction(acao);
}

template<class W>
QStringList AcessivelTexto<W>::keyBindingsForAction(const QString &acao) const
{
    if (acao == pressAction())
        return acessivel::teclas(controle()->acionamento());
    return AcessivelNaTela::keyBindingsForAction(acao);
}

// The template's methods are defined in this source file, so other files can link only against the
// types instantiated here. Another control type needs its own line.
template class AcessivelTexto<Painel>;
template class AcessivelTexto<Rotulo>;
