#pragma once
// A sound cue's samples, read from an uncompressed PCM WAV file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SomWav
{
    int canais = 0;   // 1 to 8, interleaved
    int taxa = 0;     // frames per second
    int bits = 0;     // per sample: 8 (unsigned), 16, 24 or 32 (signed, little-endian)
    std::vector<std::uint8_t> amostras;  // whole frames only, as stored in the file

    std::size_t bytes_por_quadro() const { return std::size_t(canais) * std::size_t(bits / 8); }
    std::size_t quadros() const { return amostras.size() / bytes_por_quadro(); }
};

namespace limites_wav {
inline constexpr std::size_t arquivo_maximo = 64u << 20;  // a cue is seconds long, not minutes
}

// The samples of a whole PCM WAV, or nothing: not RIFF/WAVE, not PCM, a chunk cut short,
// no sample before the end, a format no sound card takes. Bytes after the data chunk
// are ignored.
std::optional<SomWav> decodifica_wav(const std::uint8_t *dados, std::size_t tamanho);

// The same from a file; nothing when it cannot be read or is over the size limit.
std::optional<SomWav> le_wav(const std::string &caminho);
