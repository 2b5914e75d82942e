#pragma once
// What assistive tools (screen readers, through Qt accessibility and AT-SPI) see of the
// game's own controls: pictures and panels that act as buttons, labels, the board of cards,
// the spoken announcements. Each kind has its interface in an acessivel_*.cpp of its own.
#include "plataforma/acionamento.h"

#include <QAccessible>
#include <QStringList>
#include <functional>

class QObject;

namespace acessivel {

// Installs the interfaces once; every control of the game calls it when it is made.
void instala();

// Tells assistive tools that `o` changed, when one listens.
void avisa(QObject *o, QAccessible::Event evento);

// The keys a control taking `a` is pressed with, as assistive tools name them.
QStringList teclas(Acionamento a);

// Runs `clique` from the event loop: an assistive tool's press returns at once, as a click
// ends before what it opens runs (a window shown modally, a message box).
void clica_depois(QObject *alvo, std::function<void()> clique);

} // namespace acessivel
