#pragma once
// An AvisoFalado to assistive tools: a notification named by its last line.
#include <QAccessibleWidget>

class AvisoFalado;

class AcessivelAviso : public QAccessibleWidget
{
public:
    explicit AcessivelAviso(AvisoFalado *aviso);
    QString text(QAccessible::Text t) const override;
};
