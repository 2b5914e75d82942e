/*
 * Packs both score tables into a fixed record and back, and loads or replaces the file that holds
 * it. Packing and unpacking walk the same order of blocks with one moving pointer, so a change to
 * either must be made in both or saved files are misread. Saving fills a temporary file, flushes
 * it and renames it over the old one. System errors that stop a load or a save are raised as
 * ErroES.
 */
#include "top10/recordes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t tam_nomes = 11 * 16;
constexpr std::size_t tam_inteiros = 11 * 4;

// The pointer is taken by reference and left just past the 176 bytes written, where the next block
// begins.
void poe_nomes(std::uint8_t *&p, const std::array<NomeRecorde, 11> &nomes)
{
    for (const auto &n : nomes) {
        std::memcpy(p, n.data(), n.size());
        p += n.size();
    }
}

void poe_inteiros(std::uint8_t *&p, const std::array<std::int32_t, 11> &valores)
{
    for (std::int32_t v : valores) {
        // Shifting an unsigned copy puts the low byte first whatever the host's order: 4000 is
        // 0xFA0 and goes out as A0 0F 00 00.
        const auto u = std::uint32_t(v);
        for (int b = 0; b < 4; ++b)
            *p++ = std::uint8_t(u >> (8 * b));
    }
}

void tira_nomes(const std::uint8_t *&p, std::array<NomeRecorde, 11> &nomes)
{
    for (auto &n : nomes) {
        std::memcpy(n.data(), p, n.size());
        p += n.size();
    }
}

void tira_inteiros(const std::uint8_t *&p, std::array<std::int32_t, 11> &valores)
{
    for (auto &v : valores) {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= std::uint32_t(*p++) << (8 * b);
        v = std::int32_t(u);
    }
}

const NomeRecorde nome_padrao = {'Z', 'a', 'n', 'q', 'u', 'e', 'l'};

std::string texto_erro(int numero)
{
    switch (numero) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    default: return "I/O error " + std::to_string(numero);
    }
}

// Closes on every path, so no descriptor leaks when an error is raised.
struct Descritor {
    int fd;
    ~Descritor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

// Each table takes 176 + 44 + 44 = 264 bytes; a change of row count or name length stops the build
// here.
static_assert(tam_nomes * 2 + tam_inteiros * 4 == tamanho_recordes);

BytesRecordes serializa(const TRecordes &r)
{
    BytesRecordes bytes{};
    std::uint8_t *p = bytes.data();
    poe_nomes(p, r.nomes_rapido);
    poe_inteiros(p, r.pares_rapido);
    poe_inteiros(p, r.tempo_rapido);
    poe_nomes(p, r.nomes_pares);
    poe_inteiros(p, r.pares_pares);
    poe_inteiros(p, r.tempo_pares);
    return bytes;
}

TRecordes desserializa(const BytesRecordes &bytes)
{
    TRecordes r;
    const std::uint8_t *p = bytes.data();
    tira_nomes(p, r.nomes_rapido);
    tira_inteiros(p, r.pares_rapido);
    tira_inteiros(p, r.tempo_rapido);
    tira_nomes(p, r.nomes_pares);
    tira_inteiros(p, r.pares_pares);
    tira_inteiros(p, r.tempo_pares);
    return r;
}

ErroES::ErroES(int n, const std::string &texto) : std::runtime_error(texto), numero(n) {}

ErroES ErroES::do_sistema(int erro)
{
    int numero = erro;
    switch (erro) {
    case ENOENT: numero = 2; break;
    case ENAMETOOLONG: case EINVAL: case ENOTDIR: numero = 3; break;
    case EMFILE: case ENFILE: numero = 4; break;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: numero = 5; break;
    case ENOSPC: case EDQUOT: case EFBIG: numero = 101; break;
    default: break;
    }
    return ErroES(numero, texto_erro(numero));
}

void preenche_padrao(TRecordes &r)
{
    for (int i = 1; i <= 10; ++i) {
        r.nomes_rapido[i] = nome_padrao;
        r.nomes_pares[i] = nome_padrao;
        r.pares_rapido[i] = r.tempo_rapido[i] = valor_padrao_recorde;
        r.pares_pares[i] = r.tempo_pares[i] = valor_padrao_recorde;
    }
}

void le_recordes(TRecordes &r, const std::string &caminho)
{
    Descritor d{::open(caminho.c_str(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0) {
        if (errno == ENOENT) {
            // No scores saved yet: the tables start from their default rows.
            r = TRecordes{};
            // Fills rows 1 to 10 only; the assignment above is what clears entries 0.
            preenche_padrao(r);
            return;
        }
        throw ErroES::do_sistema(errno);
    }
    // Starting from the current tables lets a short file replace just what it covers: 200 bytes
    // bring the 176 of nomes_rapido and entries 0 to 5 of pares_rapido, and the rest stays.
    BytesRecordes bytes = serializa(r);
    std::size_t lidos = 0;
    // A read may return less than asked, so it repeats until the record is full or the file ends.
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(d.fd, bytes.data() + lidos, bytes.size() - lidos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ErroES::do_sistema(errno);
        }
        if (n == 0)
            break;
        lidos += std::size_t(n);
    }
    r = desserializa(bytes);
    // Raised after r is assigned, so a caller that catches it keeps the partial load.
    if (lidos < bytes.size())
        throw ErroES(100, texto_erro(100));
}

void grava_recordes(const TRecordes &r, const std::string &caminho)
{
    // A temporary name of its own, so two games saving at once never write into the
    // same half-finished file; the rename then swaps in a whole record.
    std::string temporario = caminho + ".XXXXXX";
    const BytesRecordes bytes = serializa(r);
    {
        // mkostemp writes the chosen name over the X's in temporario, which the unlink and rename
        // below then use.
        Descritor d{::mkostemp(temporario.data(), O_CLOEXEC)};
        if (d.fd < 0)
            throw ErroES::do_sistema(errno);
        // The error code comes in by value, so unlink cannot overwrite it through errno.
        const auto falha = [&](int erro) {
            ::unlink(temporario.c_str());
            return ErroES::do_sistema(erro);
        };
        ::fchmod(d.fd, 0644);
        std::size_t escritos = 0;
        while (escritos < bytes.size()) {
            const ssize_t n = ::write(d.fd, bytes.data() + escritos, bytes.size() - escritos);
            if (n < 0 && errno == EINTR)
                continue;
            // A write that returns 0 sets no errno; it is reported as a full disk, error 101,
            // instead of looping forever.
            if (n <= 0)
                throw falha(n < 0 ? errno : ENOSPC);
            escritos += std::size_t(n);
        }
        // The bytes must reach the disk before the rename, or a crash could leave the final name
        // on an incomplete file.
        if (::fsync(d.fd) != 0)
            throw falha(errno);
    }
    if (std::rename(temporario.c_str(), caminho.c_str()) != 0) {
        const int erro = errno;
        ::unlink(temporario.c_str());
        throw ErroES::do_sistema(erro);
    }
    // Make the rename itself durable; a failure here loses nothing already written.
    const auto barra = caminho.find_last_of('/');
    // The slash is kept so that "/top10.dat" gives "/" and not an empty path.
    const std::string dir = barra == std::string::npos ? "." : caminho.substr(0, barra + 1);
    Descritor d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0)
        ::fsync(d.fd);
}

void zera_recordes(TRecordes &r, const std::string &caminho)
{
    preenche_padrao(r);
    grava_recordes(r, caminho);
}
