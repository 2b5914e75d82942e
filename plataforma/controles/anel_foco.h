#pragma once
// The keyboard focus ring of one window, drawn over the game's own control that holds the
// focus there (over its focused cell, on a board). It shows once a key is pressed and hides
// at the next mouse click, in any window of the game, so mouse play looks as it always did;
// a window under a modal one shows none. Qt's own controls (edits, buttons, tabs) keep their
// own focus marks.
//
// It derives from QFocusFrame, which assistive tools skip, so no window lists an unnamed
// extra control; it places and sizes itself, though, and tracks no widget of its own.
#include <QFocusFrame>

class QPainter;

class AnelFoco : public QFocusFrame
{
    Q_OBJECT
public:
    // Ring drawn in game units: 2 dark blue pixels outside, 1 white inside, so one of them
    // stands out on light and dark ground alike.
    static constexpr int espessura = 3;

    // `janela`: a top-level window; the ring lives on it, above its other children.
    explicit AnelFoco(QWidget *janela);
    ~AnelFoco() override;

    // Puts the ring of w's window where that window's focus is now. Controls call it after a
    // change no event shows (a board's focused cell moving).
    static void atualiza(QWidget *w);
    // Whether a key was pressed since the last mouse click.
    static bool modo_teclado();
    // The ring goes round `alvo` this many pixels beyond its edge (0, the default: just inside
    // it, for controls whose neighbours touch them).
    static void define_margem(QWidget *alvo, int margem);
    // Draws the ring just inside `r`.
    static void pinta(QPainter &p, const QRect &r);

    // The control the ring is round now, or nullptr when it is hidden.
    QWidget *alvo() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void reposiciona();

    QWidget *m_janela;
};
