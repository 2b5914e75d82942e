/*
 * Maps card slots to the faces they show, giving each a file-style name and a spoken English name.
 * Both names depend on numero_face, which turns a slot into a face number and answers 0 for a slot
 * without a face. figuras keeps the file-style names of all slots in one shared table.
 */
#include "temas/catalogo.h"

#include <cstdio>

namespace {

// What each face shows, by face number - 1 ("f01" first).
constexpr const char *nomes_falados[162] = {
    // Quen417 (hidden): f01 .. f27
    "ringed planet", "comet", "flying saucer", "alien", "galaxy", "space helmet", "satellite",
    "planet Earth", "dragon", "unicorn", "wizard hat", "potion", "crystal ball", "magic wand",
    "treasure chest", "sword", "shield", "castle tower", "ghost", "carved pumpkin", "dice",
    "chess knight", "compass", "hourglass", "volcano", "lantern", "theater masks",
    // Letters: f28 .. f54
    "letter A", "letter B", "letter C", "letter D", "letter E", "letter F", "letter G",
    "letter H", "letter I", "letter J", "letter K", "letter L", "letter M", "letter N",
    "letter O", "letter P", "letter Q", "letter R", "letter S", "letter T", "letter U",
    "letter V", "letter W", "letter X", "letter Y", "letter Z", "emblem of two cards",
    // Colors: f55 .. f81
    "blue circle", "blue square", "blue triangle", "white circle", "white square",
    "white triangle", "orange circle", "orange square", "orange triangle", "green circle",
    "green square", "green triangle", "black circle", "black square", "black triangle",
    "yellow circle", "yellow square", "yellow triangle", "red circle", "red square",
    "red triangle", "magenta circle", "magenta square", "magenta triangle", "grey circle",
    "grey square", "grey triangle",
    // Countries: f82 .. f108
    "Brazil", "France", "United States", "Germany", "Egypt", "Japan", "Nigeria", "Argentina",
    "Cameroon", "India", "Netherlands", "Switzerland", "Italy", "Jamaica", "Australia", "Spain",
    "South Korea", "Paraguay", "Israel", "Cuba", "Saudi Arabia", "Angola", "Canada", "Uruguay",
    "United Kingdom", "China", "Russia",
    // Default: f109 .. f135
    "green apple", "banana", "cherries", "carrot", "mushroom", "clownfish", "cat", "dog",
    "bird", "butterfly", "snail", "tree", "tulip", "sun", "rain cloud", "umbrella", "house",
    "car", "sailboat", "rocket", "key", "light bulb", "alarm clock", "bell", "anchor", "heart",
    "musical notes",
    // Misc1: f136 .. f162
    "strawberry", "grapes", "pizza slice", "ice cream", "birthday cake", "turtle", "frog",
    "owl", "penguin", "elephant", "ladybug", "cactus", "leaf", "snowflake", "lightning", "star",
    "crown", "diamond", "hot-air balloon", "bicycle", "airplane", "steam train", "camera",
    "scissors", "pencil", "glasses", "trophy",
};

// Face number (1 .. 162) a slot holds; 0 for the unused slot and outside the table.
int numero_face(int slot)
{
    // Slot tema_cores - 1 holds no face. Slots before it are one behind their face number (slot 0
    // is face 1), and slots after it equal theirs, so the numbers run on without a gap: slot
    // tema_cores - 2 is face tema_cores - 1, and slot tema_cores is face tema_cores.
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
    // Two digits are a minimum, not a limit: face 1 gives "f01" and face 109 gives "f109", which
    // fits the buffer with its NUL.
    std::snprintf(texto, sizeof texto, "f%02d", numero);
    return texto;
}

const char *nome_falado(int slot)
{
    const int numero = numero_face(slot);
    // Face numbers start at 1 and the table at 0. The highest number is total_slots - 1, so
    // nomes_falados needs an entry for each face up to that one; adding slots means adding names.
    // The result is a string literal, never null, and the caller must not free it.
    return numero == 0 ? "" : nomes_falados[numero - 1];
}

std::int32_t tema = 0;

const std::array<std::string, total_slots> &figuras()
{
    // Filled once, on first use, by whoever asks first; never changed afterwards.
    static const std::array<std::string, total_slots> tabela = [] {
        // The unused slot keeps its place as an empty string, so the table can be indexed by slot
        // directly. Callers get a reference to the static table, valid until the program ends, and
        // C++ runs this initializer once even if several threads ask first.
        std::array<std::string, total_slots> t;
        for (int slot = 0; slot < total_slots; ++slot)
            t[std::size_t(slot)] = nome_face(slot);
        return t;
    }();
    return tabela;
}
