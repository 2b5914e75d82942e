#pragma once
// The desktop the game shows on, chosen before the application object exists: Wayland
// where Qt's Wayland plugin is installed, X11 otherwise (XWayland on a Wayland desktop
// without the plugin), and one clear line instead of Qt's abort when there is none.

#include <QSize>

namespace tela {

// The line printed when no display answers.
inline constexpr const char *sem_tela =
    "Twinfold needs a graphical desktop: no X11 or Wayland display answered.";

// Picks the platform unless QT_QPA_PLATFORM names one, and keeps Qt's platform messages
// off the terminal. Returns false, having printed sem_tela, when there is no display at all.
// A display that is named but does not answer ends the program with the same line and
// status 1 while the application object is built.
bool prepara();

// How the window's pixels reach an X server; Qt chooses once, when it connects. Plain
// requests cost a clock tick nothing more than the tick itself, shared memory costs it a
// round trip to the server (about three more wake-ups a second); but a full repaint of a
// large window through plain requests takes tens of milliseconds (a first frame, a deal,
// each dialog). On screens past this many pixels (about 1600 x 1200) shared memory wins.
inline constexpr qint64 pixels_memoria_compartilhada = 1600 * 1200;
bool usa_memoria_compartilhada(QSize tela);

// The application object is built: from now on only Qt's platform messages stay quiet.
void pronta();

} // namespace tela
