/*
 * Converts player names between UTF-8 and the 16-byte slots of the score file. Text coming in is
 * read one code point at a time by proximo_utf8, and byte_cp1252 decides whether the code page
 * holds it. pega_nome builds a slot from the converted bytes; texto_nome goes back through
 * caractere_cp1252 and poe_utf8. Malformed text stops nothing: it turns into U+FFFD and the loops
 * go on.
 */
#include "regras/top10/nome.h"

#include "regras/top10/letras_proximas.h"

#include <algorithm>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page assigns nothing.
constexpr char32_t faixa_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t substituto = 0xFFFD;

// Outside 0x80..0x9F a byte equals its code point, so only that range needs the table: 0x80 gives
// U+20AC, 0x41 gives U+0041. An unassigned byte such as 0x81 gives 0, the same as a real NUL.
char32_t caractere_cp1252(std::uint8_t b)
{
    if (b >= 0x80 && b <= 0x9F)
        return faixa_80[b - 0x80];
    return b;
}

// The character's own byte; -1 when the code page lacks it.
int byte_cp1252(char32_t c)
{
    // Code points 0x80..0x9F fail this test: they are control codes, not the characters those
    // bytes stand for, so they fall through the table to -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (faixa_80[i] == c && c != 0)
            return 0x80 + i;
    return -1;
}

// Characters nobody sees: combining marks left alone, joiners, direction marks, variation
// selectors, byte order marks.
bool invisivel(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
           || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x200B && c <= 0x200F)
           || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F)
           || c == 0xFEFF;
}

void poe_utf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text; a malformed sequence yields U+FFFD and skips one byte.
char32_t proximo_utf8(const std::string &s, std::size_t &i)
{
    const auto b0 = std::uint8_t(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; }
    else return substituto;
    // i already stands past the lead byte, so this catches a sequence cut off by the end of the
    // text before the loop reads beyond it.
    if (i + std::size_t(extra) > s.size())
        return substituto;
    for (int k = 0; k < extra; ++k) {
        const auto b = std::uint8_t(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80)
            return substituto;
        c = (c << 6) | (b & 0x3F);
    }
    // An overlong form is malformed too: it would let "\xC0\x80" put a NUL inside a name.
    if (c < (extra == 1 ? 0x80u : extra == 2 ? 0x800u : 0x10000u))
        return substituto;
    // Only a whole, valid sequence moves i past its continuation bytes. After a failure they are
    // read again as lead bytes: E2 82 41 gives U+FFFD, U+FFFD, "A".
    i += std::size_t(extra);
    return c;
}

} // namespace

std::string utf8_para_cp1252(const std::string &utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = proximo_utf8(utf8, i);
        if (const int b = byte_cp1252(c); b >= 0)
            bytes += char(b);
        else
            bytes += letra_proxima(c);
    }
    return bytes;
}

std::vector<std::string> letras_nao_guardadas(const std::string &utf8)
{
    std::vector<std::string> letras;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = proximo_utf8(utf8, i);
        if (byte_cp1252(c) >= 0 || invisivel(c))
            continue;
        std::string letra;
        poe_utf8(letra, c);
        if (std::find(letras.begin(), letras.end(), letra) == letras.end())
            letras.push_back(letra);
    }
    return letras;
}

NomeRecorde pega_nome(const std::string &texto_utf8)
{
    NomeRecorde nome{};
    nome[0] = ' ';
    const std::string bytes = utf8_para_cp1252(texto_utf8);
    // The limit counts converted bytes, not typed characters: a letter replaced by "Th" uses two
    // of the 13. The longest name ends at index 13, so at least two NULs close the slot.
    const std::size_t n = std::min(bytes.size(), maximo_nome);
    for (std::size_t k = 0; k < n; ++k)
        nome[k + 1] = std::uint8_t(bytes[k]);
    return nome;
}

std::string texto_nome(const NomeRecorde &slot)
{
    std::string texto;
    for (std::uint8_t b : slot) {
        if (b == 0)
            break;
        char32_t c = caractere_cp1252(b);
        if (c == 0 || c < 0x20 || c == 0x7F)
            c = substituto;
        poe_utf8(texto, c);
    }
    return texto;
}
