/*
 * Presents a picture as a graphic or a button, and routes presses and focus to its board when it
 * is a cell of one. tabuleiro() looks the board up afresh at each call, and state, actions and
 * keys branch on its answer. On a board, the cell's index is what the board's methods are given;
 * elsewhere the picture is clicked itself and the base class handles focus.
 */
#include "plataforma/acessibilidade/acessivel_figura.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/tabuleiro.h"

#include <QPointer>

AcessivelFigura::AcessivelFigura(Figura *f)
    : AcessivelNaTela(f)
{
}

Figura *AcessivelFigura::figura() const
{
    return static_cast<Figura *>(widget());
}

Tabuleiro *AcessivelFigura::tabuleiro() const
{
    return Tabuleiro::de_celula(figura());
}

int AcessivelFigura::celula() const
{
    const Tabuleiro *t = tabuleiro();
    return t ? int(t->celulas().indexOf(figura())) : -1;
}

QAccessible::Role AcessivelFigura::role() const
{
    return figura()->botao() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State AcessivelFigura::state() const
{
    QAccessible::State s = AcessivelNaTela::state();
    if (const Tabuleiro *t = tabuleiro()) {
        s.focusable = true;
        // Replaces the base class's answer, since the keyboard focus is on the board and not on
        // the picture.
        s.focused = Tabuleiro::celula_focada(figura());
        // Under the cover of a paused game: not to be read.
        if (t->coberto())
            s.invisible = true;
    }
    return s;
}

QStringList AcessivelFigura::actionNames() const
{
    QStringList nomes;
    // A card is pressed as Space presses it: only where a click in its middle reaches it.
    const Tabuleiro *t = tabuleiro();
    if (figura()->botao() && figura()->clicavel() && (!t || t->alcanca(celula())))
        nomes << pressAction();
    if (tabuleiro())
        nomes << setFocusAction();
    else
        nomes << AcessivelNaTela::actionNames();
    return nomes;
}

void AcessivelFigura::doAction(const QString &acao)
{
    if (acao == pressAction()) {
        if (!figura()->botao())
            return;
        // The cell's index is taken now, the press happens when the callback runs. QPointer turns
        // null if the board, or the picture in the other branch, is destroyed in between, and the
        // press is then dropped.
        if (Tabuleiro *t = tabuleiro())
            acessivel::clica_depois(t, [t = QPointer<Tabuleiro>(t), c = celula()] {
                if (t)
                    t->aciona(c);
            });
        else
            acessivel::clica_depois(figura(), [f = QPointer<Figura>(figura())] {
                if (f)
                    f->clica();
            });
        return;
    }
    if (acao == setFocusAction()) {
        if (Tabuleiro *t = tabuleiro()) {
            t->define_celula_foco(celula());
            t->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached for other actions, and for focus on a picture that is on no board.
    AcessivelNaTela::doAction(acao);
}

QStringList AcessivelFigura::keyBindingsForAction(const QString &acao) const
{
    if (acao != pressAction())
        return AcessivelNaTela::keyBindingsForAction(acao);
    // A card is pressed through its board.
    return acessivel::teclas(tabuleiro() ? Acionamento::espaco_e_enter : figura()->acionamento());
}
