/*
 * Maps slots to face picture names and spoken names. Shipped themes are looked up by slot range in
 * temas_fixos, while the run-time theme has its pictures in the tail of tabela and its spoken
 * names in proprio. define_tema_proprio rewrites both, and the lookups read them on each call.
 */
#include "regras/temas/catalogo.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Proprio
{
    std::vector<std::string> nomes;
};

Proprio &proprio()
{
    static Proprio p;
    return p;
}

std::vector<std::string> &tabela()
{
    // Filled on first use; only the slots of the theme made at run time change afterwards.
    static std::vector<std::string> t = [] {
        std::vector<std::string> v(static_cast<std::size_t>(total_slots_com_proprio));
        // Stops before the run-time slots: nome_face reads those from tabela itself, which would
        // re-enter this initialisation.
        for (int slot = 0; slot < total_slots; ++slot)
            v[std::size_t(slot)] = nome_face(slot);
        return v;
    }();
    return t;
}

} // namespace

const Tema *tema_do_slot(int slot)
{
    for (const Tema &t : temas_fixos)
        if (slot >= t.base && slot < t.base + faces_por_tema)
            return &t;
    return nullptr;
}

std::string nome_face(int slot)
{
    if (slot >= tema_proprio && slot < total_slots_com_proprio)
        return tabela()[std::size_t(slot)];
    const Tema *t = tema_do_slot(slot);
    if (!t)
        return {};
    char texto[16];
    // For example, slot 30 lies in the theme with base 27 and first face 28, so it gives "f31";
    // slot 0 gives "f01".
    std::snprintf(texto, sizeof texto, "f%02d", t->primeira_face + (slot - t->base));
    return texto;
}

const char *nome_falado(int slot)
{
    if (slot >= tema_proprio && slot < total_slots_com_proprio) {
        const auto &nomes = proprio().nomes;
        const std::size_t i = std::size_t(slot - tema_proprio);
        return i < nomes.size() ? nomes[i].c_str() : "";
    }
    const Tema *t = tema_do_slot(slot);
    return t ? (*t->nomes)[std::size_t(slot - t->base)] : "";
}

std::int32_t tema = 0;

const std::vector<std::string> &figuras()
{
    return tabela();
}

void define_tema_proprio(const std::vector<std::string> &figuras_proprias,
                         const std::vector<std::string> &nomes)
{
    std::vector<std::string> &t = tabela();
    // Visits all 27 slots even when fewer names are given, so none from an earlier call survives.
    for (int k = 0; k < faces_por_tema; ++k)
        t[std::size_t(tema_proprio + k)] =
            std::size_t(k) < figuras_proprias.size() ? figuras_proprias[std::size_t(k)] : std::string();
    // Names past the 27th are dropped; a shorter list is kept short, and nome_falado answers ""
    // beyond its end.
    proprio().nomes.assign(nomes.begin(),
                           nomes.begin() + std::min<std::ptrdiff_t>(std::ssize(nomes), faces_por_tema));
}
