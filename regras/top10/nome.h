#pragma once
// Player names in the score file: one byte a character, Windows-1252.
#include "regras/top10/recordes.h"

#include <string>

inline constexpr std::size_t maximo_nome = 13;

// UTF-8 text to Windows-1252 bytes; a character the code page lacks (or a broken UTF-8
// sequence) becomes '?'.
std::string utf8_para_cp1252(const std::string &utf8);

// One space, the typed characters (at most 13) and NUL bytes up to the end of the slot.
NomeRecorde pega_nome(const std::string &texto_utf8);

// The slot's text before its first NUL (all 16 bytes without one), as UTF-8. Bytes that
// stand for no printable character (controls, unassigned codes) read as U+FFFD, so a stored
// name can never break a table row.
std::string texto_nome(const NomeRecorde &slot);
