#pragma once
// The board: a panel whose child controls form a grid of cells, one of which has the keyboard
// focus while the board does. A cell keeps its place when its control is hidden (a card taken
// off the board), and the focus may rest there. The arrow keys move the focus one cell and
// stop at the edges, Home and End go to the ends of a row (of a list, where it has one
// column); Space and Enter press the focused cell. Tab reaches the board; a click
// does not move the focus. To assistive tools the focused cell holds the focus.
#include "plataforma/controles/painel.h"

#include <QAccessible>
#include <QList>
#include <QTimer>

class Tabuleiro : public Painel
{
    Q_OBJECT
public:
    explicit Tabuleiro(QWidget *pai = nullptr);

    // The cells row by row, `colunas` to a row. The focus goes to the first.
    void define_celulas(const QList<QWidget *> &celulas, int colunas);
    const QList<QWidget *> &celulas() const { return m_celulas; }
    int colunas() const { return m_colunas; }

    int celula_foco() const { return m_foco; }
    // A cell outside the grid is refused.
    void define_celula_foco(int celula);
    // The focused cell's place in the board's coordinates: what the focus ring goes round.
    QRect area_foco() const;
    QRect area_anel() const override { return area_foco(); }

    // Whether a click in the middle of the cell reaches its control (not an overlay lying on
    // it, not the board where it is hidden).
    bool alcanca(int celula) const;
    // Presses a cell as Space on it does (assistive tools press cards through here).
    void aciona(int celula);

    // What assistive tools take it for: a group of cells (the default) or a list of rows.
    void define_papel(QAccessible::Role papel) { m_papel = papel; }
    QAccessible::Role papel() const { return m_papel; }
    // Covered (a paused game): its cells are out of sight, assistive tools' too.
    void define_coberto(bool coberto);
    bool coberto() const { return m_coberto; }
    // The board `w` is a cell of, or nullptr.
    static Tabuleiro *de_celula(const QWidget *w);
    // Whether `w` is the focused cell of a board that has the focus.
    static bool celula_focada(const QWidget *w);

signals:
    // Space or Enter on the focused cell.
    void acionada(int celula);
    // An arrow key against the edge: the focus stays where it is.
    void borda();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void avisa_foco();
    // Tells the renamings kept back on cells that no longer have the focus.
    void avisa_nomes_pendentes();

    QList<QWidget *> m_celulas;
    int m_colunas = 1;
    int m_foco = 0;
    // The cell's line after a focus-in is still queued: a move said before it makes it moot.
    bool m_foco_a_dizer = false;
    QAccessible::Role m_papel = QAccessible::Grouping;
    bool m_coberto = false;
    // Restarted at each move of the focus: the renamings wait until the keys rest.
    QTimer m_nomes_pendentes;
};
