#pragma once
// Texts the rules make for the player (the result line, the result panel, error messages) in
// the player's language. The rules know no toolkit: the windows hand them the translation
// function at start-up; until then, and in the rules' own tests, every text stays English.
// The build's lupdate reads traduz(context, text) as it reads QCoreApplication::translate,
// and traduzivel(context, text) as QT_TRANSLATE_NOOP.
#include <initializer_list>
#include <string>

using Tradutor = std::string (*)(const char *contexto, const char *texto);
void define_tradutor(Tradutor t);

// The text in the player's language; the English text when none is known.
std::string traduz(const char *contexto, const char *texto);

// Marks a text that is translated where it is shown (a table of names).
constexpr const char *traduzivel(const char *, const char *texto) { return texto; }

// `modelo` with %1, %2, ... replaced by the values, in one pass (a value that holds "%2"
// stays as it is).
std::string preenche(const std::string &modelo, std::initializer_list<std::string> valores);
