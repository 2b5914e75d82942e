/*
 * Turns the two score tables into a fixed 528-byte image and back, and moves that image to and
 * from the file. serializa and desserializa walk the fields in the same order with one advancing
 * pointer, and that order is the file format. Loading and saving go through them, so a field moved
 * in one must move in the other.
 */
#include "regras/top10/recordes.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t tam_nomes = 11 * 16;
constexpr std::size_t tam_inteiros = 11 * 4;

void poe_nomes(std::uint8_t *&p, const std::array<NomeRecorde, 11> &nomes)
{
    for (const auto &n : nomes) {
        std::memcpy(p, n.data(), n.size());
        p += n.size();
    }
}

// Going through uint32_t keeps the shifts well defined for negative values. 4000 (0x0FA0) is
// stored as A0 0F 00 00.
void poe_inteiros(std::uint8_t *&p, const std::array<std::int32_t, 11> &valores)
{
    for (std::int32_t v : valores) {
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

} // namespace

// The pointer walks below check no bounds; this ties them to the buffer size: 2 * 176 + 4 * 44 =
// 528.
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
    Descritor d{abre_para_ler(caminho)};
    // Here entry 0 is cleared as well, since preenche_padrao leaves it alone.
    if (d.fd < 0) {
        // No scores saved yet: the tables start from their default rows.
        r = TRecordes{};
        preenche_padrao(r);
        return;
    }
    // The buffer starts from what r holds now, so after a short file the bytes not read keep their
    // old values: a 100-byte file changes only the first 100.
    BytesRecordes bytes = serializa(r);
    std::size_t lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(d.fd, bytes.data() + lidos, bytes.size() - lidos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Thrown before r is assigned, so a read error leaves the caller's tables as they
            // were, unlike the short file below.
            throw ErroES::do_sistema(errno);
        }
        if (n == 0)
            break;
        lidos += std::size_t(n);
    }
    r = desserializa(bytes);
    if (lidos < bytes.size())
        throw ErroES::de_numero(100);
}

void grava_recordes(const TRecordes &r, const std::string &caminho)
{
    const BytesRecordes bytes = serializa(r);
    grava_arquivo(caminho, bytes.data(), bytes.size());
}

bool tenta_gravar_recordes(const TRecordes &r, const std::string &caminho)
{
    const BytesRecordes bytes = serializa(r);
    return tenta_gravar_arquivo(caminho, bytes.data(), bytes.size());
}

void zera_recordes(TRecordes &r, const std::string &caminho)
{
    // The tables in memory are reset before the save, so they hold the defaults even if the save
    // fails.
    preenche_padrao(r);
    grava_recordes(r, caminho);
}
