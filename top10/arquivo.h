#pragma once
// The score file on disk: opened without ever waiting, a lock on its folder, and a save that a
// failure or a kill never leaves half done.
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
// denied", any other failure its ErroES.
int abre_para_ler(const std::string &caminho);

// Exclusive lock of the folder that holds the file (its symbolic links followed): what one
// game loads and saves under it no other game's save can come between. Nested locks in this
// process share the outer one. Another holder is waited for a moment; a lock held longer
// raises "File access denied". A folder that cannot be locked (a file system without locks) is
// used without the lock.
class TravaPasta {
public:
    explicit TravaPasta(const std::string &caminho);
    ~TravaPasta();
    TravaPasta(const TravaPasta &) = delete;
    TravaPasta &operator=(const TravaPasta &) = delete;
    // Whether this process holds the lock now.
    static bool ativa();
};

// Saves `dados` as the whole file, under the lock. Writes through a symbolic link into its
// target. The bytes go into a temporary file beside the target (unnamed until complete where
// the file system allows) that then replaces it, so a failed or killed save leaves the previous
// file whole; the file keeps its mode (a new one gets 0666 less the umask). A file the player
// may not write, or anything but a regular file, is refused with "File access denied". Where no
// temporary file can be made in the folder, a file the player may write is written in place.
// Temporary files that killed saves left are cleared.
void grava_arquivo(const std::string &caminho, const std::uint8_t *dados, std::size_t tamanho);

// Saves make their temporary file unnamed until it is complete where the file system allows;
// false makes them use the named temporary file other file systems get. For tests.
extern bool grava_com_arquivo_anonimo;
