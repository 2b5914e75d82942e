#pragma once
// The score file on disk: opened without ever waiting, a lock that every game saving it takes,
// and a save that a failure or a kill never leaves half done.
#include <cstddef>
#include <cstdint>
#include <string>

// Closes on every path, so no descriptor leaks when an error is raised.
struct Descritor {
    int fd;
    ~Descritor();
    int solta()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Opens the file for reading without ever waiting (a FIFO would wait for a writer). -1 when it
// does not exist; anything but a regular file (a folder, a FIFO, a device) raises "File access
// denied", any other failure its ErroES. Symbolic links are followed as a save follows them.
int abre_para_ler(const std::string &caminho);

// The file a save writes and a load reads: the path with the symbolic links at its end
// followed, so a link stays a link and its target gets the scores. A link in a sticky folder
// is followed only when the player or the folder's owner made it: one that another player
// planted there raises "File access denied" (the kernel's own guard, which a game that reads
// the link itself would skip, and which may be off).
std::string caminho_final(const std::string &caminho);

// How long a save waits for another game's, and how often it tries again meanwhile.
inline constexpr int espera_trava_ms = 5000;
inline constexpr int passo_trava_ms = 10;

// The turn of one game's save: an exclusive lock on the score file itself (its symbolic links
// followed). Any game that may save the file can open it, whatever the folder lets it do, so
// every game finds the same lock. A lock taken on a file that a rename replaced meanwhile is
// dropped for the file now there. Before the first save there is no file to lock: that save
// makes the file only if no other game made it meanwhile (grava_travado). On a file system
// without locks the save goes ahead without one.
// Games of the previous version took turns under a lock on the folder that holds the file
// instead: that lock is taken too, wherever the folder can be opened, so both versions take
// turns.
class TravaArquivo {
public:
    explicit TravaArquivo(const std::string &caminho);
    ~TravaArquivo();
    TravaArquivo(const TravaArquivo &) = delete;
    TravaArquivo &operator=(const TravaArquivo &) = delete;

    // One try that never waits: true when this game may save now, false while another game
    // holds the lock. Anything but a regular file raises "File access denied".
    bool tenta();
    // Tries until it may save, sleeping between tries; "File access denied" after
    // espera_trava_ms. For callers with no event loop to go back to.
    void espera();

    // The file the lock stands for, symbolic links followed.
    const std::string &alvo() const { return m_alvo; }
    // The locked file; -1 when there was none to lock.
    int fd() const { return m_fd; }

private:
    void solta();
    bool trava_pasta();

    std::string m_caminho;
    std::string m_alvo;
    int m_fd = -1;
    int m_pasta = -1;   // the folder, locked as the previous version locks it
    bool m_vez = false;
};

// Saves `dados` as the whole file; the caller holds `trava` (tenta() said true). The file is
// replaced by a complete new one (written, synced, renamed, the folder synced) when the new
// one can have everything the old one had: its owner, group and mode, no ACL or extended
// attribute, one name, a folder we may list and sync. Otherwise, or when the disk is too full
// for a second copy, it is written in place. A file the player may not write is refused with
// "File access denied". A new file gets mode 0666 less the umask. Temporary files that killed
// saves left are cleared. False, with nothing written, when there was no file at the lock and
// another game has made one since: take the lock again and redo the save.
// `chegou`, when given, is set once any of the new bytes are in the file: an error raised
// after that (a sync that failed after an in-place write) may leave them there.
bool grava_travado(const TravaArquivo &trava, const std::uint8_t *dados, std::size_t tamanho,
                   bool *chegou = nullptr);

// Takes the lock and saves; once more if another game made the file meanwhile. False, with
// nothing written, while another game holds the lock. Never waits.
bool tenta_gravar_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho);

// The same, waiting for the lock (TravaArquivo::espera).
void grava_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho);

// Saves make their temporary file unnamed until it is complete where the file system allows;
// false makes them use the named temporary file other file systems get. For tests.
extern bool grava_com_arquivo_anonimo;
