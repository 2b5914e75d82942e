#pragma once
// The game's look for Qt's own controls (the theme picker's tabs, button and code field,
// the message and input boxes, the result panel's name field, the menus and the hints):
// amber and cream like the card art, in the game's face, rounded glossy buttons and tabs, the
// menu's chosen item lit amber like them, and a focus ring in the colours of the game's
// own ring (dark blue outside, white inside), which stands out at least 3:1 on every ground
// these controls sit on. It only draws: every size, margin and hint is Fusion's, so a
// layout is the same pixel for pixel with either style.
#include <QPalette>
#include <QProxyStyle>

class QWidget;

class EstiloJogo : public QProxyStyle
{
    Q_OBJECT
public:
    EstiloJogo();  // on Fusion

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcao, QPainter *p,
                       const QWidget *w = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption *opcao, QPainter *p,
                     const QWidget *w = nullptr) const override;
    int styleHint(StyleHint dica, const QStyleOption *opcao = nullptr, const QWidget *w = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;
    // Menus and hints take the game's colours and face (hints through Qt's own settings).
    void polish(QWidget *w) override;
    void polish(QApplication *app) override;
    using QProxyStyle::polish;

    // The colours a window of Qt controls takes to match the game.
    static QPalette paleta();
    // Gives `janela` (and so its controls) those colours and, with `fonte`, the game's font.
    static void veste(QWidget *janela, bool fonte);

    // The focus ring's colours, the game's own ring's.
    static const QColor cor_foco_fora, cor_foco_dentro;
};
