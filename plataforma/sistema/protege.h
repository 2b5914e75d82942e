#pragma once
// The error boundary. Every event handler of every window runs through
// protege(): an exception ends that handler, its text is shown in the message
// box and the program goes on with the state reached. Qt itself is built
// without exception support, so nothing may unwind through its frames.
#include <QObject>
#include <exception>
#include <utility>

// Shows the text of an error that ended a handler. Never throws.
void mostra_erro(const char *texto) noexcept;

template<class F>
void protege(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception &e) {
        mostra_erro(e.what());
    } catch (...) {
        mostra_erro(QT_TRANSLATE_NOOP("Erros", "Unknown error"));
    }
}

// connect() with the handler run through protege(). The handler takes no
// arguments; whatever the signal carries is dropped.
template<class S, class Sig, class F>
QMetaObject::Connection liga(S *origem, Sig sinal, const QObject *contexto, F f)
{
    return QObject::connect(origem, sinal, contexto, [f = std::move(f)]() mutable { protege(f); });
}
