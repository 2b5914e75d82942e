#pragma once
// One Top 10 table as the keyboard and a screen reader reach it: a list named by its caption
// whose ten rows each read a whole line of the table (place, name, time, pairs), over the
// labels that show them. Up and Down move between the rows, Tab to the other table. It shows
// nothing itself and takes no clicks (the labels and the picture under it take them), and it
// is away while the result panel covers the tables; the first table takes the focus, on its
// first row, whenever the tables come into view.
#include "plataforma/controles/tabuleiro.h"

#include <array>

class Acionavel;
class Rotulo;

class TabelaTop10 : public Tabuleiro
{
    Q_OBJECT
public:
    // `rotulos`: the table's labels by column (name, time, pairs), ten rows each. `painel`:
    // the result panel. `primeira`: whether this is the table the focus goes to.
    TabelaTop10(QWidget *janela, QWidget *painel, const QString &nome,
                const std::array<std::array<Rotulo *, 10>, 3> &rotulos, bool primeira);

    // Names the rows after what the labels show now.
    void atualiza();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void entra();

    std::array<std::array<Rotulo *, 10>, 3> m_rotulos;
    std::array<Acionavel *, 10> m_linhas{};
    QWidget *m_painel;
    bool m_primeira;
};
