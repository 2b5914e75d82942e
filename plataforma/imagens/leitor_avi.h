#pragma once
// Reader of uncompressed and RLE8 AVI files, standard C++ only.
// Accepts one video stream with 8-bit palettised, 24- or 32-bit frames,
// bottom-up or top-down, rows padded to 4 bytes, ##db/##dc chunks, JUNK and
// LIST rec chunks, with or without idx1; and RLE8 (8-bit, bottom-up).
// Every size read from the file is checked before use; a malformed,
// truncated, unsupported or absurdly large file throws ErroAvi.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct FilmeAvi
{
    int largura = 0, altura = 0;
    int microssegundos_por_quadro = 0;
    std::vector<std::vector<uint32_t>> quadros;  // 0xAARRGGBB, top row first
};

// The text names the file and the fault.
class ErroAvi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Limits past which a file is refused instead of allocated.
namespace limites_avi {
inline constexpr int lado_maximo = 4096;              // frame width or height
inline constexpr std::size_t quadros_maximos = 10000;
inline constexpr std::uintmax_t arquivo_maximo = 64u << 20;  // bytes
inline constexpr std::size_t pixels_maximos = 16u << 20;     // all frames decoded
}

FilmeAvi le_avi(const std::string &caminho);
FilmeAvi decodifica_avi(const uint8_t *dados, std::size_t tamanho, const std::string &nome);
