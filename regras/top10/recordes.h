#pragma once
// The two Top 10 tables as one 528-byte record, and its file top10.dat.
#include "regras/top10/arquivo.h"
#include "regras/top10/erro_es.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr std::size_t tamanho_recordes = 528;
inline constexpr std::int32_t valor_padrao_recorde = 4000;

using NomeRecorde = std::array<std::uint8_t, 16>;

// Entry 0 of every array is no row: it is kept as loaded and written back unchanged.
struct TRecordes {
    std::array<NomeRecorde, 11> nomes_rapido{};
    std::array<std::int32_t, 11> pares_rapido{};
    std::array<std::int32_t, 11> tempo_rapido{};
    std::array<NomeRecorde, 11> nomes_pares{};
    std::array<std::int32_t, 11> pares_pares{};
    std::array<std::int32_t, 11> tempo_pares{};
};

using BytesRecordes = std::array<std::uint8_t, tamanho_recordes>;

// Little-endian on any host.
BytesRecordes serializa(const TRecordes &r);
TRecordes desserializa(const BytesRecordes &bytes);

inline const char *const arquivo_recordes = "top10.dat";

// Rows 1 to 10 of both tables back to "Zanquel", 4000, 4000; entries 0 untouched.
void preenche_padrao(TRecordes &r);

// Reads the first 528 bytes of the file. A missing file gives the default rows. A short file
// raises error 100 after its bytes have been placed at the start of the record. Never waits:
// anything but a regular file (a folder, a FIFO, a device) raises "File access denied".
void le_recordes(TRecordes &r, const std::string &caminho = arquivo_recordes);

// Saves the record as the whole file, safely (grava_arquivo), under the file's lock; waits for
// another game's save to end.
void grava_recordes(const TRecordes &r, const std::string &caminho = arquivo_recordes);

// The same without waiting: false, with nothing saved, while another game's save holds the lock.
bool tenta_gravar_recordes(const TRecordes &r, const std::string &caminho = arquivo_recordes);

void zera_recordes(TRecordes &r, const std::string &caminho = arquivo_recordes);
