#pragma once
// Ranking a finished game into both tables, and what the result panel then shows.
#include "regras/top10/recordes.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int32_t fora_do_top10 = 1000;

struct Classificacao {
    std::int32_t pos_rapido = fora_do_top10;
    std::int32_t pos_pares = fora_do_top10;
    bool entrou() const { return pos_rapido != fora_do_top10 || pos_pares != fora_do_top10; }
};

// Inserts the game at the first row whose key is >= the new key (time for the fastest
// table, attempts for the other), shifting the rows below down and dropping row 10.
// The new row keeps the name slot of the row above it until a name is stored.
Classificacao classifica(TRecordes &r, std::int32_t pares, std::int32_t tempo);

// A finished game as the Top 10 window is told it: one player's result is ranked, two
// players' points fill the result panel.
struct FimDeJogo {
    bool um_jogador = true;
    std::int32_t pares = 0;
    std::int32_t tempo = 0;
    std::int32_t pontos1 = 0;
    std::int32_t pontos2 = 0;
    bool computador = false;    // player 2 was the computer
};

// The result panel's texts and layout.
struct PainelResultado {
    std::string aviso;          // plaviso
    std::string placar;         // plplacar; empty: keep the one-player line already there
    bool pede_nome = false;     // plyoutop10 and plname shown
    int altura = 200;           // outer height of the window
    int topo_fechar = 136;      // top of btnclose
};

PainelResultado painel_um_jogador(const Classificacao &c);
PainelResultado painel_dois_jogadores(std::int32_t pontos1, std::int32_t pontos2);

// The typed name stored at the rows the game entered: fewest attempts first, then fastest.
// Copies up to and including the first NUL; the bytes behind it stay.
void guarda_nome(TRecordes &r, const Classificacao &c, const NomeRecorde &nome_novo);

// What a result panel knows of the file: the bytes it last loaded or saved, and those of a save
// of its own that failed after they reached the file (a sync that failed after an in-place
// write), which may be there still.
struct VistoNoArquivo {
    BytesRecordes conhecido{};
    std::optional<BytesRecordes> tentado;
};

// Close on a one-player result, one try that never waits: false, with nothing done, while
// another game's save holds the file's lock. Under the lock it loads the file again. If the
// file holds neither what this panel knows nor its own failed save, another game saved
// meanwhile: this game's result (`pares`, `tempo`) is ranked again into what is on disk now, by
// the same rules, and `c` takes the rows it now has; a table that already holds the row of
// this game's own failed save keeps it there instead. A file that cannot be read is replaced by
// this panel's tables, as a game alone would save them. Then it stores the name at those rows
// and saves. On success `visto` holds the bytes saved. An error of the save propagates.
bool tenta_guardar_resultado(TRecordes &r, VistoNoArquivo &visto, Classificacao &c, std::int32_t pares,
                             std::int32_t tempo, const NomeRecorde &nome_novo,
                             const std::string &caminho = arquivo_recordes);
