#pragma once
// The game scale: every pixel figure of the windows is in game units, and one factor,
// chosen at start-up, turns them into screen units for all four windows. It is applied as
// Qt's global scale factor, so layouts, fonts, clicks and pictures follow it alike, and a
// screen's own device pixel ratio (or QT_SCALE_FACTOR) still multiplies on top.
#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <optional>

class QScreen;

namespace escala {

// Room kept around the main window's client for its frame and title bar, in device pixels.
inline constexpr QSize moldura{8, 40};
// The same where the screen's available area takes no panels off (Wayland tells clients
// the whole output): room for a panel as well.
inline constexpr QSize moldura_e_painel{8, 72};

// The largest factor, in steps of 1/8, at which `cliente` plus the room fits `disponivel`;
// never below 1/8.
qreal fator_para(QSizeF disponivel, QSize cliente, QSize reserva = moldura);

// The game factor for a screen of device pixel ratio `razao` whose available area is
// `disponivel` (in Qt's logical units): the largest factor in steps of 1/8 of that ratio at
// which the client plus the frame room, both in device pixels, fits the device pixels. So a
// screen gives the game the same size in device pixels at 100 % and at 200 %.
qreal fator_para_tela(QSizeF disponivel, qreal razao, QSize cliente, QSize reserva = moldura);

// TWINFOLD_SCALE's value when it is a number from 0.25 to 8, otherwise nothing (the
// automatic factor applies).
std::optional<qreal> fator_pedido(const QByteArray &valor);

// Chooses the factor for `tela` (TWINFOLD_SCALE first) and applies it on top of
// QT_SCALE_FACTOR. Call once, after the application object and before any window.
void aplica(const QScreen *tela, QSize cliente);

// The game factor in effect: 1 until aplica().
qreal fator();
// Qt's own scale factor in effect: the game's times QT_SCALE_FACTOR.
qreal fator_qt();

} // namespace escala
