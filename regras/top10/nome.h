#pragma once
// Player names in the score file: one byte a character, Windows-1252.
#include "regras/top10/recordes.h"

#include <string>
#include <vector>

inline constexpr std::size_t maximo_nome = 13;

// UTF-8 text to Windows-1252 bytes, never '?' for what the code page lacks: a letter becomes
// its nearest letter there ("Ł" "L", "Ő" "Ö", "Ж" "Ž", "Θ" "Th"); a character with no near
// letter (a Chinese or Arabic letter, an emoji, a mark left alone, a broken UTF-8 sequence) is
// left out.
std::string utf8_para_cp1252(const std::string &utf8);

// The characters of a UTF-8 text that a name slot cannot keep as they are, each once, in the
// order typed, as UTF-8. Invisible ones (joiners, direction marks, lone combining marks) are
// left out too, but not listed.
std::vector<std::string> letras_nao_guardadas(const std::string &utf8);

// One space, the typed characters (at most 13) and NUL bytes up to the end of the slot.
NomeRecorde pega_nome(const std::string &texto_utf8);

// The slot's text before its first NUL (all 16 bytes without one), as UTF-8. Bytes that
// stand for no printable character (controls, unassigned codes) read as U+FFFD, so a stored
// name can never break a table row.
std::string texto_nome(const NomeRecorde &slot);
