/*
 * Copies a run of frames out of a WAV sound and fades the copy to silence along a half cosine,
 * decoding each sample to a signed integer, scaling it and writing it back at the same width.
 */
#include "plataforma/som/desvanece.h"

#include <algorithm>
#include <cmath>

namespace {

std::int32_t le_amostra(const std::uint8_t *p, int bits)
{
    switch (bits) {
    case 8:
        return std::int32_t(p[0]) - 128;
    case 16:
        return std::int16_t(std::uint16_t(p[0] | p[1] << 8));
    case 24:
        // The bytes fill the top of the word so that the shift back extends the sign: FF FF FF
        // becomes FFFFFF00, then -1.
        return std::int32_t(std::uint32_t(p[0] << 8 | p[1] << 16 | std::uint32_t(p[2]) << 24)) >> 8;
    default:
        return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                            | std::uint32_t(p[3]) << 24);
    }
}

void poe_amostra(std::uint8_t *p, int bits, std::int32_t v)
{
    if (bits == 8) {
        p[0] = std::uint8_t(v + 128);
        return;
    }
    for (int i = 0; i < bits / 8; ++i)
        p[i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

} // namespace

std::vector<std::uint8_t> desvanece(const SomWav &som, std::size_t de, std::size_t n)
{
    const std::size_t quadros = som.quadros(), bpq = som.bytes_por_quadro(), bps = std::size_t(som.bits / 8);
    // The inner min keeps the unsigned subtraction from wrapping when de exceeds quadros.
    n = std::min(n, quadros - std::min(de, quadros));
    std::vector<std::uint8_t> saida(som.amostras.begin() + long(de * bpq), som.amostras.begin() + long((de + n) * bpq));
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from i + 1 brings the last frame to zero: n = 4 gives about 0.85, 0.5, 0.15 and
        // 0.
        const double ganho = 0.5 + 0.5 * std::cos(M_PI * double(i + 1) / double(n));
        for (std::size_t c = 0; c < std::size_t(som.canais); ++c) {
            std::uint8_t *p = saida.data() + i * bpq + c * bps;
            // Scaled towards zero, so it never leaves the sample's range.
            poe_amostra(p, som.bits, std::int32_t(std::trunc(le_amostra(p, som.bits) * ganho)));
        }
    }
    return saida;
}
