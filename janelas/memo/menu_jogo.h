#pragma once
// The menu of every action (a right click anywhere, the Menu key, Shift+F10): what players of
// other desktop games look for. Each item does what a tool image or a key of the main window
// does; the items show the state of the game (the mode, the sound, whether it can pause).
#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class Tmemoria;

class MenuJogo : public QObject
{
    Q_OBJECT
public:
    explicit MenuJogo(Tmemoria &janela);

    // Made when first opened.
    QMenu *menu() const { return m_menu; }
    // Opens at a point of the screen, its items as the game stands; one menu at a time.
    // Opened by a key, it stands on its first item.
    void abre(QPoint global, bool pelo_teclado = false);
    QAction *acao(const char *nome) const;

private:
    void monta();
    void prepara();
    // Who plays as player 2: a person or the computer at a level.
    void monta_jogador2();
    // The mode items: a switch only to the other mode.
    void escolhe_modo(bool um_jogador);

    Tmemoria &m_janela;
    QMenu *m_menu = nullptr;
};
