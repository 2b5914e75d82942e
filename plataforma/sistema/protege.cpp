#include "plataforma/sistema/protege.h"

#include "plataforma/controles/caixas.h"

#include <QCoreApplication>

void mostra_erro(const char *texto) noexcept
{
    try {
        // Our own texts arrive translated; one of Qt's or the library's passes unchanged.
        mensagem(QCoreApplication::translate("Erros", texto));
    } catch (...) {
        // Showing the error failed too (out of memory): nothing sensible is left to do.
    }
}
