#pragma once
// Qt accessibility switched on inside a test, as a screen reader switches it on for the
// game (offscreen nothing does), and the events the windows raise recorded in order.
#include "arvore_acessivel.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <functional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

struct EventoAcessivel {
    QAccessible::Event tipo;
    QPointer<QObject> objeto;
    QString nome;  // the object's accessible name when the event came
};

namespace acessibilidade_de_teste {

inline QList<EventoAcessivel> &eventos()
{
    static QList<EventoAcessivel> lista;
    return lista;
}

inline bool &gravando()
{
    static bool g = false;
    return g;
}

// Switches accessibility on and records every event from then on; false where the platform
// has none.
inline bool liga()
{
    QPlatformIntegration *integracao = QGuiApplicationPrivate::platformIntegration();
    if (!integracao || !integracao->accessibility())
        return false;
    integracao->accessibility()->setActive(true);
    QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
        if (!gravando())
            return;
        EventoAcessivel ev{e->type(), e->object(), QString()};
        // Names only of events about what something is or says: objects being made or
        // destroyed are not asked anything.
        switch (e->type()) {
        case QAccessible::NameChanged:
        case QAccessible::ObjectShow:
        case QAccessible::Focus:
            if (QAccessibleInterface *i = e->accessibleInterface())
                ev.nome = i->text(QAccessible::Name);
            break;
        default:
            break;
        }
        eventos().append(ev);
    });
    gravando() = true;
    return QAccessible::isActive();
}

inline void desliga()
{
    gravando() = false;
    eventos().clear();
}

inline QList<QAccessibleInterface *> nos(QObject *raiz)
{
    QList<QAccessibleInterface *> lista;
    percorre(QAccessible::queryAccessibleInterface(raiz), [&](QAccessibleInterface *n) { lista << n; });
    return lista;
}

} // namespace acessibilidade_de_teste
