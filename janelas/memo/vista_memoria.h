#pragma once
// The main window's side of VistaJogo. The rules name two of their calls after
// the scoreboard labels; the window has members of those names, so the calls
// are passed on here under names of their own.
#include "regras/vista_jogo.h"

class VistaMemoria : public VistaJogo
{
protected:
    virtual void escreve_placar1(const std::string &texto) = 0;
    virtual void escreve_placar2(const std::string &texto) = 0;

private:
    void placar1ouARC(const std::string &texto) final { escreve_placar1(texto); }
    void placar2outempo(const std::string &texto) final { escreve_placar2(texto); }
};
