#pragma once
// The theme table: one row per theme the game ships, in the order of the picker's tabs.
// The face catalogue, the picker, the pre-render rule (assets/CMakeLists.txt reads the rows'
// first three fields, so keep each row's opening on one line as written) and the measuring
// tools all read it. A new theme is a row here, its pictures f<first>.. f<first + 26> under
// assets/, its names' translations and its tests.
#include "regras/traducao.h"

#include <array>
#include <cstdint>

inline constexpr int faces_por_tema = 27;

// What each face of a theme shows, in a few plain English words, distinct within the theme.
using NomesFalados = std::array<const char *, faces_por_tema>;

struct Tema
{
    const char *chave;          // short name: the pre-render folder, the tools' arguments
    std::int32_t base;          // slot of its first face
    int primeira_face;          // number of its first face picture ("f<number>")
    const char *legenda;        // tab caption (translated in context "Ttemas")
    const char *cabecalho;      // heading on its sheet (likewise)
    int x, y;                   // the heading's place on the sheet
    bool oculto;                // reached only once the access code is accepted
    const NomesFalados *nomes;  // translated in context "Faces"
};

inline constexpr NomesFalados nomes_quen417 = {
    traduzivel("Faces", "ringed planet"), traduzivel("Faces", "comet"),
    traduzivel("Faces", "flying saucer"), traduzivel("Faces", "alien"),
    traduzivel("Faces", "galaxy"), traduzivel("Faces", "space helmet"),
    traduzivel("Faces", "satellite"), traduzivel("Faces", "planet Earth"),
    traduzivel("Faces", "dragon"), traduzivel("Faces", "unicorn"),
    traduzivel("Faces", "wizard hat"), traduzivel("Faces", "potion"),
    traduzivel("Faces", "crystal ball"), traduzivel("Faces", "magic wand"),
    traduzivel("Faces", "treasure chest"), traduzivel("Faces", "sword"),
    traduzivel("Faces", "shield"), traduzivel("Faces", "castle tower"),
    traduzivel("Faces", "ghost"), traduzivel("Faces", "carved pumpkin"),
    traduzivel("Faces", "dice"), traduzivel("Faces", "chess knight"),
    traduzivel("Faces", "compass"), traduzivel("Faces", "hourglass"),
    traduzivel("Faces", "volcano"), traduzivel("Faces", "lantern"),
    traduzivel("Faces", "theater masks"),
};
inline constexpr NomesFalados nomes_letras = {
    traduzivel("Faces", "letter A"), traduzivel("Faces", "letter B"),
    traduzivel("Faces", "letter C"), traduzivel("Faces", "letter D"),
    traduzivel("Faces", "letter E"), traduzivel("Faces", "letter F"),
    traduzivel("Faces", "letter G"), traduzivel("Faces", "letter H"),
    traduzivel("Faces", "letter I"), traduzivel("Faces", "letter J"),
    traduzivel("Faces", "letter K"), traduzivel("Faces", "letter L"),
    traduzivel("Faces", "letter M"), traduzivel("Faces", "letter N"),
    traduzivel("Faces", "letter O"), traduzivel("Faces", "letter P"),
    traduzivel("Faces", "letter Q"), traduzivel("Faces", "letter R"),
    traduzivel("Faces", "letter S"), traduzivel("Faces", "letter T"),
    traduzivel("Faces", "letter U"), traduzivel("Faces", "letter V"),
    traduzivel("Faces", "letter W"), traduzivel("Faces", "letter X"),
    traduzivel("Faces", "letter Y"), traduzivel("Faces", "letter Z"),
    traduzivel("Faces", "emblem of two cards"),
};
inline constexpr NomesFalados nomes_cores = {
    traduzivel("Faces", "blue circle"), traduzivel("Faces", "blue square"),
    traduzivel("Faces", "blue triangle"), traduzivel("Faces", "white circle"),
    traduzivel("Faces", "white square"), traduzivel("Faces", "white triangle"),
    traduzivel("Faces", "orange circle"), traduzivel("Faces", "orange square"),
    traduzivel("Faces", "orange triangle"), traduzivel("Faces", "green circle"),
    traduzivel("Faces", "green square"), traduzivel("Faces", "green triangle"),
    traduzivel("Faces", "black circle"), traduzivel("Faces", "black square"),
    traduzivel("Faces", "black triangle"), traduzivel("Faces", "yellow circle"),
    traduzivel("Faces", "yellow square"), traduzivel("Faces", "yellow triangle"),
    traduzivel("Faces", "red circle"), traduzivel("Faces", "red square"),
    traduzivel("Faces", "red triangle"), traduzivel("Faces", "magenta circle"),
    traduzivel("Faces", "magenta square"), traduzivel("Faces", "magenta triangle"),
    traduzivel("Faces", "grey circle"), traduzivel("Faces", "grey square"),
    traduzivel("Faces", "grey triangle"),
};
inline constexpr NomesFalados nomes_paises = {
    traduzivel("Faces", "Brazil"), traduzivel("Faces", "France"),
    traduzivel("Faces", "United States"), traduzivel("Faces", "Germany"),
    traduzivel("Faces", "Egypt"), traduzivel("Faces", "Japan"), traduzivel("Faces", "Nigeria"),
    traduzivel("Faces", "Argentina"), traduzivel("Faces", "Cameroon"), traduzivel("Faces", "India"),
    traduzivel("Faces", "Netherlands"), traduzivel("Faces", "Switzerland"),
    traduzivel("Faces", "Italy"), traduzivel("Faces", "Jamaica"), traduzivel("Faces", "Australia"),
    traduzivel("Faces", "Spain"), traduzivel("Faces", "South Korea"),
    traduzivel("Faces", "Paraguay"), traduzivel("Faces", "Israel"), traduzivel("Faces", "Cuba"),
    traduzivel("Faces", "Saudi Arabia"), traduzivel("Faces", "Angola"),
    traduzivel("Faces", "Canada"), traduzivel("Faces", "Uruguay"),
    traduzivel("Faces", "United Kingdom"), traduzivel("Faces", "China"),
    traduzivel("Faces", "Russia"),
};
inline constexpr NomesFalados nomes_padrao = {
    traduzivel("Faces", "green apple"), traduzivel("Faces", "banana"),
    traduzivel("Faces", "cherries"), traduzivel("Faces", "carrot"), traduzivel("Faces", "mushroom"),
    traduzivel("Faces", "clownfish"), traduzivel("Faces", "cat"), traduzivel("Faces", "dog"),
    traduzivel("Faces", "bird"), traduzivel("Faces", "butterfly"), traduzivel("Faces", "snail"),
    traduzivel("Faces", "tree"), traduzivel("Faces", "tulip"), traduzivel("Faces", "sun"),
    traduzivel("Faces", "rain cloud"), traduzivel("Faces", "umbrella"),
    traduzivel("Faces", "house"), traduzivel("Faces", "car"), traduzivel("Faces", "sailboat"),
    traduzivel("Faces", "rocket"), traduzivel("Faces", "key"), traduzivel("Faces", "light bulb"),
    traduzivel("Faces", "alarm clock"), traduzivel("Faces", "bell"), traduzivel("Faces", "anchor"),
    traduzivel("Faces", "heart"), traduzivel("Faces", "musical notes"),
};
inline constexpr NomesFalados nomes_misc1 = {
    traduzivel("Faces", "strawberry"), traduzivel("Faces", "grapes"),
    traduzivel("Faces", "pizza slice"), traduzivel("Faces", "ice cream"),
    traduzivel("Faces", "birthday cake"), traduzivel("Faces", "turtle"),
    traduzivel("Faces", "frog"), traduzivel("Faces", "owl"), traduzivel("Faces", "penguin"),
    traduzivel("Faces", "elephant"), traduzivel("Faces", "ladybug"), traduzivel("Faces", "cactus"),
    traduzivel("Faces", "leaf"), traduzivel("Faces", "snowflake"), traduzivel("Faces", "lightning"),
    traduzivel("Faces", "star"), traduzivel("Faces", "crown"), traduzivel("Faces", "diamond"),
    traduzivel("Faces", "hot-air balloon"), traduzivel("Faces", "bicycle"),
    traduzivel("Faces", "airplane"), traduzivel("Faces", "steam train"),
    traduzivel("Faces", "camera"), traduzivel("Faces", "scissors"), traduzivel("Faces", "pencil"),
    traduzivel("Faces", "glasses"), traduzivel("Faces", "trophy"),
};

// Bases must not overlap: slot 54, between Letters and Colors, belongs to no theme.
inline constexpr Tema temas_fixos[] = {
    {"padrao", 109, 109, traduzivel("Ttemas", "Default"), traduzivel("Ttemas", "Default theme"),
     112, 32, false, &nomes_padrao},
    {"quen417", 0, 1, traduzivel("Ttemas", "Quen417"), traduzivel("Ttemas", "Quen417"),
     120, 32, true, &nomes_quen417},
    {"letras", 27, 28, traduzivel("Ttemas", "Letters"), traduzivel("Ttemas", "Alphabet theme"),
     112, 32, false, &nomes_letras},
    {"cores", 55, 55, traduzivel("Ttemas", "Colors"), traduzivel("Ttemas", "Colors & Shapes"),
     112, 32, false, &nomes_cores},
    {"paises", 82, 82, traduzivel("Ttemas", "Countries"),
     traduzivel("Ttemas", "Some countries of the World"), 91, 33, false, &nomes_paises},
    {"misc1", 136, 136, traduzivel("Ttemas", "Misc1"), traduzivel("Ttemas", "Miscelaneous theme 1"),
     112, 32, false, &nomes_misc1},
};
