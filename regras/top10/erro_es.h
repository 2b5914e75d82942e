#pragma once
// Input/output error: a number and the text the player sees.
#include <stdexcept>
#include <string>

class ErroES : public std::runtime_error {
public:
    ErroES(int numero, const std::string &texto);
    // The text that goes with one of our numbers (5 "File access denied", 100 "Read beyond end
    // of file", ...).
    static ErroES de_numero(int numero);
    // A system error as one of our numbers; any other keeps its number, as "I/O error n".
    static ErroES do_sistema(int erro_sistema);
    int numero;
};
