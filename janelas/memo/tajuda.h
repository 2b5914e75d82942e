#pragma once
// The page "Keys and help" of the menu: the rules and the keys (memo/ajuda), read-only, and a
// Close button. Escape closes it too.
#include <QDialog>

class QPushButton;
class QTextBrowser;

class TAjuda : public QDialog
{
    Q_OBJECT
public:
    explicit TAjuda(QWidget *pai = nullptr);

    QTextBrowser *texto() const { return m_texto; }
    QPushButton *fechar() const { return m_fechar; }

private:
    QTextBrowser *m_texto;
    QPushButton *m_fechar;
};
