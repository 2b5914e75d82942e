/*
 * Opens a file, checks its kind and size on the open descriptor, then fills a buffer sized up
 * front, looping because read may return fewer bytes than asked.
 */
#include "regras/midia/arquivo_inteiro.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::vector<std::uint8_t>> le_arquivo_inteiro(const std::string &caminho, std::uintmax_t maximo)
{
    // Non-blocking, so a FIFO put in a file's place never holds the game up.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> lido;
    struct stat st {};
    // The limit is tested before the buffer is allocated, so an oversized file costs no memory.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 && std::uintmax_t(st.st_size) <= maximo) {
        std::vector<std::uint8_t> dados(static_cast<std::size_t>(st.st_size));
        std::size_t feito = 0;
        while (feito < dados.size()) {
            const ssize_t n = ::read(fd, dados.data() + feito, dados.size() - feito);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            feito += std::size_t(n);
        }
        // A file that ended early falls short here and yields nothing; an empty file yields an
        // empty vector.
        if (feito == dados.size())
            lido = std::move(dados);
    }
    ::close(fd);
    return lido;
}
