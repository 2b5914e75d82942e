#pragma once
// The two Top 10 tables as one 528-byte record, and its file top10.dat.
#include <array>
#include <cstdint>
#include <stdexcept>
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

// Input/output error: a number and the text the player sees.
class ErroES : public std::runtime_error {
public:
    ErroES(int numero, const std::string &texto);
    static ErroES do_sistema(int erro_sistema);
    int numero;
};

inline const char *const arquivo_recordes = "top10.dat";

// Rows 1 to 10 of both tables back to "Zanquel", 4000, 4000; entries 0 untouched.
void preenche_padrao(TRecordes &r);

// Reads the first 528 bytes of the file. A missing file gives the default rows. A short file
// raises error 100 after its bytes have been placed at the start of the record. Never waits:
// anything but a regular file (a folder, a FIFO, a device) raises "File access denied".
void le_recordes(TRecordes &r, const std::string &caminho = arquivo_recordes);

// Exclusive lock of the folder that holds the score file (its symbolic links followed), taken
// by every save: games saving in one folder take turns, and what one loads and saves under it
// no other game's save can come between. Nested locks in this process share the outer one.
// Another game's save is waited for a moment; a lock held longer raises "File access denied".
// A folder that cannot be locked (a file system without locks) is used without the lock.
class TravaRecordes {
public:
    explicit TravaRecordes(const std::string &caminho = arquivo_recordes);
    ~TravaRecordes();
    TravaRecordes(const TravaRecordes &) = delete;
    TravaRecordes &operator=(const TravaRecordes &) = delete;
    // Whether this process holds the lock now.
    static bool ativa();
};

// Saves under the lock. Writes through a symbolic link into its target. The record goes into a
// temporary file beside the target (unnamed until complete where the file system allows) that
// then replaces it, so a failed or killed save leaves the previous scores whole; the file keeps
// its mode (a new one gets 0666 less the umask). A file the player may not write, or anything
// but a regular file, is refused with "File access denied". Where no temporary file can be made
// in the folder, a file the player may write is written in place. Temporary files that killed
// saves left are cleared.
void grava_recordes(const TRecordes &r, const std::string &caminho = arquivo_recordes);

void zera_recordes(TRecordes &r, const std::string &caminho = arquivo_recordes);

// Saves make their temporary file unnamed until it is complete where the file system allows;
// false makes them use the named temporary file other file systems get. For tests.
extern bool grava_com_arquivo_anonimo;
