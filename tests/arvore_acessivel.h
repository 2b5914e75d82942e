#pragma once
// Walking what assistive tools see of a window.
#include <QAccessible>
#include <functional>

namespace acessibilidade_de_teste {

// Every node under `no`, depth first.
inline void percorre(QAccessibleInterface *no, const std::function<void(QAccessibleInterface *)> &f,
                     int profundidade = 0)
{
    if (!no || !no->isValid() || profundidade > 20)
        return;
    f(no);
    for (int i = 0; i < no->childCount(); ++i)
        percorre(no->child(i), f, profundidade + 1);
}

} // namespace acessibilidade_de_teste
