#pragma once
// For checks that something does not happen: a wait that ends once every timer of the window
// thread due within `ms` from now has fired. Qt fires due timers in the order they are due,
// however late a busy machine runs them, so this is a point in the order of events, not a
// length of time. Whether it came (it does, unless the event loop is stuck).
#include <QSignalSpy>
#include <QTimer>

inline bool depois_dos_timers(int ms)
{
    QTimer marco;
    marco.setSingleShot(true);
    marco.setTimerType(Qt::PreciseTimer);  // never early
    QSignalSpy veio(&marco, &QTimer::timeout);
    marco.start(ms);
    return veio.wait(ms + 30000);
}
