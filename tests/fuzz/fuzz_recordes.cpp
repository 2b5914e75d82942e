// Any file given as top10.dat either loads (and saves back as the same first 528 bytes) or, when
// shorter than the record, raises error 100 with its bytes in place and the rest untouched.
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_recordes: %s\n", o_que);
    std::abort();
}

std::string diretorio_escolhido;

void apaga_diretorio()
{
    for (const char *f : {"/top10.dat", "/salvo.dat", "/salvo.dat.tmp"})
        ::unlink((diretorio_escolhido + f).c_str());
    ::rmdir(diretorio_escolhido.c_str());
}

// Scratch directory, in memory when possible: every save calls fsync.
const std::string &diretorio()
{
    if (diretorio_escolhido.empty()) {
        const char *base = std::getenv("TMPDIR");
        if (!base || !*base)
            base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string modelo = std::string(base) + "/fuzz_recordes.XXXXXX";
        if (!::mkdtemp(modelo.data()))
            falha("no temporary directory");
        diretorio_escolhido = modelo;
        std::atexit(apaga_diretorio);
    }
    return diretorio_escolhido;
}

void escreve(const std::string &caminho, const uint8_t *dados, size_t tamanho)
{
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        falha("cannot write the input file");
    for (size_t feitos = 0; feitos < tamanho;) {
        const ssize_t n = ::write(fd, dados + feitos, tamanho - feitos);
        if (n <= 0)
            falha("short write of the input file");
        feitos += size_t(n);
    }
    ::close(fd);
}

BytesRecordes le_bytes(const std::string &caminho, size_t &tamanho)
{
    BytesRecordes b{};
    const int fd = ::open(caminho.c_str(), O_RDONLY);
    if (fd < 0)
        falha("saved file missing");
    uint8_t resto[1];
    const ssize_t n = ::read(fd, b.data(), b.size());
    tamanho = n < 0 ? 0 : size_t(n) + (::read(fd, resto, 1) > 0 ? 1 : 0);
    ::close(fd);
    return b;
}

// A record whose every byte is known, so untouched bytes can be told apart.
TRecordes marcado()
{
    BytesRecordes b;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(0xA5 ^ i);
    return desserializa(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string entrada = diretorio() + "/top10.dat";
    const std::string saida = diretorio() + "/salvo.dat";
    escreve(entrada, dados, tamanho);

    TRecordes r = marcado();
    const BytesRecordes antes = serializa(r);
    try {
        le_recordes(r, entrada);
    } catch (const ErroES &e) {
        if (tamanho >= tamanho_recordes)
            falha("a full-length file was refused");
        if (e.numero != 100 || std::strcmp(e.what(), "Read beyond end of file") != 0)
            falha("wrong error for a short file");
        const BytesRecordes depois = serializa(r);
        for (size_t i = 0; i < tamanho_recordes; ++i)
            if (depois[i] != (i < tamanho ? dados[i] : antes[i]))
                falha("a short file did not land at the start of the record");
        return 0;
    }
    if (tamanho < tamanho_recordes)
        falha("a short file loaded without an error");
    const BytesRecordes lidos = serializa(r);
    if (std::memcmp(lidos.data(), dados, tamanho_recordes) != 0)
        falha("loaded record does not re-serialise to the file's first 528 bytes");
    if (!(desserializa(lidos).tempo_pares == r.tempo_pares))
        falha("deserialise is not the inverse of serialise");

    // Saving writes exactly the record, whatever the file held beyond it.
    grava_recordes(r, saida);
    size_t gravado = 0;
    const BytesRecordes salvo = le_bytes(saida, gravado);
    if (gravado != tamanho_recordes || salvo != lidos)
        falha("saved file differs from the loaded record");

    // Every name slot, whatever its bytes, shows as text.
    for (const auto *nomes : {&r.nomes_rapido, &r.nomes_pares})
        for (const NomeRecorde &n : *nomes)
            if (texto_nome(n).size() > 16 * 3)
                falha("name text too long");
    return 0;
}
