#pragma once
// A block of a PaginaTexto to assistive tools: a heading or a paragraph (a row of keys reads
// as one: its keys, then what they do), with its text, its screen lines and the caret. It is
// the focus while the caret is in it; a screen reader reads it as it comes there, and reads a
// line, a word or a character as the caret moves within it.
#include <QAccessibleObject>

class LinhaPagina;
class PaginaTexto;

class AcessivelLinhaPagina : public QAccessibleObject, public QAccessibleTextInterface
{
public:
    explicit AcessivelLinhaPagina(LinhaPagina *l);

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType tipo) override;

    void selection(int indice, int *inicio, int *fim) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int posicao) override;
    QString text(int inicio, int fim) const override;
    QString textBeforeOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textAfterOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textAtOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    int characterCount() const override;
    QRect characterRect(int posicao) const override;
    int offsetAtPoint(const QPoint &ponto) const override;
    void scrollToSubstring(int inicio, int fim) override;
    QString attributes(int posicao, int *inicio, int *fim) const override;

private:
    LinhaPagina *linha() const;
    PaginaTexto *pagina() const;
    int bloco() const;
    QString pedaco(int posicao, QAccessible::TextBoundaryType tipo, int onde, int *inicio, int *fim) const;
    // From the viewport's coordinates to the screen's pixels.
    QRect na_tela(const QRect &r) const;
};
