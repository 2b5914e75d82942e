#pragma once
// The computer as player 2: what it remembers of the board and which cards it turns. It knows
// only what a player at the table could know: the cards that have been face-up, and where.
// Its levels differ only in how much of that it keeps.
#include "regras/jogo.h"
#include "regras/vista_jogo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>

enum class Nivel { facil, justo, afiado };

class Adversario {
public:
    // The seed makes its forgetting and its guesses repeatable.
    Adversario(Nivel nivel, std::uint64_t semente);
    // A player who keeps this share of the cards seen (a model of a person, for simulations).
    Adversario(double lembranca, std::uint64_t semente);

    Nivel nivel() const { return m_nivel; }
    // The chance that a card seen face-up stays in its memory.
    static double lembranca(Nivel nivel);

    // Follows the game as it is announced, reading only the cards it shows face-up.
    void acompanha(const EstadoJogo &e, Lance lance);
    // The next card it turns in the game as it stands (its first or its second).
    int joga(const EstadoJogo &e);

    // A new deal: nothing is known.
    void esquece_tudo();
    // A card face-up on the table (either player's), with the value it shows.
    void viu(int celula, std::int32_t valor);
    // A pair left the board.
    void saiu(int a, int b);

    // The first card of its attempt: the first half of a known pair, else an unseen card.
    int escolhe_primeira();
    // The second card, once the first (`primeira`) shows `valor`: its match when known, else
    // another unseen card.
    int escolhe_segunda(int primeira, std::int32_t valor);

    // Whether it holds this cell in memory, and whether the cell is still on the board.
    bool lembra(int celula) const { return m_lembrada[std::size_t(celula)].has_value(); }
    bool na_mesa(int celula) const { return m_na_mesa[std::size_t(celula)]; }

private:
    // A cell on the board that it does not hold in memory, other than `exceto`; else any
    // other cell on the board.
    int desconhecida(int exceto);
    std::optional<int> par_de(int celula, std::int32_t valor) const;

    Nivel m_nivel;
    double m_lembranca;
    std::mt19937_64 m_gerador;
    std::array<std::optional<std::int32_t>, total_celulas> m_lembrada{};
    std::array<bool, total_celulas> m_na_mesa{};
};
