// The flip of one card and the turn-back of a mismatched pair.
#include "memo/tmemoria.h"

#include "plataforma/animacao.h"
#include "plataforma/figura.h"
#include "plataforma/imagens.h"
#include "plataforma/temporizador.h"
#include "temas/catalogo.h"
#include "temas/ttemas.h"

namespace {
// Frames of ficha.avi that make one turn of a card.
constexpr int primeiro_quadro_anim = 1;
constexpr int ultimo_quadro_anim = 4;
// The overlay is narrower than the card and sits this far in from its left edge.
constexpr int recuo_anim = 8;
} // namespace

QPixmap Tmemoria::face(int celula) const
{
    const int slot = slot_face(tema, jogo.estado.cartas[std::size_t(celula)]);
    return figura(figuras.at(std::size_t(slot)));
}

void Tmemoria::coloca(Animacao *a, int celula)
{
    const Figura *f = matriz.at(celula);
    a->move(f->x() + recuo_anim, f->y());
    a->show();
    a->toca(primeiro_quadro_anim, ultimo_quadro_anim, 1);
}

void Tmemoria::mostra_anim(int celula)
{
    // One overlay, one timer: a flip still running ends now, with its own end
    // steps, so its card is never left hidden.
    if (animtimer->ligado())
        animtimerTimer();
    jogo.estado.ficha_anim = celula;
    coloca(anim, celula);
    animtimer->define_ligado(true);
    matriz.at(celula)->hide();
}

void Tmemoria::animtimerTimer()
{
    const EstadoJogo &e = jogo.estado;
    animtimer->define_ligado(false);
    anim->hide();
    Figura *f = matriz.at(e.ficha_anim);
    // A card the rules took off the board meanwhile stays off, also when this
    // flip is ended early by the next click (which has already set revela again).
    if (e.revela && !removida[std::size_t(e.ficha_anim)])
        f->show();
    f->define_figura(face(e.ficha_anim));
}

void Tmemoria::desvira(int a, int b)
{
    if (desviratimer->ligado())
        desviratimerTimer();
    EstadoJogo &e = jogo.estado;
    e.desvira1 = a;
    e.desvira2 = b;
    coloca(anim1, a);
    matriz.at(a)->hide();
    matriz.at(b)->hide();
    coloca(anim2, b);
    desviratimer->define_ligado(true);
}

void Tmemoria::desviratimerTimer()
{
    const EstadoJogo &e = jogo.estado;
    // The card under the flip keeps the face it is being turned to; so does a card of the
    // pair clicked again whose flip a quick next click has already ended (ficha_anim has
    // moved on, but the rules count it face-up). A card of the pair clicked again and
    // matched before this ended has left the board: it stays off.
    for (int c : {e.desvira1, e.desvira2}) {
        if (c != e.ficha_anim && !jogo.para_cima(c))
            mostra_verso(c);
        if (!removida[std::size_t(c)])
            matriz.at(c)->show();
    }
    anim1->hide();
    anim2->hide();
    desviratimer->define_ligado(false);
}

void Tmemoria::encerra_animacoes()
{
    // The new board must not get a face from a flip of the last one.
    animtimer->define_ligado(false);
    desviratimer->define_ligado(false);
    for (Animacao *a : {anim, anim1, anim2}) {
        a->para();
        a->hide();
    }
}
