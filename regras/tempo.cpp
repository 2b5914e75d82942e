#include "regras/tempo.h"

namespace {

std::string dois_digitos(std::int32_t v)
{
    std::string texto = std::to_string(v);
    if (v < 10)
        texto.insert(texto.begin(), '0');
    return texto;
}

} // namespace

std::string texto_minutos_segundos(std::int32_t minutos, std::int32_t segundos)
{
    return std::to_string(minutos) + (segundos < 10 ? ":0" : ":") + std::to_string(segundos);
}

std::string texto_tempo(std::int32_t valor)
{
    // No game takes a negative time, but a damaged file holds any value: the sign goes once in
    // front of the minutes and seconds of its size, so the digits stay whole.
    if (valor < 0) {
        const std::int64_t tamanho = -std::int64_t(valor);
        return "-" + texto_minutos_segundos(std::int32_t(tamanho / 100), std::int32_t(tamanho % 100));
    }
    return texto_minutos_segundos(valor / 100, valor % 100);
}

std::string texto_relogio(std::int32_t horas, std::int32_t minutos, std::int32_t segundos)
{
    if (horas == 0)
        return std::to_string(minutos) + ":" + dois_digitos(segundos);
    return std::to_string(horas) + ":" + dois_digitos(minutos) + ":" + dois_digitos(segundos);
}

std::int32_t soma32(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

std::int32_t multiplica32(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}
