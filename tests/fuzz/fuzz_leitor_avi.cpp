// Any bytes given to the AVI reader give either a well-formed film or ErroAvi naming the file.
#include "plataforma/imagens/leitor_avi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_leitor_avi: %s\n", o_que);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string nome = "fuzz.avi";
    try {
        const FilmeAvi f = decodifica_avi(dados, tamanho, nome);
        if (f.largura <= 0 || f.largura > limites_avi::lado_maximo || f.altura <= 0
            || f.altura > limites_avi::lado_maximo)
            falha("frame size out of range");
        if (f.quadros.empty() || f.quadros.size() > limites_avi::quadros_maximos)
            falha("frame count out of range");
        const size_t pixels = size_t(f.largura) * size_t(f.altura);
        for (const auto &q : f.quadros)
            if (q.size() != pixels)
                falha("frame of the wrong size");
        if (f.microssegundos_por_quadro <= 0 || f.microssegundos_por_quadro > 10000000)
            falha("frame time out of range");
        // Every pixel must be opaque: the reader never takes a byte of the file as alpha.
        for (const auto &q : f.quadros)
            for (uint32_t px : q)
                if ((px >> 24) != 0xff)
                    falha("pixel not opaque");
    } catch (const ErroAvi &e) {
        const std::string prefixo = "AVI file '" + nome + "': ";
        if (std::strncmp(e.what(), prefixo.c_str(), prefixo.size()) != 0 || std::strlen(e.what()) == prefixo.size())
            falha("error text does not name the file and the fault");
    }
    // Anything else (bad_alloc, length_error ...) escapes and libFuzzer reports it.
    return 0;
}
