// converte_inteiro on any text: a value that strtol/strtoul agree with, or ErroConversao with the
// exact text the player sees, and the grammar decides which.
#include "regras/conversao.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void falha(const char *o_que, const std::string &texto)
{
    std::fprintf(stderr, "fuzz_conversao: %s for '%s'\n", o_que, texto.c_str());
    std::abort();
}

bool decimal(char c) { return c >= '0' && c <= '9'; }
bool hexa(char c) { return decimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// What the text should give, worked out independently with the C library: true and the value, or
// false when it is not a valid integer.
bool esperado(const std::string &texto, std::int32_t &valor)
{
    size_t i = texto.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    if (texto[i] == '$') {
        const std::string digitos = texto.substr(i + 1);
        if (digitos.empty())
            return false;
        for (char c : digitos)
            if (!hexa(c))
                return false;
        errno = 0;
        const unsigned long long v = std::strtoull(digitos.c_str(), nullptr, 16);
        if (errno == ERANGE || v > 0xFFFFFFFFull)
            return false;
        valor = std::int32_t(std::uint32_t(v));
        return true;
    }
    size_t j = i;
    if (texto[j] == '+' || texto[j] == '-')
        ++j;
    if (j == texto.size())
        return false;
    for (size_t k = j; k < texto.size(); ++k)
        if (!decimal(texto[k]))
            return false;
    errno = 0;
    const long long v = std::strtoll(texto.c_str() + i, nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    valor = std::int32_t(v);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string texto(reinterpret_cast<const char *>(dados), tamanho);
    std::int32_t deve = 0;
    const bool valido = esperado(texto, deve);
    try {
        const std::int32_t v = converte_inteiro(texto);
        if (!valido)
            falha("accepted an invalid integer", texto);
        if (v != deve)
            falha("value differs from the C library's", texto);
    } catch (const ErroConversao &e) {
        if (valido)
            falha("refused a valid integer", texto);
        // what() is a C string: a NUL typed in the text ends it there.
        const std::string inteiro = "'" + texto + "' is not a valid integer value";
        if (std::string(e.what()) != inteiro.c_str())
            falha("wrong error text", texto);
    }
    return 0;
}
