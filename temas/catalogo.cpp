#include "temas/catalogo.h"

#include <cstdio>

std::string nome_face(int slot)
{
    int numero = 0;
    if (slot >= 0 && slot < tema_cores - 1)
        numero = slot + 1;
    else if (slot >= tema_cores && slot < total_slots)
        numero = slot;
    if (numero == 0)
        return {};
    char texto[8];
    std::snprintf(texto, sizeof texto, "f%02d", numero);
    return texto;
}
