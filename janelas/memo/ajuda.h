#pragma once
// The rules and the keys, as the page "Keys and help" shows them. This table is the one list
// of the keys: the README's table says the same, row for row.
#include <QString>
#include <span>

namespace ajuda {

// Translation context of every text below.
inline constexpr const char *contexto = "Ajuda";

struct Tecla {
    const char *onde;   // where the key works
    const char *tecla;  // the key
    const char *faz;    // what it does
};

// In English, as written in the source; tr() them with `contexto`.
std::span<const Tecla> teclas();
std::span<const char *const> regras();

// The page, translated: a title, the rules in paragraphs and the table of keys.
QString pagina();

} // namespace ajuda
