#pragma once
// The base of every interface of the game's own widgets: the place in screen pixels, the
// children and parent as assistive tools see them (layout-only containers left out), and the
// name a control was given without telling anyone (Acionavel::define_nome_falado).
#include <QAccessibleWidget>

class AcessivelNaTela : public QAccessibleWidget
{
public:
    explicit AcessivelNaTela(QWidget *w, QAccessible::Role papel = QAccessible::Client);

    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int indice) const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    // The child drawn on top at a point of the screen (a field lying on a button is found).
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
};
