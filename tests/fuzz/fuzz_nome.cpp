// Names: any typed text makes a well-formed slot, and any 16 stored bytes read back as valid UTF-8
// without control characters, so a table row can never be broken by a stored name.
#include "regras/top10/nome.h"

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void falha(const char *o_que)
{
    std::fprintf(stderr, "fuzz_nome: %s\n", o_que);
    std::abort();
}

// Strict UTF-8 decoding (no overlong forms, no surrogates, nothing past U+10FFFF); false when the
// text is not valid UTF-8.
bool decodifica_estrito(const std::string &s, std::vector<char32_t> &saida)
{
    for (size_t i = 0; i < s.size();) {
        const auto b0 = uint8_t(s[i]);
        int extra;
        char32_t c, minimo;
        if (b0 < 0x80) { extra = 0; c = b0; minimo = 0; }
        else if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; minimo = 0x80; }
        else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; minimo = 0x800; }
        else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; minimo = 0x10000; }
        else return false;
        if (i + 1 + size_t(extra) > s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = uint8_t(s[i + size_t(k)]);
            if ((b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        saida.push_back(c);
        i += 1 + size_t(extra);
    }
    return true;
}

bool controle(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Characters Windows-1252 holds, other than its controls: they must survive a save and a load.
bool guardavel(char32_t c)
{
    static const char32_t faixa_80[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
                                        0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C,
                                        0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
                                        0x0153, 0x017E, 0x0178};
    if (!controle(c) && c <= 0xFF)
        return true;
    for (char32_t f : faixa_80)
        if (f == c)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string texto(reinterpret_cast<const char *>(dados), tamanho);

    // One byte a character: never longer than the text.
    if (utf8_para_cp1252(texto).size() > texto.size())
        falha("Windows-1252 text longer than its UTF-8");

    const NomeRecorde slot = pega_nome(texto);
    if (slot[0] != ' ')
        falha("slot does not start with a space");
    if (slot[14] != 0 || slot[15] != 0)
        falha("more than 13 characters in the slot");

    // Without a NUL typed, the whole name (up to 13 characters) shows: nothing the decoder makes
    // of a malformed sequence may end the slot early.
    if (texto.find('\0') == std::string::npos) {
        size_t ate_nul = 1;
        while (ate_nul < slot.size() && slot[ate_nul] != 0)
            ++ate_nul;
        const size_t esperado = 1 + std::min<size_t>(13, utf8_para_cp1252(texto).size());
        if (ate_nul != esperado)
            falha("a NUL appeared in the slot of a name typed without one");
    }

    // Any 16 bytes read back as valid UTF-8 without controls, one character a byte up to a NUL.
    NomeRecorde bruto{};
    for (size_t i = 0; i < bruto.size() && i < tamanho; ++i)
        bruto[i] = dados[i];
    for (const NomeRecorde &n : {slot, bruto}) {
        std::vector<char32_t> lido;
        if (!decodifica_estrito(texto_nome(n), lido))
            falha("name text is not valid UTF-8");
        size_t ate_nul = 0;
        while (ate_nul < n.size() && n[ate_nul] != 0)
            ++ate_nul;
        if (lido.size() != ate_nul)
            falha("name text is not one character a byte");
        for (char32_t c : lido)
            if (controle(c))
                falha("control character in a name text");
    }

    // A valid name of storable characters comes back as typed, cut to 13 characters.
    std::vector<char32_t> digitado;
    if (decodifica_estrito(texto, digitado)) {
        bool todos = true;
        for (char32_t c : digitado)
            todos = todos && guardavel(c);
        if (todos) {
            std::vector<char32_t> lido;
            decodifica_estrito(texto_nome(slot), lido);
            if (digitado.size() > 13)
                digitado.resize(13);
            digitado.insert(digitado.begin(), U' ');
            if (lido != digitado)
                falha("a storable name did not come back as typed");
        }
    }
    return 0;
}
