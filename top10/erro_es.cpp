/*
 * Turns a failed system call's errno into a small error number, and that number into the text that
 * goes with it. do_sistema ends in de_numero, so both routes give the same wording.
 */
#include "top10/erro_es.h"

#include <cerrno>

namespace {

std::string texto_erro(int numero)
{
    switch (numero) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    default: return "I/O error " + std::to_string(numero);
    }
}

} // namespace

ErroES::ErroES(int n, const std::string &texto) : std::runtime_error(texto), numero(n) {}

ErroES ErroES::de_numero(int numero)
{
    return ErroES(numero, texto_erro(numero));
}

ErroES ErroES::do_sistema(int erro)
{
    // A code outside the cases keeps its own value: EROFS becomes 5, but EISDIR, 21 on Linux,
    // gives "I/O error 21".
    int numero = erro;
    switch (erro) {
    case ENOENT: numero = 2; break;
    case ENAMETOOLONG: case EINVAL: case ENOTDIR: numero = 3; break;
    case EMFILE: case ENFILE: numero = 4; break;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: numero = 5; break;
    case ENOSPC: case EDQUOT: case EFBIG: numero = 101; break;
    default: break;
    }
    return de_numero(numero);
}
