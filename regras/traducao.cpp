/*
 * Holds the one translation function that traduz calls, and fills numbered placeholders in texts.
 */
#include "regras/traducao.h"

#include <vector>

namespace {
Tradutor tradutor = nullptr;
} // namespace

void define_tradutor(Tradutor t)
{
    tradutor = t;
}

std::string traduz(const char *contexto, const char *texto)
{
    return tradutor ? tradutor(contexto, texto) : std::string(texto);
}

std::string preenche(const std::string &modelo, std::initializer_list<std::string> valores)
{
    const std::vector<std::string> v(valores);
    std::string saida;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        // Only one digit counts, so "%10" is value 1 followed by "0". A placeholder with no value,
        // or a lone '%', is copied as it stands.
        if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const std::size_t n = std::size_t(modelo[i + 1] - '1');
            if (n < v.size()) {
                saida += v[n];
                ++i;
                continue;
            }
        }
        saida += c;
    }
    return saida;
}
