/*
 * Both entry points throw ErroAvi, its text starting with the caller's path or name.
 */
#include "leitor_avi.h"

FilmeAvi le_avi(const std::string &caminho)
{
    throw ErroAvi(caminho + ": AVI reader not ready");
}

FilmeAvi decodifica_avi(const uint8_t *, std::size_t, const std::string &nome)
{
    throw ErroAvi(nome + ": AVI reader not ready");
}
