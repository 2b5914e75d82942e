#pragma once
// The Top 10 window to assistive tools. Its 60 labels stand in six columns, which would be
// read down each column; the window shows them instead as two lists, fastest time and fewest
// pairs flipped, of ten rows each, every row read whole (place, name, time, pairs). While the
// result panel covers the tables, the panel is all there is.
#include <QAccessibleWidget>
#include <QList>

class TfrmTop10;

namespace acessivel_top10 {
// Installs the window's interface once; the window calls it when it is made.
void instala();
}

class AcessivelTop10 : public QAccessibleWidget
{
public:
    explicit AcessivelTop10(TfrmTop10 *janela);
    ~AcessivelTop10() override;

    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;

    TfrmTop10 *janela() const;
    bool mostra_tabelas() const;

private:
    // The two lists and their rows are made when first asked for and live as long as this.
    void cria_listas() const;
    mutable QList<QAccessibleInterface *> listas;
    mutable QList<QAccessible::Id> ids;
};
