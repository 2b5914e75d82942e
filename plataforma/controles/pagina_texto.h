#pragma once
// A page to read, by eye or by ear: headings, paragraphs and rows of keys (the keys drawn as
// key caps beside what they do), read-only, with a caret the keys move as in a text editor.
// Up and Down go from screen line to screen line (a row of keys is one line), Left and Right
// by character, Ctrl with them by word, Home and End to the ends of the line, Ctrl+Home and
// Ctrl+End to the ends of the page, Page Up and Page Down by a screenful.
//
// To assistive tools each block (a heading, a paragraph, a row) is an object of its own
// (LinhaPagina): a heading is read as a heading, and the block with the caret is the focus,
// so a screen reader reads each line as the caret comes to it.
#include <QAbstractScrollArea>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class LinhaPagina;
class QTextLayout;

class PaginaTexto : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class Tipo { titulo, grupo, paragrafo, tecla };
    struct Bloco {
        Tipo tipo = Tipo::paragrafo;
        QString texto;   // a row of keys: what they do
        QString teclas;  // a row of keys: the keys, each in brackets ("[Ctrl]+[N]")
    };

    explicit PaginaTexto(QWidget *pai = nullptr);
    ~PaginaTexto() override;

    void define_blocos(const QList<Bloco> &blocos);
    int total_blocos() const { return int(m_blocos.size()); }
    Tipo tipo(int bloco) const;
    // What is read of a block: its text; for a row, the keys, then what they do.
    QString texto_lido(int bloco) const;
    // The object assistive tools know the block by.
    LinhaPagina *linha(int bloco) const;

    int bloco_caret() const { return m_bloco; }
    int posicao_caret() const { return m_posicao; }
    // Moves the caret (and shows it); a screen reader is told.
    void poe_caret(int bloco, int posicao);
    // Where the block's screen lines start, after the first (a row is one line).
    QList<int> inicios_linhas(int bloco) const;
    // The place of the character at `posicao` of a block (the caret's place at its end), and
    // the whole block, in the viewport's coordinates; the character at a point of the
    // viewport (-1 outside the block).
    QRect retangulo(int bloco, int posicao) const;
    QRect retangulo_bloco(int bloco) const;
    int posicao_em(int bloco, QPoint ponto) const;
    // Scrolls so that characters inicio..fim of a block show.
    void mostra(int bloco, int inicio, int fim);

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A key cap, or the words between caps, and where its text starts in what is read.
    struct Peca {
        QString texto;
        bool tampa;
        int inicio;
        QRectF r;
    };
    // A line on the screen: the characters it holds and its place on the page.
    struct Linha {
        int inicio, fim;
        QRectF r;
    };
    // A block laid out on the page.
    struct Disposto {
        QString lido;
        std::unique_ptr<QTextLayout> layout;  // the text; a row's: what its keys do
        QPointF origem;                        // where the layout lies on the page
        int inicio_texto = 0;                  // where the layout's text starts in `lido`
        QList<Peca> pecas;                     // a row's keys
        QList<Linha> linhas;
        QRectF r;
        ~Disposto();
    };
    void dispoe();
    void dispoe_texto(Disposto &d, int largura, qreal y);
    void dispoe_tecla(Disposto &d, int largura, qreal y);
    // Screen lines of the whole page, in order: (block, line of the block).
    QList<std::pair<int, int>> linhas_da_pagina() const;
    int linha_do_caret() const;
    void vai_para_linha(int indice, qreal x);
    void anda(int passo, bool palavra);
    void avisa_caret(int bloco_antes);
    int deslocamento() const;

    QList<Bloco> m_blocos;
    std::vector<std::unique_ptr<Disposto>> m_dispostos;
    QList<LinhaPagina *> m_linhas;
    int m_altura = 0;
    int m_bloco = 0;
    int m_posicao = 0;
    qreal m_x_desejado = -1;  // the column Up and Down keep
};
