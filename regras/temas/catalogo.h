#pragma once
// The themes of 27 faces (the table in tabela_temas.h, and one made while the game runs) and
// the face table of slots they fill.
#include "regras/temas/tabela_temas.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The row of a shipped theme by its key; nullptr when there is none.
constexpr const Tema *tema_por_chave(std::string_view chave)
{
    for (const Tema &t : temas_fixos)
        if (chave == t.chave)
            return &t;
    return nullptr;
}

inline constexpr std::int32_t tema_quen417 = tema_por_chave("quen417")->base;
inline constexpr std::int32_t tema_letras = tema_por_chave("letras")->base;
inline constexpr std::int32_t tema_cores = tema_por_chave("cores")->base;
inline constexpr std::int32_t tema_paises = tema_por_chave("paises")->base;
inline constexpr std::int32_t tema_padrao = tema_por_chave("padrao")->base;
inline constexpr std::int32_t tema_misc1 = tema_por_chave("misc1")->base;

inline constexpr std::size_t numero_temas = std::size(temas_fixos);

// Base slots of the shipped themes, in the table's order.
inline constexpr std::array<std::int32_t, numero_temas> bases_temas = [] {
    std::array<std::int32_t, numero_temas> b{};
    for (std::size_t i = 0; i < numero_temas; ++i)
        b[i] = temas_fixos[i].base;
    return b;
}();

// Slots of the shipped themes: the one past the last theme's last face.
inline constexpr int total_slots = [] {
    int fim = 0;
    for (const Tema &t : temas_fixos)
        fim = t.base + faces_por_tema > fim ? t.base + faces_por_tema : fim;
    return fim;
}();

// The theme made while the game runs (the player's own pictures) fills the 27 slots after
// the shipped ones.
inline constexpr std::int32_t tema_proprio = total_slots;
inline constexpr int total_slots_com_proprio = total_slots + faces_por_tema;

// Slot of the face of a pair value in a theme.
constexpr int slot_face(std::int32_t tema, std::int32_t valor) { return tema + valor; }

// The shipped theme whose faces hold a slot; nullptr for a slot no shipped theme uses.
const Tema *tema_do_slot(int slot);

// Name of the face picture a slot holds ("f01" .. "f162" for the shipped themes, the names
// given to define_tema_proprio after them); empty for a slot no theme uses (54, between
// "Letters" and "Colors").
std::string nome_face(int slot);

// Base slot of the current theme: 0 until start-up sets the Default theme, then changed
// only by the theme picker (and back to Default when the player's pictures are gone).
extern std::int32_t tema;

// The face table: the face picture name of every slot, as nome_face gives it. The face of
// a card is figuras()[tema + pair value]. The slots of the theme made while the game runs
// change with each define_tema_proprio.
const std::vector<std::string> &figuras();

// What the face in a slot shows, in a few plain English words ("green apple", "letter A",
// "blue circle", "Brazil"), or the name given for a face of the player's own; for screen
// readers and other places that name a card; distinct within each theme. Empty for the
// unused slot and outside the table. Valid until the next define_tema_proprio.
const char *nome_falado(int slot);

// Fills the theme made while the game runs: 27 picture names (plain words the picture
// store knows them by) and 27 spoken names. Fewer leave the rest of its slots empty.
void define_tema_proprio(const std::vector<std::string> &figuras_proprias,
                         const std::vector<std::string> &nomes);
