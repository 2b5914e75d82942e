#pragma once
// One of Qt's own controls (a push button, an edit field, the row of tabs and each tab, a
// menu, a message box's text, a scroll bar...) to assistive tools: Qt's interface for it,
// asked for everything, with three things the game answers itself. Places are in the screen's
// pixels, where the control is drawn (Qt 6.4's bridge reports Qt's own, divided by the game
// scale); the parent is the one the game's tree lists it under; and the pieces of its text
// (a word, a line...) come from fronteiras_texto, which always answers (Qt 6.4's never returns
// from a word at the end of a text).
//
// Qt's interface is made by Qt's own factory and kept in Qt's cache beside this one, which the
// cache finds first for the control; a part without an object of its own (a tab of a tab row)
// is given one of these too, held by its control's.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>

class QWidget;

class AcessivelEmbrulho : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface,
                          public QAccessibleValueInterface,
                          public QAccessibleImageInterface
{
public:
    // Qt's interface for `o`, as Qt's factory makes it, wrapped; nullptr where Qt has none.
    // The factory that calls this must answer nothing for `o` while it runs (em_curso()).
    static AcessivelEmbrulho *de(QObject *o);
    // Whether `o`'s own interface is being made by Qt (the game's factories keep out).
    static bool em_curso(const QObject *o);
    // The control `o` shows: its parts (the tabs of a tab row) are given new objects, so that
    // a screen reader, which keeps the state it last heard of each object, takes none of them
    // for hidden as they were when the window was made.
    static void mostrado(QObject *o);

    ~AcessivelEmbrulho() override;

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation r) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int indice) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &texto) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType tipo) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    QString localizedActionName(const QString &acao) const override;
    QString localizedActionDescription(const QString &acao) const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;

    // QAccessibleTextInterface
    void selection(int indice, int *inicio, int *fim) const override;
    int selectionCount() const override;
    void addSelection(int inicio, int fim) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fim) override;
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

    // QAccessibleEditableTextInterface
    void deleteText(int inicio, int fim) override;
    void insertText(int posicao, const QString &texto) override;
    void replaceText(int inicio, int fim, const QString &texto) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &valor) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleImageInterface
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    // `dentro` is looked up by its id at every use: Qt may drop a part's interface (a tab row
    // remakes its tabs' when they change). Only a control's own wrapper deletes its `dentro`.
    AcessivelEmbrulho(QAccessibleInterface *dentro, QWidget *controle, bool dono);
    QAccessibleInterface *dentro() const;
    // A child as Qt gives it, wrapped when it has no object of its own.
    QAccessibleInterface *embrulha(QAccessibleInterface *filho) const;
    QString todo_texto() const;

    QAccessible::Id m_dentro;
    QPointer<QWidget> m_controle;  // the control itself, or the one a part belongs to
    bool m_dono;
    mutable QHash<QAccessible::Id, QAccessible::Id> m_partes;  // Qt's part -> its wrapper
};
