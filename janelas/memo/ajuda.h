#pragma once
// The rules and the keys, as the page "Keys and help" shows them. This table is the one list
// of the keys: the README's table says the same, row for row, in the same order (grouped by
// the window they work in).
#include "plataforma/controles/pagina_texto.h"

#include <QList>
#include <QString>
#include <span>

namespace ajuda {

// Translation context of every text below.
inline constexpr const char *contexto = "Ajuda";

struct Tecla {
    const char *onde;   // where the key works
    const char *tecla;  // the keys, each in brackets: "[Ctrl]+[N]", "[Space] or [Enter]"
    const char *faz;    // what it does
};

// In English, as written in the source; tr() them with `contexto`.
std::span<const Tecla> teclas();
std::span<const char *const> regras();

// The keys as they read, without the brackets that mark each one.
QString sem_colchetes(QString teclas);

// The page, translated: the rules under their heading, then the keys under theirs, a group
// for each window.
QList<PaginaTexto::Bloco> blocos();

} // namespace ajuda
