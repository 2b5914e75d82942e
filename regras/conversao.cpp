/*
 * Parses text into a signed 32-bit integer in one left-to-right pass: leading blanks are skipped,
 * then a "$" selects the hexadecimal loop and anything else the decimal one. Both fail by throwing
 * ErroConversao with the whole original text.
 */
#include "regras/conversao.h"

#include "regras/traducao.h"

ErroConversao::ErroConversao(const std::string &texto)
    : std::runtime_error(preenche(traduz("Erros", "'%1' is not a valid integer value"), {texto}))
{
}

namespace {

int valor_hexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t converte_inteiro(const std::string &texto)
{
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    if (i < texto.size() && texto[i] == '$') {
        ++i;
        if (i == texto.size())
            throw ErroConversao(texto);
        std::uint64_t valor = 0;
        for (; i < texto.size(); ++i) {
            const int d = valor_hexa(texto[i]);
            if (d < 0)
                throw ErroConversao(texto);
            valor = valor * 16 + std::uint64_t(d);
            // Checked after each digit, so the 64-bit accumulator cannot overflow however long the
            // text is.
            if (valor > 0xFFFFFFFFull)
                throw ErroConversao(texto);
        }
        return std::int32_t(std::uint32_t(valor));
    }
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size())
        throw ErroConversao(texto);
    std::int64_t valor = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9')
            throw ErroConversao(texto);
        valor = valor * 10 + (c - '0');
        // One past the positive maximum is let through because the sign is applied only after the
        // loop: "-2147483648" is valid, while "2147483648" is refused by the later test.
        if (valor > 2147483648LL)
            throw ErroConversao(texto);
    }
    if (negativo)
        valor = -valor;
    if (valor > 2147483647LL)
        throw ErroConversao(texto);
    return std::int32_t(valor);
}
