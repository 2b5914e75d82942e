#pragma once
// Text to a signed 32-bit integer, the way the maintenance boxes read their answers.
#include <cstdint>
#include <stdexcept>
#include <string>

class ErroConversao : public std::runtime_error {
public:
    explicit ErroConversao(const std::string &texto);
};

// Leading blanks, then either an optional "+"/"-" and decimal digits or "$" and hexadecimal
// digits, and nothing after them. Decimal values must fit in 32 signed bits; hexadecimal
// takes up to 32 bits and reads them as a signed value ("$FFFFFFFF" is -1).
std::int32_t converte_inteiro(const std::string &texto);
