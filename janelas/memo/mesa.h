#pragma once
// The board of the main window (`fundo`): the 54 cards on it, the card back they show, the
// three flip overlays and the two timers that end them, which cards have left the board, the
// face of each cell and what a screen reader calls each card. It is the card half of what the
// rules ask of the window; the window keeps the tool images, the scoreboards and the clock.
#include "regras/jogo.h"
#include "regras/vista_jogo.h"
#include "plataforma/controles/tabuleiro.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <array>

class Animacao;
class Figura;
class Temporizador;

class Mesa : public Tabuleiro, public VistaFichas
{
    Q_OBJECT
public:
    // Board panel size and place on the window's client area.
    static const QRect geometria;

    Mesa(Jogo &jogo, QWidget *pai);

    // Card image of each cell (ficha01 .. ficha54, in cell order), filled by criaMatriz.
    const QList<Figura *> &matriz() const { return m_matriz; }
    void criaMatriz();
    // Holds the card back; never shown.
    Figura *padrao() const { return m_padrao; }
    // The flip overlay and the turn-back overlays of the second and first card.
    Animacao *anim() const { return m_anim; }
    Animacao *anim1() const { return m_anim1; }
    Animacao *anim2() const { return m_anim2; }
    Temporizador *animtimer() const { return m_animtimer; }
    Temporizador *desviratimer() const { return m_desviratimer; }
    // The cell of the last flip started, and those of the last turn-back.
    int celula_anim() const { return ficha_anim; }
    int celula_desvira1() const { return desvira1; }
    int celula_desvira2() const { return desvira2; }

    // The flip animation file of the three overlays; throws ErroAvi.
    void define_arquivo_animacao(const QString &caminho);
    // A sharper card back replaced `antiga`: the cards showing the old one take the new one.
    void troca_verso(const QPixmap &antiga);

    // A click on a card, and Space or Enter on the focused cell (what a click in its middle does).
    void fichaClick(QObject *sender);
    // While the computer is on turn, clicks and keys on the cards turn nothing.
    void define_so_computador(bool so) { m_so_computador = so; }
    void fichaTecla(int celula);
    void animtimerTimer();
    void desviratimerTimer();

    // The maintenance peek: every card shows its face, then every card its back again. Only
    // pictures change: removed cards and cards under an overlay stay hidden.
    void mostra_faces();
    void esconde_faces();

    // What the face of a cell shows, in plain words ("green apple").
    QString face_falada(int celula) const;
    // A card just turned, as a player by ear is told it: the face alone where the keyboard's
    // focus is, with its place anywhere else ("Row 2, column 3, green apple").
    QString carta_virada(int celula) const;
    // A card the computer just turned: "Computer: row 2, column 3, green apple."
    QString carta_do_computador(int celula) const;
    // Names every card after its place and what it shows now (a renamed card tells assistive
    // tools); at every deal the keyboard starts on the first card.
    void nomeia_cartas();
    void foca_primeira();

    // VistaFichas
    void habilita_fichas(bool habilitadas) override;
    void mostra_verso(int celula) override;
    void mostra_ficha(int celula, bool visivel) override;
    void mostra_anim(int celula) override;
    void desvira(int a, int b) override;
    void encerra_animacoes() override;

private:
    QString nome_carta(int celula) const;
    QPixmap face(int celula) const;
    void coloca(Animacao *a, int celula);

    Jogo &m_jogo;
    std::array<Figura *, total_celulas> m_fichas{};
    QList<Figura *> m_matriz;
    Figura *m_padrao = nullptr;
    Animacao *m_anim = nullptr;
    Animacao *m_anim2 = nullptr;
    Animacao *m_anim1 = nullptr;
    Temporizador *m_animtimer = nullptr;
    Temporizador *m_desviratimer = nullptr;
    // Cells the rules took off the board (a match); a flip ended early must not bring them back.
    std::array<bool, total_celulas> m_removida{};
    // Whether the cards take clicks, as the rules last asked; applied when the loop comes back.
    bool m_habilitadas = true;
    bool m_habilitacao_pendente = false;
    bool m_so_computador = false;
    // The cell of the last flip started (kept after it ends, until the next one), and the two
    // cells of the last turn-back started.
    int ficha_anim = 0;
    int desvira1 = 0;
    int desvira2 = 0;
};
