#pragma once
// Which keys press a control that holds the keyboard focus, as a left click does. A control
// that takes any is reached by Tab; one that takes none never holds the focus.
#include <QKeyEvent>

enum class Acionamento {
    nenhum,          // mouse only
    espaco,          // Space
    espaco_e_enter,  // Space, Return and the keypad's Enter
};

// Whether `e` is one of the keys that press a control taking `a`, with no modifier but the
// keypad's. A key held down repeats nothing, yet it is still one of them.
bool tecla_aciona(const QKeyEvent *e, Acionamento a);
