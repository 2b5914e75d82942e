#pragma once
// The computer as player 2 of a two-player game: it follows the game as it is announced, and
// on its turn turns its cards through the rules, at a person's pace. It waits while another
// window or the menu is over the board, or the window is minimised; a new deal ends its move.
#include "regras/adversario.h"
#include "regras/vista_jogo.h"

#include <QObject>
#include <QTimer>
#include <optional>

class Jogo;
class QWidget;

class Computador : public QObject
{
    Q_OBJECT
public:
    Computador(Jogo &jogo, QWidget *janela);

    // Player 2 as chosen: a person (none) or the computer at a level. A new level applies
    // from the next deal, which the caller makes.
    void define_nivel(std::optional<Nivel> nivel);
    std::optional<Nivel> nivel() const { return m_nivel; }
    // Whether the computer is player 2 of the game in play, and whether it is on turn.
    bool em_jogo() const;
    bool na_vez() const;

    // Called at every announcement of the game, once the state shows it.
    void acompanha(Lance lance);

    // The pause before each of its cards, about a person's; tests make it short.
    static void define_ritmo_ms(int ms);
    static int ritmo_ms();
    const QTimer &passo() const { return m_passo; }

private:
    void segue();
    // Another window, the menu or a minimised window: the board is not in view.
    bool espera() const;

    Jogo &m_jogo;
    QWidget *m_janela;
    std::optional<Nivel> m_nivel;
    Adversario m_adversario;
    QTimer m_passo;
};
