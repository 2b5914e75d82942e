#include "protege.h"

#include "caixas.h"

void mostra_erro(const char *texto) noexcept
{
    try {
        mensagem(QString::fromUtf8(texto));
    } catch (...) {
        // Showing the error failed too (out of memory): nothing sensible is left to do.
    }
}
