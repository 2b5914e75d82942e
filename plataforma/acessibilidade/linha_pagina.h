#pragma once
// One block of a PaginaTexto (a heading, a paragraph, a row of keys) as an object of its own,
// which assistive tools know it by (AcessivelLinhaPagina).
#include <QObject>

class PaginaTexto;

class LinhaPagina : public QObject
{
    Q_OBJECT
public:
    LinhaPagina(PaginaTexto *pagina, int bloco);
    PaginaTexto *pagina() const;
    int bloco() const { return m_bloco; }

private:
    int m_bloco;
};
