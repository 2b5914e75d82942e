#include "regras/top10/erro_es.h"

#include "regras/traducao.h"

#include <cerrno>

namespace {

std::string texto_erro(int numero)
{
    switch (numero) {
    case 2: return traduz("Erros", "File not found");
    case 3: return traduz("Erros", "Invalid filename");
    case 4: return traduz("Erros", "Too many open files");
    case 5: return traduz("Erros", "File access denied");
    case 100: return traduz("Erros", "Read beyond end of file");
    case 101: return traduz("Erros", "Disk full");
    default: return preenche(traduz("Erros", "I/O error %1"), {std::to_string(numero)});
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
    switch (erro) {
    case ENOENT: return de_numero(2);
    case ENAMETOOLONG: case EINVAL: case ENOTDIR: return de_numero(3);
    case EMFILE: case ENFILE: return de_numero(4);
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return de_numero(5);
    case ENOSPC: case EDQUOT: case EFBIG: return de_numero(101);
    // Any other error keeps its own number, even one that is also one of ours (EIO is 5):
    // its text must not pass for another cause.
    default: return ErroES(erro, preenche(traduz("Erros", "I/O error %1"), {std::to_string(erro)}));
    }
}
