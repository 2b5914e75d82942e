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

class QWidget;

// What the controls that keys can press share. The focus their key gives them: Tab only, so
// a click never moves the focus and playing with the mouse is as before.
void da_foco_de_acionamento(QWidget *controle, Acionamento a);
// A key press on such a control: true when it was one of its keys (the event is taken, and
// `pressiona` runs, once for a key held down); false leaves the key to the window.
template<class F>
bool pressiona_por_tecla(QKeyEvent *e, Acionamento a, F pressiona)
{
    if (!tecla_aciona(e, a))
        return false;
    e->accept();
    if (!e->isAutoRepeat())
        pressiona();
    return true;
}

