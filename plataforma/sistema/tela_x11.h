#pragma once
// A maximised window on an X server without a window manager. Nobody maximises it there, so
// the game sizes it itself; but Qt places windows in whole logical units, and at a fractional
// scale the screen's pixels fall between two of them (3839 x 2161 on 3840 x 2160). This sets
// the native window to the screen's own pixels and lets the server paint what Qt's drawing
// does not reach (at most a pixel row or column) in the window's background colour.
#include <QColor>

class QWidget;

namespace tela_x11 {

// Whether an X11 window manager runs (one that says so, as EWMH asks).
bool tem_gerenciador();

// Without a window manager: `janela`, shown, covers its screen exactly in device pixels, its
// uncovered edge in `fundo`. Does nothing elsewhere (Wayland, another platform, a manager).
void cobre_tela(QWidget *janela, const QColor &fundo);

} // namespace tela_x11
