#pragma once
// The start of an observer preloaded into the real game (LD_PRELOAD): from the game's first
// event loop on, `passo` runs every 10 ms on the window thread, the session's clock started.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

inline void liga_passos(QElapsedTimer &desde, void (*passo)())
{
    // Called while QCoreApplication's part is built, before the QApplication part: no cast yet.
    // The timer waits for the first event loop: the event dispatcher does not exist yet.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&desde, passo] {
            desde.start();
            auto *t = new QTimer(QCoreApplication::instance());
            t->setInterval(10);
            QObject::connect(t, &QTimer::timeout, t, passo);
            t->start();
        },
        Qt::QueuedConnection);
}
