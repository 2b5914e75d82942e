#pragma once
// The six themes of 27 faces and the 163-slot face table they fill.
#include <array>
#include <cstdint>
#include <string>

inline constexpr std::int32_t tema_quen417 = 0;
inline constexpr std::int32_t tema_letras = 27;
inline constexpr std::int32_t tema_cores = 55;
inline constexpr std::int32_t tema_paises = 82;
inline constexpr std::int32_t tema_padrao = 109;
inline constexpr std::int32_t tema_misc1 = 136;

inline constexpr std::array<std::int32_t, 6> bases_temas = {
    tema_quen417, tema_letras, tema_cores, tema_paises, tema_padrao, tema_misc1};

inline constexpr int total_slots = 163;

// Slot of the face of a pair value in a theme.
constexpr int slot_face(std::int32_t tema, std::int32_t valor) { return tema + valor; }

// Name of the face picture a slot holds ("f01" .. "f162"); empty for the one slot no theme
// uses (54, between "Letters" and "Colors").
std::string nome_face(int slot);

// Base slot of the current theme: 0 until start-up sets the Default theme, then changed
// only by the theme picker.
extern std::int32_t tema;

// The face table: the face picture name of every slot, as nome_face gives it. Filled when
// first used. The face of a card is figuras()[tema + pair value].
const std::array<std::string, total_slots> &figuras();

// What the face in a slot shows, in a few plain English words ("green apple", "letter A",
// "blue circle", "Brazil"), for screen readers and other places that name a card; distinct
// within each theme. Empty for the unused slot and outside the table.
const char *nome_falado(int slot);
