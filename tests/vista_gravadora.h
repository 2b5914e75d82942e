#pragma once
// A view that records what the game rules ask of the screen, for tests without a window.
#include "regras/jogo.h"
#include "regras/vista_jogo.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

struct VistaGravadora : VistaJogo, VistaFichas {
    std::vector<std::string> sons;
    std::vector<std::string> chamadas;   // flips, turn-backs, Top 10 steps, in order
    std::vector<Lance> lances;           // what the rules announced, in order
    std::set<int> escondidas;
    bool fichas_habilitadas = false;
    bool relogio = false;
    std::string placar1, placar2, resultado;
    bool vez1 = false, vez2 = false;
    int recorde_pares = -1, recorde_tempo = -1;
    std::function<void()> ao_exibir;     // runs while the Top 10 window would be open
    std::function<void(Lance)> ao_anunciar;  // runs at each announcement, as the view reads it

    VistaFichas &fichas() override { return *this; }
    void anuncia(Lance l) override
    {
        lances.push_back(l);
        if (ao_anunciar)
            ao_anunciar(l);
    }
    void habilita_fichas(bool h) override { fichas_habilitadas = h; }
    void mostra_verso(int) override {}
    void mostra_ficha(int c, bool v) override { v ? (void)escondidas.erase(c) : (void)escondidas.insert(c); }
    void mostra_anim(int c) override { chamadas.push_back("anim " + std::to_string(c)); }
    void desvira(int a, int b) override
    {
        chamadas.push_back("desvira " + std::to_string(a) + " " + std::to_string(b));
    }
    void encerra_animacoes() override { chamadas.push_back("encerra"); }
    void toca_som(const std::string &s) override { sons.push_back(s); }
    bool relogio_ligado() const override { return relogio; }
    void liga_relogio(bool l) override { relogio = l; }
    void placar1ouARC(const std::string &t) override { placar1 = t; }
    void placar2outempo(const std::string &t) override { placar2 = t; }
    void mostra_vez(bool a, bool b) override { vez1 = a; vez2 = b; }
    void texto_resultado(const std::string &t) override { resultado = t; chamadas.push_back("resultado"); }
    void insere_recorde(std::int32_t p, std::int32_t t) override
    {
        recorde_pares = p;
        recorde_tempo = t;
        chamadas.push_back("insere_recorde");
    }
    void exibe_vitoria() override
    {
        chamadas.push_back("exibe_vitoria");
        if (ao_exibir)
            ao_exibir();
    }
};

// Cells of the board grouped by pair value.
inline std::vector<std::pair<int, int>> pares_do_tabuleiro(const EstadoJogo &e)
{
    std::vector<std::pair<int, int>> pares(27, {-1, -1});
    for (int c = 0; c < 54; ++c) {
        auto &p = pares[std::size_t(e.cartas[std::size_t(c)])];
        (p.first < 0 ? p.first : p.second) = c;
    }
    return pares;
}
