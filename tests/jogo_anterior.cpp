// A game of the previous version in the same folder, for tst_jogos_juntos: its saves took turns
// under a lock on the folder that holds top10.dat (flock, waited for 2 s), not on the file, and
// replaced the file by rename. The lock and the save are that version's own code; the record,
// the ranking and the load are today's, unchanged since.
// Usage: jogo_anterior DIR PARES TEMPO NOME [--segura]
// Loads and ranks the result, says "pronto" and waits for a line on standard input: that is
// Close. It says "esperando" when another game holds the folder's lock, and "gravado" once
// saved. --segura: once it holds the lock and has merged, it says "travado" and waits for
// another line before it saves.
#include "regras/top10/classificacao.h"
#include "regras/top10/nome.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

void diz(const char *linha)
{
    std::printf("%s\n", linha);
    std::fflush(stdout);
}

bool le_linha()
{
    char linha[16];
    return std::fgets(linha, sizeof linha, stdin) != nullptr;
}

// The previous version's lock: the folder, opened for reading, locked whole; another holder
// waited for 2 s in steps of 10 ms, then "File access denied". A folder that cannot be opened
// went without the lock.
int trava_pasta(const std::string &pasta)
{
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    bool disse = false;
    for (auto esperado = std::chrono::milliseconds(0);; esperado += std::chrono::milliseconds(10)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return fd;
        if (esperado >= std::chrono::seconds(2))
            throw ErroES::de_numero(5);
        if (!disse)
            diz("esperando");
        disse = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The previous version's save: a new file beside the old one, given its mode, synced and
// renamed over it, the folder synced.
void grava_como_antes(const std::string &pasta, const BytesRecordes &bytes)
{
    const std::string alvo = pasta + "/top10.dat";
    const std::string novo = pasta + "/.top10.dat.gravando-" + std::to_string(::getpid());
    struct stat antigo {};
    const bool existe = ::stat(alvo.c_str(), &antigo) == 0;
    const int fd = ::open(novo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        throw ErroES::do_sistema(errno);
    const bool escrito = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size())
                         && (!existe || ::fchmod(fd, antigo.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    const int erro = errno;
    ::close(fd);
    if (!escrito || ::rename(novo.c_str(), alvo.c_str()) != 0) {
        ::unlink(novo.c_str());
        throw ErroES::do_sistema(escrito ? errno : erro);
    }
    const int d = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 && !(argc == 6 && std::strcmp(argv[5], "--segura") == 0))
        return 2;
    const std::string pasta = argv[1];
    const std::string arquivo = pasta + "/top10.dat";
    const std::int32_t pares = std::atoi(argv[2]), tempo = std::atoi(argv[3]);
    try {
        // The end of the game: loaded and ranked, unlocked.
        TRecordes r;
        le_recordes(r, arquivo);
        const BytesRecordes conhecido = serializa(r);
        Classificacao c = classifica(r, pares, tempo);
        diz("pronto");
        if (!le_linha())
            return 2;
        // Close: under the folder's lock, what another game saved meanwhile is taken in.
        const int trava = trava_pasta(pasta);
        TRecordes no_disco = r;
        le_recordes(no_disco, arquivo);
        if (serializa(no_disco) != conhecido) {
            r = no_disco;
            c = classifica(r, pares, tempo);
        }
        guarda_nome(r, c, pega_nome(argv[4]));
        if (argc == 6) {
            diz("travado");
            if (!le_linha())
                return 2;
        }
        grava_como_antes(pasta, serializa(r));
        if (trava >= 0)
            ::close(trava);
        diz("gravado");
    } catch (const std::exception &e) {
        std::printf("caixa: %s\n", e.what());
        return 1;
    }
    return 0;
}
