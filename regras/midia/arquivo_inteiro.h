// A media file read whole into memory, through the system's own calls: a C++ file stream
// would set up the standard library's locale machinery for it, pages of the library that
// then stay resident for the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bytes of the regular file at `caminho`; nothing when it cannot be opened or read, is
// not a regular file, or holds more than `maximo` bytes.
std::optional<std::vector<std::uint8_t>> le_arquivo_inteiro(const std::string &caminho, std::uintmax_t maximo);
