#include "regras/temas/catalogo.h"

#include "regras/traducao.h"

#include <cstdio>

namespace {

// What each face shows, by face number - 1 ("f01" first).
constexpr const char *nomes_falados[162] = {
    // Quen417 (hidden): f01 .. f27
    traduzivel("Faces", "ringed planet"), traduzivel("Faces", "comet"),
    traduzivel("Faces", "flying saucer"), traduzivel("Faces", "alien"), traduzivel("Faces", "galaxy"),
    traduzivel("Faces", "space helmet"), traduzivel("Faces", "satellite"),
    traduzivel("Faces", "planet Earth"), traduzivel("Faces", "dragon"), traduzivel("Faces", "unicorn"),
    traduzivel("Faces", "wizard hat"), traduzivel("Faces", "potion"),
    traduzivel("Faces", "crystal ball"), traduzivel("Faces", "magic wand"),
    traduzivel("Faces", "treasure chest"), traduzivel("Faces", "sword"), traduzivel("Faces", "shield"),
    traduzivel("Faces", "castle tower"), traduzivel("Faces", "ghost"),
    traduzivel("Faces", "carved pumpkin"), traduzivel("Faces", "dice"),
    traduzivel("Faces", "chess knight"), traduzivel("Faces", "compass"),
    traduzivel("Faces", "hourglass"), traduzivel("Faces", "volcano"), traduzivel("Faces", "lantern"),
    traduzivel("Faces", "theater masks"),
    // Letters: f28 .. f54
    traduzivel("Faces", "letter A"), traduzivel("Faces", "letter B"), traduzivel("Faces", "letter C"),
    traduzivel("Faces", "letter D"), traduzivel("Faces", "letter E"), traduzivel("Faces", "letter F"),
    traduzivel("Faces", "letter G"),
    traduzivel("Faces", "letter H"), traduzivel("Faces", "letter I"), traduzivel("Faces", "letter J"),
    traduzivel("Faces", "letter K"), traduzivel("Faces", "letter L"), traduzivel("Faces", "letter M"),
    traduzivel("Faces", "letter N"),
    traduzivel("Faces", "letter O"), traduzivel("Faces", "letter P"), traduzivel("Faces", "letter Q"),
    traduzivel("Faces", "letter R"), traduzivel("Faces", "letter S"), traduzivel("Faces", "letter T"),
    traduzivel("Faces", "letter U"),
    traduzivel("Faces", "letter V"), traduzivel("Faces", "letter W"), traduzivel("Faces", "letter X"),
    traduzivel("Faces", "letter Y"), traduzivel("Faces", "letter Z"),
    traduzivel("Faces", "emblem of two cards"),
    // Colors: f55 .. f81
    traduzivel("Faces", "blue circle"), traduzivel("Faces", "blue square"),
    traduzivel("Faces", "blue triangle"), traduzivel("Faces", "white circle"),
    traduzivel("Faces", "white square"),
    traduzivel("Faces", "white triangle"), traduzivel("Faces", "orange circle"),
    traduzivel("Faces", "orange square"), traduzivel("Faces", "orange triangle"),
    traduzivel("Faces", "green circle"),
    traduzivel("Faces", "green square"), traduzivel("Faces", "green triangle"),
    traduzivel("Faces", "black circle"), traduzivel("Faces", "black square"),
    traduzivel("Faces", "black triangle"),
    traduzivel("Faces", "yellow circle"), traduzivel("Faces", "yellow square"),
    traduzivel("Faces", "yellow triangle"), traduzivel("Faces", "red circle"),
    traduzivel("Faces", "red square"),
    traduzivel("Faces", "red triangle"), traduzivel("Faces", "magenta circle"),
    traduzivel("Faces", "magenta square"), traduzivel("Faces", "magenta triangle"),
    traduzivel("Faces", "grey circle"),
    traduzivel("Faces", "grey square"), traduzivel("Faces", "grey triangle"),
    // Countries: f82 .. f108
    traduzivel("Faces", "Brazil"), traduzivel("Faces", "France"), traduzivel("Faces", "United States"),
    traduzivel("Faces", "Germany"), traduzivel("Faces", "Egypt"), traduzivel("Faces", "Japan"),
    traduzivel("Faces", "Nigeria"), traduzivel("Faces", "Argentina"),
    traduzivel("Faces", "Cameroon"), traduzivel("Faces", "India"), traduzivel("Faces", "Netherlands"),
    traduzivel("Faces", "Switzerland"), traduzivel("Faces", "Italy"), traduzivel("Faces", "Jamaica"),
    traduzivel("Faces", "Australia"), traduzivel("Faces", "Spain"),
    traduzivel("Faces", "South Korea"), traduzivel("Faces", "Paraguay"), traduzivel("Faces", "Israel"),
    traduzivel("Faces", "Cuba"), traduzivel("Faces", "Saudi Arabia"), traduzivel("Faces", "Angola"),
    traduzivel("Faces", "Canada"), traduzivel("Faces", "Uruguay"),
    traduzivel("Faces", "United Kingdom"), traduzivel("Faces", "China"), traduzivel("Faces", "Russia"),
    // Default: f109 .. f135
    traduzivel("Faces", "green apple"), traduzivel("Faces", "banana"), traduzivel("Faces", "cherries"),
    traduzivel("Faces", "carrot"), traduzivel("Faces", "mushroom"), traduzivel("Faces", "clownfish"),
    traduzivel("Faces", "cat"), traduzivel("Faces", "dog"),
    traduzivel("Faces", "bird"), traduzivel("Faces", "butterfly"), traduzivel("Faces", "snail"),
    traduzivel("Faces", "tree"), traduzivel("Faces", "tulip"), traduzivel("Faces", "sun"),
    traduzivel("Faces", "rain cloud"), traduzivel("Faces", "umbrella"), traduzivel("Faces", "house"),
    traduzivel("Faces", "car"), traduzivel("Faces", "sailboat"), traduzivel("Faces", "rocket"),
    traduzivel("Faces", "key"), traduzivel("Faces", "light bulb"), traduzivel("Faces", "alarm clock"),
    traduzivel("Faces", "bell"), traduzivel("Faces", "anchor"), traduzivel("Faces", "heart"),
    traduzivel("Faces", "musical notes"),
    // Misc1: f136 .. f162
    traduzivel("Faces", "strawberry"), traduzivel("Faces", "grapes"),
    traduzivel("Faces", "pizza slice"), traduzivel("Faces", "ice cream"),
    traduzivel("Faces", "birthday cake"), traduzivel("Faces", "turtle"), traduzivel("Faces", "frog"),
    traduzivel("Faces", "owl"), traduzivel("Faces", "penguin"), traduzivel("Faces", "elephant"),
    traduzivel("Faces", "ladybug"), traduzivel("Faces", "cactus"), traduzivel("Faces", "leaf"),
    traduzivel("Faces", "snowflake"), traduzivel("Faces", "lightning"), traduzivel("Faces", "star"),
    traduzivel("Faces", "crown"), traduzivel("Faces", "diamond"),
    traduzivel("Faces", "hot-air balloon"), traduzivel("Faces", "bicycle"),
    traduzivel("Faces", "airplane"), traduzivel("Faces", "steam train"), traduzivel("Faces", "camera"),
    traduzivel("Faces", "scissors"), traduzivel("Faces", "pencil"), traduzivel("Faces", "glasses"),
    traduzivel("Faces", "trophy"),
};

// Face number (1 .. 162) a slot holds; 0 for the unused slot and outside the table.
int numero_face(int slot)
{
    if (slot >= 0 && slot < tema_cores - 1)
        return slot + 1;
    if (slot >= tema_cores && slot < total_slots)
        return slot;
    return 0;
}

} // namespace

std::string nome_face(int slot)
{
    const int numero = numero_face(slot);
    if (numero == 0)
        return {};
    char texto[8];
    std::snprintf(texto, sizeof texto, "f%02d", numero);
    return texto;
}

const char *nome_falado(int slot)
{
    const int numero = numero_face(slot);
    return numero == 0 ? "" : nomes_falados[numero - 1];
}

std::int32_t tema = 0;

const std::array<std::string, total_slots> &figuras()
{
    // Filled once, on first use, by whoever asks first; never changed afterwards.
    static const std::array<std::string, total_slots> tabela = [] {
        std::array<std::string, total_slots> t;
        for (int slot = 0; slot < total_slots; ++slot)
            t[std::size_t(slot)] = nome_face(slot);
        return t;
    }();
    return tabela;
}
