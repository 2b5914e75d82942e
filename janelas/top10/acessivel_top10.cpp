/*
 * Tells assistive tools what the Top 10 window holds: the count, the lookup and the index all go
 * through one list built afresh at each call, so they follow the panel as it comes and goes.
 */
#include "janelas/top10/acessivel_top10.h"

#include "plataforma/controles/painel.h"
#include "janelas/top10/tabela_top10.h"
#include "janelas/top10/tfrmtop10.h"
#include "plataforma/acessibilidade/aviso_falado.h"

AcessivelTop10::AcessivelTop10(TfrmTop10 *janela)
    : AcessivelNaTela(janela, QAccessible::Dialog)
{
}

QList<QWidget *> AcessivelTop10::filhos() const
{
    const auto *j = static_cast<const TfrmTop10 *>(widget());
    QList<QWidget *> f;
    // isHidden() tells whether the panel itself is hidden, even while the whole window is not on
    // the screen.
    if (!j->plmessage->isHidden()) {
        f.append(j->plmessage);
    } else {
        for (TabelaTop10 *l : j->listas())
            if (l)
                f.append(l);
    }
    if (j->aviso())
        f.append(j->aviso());
    return f;
}

int AcessivelTop10::childCount() const
{
    return int(filhos().size());
}

QAccessibleInterface *AcessivelTop10::child(int indice) const
{
    const QList<QWidget *> f = filhos();
    return indice >= 0 && indice < f.size() ? QAccessible::queryAccessibleInterface(f.at(indice)) : nullptr;
}

int AcessivelTop10::indexOfChild(const QAccessibleInterface *filho) const
{
    // An object that is no widget casts to null, which the list does not hold, so the answer is
    // -1.
    return filho ? int(filhos().indexOf(qobject_cast<QWidget *>(filho->object()))) : -1;
}

QString AcessivelTop10::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return static_cast<const TfrmTop10 *>(widget())->descricao_resultado();
    return AcessivelNaTela::text(t);
}
