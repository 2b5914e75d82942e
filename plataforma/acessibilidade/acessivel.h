#pragma once
// What assistive tools (screen readers, through Qt accessibility and AT-SPI) see of the
// game's own controls: pictures and panels that act as buttons, labels, the board of cards,
// the spoken announcements, the windows. Each kind has its interface in an acessivel_*.cpp of
// its own; all of them report their places in screen pixels (AcessivelNaTela).
#include "plataforma/controles/acionamento.h"

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

namespace acessivel {

// Installs the interfaces once; every control of the game calls it when it is made.
void instala();

// Tells assistive tools that `o` changed, when one listens.
void avisa(QObject *o, QAccessible::Event evento);

// The keys a control taking `a` is pressed with, as assistive tools name them: one, since
// AT-SPI reads a list as mnemonic, shortcut and accelerator, and a screen reader would say the
// second after every name.
QStringList teclas(Acionamento a);

// Runs `clique` from the event loop: an assistive tool's press returns at once, as a click
// ends before what it opens runs (a window shown modally, a message box).
void clica_depois(QObject *alvo, std::function<void()> clique);

// `r`, in Qt's device-independent pixels of w's screen, in the screen's own pixels. The game
// scale is Qt's factor, which Qt 6.4's bridge does not take out: magnifiers and mouse and flat
// review work in the desktop's pixels.
QRect na_tela(const QWidget *w, const QRect &r);
// A point in the screen's pixels in Qt's pixels of w's screen: where an assistive tool points.
QPoint de_tela(const QWidget *w, QPoint p);

// Names or describes `w` to assistive tools without telling them of it, for a control of a
// window made hidden: a screen reader that hears of a hidden control keeps it as not visible,
// and later leaves it out of its flat review although it shows. Read by the game's interfaces
// (Qt's own controls' included), in place of an accessible name or description left empty.
void nomeia(QWidget *w, const QString &nome);
void descreve(QWidget *w, const QString &descricao);
QString nome_guardado(const QWidget *w);
QString descricao_guardada(const QWidget *w);

// What assistive tools take one of the game's texts for, where it is not a plain label (the
// heading of a panel, a paragraph of it), and the control a label names: neither is then read
// as a loose label of its window.
void define_papel(QWidget *w, QAccessible::Role papel);
QAccessible::Role papel(const QWidget *w, QAccessible::Role padrao);
void define_rotulo_de(QWidget *rotulo, QWidget *controle);
QWidget *rotulo_de(const QWidget *rotulo);

// A widget that only lays other controls out is not listed to assistive tools: its children
// take its place under its parent. So is a control the keys and assistive tools must not
// reach, with no children.
void fora_da_arvore(QWidget *w);
bool listado(const QWidget *w);
// The children of `w` as assistive tools see them (a menu open over it among them), and the
// parent they see.
QList<QWidget *> filhos(const QWidget *w);
QObject *pai(const QWidget *w);

} // namespace acessivel
