#pragma once
// The page "Keys and help" (F1, the menu): the rules and the keys (memo/ajuda) on a page read
// with a caret, by eye or by ear, and a Close button. Escape closes it too. It opens with the
// caret at the top of the page, which has the focus.
#include <QDialog>

class PaginaTexto;
class QPushButton;

class TAjuda : public QDialog
{
    Q_OBJECT
public:
    explicit TAjuda(QWidget *pai = nullptr);

    PaginaTexto *texto() const { return m_texto; }
    QPushButton *fechar() const { return m_fechar; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    PaginaTexto *m_texto;
    QPushButton *m_fechar;
};
