#pragma once
// The Top 10 window to assistive tools: a dialog whose children are the two tables, each a
// list of ten rows read whole (TabelaTop10), not the 60 labels under them, which would be read
// down each column. While the result panel covers the tables, the panel is all there is, and
// the window's description is the whole result, which a screen reader reads as it opens.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class TfrmTop10;

class AcessivelTop10 : public AcessivelNaTela
{
public:
    explicit AcessivelTop10(TfrmTop10 *janela);

    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    QString text(QAccessible::Text t) const override;

private:
    QList<QWidget *> filhos() const;
};
