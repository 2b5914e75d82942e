#pragma once
// A line of an AvisoFalado to assistive tools: a notification named by its text.
#include "plataforma/acessibilidade/acessivel_na_tela.h"

class LinhaAviso;

class AcessivelAviso : public AcessivelNaTela
{
public:
    explicit AcessivelAviso(LinhaAviso *linha);
    QString text(QAccessible::Text t) const override;
};
