/*
 * Decodes a PCM WAV held in memory by walking its chunks: "fmt " is validated and kept, other
 * chunks are skipped, and the first "data" chunk ends the walk with the samples copied out. The
 * format must therefore come before the data. le_wav only adds the file reading and its size
 * limit.
 */
#include "regras/midia/som_wav.h"

#include "regras/midia/arquivo_inteiro.h"

namespace {

std::uint32_t le32(const std::uint8_t *p)
{
    // Assembled byte by byte, so neither the alignment of p nor the machine's byte order matters.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

bool marca(const std::uint8_t *p, const char *texto)
{
    for (int i = 0; i < 4; ++i)
        if (p[i] != std::uint8_t(texto[i]))
            return false;
    return true;
}

} // namespace

std::optional<SomWav> decodifica_wav(const std::uint8_t *dados, std::size_t tamanho)
{
    if (!dados || tamanho < 12 || !marca(dados, "RIFF") || !marca(dados + 8, "WAVE"))
        return std::nullopt;
    // The RIFF size field is often wrong in the wild; the chunks themselves are checked.
    std::optional<SomWav> som;
    std::size_t pos = 12;
    while (tamanho - pos >= 8) {
        const std::uint8_t *cabeca = dados + pos;
        const std::size_t comprimento = le32(cabeca + 4);
        // Written as a subtraction so a huge length cannot wrap; the loop condition guarantees at
        // least 8 bytes remain.
        if (comprimento > tamanho - pos - 8)
            return std::nullopt;  // cut short
        const std::uint8_t *corpo = cabeca + 8;
        if (marca(cabeca, "fmt ")) {
            if (comprimento < 16 || le16(corpo) != 1)  // plain PCM only
                return std::nullopt;
            SomWav s;
            s.canais = le16(corpo + 2);
            const std::uint32_t taxa = le32(corpo + 4);
            s.bits = le16(corpo + 14);
            // Accepted formats have a frame of at least one byte, which the remainder taken in the
            // data branch depends on. The file's own frame size must agree: 2 channels of 16 bits
            // need 4.
            if (s.canais < 1 || s.canais > 8 || taxa < 1000 || taxa > 384000
                || (s.bits != 8 && s.bits != 16 && s.bits != 24 && s.bits != 32)
                || le16(corpo + 12) != s.bytes_por_quadro())
                return std::nullopt;
            s.taxa = int(taxa);
            som = std::move(s);
        } else if (marca(cabeca, "data")) {
            if (!som)
                return std::nullopt;  // samples of no known format
            // Drops a trailing partial frame: with 4-byte frames, 1003 bytes keep 1000.
            const std::size_t inteiros = comprimento - comprimento % som->bytes_por_quadro();
            if (inteiros == 0)
                return std::nullopt;
            som->amostras.assign(corpo, corpo + inteiros);
            return som;
        }
        pos += 8 + comprimento;
        if (comprimento % 2 != 0) {  // chunks are padded to even lengths
            // A missing final pad byte is tolerated. Stepping over it would put pos past tamanho,
            // and the unsigned subtraction in the loop condition would wrap.
            if (pos == tamanho)
                break;
            ++pos;
        }
    }
    return std::nullopt;
}

std::optional<SomWav> le_wav(const std::string &caminho)
{
    const std::optional<std::vector<std::uint8_t>> dados = le_arquivo_inteiro(caminho, limites_wav::arquivo_maximo);
    if (!dados || dados->empty())
        return std::nullopt;
    return decodifica_wav(dados->data(), dados->size());
}
