// Any bytes given to the WAV reader give either nothing or samples the sound card can take:
// a known format, whole frames only, never more bytes than were given.
#include "regras/midia/som_wav.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_som_wav: %s\n", o_que);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::optional<SomWav> s = decodifica_wav(dados, tamanho);
    if (!s)
        return 0;
    if (s->canais < 1 || s->canais > 8)
        falha("channel count out of range");
    if (s->bits != 8 && s->bits != 16 && s->bits != 24 && s->bits != 32)
        falha("sample size not one the sound card takes");
    if (s->taxa < 1000 || s->taxa > 384000)
        falha("rate out of range");
    if (s->amostras.empty() || s->amostras.size() % s->bytes_por_quadro() != 0)
        falha("samples not whole frames");
    if (s->amostras.size() + 44 > tamanho)  // RIFF, format and data headers come first
        falha("more samples than bytes given");
    return 0;
}
