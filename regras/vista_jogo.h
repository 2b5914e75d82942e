#pragma once
// What the game rules ask of the screen, the sound, the clock and the Top 10 window.
// The main window implements it; tests record the calls.
#include <cstdint>
#include <string>

// What just happened in the game, told once the game state shows it, so players who follow
// the game by ear (a screen reader) can be told too.
enum class Lance {
    novo_jogo,  // a deal: every card face-down, the counters at zero
    virada,     // the first card of an attempt turned face-up (primeira)
    par,        // a match: primeira and segunda left the board, credited to the player on turn
    erro,       // a miss: primeira and segunda wait face-up; in two-player mode the turn passed
    fim,        // the last pair: the game is over (before its result is shown)
};

// The card half: what the rules ask of the board.
class VistaFichas {
public:
    virtual ~VistaFichas() = default;

    // Card images of the 54 cells.
    virtual void habilita_fichas(bool habilitadas) = 0;
    virtual void mostra_verso(int celula) = 0;
    virtual void mostra_ficha(int celula, bool visivel) = 0;

    // Flip of one cell and turn-back of a mismatched pair, each ended by its own timer.
    virtual void mostra_anim(int celula) = 0;
    virtual void desvira(int a, int b) = 0;
    // A deal stops both animations without revealing anything on the fresh board.
    virtual void encerra_animacoes() = 0;
};

class VistaJogo {
public:
    virtual ~VistaJogo() = default;

    virtual VistaFichas &fichas() = 0;

    virtual void anuncia(Lance lance) = 0;

    virtual void toca_som(const std::string &arquivo) = 0;

    virtual bool relogio_ligado() const = 0;
    virtual void liga_relogio(bool ligado) = 0;

    virtual void placar1ouARC(const std::string &texto) = 0;
    virtual void placar2outempo(const std::string &texto) = 0;
    virtual void mostra_vez(bool vez1, bool vez2) = 0;

    // Top 10 window: the result line, the ranking (which sets exibindo_vitoria), and the modal
    // showing at the end of a game (which returns when the window closes).
    virtual void texto_resultado(const std::string &texto) = 0;
    virtual void insere_recorde(std::int32_t pares, std::int32_t tempo) = 0;
    virtual void exibe_vitoria() = 0;
};
