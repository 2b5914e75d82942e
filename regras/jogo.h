#pragma once
// The state of one game and its rules: the deal, an attempt, the end of a game, the clock.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class VistaJogo;

inline constexpr int total_celulas = 54;
inline constexpr int total_pares = 27;

struct EstadoJogo {
    std::array<std::int32_t, total_celulas> cartas{};
    std::array<std::int32_t, total_pares> contagem{};
    std::int32_t acertos = 0;
    std::int32_t pontos1 = 0;
    std::int32_t pontos2 = 0;
    std::int32_t selecao = 0;
    std::int32_t primeira = 0;
    std::int32_t segunda = 0;
    bool revela = false;
    bool par_resolvido = false;
    std::int32_t pares_virados = 0;
    std::int32_t horas = 0;
    std::int32_t minutos = 0;
    std::int32_t segundos = 0;
    bool modo_arcade = false;
    std::int32_t vez = 0;
    bool chave_manutencao = false;
};

// Who won a two-player game: player 2 unless player 1 has more.
int vencedor(std::int32_t pontos1, std::int32_t pontos2);

class Jogo {
public:
    using Semente = std::function<std::uint64_t()>;

    // The seed source is read at every deal; by default the clock.
    explicit Jogo(VistaJogo &vista, Semente semente = semente_relogio);

    EstadoJogo estado;

    void btnnovoClick();
    void vira(int celula);
    void ganhou();
    void relogioTimer();

    // Whether the rules count the cell face-up: the first card of the attempt in progress, or
    // a card of the mismatched pair waiting to be turned back.
    bool para_cima(int celula) const;

    // Elapsed time as minutes * 100 + seconds, the hours counted as minutes.
    std::int32_t valor_tempo() const;
    std::string texto_vitoria() const;

    static std::uint64_t semente_relogio();

private:
    void distribui();

    VistaJogo &m_vista;
    Semente m_semente;
};
